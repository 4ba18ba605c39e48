/*
 * Opens the table editor on a temporary data file, performs edits inside its modal loop and then
 * compares the file's bytes with the records expected. RunEditor turns a list of functions into a
 * dialog script, and after the dialog has closed its grid can still be read. Saving rewrites the
 * table, tells listeners and adds an undo step; the tests also block or break that write and check
 * that file, edits and undo list stay as they were. A close with unsaved edits raises a question,
 * so a test either queues an answer or clears m_bModified first.
 */
#include <algorithm>
#include <functional>
#include <ostream>

#include "TableEditTestSupport.h"
#include "module/objects/tableedit/TableDataEditDlg.h"
#include "module/objects/tableedit/TableDataEditIds.h"
#include "module/res/ResourceIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/TextClipboard.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/datalib/VokFaults.h"
#include "suite/datalib/VokIO.h"
#include "suite/datalib/VokUpdateHub.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/gridctrl/GridCellColorBtn.h"
#include "suite/gridctrl/GridCellCombo.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {

// Several values are chosen because a cell cannot show them fully: a name that fills its field, a
// type past the options, and numbers with more than three decimals. Tests use them to see whether
// a save keeps what was not edited.
const std::vector<LayerRecord> kLayers = {
    {0, "ALPHA", 1, 0x0000FF, 65, 1.5f, 1234.56789, 3, 100},
    {1, "ABCDEFGH", 7, 0x00FF00, -5, 2.2345f, 2000.125, -2, -7},  // eight letters, an option it cannot show
    {2, "C", 2, 0, 0, 0.0f, 2010.0, 0, 0},
    {3, "D", 0, 0, 1, 1.0f, 2020.0, 1, 1},
    {4, "E", 0, 0, 2, 2.0f, 2030.0, 2, 2},
};

// Runs the editor on the object with the steps, in the scripted runner.
INT_PTR RunEditor(CTableDataEditDlg& dialog, const std::vector<std::function<void(CTableDataEditDlg&)>>& steps,
                  bool pressOk = true) {
  DialogScript script;
  // Each step is copied into its script entry, while the dialog is held by reference and so has to
  // outlive DoModal.
  for (const auto& step : steps) script.Do([&dialog, step](CWnd&) { step(dialog); });
  // Without this OK the steps have to close the dialog themselves. With it, unsaved edits lead to
  // the question, as after any press of OK.
  if (pressOk) script.Ok();
  AfxScriptedDialogRunner().Script(IDD_TABLE_DATA_EDIT, script);
  return dialog.DoModal();
}

std::vector<std::string> Column(const CGridCtrl& grid, int col) {
  std::vector<std::string> texts;
  // Starts at 1 because row 0 is the header.
  for (int row = 1; row < grid.GetRowCount(); ++row) texts.push_back(grid.GetItemText(row, col).str());
  return texts;
}

bool SaveEnabled(CTableDataEditDlg& dialog) { return dialog.m_wndToolBar.IsButtonEnabled(ID_TABLE_SAVE) != FALSE; }

