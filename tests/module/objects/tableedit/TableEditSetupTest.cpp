/*
 * Runs the table editor dialog against small data files and checks both the grid and what ends up
 * on disk. Each test builds a file, points a draw object at one of its tables and opens the dialog
 * through RunEditor, whose scripted step works on the live grid before OK closes it. The file is
 * then read again through separate helpers, so the checks don't depend on the dialog's own state.
 * Grid row 0 is the header, which puts record n in row n + 1.
 */
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>

#include "TableEditTestSupport.h"
#include "module/objects/tableedit/TableDataEditDlg.h"
#include "module/objects/tableedit/TableDataEditIds.h"
#include "module/res/ResourceIds.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/datalib/DefaultTableManager.h"
#include "suite/datalib/VokIO.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/gridctrl/GridCellColorBtn.h"
#include "suite/gridctrl/GridCellCombo.h"

namespace {

const std::vector<LayerRecord> kTwoLayers = {{0, "A", 1, 0, 1, 1.0f, 1.0, 1, 1}, {1, "B", 2, 0, 2, 2.0f, 2.0, 2, 2}};

// The script must be registered before DoModal, which plays it: first the optional step, then OK.
// The step runs while the dialog is open, so grid and definition can be inspected there. Capturing
// the dialog by reference works because DoModal returns before this function does.
INT_PTR RunEditor(CTableDataEditDlg& dialog, const std::function<void(CTableDataEditDlg&)>& step = {}) {
  DialogScript script;
  if (step) script.Do([&dialog, step](CWnd&) { step(dialog); });
  script.Ok();
  AfxScriptedDialogRunner().Script(IDD_TABLE_DATA_EDIT, script);
  return dialog.DoModal();
}

struct SetupCase {
  const char* name;
  // Builds the data file; returns its path.
  std::function<std::string(const std::string& dir)> build;
  const char* table;
  int rows;           // grid rows after opening, the header included
  int recordsAfter;   // the table's records afterwards; -1 no table, -2 no file
};

// The table is called L2, a name without a definition of its own; the LAYERS passed beside it is
// what leads the editor to the layer definition.
std::string LayersWithKind(const std::string& dir) {
  const std::string path = dir + "/kind.vok";
  CVokFixture(path).Definition(LayerDefinition()).Table("L2", "LAYERS", LayerBytes(kTwoLayers)).Build();
  return path;
}

// Holds a definition but no table, so the editor opens with a header row alone and the first saved
// row becomes record 0.
std::string DefinitionOnly(const std::string& dir) {
  const std::string path = dir + "/empty.vok";
  CVokFixture(path).Definition(LayerDefinition()).Build();
  return path;
}

// The file does contain a definition, but OTHER matches it neither by name nor by its empty kind,
// so the grid has to stay empty.
std::string NoDefinition(const std::string& dir) {
  const std::string path = dir + "/nodef.vok";
  CVokFixture(path).Definition(LayerDefinition()).Table("OTHER", "", {}).Build();
  return path;
}

// The file's definition changed after the table was written: its records no longer fit it.
std::string LayoutChanged(const std::string& dir) {
  const std::string path = dir + "/changed.vok";
  CVokFixture(path).Definition(LayerDefinition()).Table("LAYERS", "", LayerBytes(kTwoLayers)).Build();
  tagVOK_DEFAULT_TABLE wider = LayerDefinition();
  // NAME grows from 8 to 12 bytes, so the definition now describes records of 43 bytes while the
  // two stored ones have 39.
  wider.fields[1].length = 12;
  CVokIO io(path.c_str());
  EXPECT_TRUE(io.Open(VOK_OPEN_READWRITE));
  EXPECT_TRUE(io.WriteTableDefinition(wider));
  return path;
}

std::string NoFile(const std::string& dir) { return dir + "/missing.vok"; }

void PrintTo(const SetupCase& c, std::ostream* os) { *os << c.name; }

class TableEditSetup : public TableEditTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(TableEditSetup, TheGridShowsTheTableOnlyWhenItsDefinitionFitsItsRecords) {
  const SetupCase& c = GetParam();
  const std::string file = c.build(m_dir);
  const std::vector<unsigned char> before = TableBytes(file, c.table);
  CTableDataEditDlg dialog(&Object(file, c.table));
  // Starts as TRUE so that the cases without a grid pass only if OnSaveTable really ran and
  // returned FALSE.
  BOOL saved = TRUE;
  RunEditor(dialog, [&](CTableDataEditDlg& d) {
    d.OnAddRow();
    // Set by hand so that the save is tried with a change pending even where OnAddRow could add
    // nothing. It is cleared again after the save, before OK closes the dialog.
    d.m_bModified = TRUE;
    saved = d.OnSaveTable();
    d.m_bModified = FALSE;
  });
  const bool shown = c.rows > 0;
  EXPECT_EQ(dialog.m_Grid.GetRowCount(), shown ? c.rows + 1 : 0);  // the added row
  EXPECT_EQ(saved != FALSE, shown);
  // With a grid, the added row must reach the file: DefinitionByKind goes from 2 records to 3.
  // Without one, the count, or the code for a missing file, must stay as it was.
  EXPECT_EQ(RecordCount(file, c.table), shown ? c.recordsAfter + 1 : c.recordsAfter);
  if (!shown) {
    EXPECT_EQ(TableBytes(file, c.table), before);
  }
  EXPECT_TRUE(m_boxes->Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, TableEditSetup,
    ::testing::Values(SetupCase{"DefinitionByKind", LayersWithKind, "L2", 3, 2},
                      SetupCase{"MissingTableIsCreated", DefinitionOnly, "LAYERS", 1, 0},
                      SetupCase{"NoDefinition", NoDefinition, "OTHER", 0, 0},
                      SetupCase{"LayoutChanged", LayoutChanged, "LAYERS", 0, 2},
                      SetupCase{"NoFile", NoFile, "LAYERS", 0, -2}),
    [](const ::testing::TestParamInfo<SetupCase>& info) { return info.param.name; });

// A missing table is created inside an existing file, but a missing file must not be, even when
// the dialog is closed with OK.
TEST_F(TableEditTest, NoFileIsMadeWhenTheDataFileIsMissing) {
  CTableDataEditDlg dialog(&Object(File("missing.vok")));
  RunEditor(dialog);
  EXPECT_FALSE(std::filesystem::exists(File("missing.vok")));
}

TEST_F(TableEditTest, ATableTooLargeForTheGridReportsTheMemoryExceptionAndShowsNothing) {
  std::vector<tagVOK_TABLE_FIELD> fields;
  for (int i = 0; i < 256; ++i) fields.push_back(CDefaultTableManager::MakeField("F" + std::to_string(i), "f", "CHAR", 1));
  const std::string file = File("big.vok");
  // 65537 rows of 256 cells are more than the grid holds.
  ASSERT_TRUE(CVokFixture(file)
                  .Definition(CDefaultTableManager::MakeTable("BIG", "big", fields))
                  .Table("BIG", "", std::vector<unsigned char>(256u * 65536u, 1))
                  .Build());
  CTableDataEditDlg dialog(&Object(file, "BIG"));
  // Starts as true so that the test fails if the step never runs. The pointer is read inside the
  // step, while the dialog is still open.
  bool definitionKept = true;
  RunEditor(dialog, [&](CTableDataEditDlg& d) { definitionKept = d.m_pTableDef != nullptr; });
  // Must stop the test on failure, since the next line reads the first message.
  ASSERT_EQ(m_boxes->Shown().size(), 1u);
  EXPECT_EQ(m_boxes->Shown()[0].text, "Out of memory.");
  EXPECT_EQ(dialog.m_Grid.GetRowCount(), 0);
  EXPECT_FALSE(definitionKept);
}

// Colour fields by name, enumerations before colours, and a field too short for its type.
tagVOK_DEFAULT_TABLE PenDefinition() {
  using M = CDefaultTableManager;
  // A record takes 14 bytes, with the fields at offsets 0, 4, 8 and 12. The name pencolor would
  // suit a colour cell, but its options win and make it a choice list.
  return M::MakeTable("PENS", "笔", {M::MakeField("NO", "序号", "INT", 4), M::MakeField("pencolor", "笔色", "INT", 4, {"红", "蓝"}),
                                     M::MakeField("Clr", "颜色", "INT", 4), M::MakeField("HALF", "半", "INT", 2)});
}

TEST_F(TableEditTest, ColourAndEnumeratedCellsAreEditedByChoiceAndAShortFieldIsKept) {
  // Holds NO 0, pencolor 1 (the second option), Clr 255 and the two bytes 0x34 0x12 in HALF.
  const std::vector<unsigned char> record = {0, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0, 0, 0, 0x34, 0x12};
  const std::string file = File("pens.vok");
  ASSERT_TRUE(CVokFixture(file).Definition(PenDefinition()).Table("PENS", "", record).Build());
  CTableDataEditDlg dialog(&Object(file, "PENS"));
  RunEditor(dialog, [](CTableDataEditDlg& d) {
    CGridCtrl& grid = d.m_Grid;
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetItemText(1, 1), "蓝");
    EXPECT_FALSE(grid.GetCell(1, 1)->IsKindOf(RUNTIME_CLASS(CGridCellColorBtn)));
    ASSERT_TRUE(grid.EditCell(1, 1));
    auto* combo = dynamic_cast<CGridCellCombo*>(grid.GetCell(1, 1));
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->IsDropDownList());
    ASSERT_EQ(combo->GetOptions().GetSize(), 2);
    EXPECT_EQ(combo->GetOptions()[0], "红");
    // Ends the edit without a choice, so pencolor keeps its value 1 in the saved record.
    grid.CancelEditing();
    EXPECT_TRUE(grid.GetCell(1, 2)->IsKindOf(RUNTIME_CLASS(CGridCellColorBtn)));
    EXPECT_EQ(grid.GetItemText(1, 2), "   255");
    // 65280 is 0xFF00, stored little-endian as 00 FF 00 00. Bytes 8 and 9 of the record are
    // therefore the two that change below.
    EXPECT_TRUE(grid.EditCellText(1, 2, "65280"));
    EXPECT_TRUE(grid.GetCell(1, 2)->IsKindOf(RUNTIME_CLASS(CGridCellColorBtn)));
    // A two-byte INT can't be shown or edited, yet saving the record must still write its old
    // bytes back.
    EXPECT_EQ(grid.GetItemText(1, 3), "");
    EXPECT_FALSE(grid.IsCellEditable(1, 3));
    EXPECT_TRUE(d.OnSaveTable());
  });
  std::vector<unsigned char> expected = record;
  expected[8] = 0x00;
  expected[9] = 0xFF;
  EXPECT_EQ(TableBytes(file, "PENS"), expected);
}

// Rows are renumbered only in a first column that holds a number.
TEST_F(TableEditTest, RowCommandsKeepAFirstColumnOfTexts) {
  using M = CDefaultTableManager;
  // Each record has 10 bytes: the text at offset 0 and the number at offset 8. The values 7 and 9
  // are deliberately not row numbers, so renumbering the second column would show up in the saved
  // bytes.
  const tagVOK_DEFAULT_TABLE names = M::MakeTable("NAMES", "名称", {M::MakeField("NAME", "名称", "STRING", 8), M::MakeField("NO", "序号", "SHORT", 2)});
  std::vector<unsigned char> records(20, 0);
  std::memcpy(records.data(), "TOP", 3);
  records[8] = 7;
  std::memcpy(records.data() + 10, "BASE", 4);
  records[18] = 9;
  const std::string file = File("names.vok");
  ASSERT_TRUE(CVokFixture(file).Definition(names).Table("NAMES", "", records).Build());
  CTableDataEditDlg dialog(&Object(file, "NAMES"));
  RunEditor(dialog, [](CTableDataEditDlg& d) {
    d.OnAddRow();
    EXPECT_EQ(d.m_Grid.GetItemText(1, 0), "TOP");
    EXPECT_EQ(d.m_Grid.GetItemText(2, 0), "BASE");
    EXPECT_TRUE(d.OnSaveTable());
  });
  std::vector<unsigned char> expected = records;
  // The added row is saved as ten zero bytes, so it gets no number either.
  expected.resize(30, 0);
  EXPECT_EQ(TableBytes(file, "NAMES"), expected);
}

TEST_F(TableEditTest, OnlyRowsWhoseSecondColumnIsSelectedAreDeleted) {
  const std::string file = MakeLayerFile(kTwoLayers);
  CTableDataEditDlg dialog(&Object(file));
  RunEditor(dialog, [](CTableDataEditDlg& d) {
    d.m_Grid.SetSelectedRange(1, 0, 2, 0);  // first column only
    d.OnDeleteRow();
    EXPECT_EQ(d.m_Grid.GetRowCount(), 3);
    // Row 2 is layer B. Selecting its second column is enough to delete it, which leaves the
    // header and layer A.
    d.m_Grid.SetSelectedRange(2, 1, 2, 1);
    d.OnDeleteRow();
    EXPECT_EQ(d.m_Grid.GetRowCount(), 2);
    EXPECT_EQ(d.m_Grid.GetItemText(1, 1), "A");
    d.m_bModified = FALSE;
  });
}

}  // namespace