TEST_F(TableEditTest, TheTableOpensAsOneRowARecordWithEachFieldShownByItsType) {
  const std::string file = MakeLayerFile(kLayers);
  CTableDataEditDlg dialog(&Object(file));
  // Starts at the opposite of the expected value, so the test fails if the step never runs.
  bool saveAtStart = true;
  CPoint barAt, placeAt;
  RunEditor(dialog, {[&](CTableDataEditDlg& d) {
              saveAtStart = SaveEnabled(d);
              barAt = d.m_wndToolBar.GetPlacement().TopLeft();
              CRect place;
              d.m_ToolBarPos.GetWindowRect(&place);
              // Window rectangles are in screen coordinates; the toolbar's placement is relative
              // to the dialog, so the placeholder is converted before the two are compared.
              d.ScreenToClient(&place);
              placeAt = place.TopLeft();
            }});
  const CGridCtrl& grid = dialog.m_Grid;
  // Five records and the header row.
  ASSERT_EQ(grid.GetRowCount(), 6);
  ASSERT_EQ(grid.GetColumnCount(), 9);
  EXPECT_EQ(grid.GetFixedRowCount(), 1);
  EXPECT_EQ(grid.GetFixedColumnCount(), 0);
  EXPECT_EQ(grid.GetItemText(0, 0), "序号");
  EXPECT_EQ(grid.GetItemText(0, 8), "个数");
  EXPECT_EQ(grid.GetItemFormat(0, 2), 0x10u);
  EXPECT_EQ(grid.GetItemFormat(1, 2), 0x8826u);
  EXPECT_TRUE(grid.GetListMode());
  EXPECT_EQ(grid.GetDefaultCell(FALSE, FALSE)->GetBackClr(), 0x00E0FFFFu);

  EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"     0", "     1", "     2", "     3", "     4"}));
  EXPECT_EQ(grid.GetItemText(1, 1), "ALPHA");
  EXPECT_EQ(grid.GetItemText(2, 1), "ABCDEFGH");  // no zero byte: the whole field
  EXPECT_EQ(grid.GetItemText(1, 2), "水层");
  EXPECT_EQ(grid.GetItemText(2, 2), "油层");  // 7 is past the options: the first is shown
  EXPECT_EQ(grid.GetItemText(1, 4), "    65");
  EXPECT_EQ(grid.GetItemText(2, 4), "    -5");
  // Decimal fields are shown with three decimals in at least 8 characters: 1.5 is padded with
  // three spaces, and 1234.56789 is rounded to 1234.568, which just fits. Whole numbers are padded
  // to 6.
  EXPECT_EQ(grid.GetItemText(1, 5), "   1.500");
  EXPECT_EQ(grid.GetItemText(1, 6), "1234.568");
  EXPECT_EQ(grid.GetItemText(2, 7), "    -2");
  EXPECT_EQ(grid.GetItemText(2, 8), "    -7");
  EXPECT_TRUE(grid.GetCell(1, 3)->IsKindOf(RUNTIME_CLASS(CGridCellColorBtn)));
  EXPECT_FALSE(grid.GetCell(1, 2)->IsKindOf(RUNTIME_CLASS(CGridCellColorBtn)));

  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_TABLE_DATA_EDIT);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->caption, "数据表编辑");
  EXPECT_EQ(shown->Control(IDC_TABLE_EDIT_NAME)->text, "LAYERS");
  EXPECT_EQ(shown->Control(IDC_TABLE_EDIT_ALIAS)->text, "层数据");
  EXPECT_EQ(shown->Control(IDOK)->text, "确认");
  EXPECT_EQ(shown->Control(IDCANCEL)->text, "取消");
  EXPECT_FALSE(saveAtStart);
  EXPECT_EQ(barAt, placeAt);
  EXPECT_TRUE(dialog.m_wndToolBar.IsLocked());
  EXPECT_EQ(dialog.m_pTableDef, nullptr);  // the definition lives while the window does
}

TEST_F(TableEditTest, TheGridFillsTheDialogWhenItIsSized) {
  const std::string file = MakeLayerFile(kLayers);
  CTableDataEditDlg dialog(&Object(file));
  CRect before, after;
  RunEditor(dialog, {[&](CTableDataEditDlg& d) {
              d.m_Grid.GetWindowRect(&before);
              d.ScreenToClient(&before);
              // Sent straight to the dialog, so its size handler has finished when the grid is
              // measured on the next line.
              d.SendMessage(WM_SIZE, 0, MAKELPARAM(900, 700));
              d.m_Grid.GetWindowRect(&after);
              d.ScreenToClient(&after);
            }});
  EXPECT_EQ(after.TopLeft(), before.TopLeft());
  // The grid keeps its left margin on the right and at the bottom as well, and its top stays below
  // the controls above it.
  EXPECT_EQ(after.Width(), 900 - 2 * before.left);
  EXPECT_EQ(after.Height(), 700 - before.top - before.left);
}

TEST_F(TableEditTest, TheToolbarFollowsTheSelectionTheClipboardAndUnsavedEdits) {
  const std::string file = MakeLayerFile(kLayers);
  CTableDataEditDlg dialog(&Object(file));
  // The clipboard is shared, so text left by another test could change which buttons are enabled.
  AfxSetClipboardText("");
  std::vector<bool> deleteEnabled, saveEnabled;
  auto look = [&](CTableDataEditDlg& d) {
    deleteEnabled.push_back(d.m_wndToolBar.IsButtonEnabled(ID_TABLE_DELETE_ROW) != FALSE);
    saveEnabled.push_back(SaveEnabled(d));
  };
  // Three looks: as opened without a selection, with a cell clicked, and after a row was added.
  // The last step clears the modified flag so that the OK pressed by RunEditor closes without
  // asking.
  RunEditor(dialog, {look, [](CTableDataEditDlg& d) { d.m_Grid.ClickCell(2, 1); }, look,
                     [](CTableDataEditDlg& d) { EXPECT_TRUE(d.m_wndToolBar.ClickButton(ID_TABLE_ADD_ROW)); }, look,
                     [](CTableDataEditDlg& d) { d.m_bModified = FALSE; }},
            true);
  EXPECT_EQ(deleteEnabled, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(saveEnabled, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(dialog.m_Grid.GetRowCount(), 7);
}

TEST_F(TableEditTest, EditsRowsAndAPastedBlockAreSavedAndReadBackWithUntouchedValuesExact) {
  const std::string file = MakeLayerFile(kLayers);
  CTableDataEditDlg dialog(&Object(file));
  m_doc.CheckPoint(0);
  std::vector<VokObjectUpdate> updates;
  // The listener writes into a local vector, so it must be unsubscribed before this test returns.
  const int listener = CVokUpdateHub::Subscribe([&](const VokObjectUpdate& u) { updates.push_back(u); });
  RunEditor(dialog, {
                        [](CTableDataEditDlg& d) {
                          CGridCtrl& grid = d.m_Grid;
                          EXPECT_TRUE(grid.EditCellText(1, 1, "BETA"));
                          // An enumeration is chosen from its options while edited.
                          ASSERT_TRUE(grid.EditCell(3, 2));
                          // The combo cell stands in the grid only while the cell is being edited;
                          // once editing ends an ordinary cell is back in its place.
                          auto* combo = dynamic_cast<CGridCellCombo*>(grid.GetCell(3, 2));
                          ASSERT_NE(combo, nullptr);
                          EXPECT_TRUE(combo->IsDropDownList());
                          EXPECT_EQ(combo->GetOptions().GetSize(), 3);
                          EXPECT_TRUE(grid.EndEditing("干层"));
                          EXPECT_FALSE(grid.GetCell(3, 2)->IsKindOf(RUNTIME_CLASS(CGridCellCombo)));
                          // A text that is not among the options is refused, so the cell keeps its
                          // old value.
                          EXPECT_FALSE(grid.EditCellText(4, 2, "no such option"));
                          EXPECT_TRUE(grid.EditCellText(4, 1, "ABCDEFGHIJKL"));  // cut to eight bytes
                          EXPECT_TRUE(grid.EditCellText(5, 1, "数据表格"));      // never half a character
                          EXPECT_TRUE(grid.EditCellText(5, 5, "0.123456"));
                        },
                        [](CTableDataEditDlg& d) {
                          // A new row before data row 3: the numbers run on.
                          d.m_Grid.ClickCell(3, 1);
                          EXPECT_TRUE(AfxDispatchCommand(&d, ID_TABLE_INSERT_ROW));
                          // The new row takes number 2 and the records below it move up by one;
                          // old record 2 is now number 3, in row 4.
                          EXPECT_EQ(Column(d.m_Grid, 0), (std::vector<std::string>{"     0", "     1", "     2",
                                                                                    "     3", "     4", "     5"}));
                          EXPECT_TRUE(d.m_Grid.EditCellText(3, 1, "NEW"));
                        },
                        [](CTableDataEditDlg& d) {
                          // Rows 5 and 6 (old records 3 and 4) go.
                          d.m_Grid.SetSelectedRange(5, 0, 6, 8);
                          // The insertion moved old records 3 and 4 from rows 4 and 5 to rows 5
                          // and 6. The long names typed above go with them, so their cut is not
                          // seen in the saved file here.
                          EXPECT_TRUE(AfxDispatchCommand(&d, ID_TABLE_DELETE_ROW));
                          EXPECT_EQ(d.m_Grid.GetRowCount(), 5);
                        },
                        [](CTableDataEditDlg& d) {
                          // Tabs part columns and line ends part rows. Pasted at row 1, column 7,
                          // the block fills two columns of two rows although a single cell is
                          // selected: 9 and 10, then 11 and 12.
                          AfxSetClipboardText("9\t10\r\n11\t12");
                          d.m_Grid.SetSelectedRange(1, 7, 1, 7);
                          EXPECT_TRUE(AfxDispatchCommand(&d, ID_EDIT_PASTE));
                          EXPECT_EQ(d.m_Grid.GetItemText(2, 8), "12");
                          EXPECT_TRUE(d.m_wndToolBar.ClickButton(ID_TABLE_SAVE));
                          EXPECT_FALSE(d.m_bModified);
                        },
                    });
  // Reached even when an ASSERT inside a step fails, since that only leaves the step's own
  // function.
  CVokUpdateHub::Unsubscribe(listener);
  const std::vector<LayerRecord> saved = ParseLayers(TableBytes(file));
  // Five records, plus one inserted, less two deleted.
  ASSERT_EQ(saved.size(), 4u);
  EXPECT_EQ(saved[0].name, "BETA");
  EXPECT_EQ(saved[0].top, 1234.56789);  // not the three decimals shown
  EXPECT_EQ(saved[0].code, 65);
  EXPECT_EQ(saved[0].level, 9);
  EXPECT_EQ(saved[0].count, 10);
  EXPECT_EQ(saved[0].colour, 0x0000FF);
  EXPECT_EQ(saved[1].type, 7);  // untouched: the option it could not show is kept
  // The level and count of this record were pasted over, yet its other fields keep their stored
  // values, so a save replaces single fields and not whole records from the cell texts.
  EXPECT_EQ(saved[1].thickness, 2.2345f);
  EXPECT_EQ(saved[1].name, "ABCDEFGH");
  EXPECT_EQ(saved[1].level, 11);
  EXPECT_EQ(saved[1].count, 12);
  EXPECT_EQ(saved[2].number, 2);
  EXPECT_EQ(saved[2].name, "NEW");
  // Fields of a new row that were not filled in are saved as zero.
  EXPECT_EQ(saved[2].top, 0.0);
  EXPECT_EQ(saved[3].number, 3);
  EXPECT_EQ(saved[3].type, 2);  // "干层"
  // The depth identifies this as old record 2, now written with number 3.
  EXPECT_EQ(saved[3].top, 2010.0);
  // One save makes one notice, however many cells and rows it changed.
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].file, file);
  EXPECT_EQ(updates[0].object, "LAYERS");
  EXPECT_EQ(updates[0].kind, VOK_UPDATE_TABLE);
  // The table as it was before the save is one undo away.
  ASSERT_TRUE(m_doc.CanUndo());
  ASSERT_TRUE(m_doc.Undo());
  EXPECT_EQ(TableBytes(file), LayerBytes(kLayers));
}

TEST_F(TableEditTest, TextsAreCutToTheirFieldWithoutSplittingACharacter) {
  const std::string file = MakeLayerFile(kLayers);
  CTableDataEditDlg dialog(&Object(file));
  RunEditor(dialog, {[](CTableDataEditDlg& d) {
              EXPECT_TRUE(d.m_Grid.EditCellText(1, 1, "ABCDEFGHIJKL"));
              // These characters take three bytes each in UTF-8. Two of them use 6 of the field's
              // 8 bytes and a third would need 9, so the text ends after the second.
              EXPECT_TRUE(d.m_Grid.EditCellText(2, 1, "数据表格"));
              EXPECT_TRUE(d.m_Grid.EditCellText(3, 4, "  300"));  // a byte holds its low eight bits
              EXPECT_TRUE(d.OnSaveTable());
            }});
  const std::vector<LayerRecord> saved = ParseLayers(TableBytes(file));
  ASSERT_EQ(saved.size(), 5u);
  EXPECT_EQ(saved[0].name, "ABCDEFGH");
  EXPECT_EQ(saved[1].name, "数据");
  // 300 is 0x12C, and its low eight bits are 0x2C, or 44.
  EXPECT_EQ(saved[2].code, static_cast<signed char>(300 & 0xFF));
}

TEST_F(TableEditTest, DeletingEveryRowAndSavingLeavesTheTableWithoutRecords) {
  const std::string file = MakeLayerFile(kLayers);
  CTableDataEditDlg dialog(&Object(file));
  RunEditor(dialog, {[](CTableDataEditDlg& d) {
              // Selects the five data rows; the header is not part of the selection and stays.
              d.m_Grid.SetSelectedRange(1, 0, 5, 8);
              d.OnDeleteRow();
              EXPECT_EQ(d.m_Grid.GetRowCount(), 1);
              EXPECT_TRUE(d.OnSaveTable());
            }});
  EXPECT_EQ(RecordCount(file, "LAYERS"), 0);
  CTableDataEditDlg again(&Object(file));
  // No steps: the dialog opens, loads the table and is closed with OK. The columns come from the
  // table's definition, so they are there without a record.
  RunEditor(again, {});
  EXPECT_EQ(again.m_Grid.GetRowCount(), 1);  // the header row alone
  EXPECT_EQ(again.m_Grid.GetColumnCount(), 9);
}

TEST_F(TableEditTest, AFailedSaveIsReportedAndKeepsTheDialogAndItsEdits) {
  const std::string file = MakeLayerFile(kLayers);
  CTableDataEditDlg dialog(&Object(file));
  bool openAfterSave = false, openAfterCancel = false;
  RunEditor(dialog,
            {[](CTableDataEditDlg& d) {
               EXPECT_TRUE(d.m_Grid.EditCellText(1, 1, "KEEP"));
             },
             [](CTableDataEditDlg& d) {
               CVokFaults::Arm(VokFault::Write);
               // The click itself counts as handled; that the save failed shows in the message and
               // in the modified flag.
               EXPECT_TRUE(d.m_wndToolBar.ClickButton(ID_TABLE_SAVE));
             },
             [&](CTableDataEditDlg& d) {
               openAfterSave = d.IsModalOpen();
               EXPECT_TRUE(d.m_bModified);
               EXPECT_TRUE(SaveEnabled(d));
               // The first close is answered with Cancel and leaves the dialog open; the second is
               // answered with No and closes it without saving.
               m_boxes->QueueAnswer(IDCANCEL);
               d.PressButton(IDCANCEL);
               openAfterCancel = d.IsModalOpen();
               m_boxes->QueueAnswer(IDNO);
               d.PressButton(IDCANCEL);
             }},
            false);
  EXPECT_TRUE(openAfterSave);
  EXPECT_TRUE(openAfterCancel);
  EXPECT_EQ(dialog.m_Grid.GetItemText(1, 1), "KEEP");
  // The failure message and one question for each of the two attempts to close.
  ASSERT_EQ(m_boxes->Shown().size(), 3u);
  EXPECT_EQ(m_boxes->Shown()[0].stringId, IDS_TABLE_SAVE_FAILED);
  EXPECT_EQ(m_boxes->Shown()[0].Icon(), MB_ICONEXCLAMATION);
  EXPECT_EQ(TableBytes(file), LayerBytes(kLayers));
}

TEST_F(TableEditTest, ASaveIsOneUndoStepOfItsOwnThatBringsTheTableBack) {
  const std::string file = MakeLayerFile(kLayers);
  m_doc.CheckPoint(0);
  CTableDataEditDlg dialog(&Object(file));
  BOOL saved = FALSE;
  RunEditor(dialog, {[&](CTableDataEditDlg& d) {
              EXPECT_TRUE(d.m_Grid.EditCellText(1, 1, "SAVED"));
              saved = d.OnSaveTable();
            }});
  ASSERT_TRUE(saved);
  // One step from the CheckPoint above and one that the save added for itself.
  EXPECT_EQ(m_doc.GetStepCount(), 2);
  EXPECT_EQ(m_doc.GetUndoId(), IDS_UNDO_DATA);
  // The backup taken for the save has become part of its step, so none is left waiting.
  EXPECT_EQ(m_doc.PendingCount(), 0u);
  ASSERT_TRUE(m_doc.Undo());
  EXPECT_EQ(TableBytes(file), LayerBytes(kLayers));
  ASSERT_TRUE(m_doc.Redo());
  EXPECT_EQ(ParseLayers(TableBytes(file))[0].name, "SAVED");
}

TEST_F(TableEditTest, ASaveThatFailsAfterTheBackupRecordsNoStepAndKeepsTheBackupsOfOtherEdits) {
  const std::string file = MakeLayerFile(kLayers);
  const std::string other = File("other.vok");
  // The second file has a table of the same name, so the two backups can be told apart only by
  // their file.
  ASSERT_TRUE(CVokFixture(other).Definition(LayerDefinition()).Table("LAYERS", "", LayerBytes(kLayers)).Build());
  m_doc.CheckPoint(0);
  // Another edit has staged its backup and not finished yet.
  m_doc.CheckTable(other.c_str(), "LAYERS");
  CTableDataEditDlg dialog(&Object(file));
  // Starts as TRUE, so the FALSE expected below must come from the save.
  BOOL saved = TRUE;
  RunEditor(dialog, {[&](CTableDataEditDlg& d) {
              EXPECT_TRUE(d.m_Grid.EditCellText(1, 1, "LOST"));
              // The table is backed up, then its rewrite fails.
              CVokFaults::Arm(VokFault::Write);
              saved = d.OnSaveTable();
              // Used by the question that the OK of RunEditor raises after this step, because the
              // failed save leaves the edits unsaved.
              m_boxes->QueueAnswer(IDNO);  // closing: the edits are not saved
            }});
  EXPECT_FALSE(saved);
  EXPECT_EQ(TableBytes(file), LayerBytes(kLayers));
  // Only the step of the CheckPoint is there; a failed save must not leave an undo step that would
  // change nothing.
  EXPECT_EQ(m_doc.GetStepCount(), 1);
  EXPECT_EQ(m_doc.PendingCount(), 1u) << "the save drops its own backup, not the other edit's";
}

TEST_F(TableEditTest, ASaveIntoAFileThatCannotBeWrittenIsReportedAndASaveLaterWritesTheEdits) {
  const std::string file = MakeLayerFile(kLayers);
  CTableDataEditDlg dialog(&Object(file));
  CVokIO other(file.c_str());
  BOOL firstSave = TRUE, secondSave = FALSE;
  bool modifiedAfterFailure = false;
  RunEditor(dialog, {[](CTableDataEditDlg& d) { EXPECT_TRUE(d.m_Grid.EditCellText(2, 1, "KEPT")); },
                     [&](CTableDataEditDlg& d) {
                       // Another program holds the file with writes denied to everyone else.
                       ASSERT_TRUE(other.Open(VOK_OPEN_READ_DENYWRITE));
                       firstSave = d.OnSaveTable();
                       modifiedAfterFailure = d.m_bModified != FALSE;
                       // The lock has to go before the second save, which then succeeds with the
                       // same edits and without anything typed again.
                       other.Close();
                       secondSave = d.OnSaveTable();
                     }});
  EXPECT_FALSE(firstSave);
  EXPECT_TRUE(modifiedAfterFailure);
  // The one box is from the first save. The second succeeds silently and clears the modified flag,
  // so closing does not ask either.
  ASSERT_EQ(m_boxes->Shown().size(), 1u);
  EXPECT_EQ(m_boxes->Shown()[0].stringId, IDS_TABLE_SAVE_FAILED);
  EXPECT_TRUE(secondSave);
  const std::vector<LayerRecord> saved = ParseLayers(TableBytes(file));
  ASSERT_EQ(saved.size(), kLayers.size());
  EXPECT_EQ(saved[1].name, "KEPT");
  EXPECT_EQ(saved[1].type, 7) << "what the cells could not show is still kept";
  EXPECT_EQ(saved[0].top, 1234.56789);

  // Reopened, the editor shows what was saved.
  CTableDataEditDlg again(&Object(file));
  RunEditor(again, {});
  EXPECT_EQ(again.m_Grid.GetItemText(2, 1), "KEPT");
  EXPECT_EQ(again.m_Grid.GetItemText(1, 6), "1234.568");
}

TEST_F(TableEditTest, AFileThatCannotBeWrittenIsShownAndItsSaveIsRefusedWithTheEditsKept) {
  const std::string file = MakeLayerFile(kLayers);
  CVokIO other(file.c_str());
  // Held from before the dialog opens until after it has closed, so loading the table has to
  // manage without write access.
  ASSERT_TRUE(other.Open(VOK_OPEN_READ_DENYWRITE));
  CTableDataEditDlg dialog(&Object(file));
  BOOL saved = TRUE;
  RunEditor(dialog, {[&](CTableDataEditDlg& d) {
                       ASSERT_EQ(d.m_Grid.GetRowCount(), 6) << "the records are shown all the same";
                       EXPECT_TRUE(d.m_Grid.EditCellText(1, 1, "KEPT"));
                       saved = d.OnSaveTable();
                       EXPECT_TRUE(d.m_bModified);
                       // Lets the OK that follows close the dialog without a question, which would
                       // add a second box to the count below.
                       d.m_bModified = FALSE;
                     }});
  other.Close();
  EXPECT_FALSE(saved);
  EXPECT_EQ(dialog.m_Grid.GetItemText(1, 1), "KEPT");
  ASSERT_EQ(m_boxes->Shown().size(), 1u);
  EXPECT_EQ(m_boxes->Shown()[0].stringId, IDS_TABLE_SAVE_FAILED);
  EXPECT_EQ(TableBytes(file), LayerBytes(kLayers));
}

// One way of closing with unsaved edits: the button pressed, the answer given to the question, and
// whether the dialog then closes and the file changes.
struct CloseCase {
  const char* name;
  UINT button;
  int answer;
  bool closes;
  bool saves;
};

// GoogleTest finds this overload through the argument's type and prints the case's name in place
// of its raw bytes.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class TableEditClose : public TableEditTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(TableEditClose, UnsavedEditsAreAskedAboutBeforeTheDialogCloses) {
  const CloseCase& c = GetParam();
  const std::string file = MakeLayerFile(kLayers);
  CTableDataEditDlg dialog(&Object(file));
  bool open = true;
  // Queued before the dialog runs, because the question appears while the button press is still
  // being handled.
  m_boxes->QueueAnswer(c.answer);
  RunEditor(dialog,
            {[&](CTableDataEditDlg& d) {
               EXPECT_TRUE(d.m_Grid.EditCellText(1, 1, "CHANGED"));
               d.PressButton(c.button);
               open = d.IsModalOpen();
               // In the cases answered with Cancel the dialog is still open. Clearing the flag and
               // pressing Cancel ends its modal loop without another question, so RunEditor can
               // return.
               d.m_bModified = FALSE;
               d.PressButton(IDCANCEL);
             }},
            false);
  EXPECT_EQ(open, !c.closes);
  ASSERT_FALSE(m_boxes->Shown().empty());
  EXPECT_EQ(m_boxes->Shown()[0].stringId, IDS_TABLE_SAVE_QUESTION);
  EXPECT_EQ(m_boxes->Shown()[0].Buttons(), MB_YESNOCANCEL);
  EXPECT_EQ(m_boxes->Shown()[0].Icon(), MB_ICONQUESTION);
  // The file is read and not the grid, since the edit stays in the grid whatever the answer was.
  EXPECT_EQ(ParseLayers(TableBytes(file))[0].name, c.saves ? "CHANGED" : "ALPHA");
}

INSTANTIATE_TEST_SUITE_P(Answers, TableEditClose,
                         ::testing::Values(CloseCase{"CancelYes", IDCANCEL, IDYES, true, true},
                                           CloseCase{"CancelNo", IDCANCEL, IDNO, true, false},
                                           CloseCase{"CancelCancel", IDCANCEL, IDCANCEL, false, false},
                                           CloseCase{"OkYes", IDOK, IDYES, true, true},
                                           CloseCase{"OkNo", IDOK, IDNO, true, false},
                                           CloseCase{"OkCancel", IDOK, IDCANCEL, false, false}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

TEST_F(TableEditTest, WithoutEditsTheDialogClosesWithoutAsking) {
  const std::string file = MakeLayerFile(kLayers);
  for (UINT button : {IDOK, IDCANCEL}) {
    // A new dialog for each button, so a result left by the first cannot pass for the second's.
    CTableDataEditDlg dialog(&Object(file));
    RunEditor(dialog, {[button](CTableDataEditDlg& d) { d.PressButton(button); }}, false);
    EXPECT_EQ(dialog.GetModalResult(), static_cast<int>(button));
  }
  EXPECT_TRUE(m_boxes->Shown().empty());
}

TEST_F(TableEditTest, ObjectDataEditOpensTheEditorOnTheObjectsTable) {
  const std::string file = MakeLayerFile(kLayers);
  Object(file).ObjectDataEdit();
  // The dialog is not handed out by ObjectDataEdit, so the runner's record of what was shown is
  // used to see which table it opened on.
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_TABLE_DATA_EDIT);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Control(IDC_TABLE_EDIT_NAME)->text, "LAYERS");
  EXPECT_EQ(shown->Control(IDC_TABLE_EDIT_ALIAS)->text, "层数据");
}

}  // namespace
