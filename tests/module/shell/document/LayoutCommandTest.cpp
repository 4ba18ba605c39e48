// The view's well layout commands: what they set, their check marks and
// enabling, and their undo check points; restore files and closing.
#include <cmath>
#include <filesystem>

#include "DocumentTestSupport.h"
#include "module/shell/document/DocumentIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FileDialogHost.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/TextObj.h"

// Sends layout commands through the command dispatcher and then compares the document's fields,
// the commands' check marks and enabling, and the undo id. The fixture first saves a well template
// and then opens W.vok, because the opened plot gets its one well from that template. Later tests
// skip the commands and call the document's own saving, notification and alignment methods. doc
// and view stay null when opening fails, so each test asserts on the one it uses before going on.
class LayoutCommandTest : public DocumentTest {
 protected:
  LayoutCommandTest() {
    const std::string folder = TemplateFolder();
    CCorvaneDoc source;
    AddWell(source, DataFile("Other.vok", 500, 600, NAN), CRect(0, 0, 197, 500));
    // EXPECT is used because googletest's ASSERT macros return from the function, which a
    // constructor does not allow.
    EXPECT_TRUE(source.Wells()[0]->SaveTemplate((folder + "/.hxt").c_str()));
    doc = Open(DataFile("W.vok", 1000, 1100, NAN));
    if (doc) view = FirstView(doc);
  }
  CCorvaneDoc* doc = nullptr;
  CCorvaneView* view = nullptr;
};

TEST_F(LayoutCommandTest, ArrangementCommandsSetTheModeAndRecordACheckPoint) {
  ASSERT_NE(view, nullptr);
  struct Case {
    UINT id;
    int mode;
    // True for the even and stretch modes, the two that are refused while template editing is off.
    bool needsTemplateEditing;
  };
  const Case cases[] = {{ID_WELL_ARRANGE_NONE, 0, false},   {ID_WELL_ARRANGE_LEFT, 1, false},
                        {ID_WELL_ARRANGE_RIGHT, 2, false},  {ID_WELL_ARRANGE_BOTH, 3, false},
                        {ID_WELL_ARRANGE_CENTRE, 4, false}, {ID_WELL_ARRANGE_EVEN, 5, true},
                        {ID_WELL_ARRANGE_SPACED, 6, false}, {ID_WELL_ARRANGE_STRETCH, 7, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_TRUE(AfxDispatchCommand(view, c.id));
    EXPECT_EQ(doc->m_nHoriArrangle, c.mode);
    EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_LAYOUT);
    EXPECT_EQ(AfxQueryCommandState(view, c.id).check, 1);
    EXPECT_TRUE(AfxQueryCommandState(view, c.id).enabled);
    // Each flag is turned off alone and set back at once, since the next round dispatches its
    // command with both on. Without template editing only even and stretch are disabled; without
    // m_bEditEnable every arrangement command is.
    doc->m_bEditTemplate = 0;
    EXPECT_EQ(AfxQueryCommandState(view, c.id).enabled, !c.needsTemplateEditing);
    doc->m_bEditTemplate = 1;
    doc->m_bEditEnable = 0;
    EXPECT_FALSE(AfxQueryCommandState(view, c.id).enabled);
    doc->m_bEditEnable = 1;
  }
  // Right-packed: the one well ends on the page's right edge.
  ASSERT_TRUE(AfxDispatchCommand(view, ID_WELL_ARRANGE_RIGHT));
  EXPECT_EQ(doc->Wells()[0]->GetRect().right, doc->GetRect().right);
}

TEST_F(LayoutCommandTest, AlignmentAndSwitchCommands) {
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_WELL_ALIGN_NONE));
  EXPECT_EQ(doc->m_nVertAlign, VERT_ALIGN_NONE);
  EXPECT_EQ(AfxQueryCommandState(view, ID_WELL_ALIGN_NONE).check, 1);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_WELL_ALIGN_ELEVATION));
  EXPECT_EQ(doc->m_nVertAlign, VERT_ALIGN_ELEVATION);
  // The alignment commands exclude one another, so with elevation chosen the depth command shows
  // no check mark.
  EXPECT_EQ(AfxQueryCommandState(view, ID_WELL_ALIGN_DEPTH).check, 0);

  ASSERT_TRUE(AfxDispatchCommand(view, ID_WELL_UNION_DEPTH));
  EXPECT_EQ(doc->m_bUnionDepth, 1);
  EXPECT_EQ(AfxQueryCommandState(view, ID_WELL_UNION_DEPTH).check, 1);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_WELL_BEGIN_TOP));
  EXPECT_EQ(doc->m_bBeginTop, 0);

  ASSERT_TRUE(AfxDispatchCommand(view, ID_WELL_SHOW_TITLE));
  EXPECT_EQ(doc->m_bShowWellTitle, 0);
  // The document's switch must also reach the well, which keeps a flag of its own.
  EXPECT_EQ(doc->Wells()[0]->m_bShowTitle, 0);
  EXPECT_TRUE(doc->IsModified());
  ASSERT_TRUE(AfxDispatchCommand(view, ID_WELL_HEAD_AUTO));
  EXPECT_EQ(doc->m_bWellHeadHeightAuto, 0);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_WELL_HEAD_ALIGN_MAX));
  EXPECT_EQ(doc->m_bWellHeadHeightAlignMax, 0);
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_LAYOUT);

  // The width command needs a selected track, and not an evenly arranged well.
  view->SelectObj(doc->Wells()[0], FALSE);
  // Written straight to the field, so no arrangement runs and only the enabling of the width
  // command changes.
  doc->m_nHoriArrangle = HORI_ARRANGE_EVEN;
  EXPECT_FALSE(AfxQueryCommandState(view, ID_WELL_SET_WIDTH).enabled);
  doc->m_nHoriArrangle = HORI_ARRANGE_LEFT;
  EXPECT_TRUE(AfxQueryCommandState(view, ID_WELL_SET_WIDTH).enabled);
}

TEST_F(LayoutCommandTest, SymmetricHeadCommandTogglesTheFlag) {
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(AfxDispatchCommand(doc, ID_PLOT_SYMMETRIC_HEAD));
  EXPECT_EQ(doc->m_bSymmetricHead, 1);
  EXPECT_EQ(AfxQueryCommandState(doc, ID_PLOT_SYMMETRIC_HEAD).check, 1);
}

TEST_F(LayoutCommandTest, RestoreFileWithoutWellNamesRebindsTheWells) {
  ASSERT_NE(doc, nullptr);
  const std::string restore = temp.File("W.rst");
  // A restore copy whose well list is empty.
  doc->RemoveAllWellNames();
  // The list must be emptied before this save, because the saved copy is what gets reopened.
  ASSERT_TRUE(doc->OnSaveDocument(restore.c_str()));
  const std::string data = DataFile("W.vok", 1000, 1100, NAN);
  CCorvaneDoc* restored = Open(restore);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->m_strRestorePath, restore);
  ASSERT_EQ(restored->GetWellNames().size(), 1u);
  // Both the list and the well must name the W.vok that stands beside W.rst.
  EXPECT_EQ(restored->GetWellNames()[0]->m_WellName, temp.File("W.vok"));
  EXPECT_EQ(restored->Wells()[0]->m_WellName, temp.File("W.vok"));
}

TEST_F(LayoutCommandTest, ClosingAsksTheDocumentOnceWellsAgree) {
  ASSERT_NE(doc, nullptr);
  doc->SetModifiedFlag(TRUE);
  // Queued beforehand because SaveModified asks within the call. Cancel makes it return FALSE,
  // which tells the caller not to close the document.
  boxes.QueueAnswer(IDCANCEL);
  EXPECT_FALSE(doc->SaveModified());
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().Icon(), MB_ICONQUESTION);
}

TEST_F(LayoutCommandTest, ImportWellCommandAddsTheChosenDataFile) {
  ASSERT_NE(doc, nullptr);
  const std::string second = DataFile("W2.vok", 1200, 1300, NAN);
  AfxScriptedFileDialog().QueueAnswer(second);
  ASSERT_TRUE(AfxDispatchCommand(doc, ID_FILE_IMPORT_WELL));
  ASSERT_EQ(AfxScriptedFileDialog().Shown().size(), 1u);
  const FileDialogRequest& shown = AfxScriptedFileDialog().Shown()[0];
  EXPECT_TRUE(shown.open);
  ASSERT_EQ(shown.filters.size(), 2u);
  EXPECT_EQ(shown.filters[0].second, "*.vok");
  EXPECT_EQ(shown.filters[1].second, "*.*");
  const auto wells = doc->Wells();
  ASSERT_EQ(wells.size(), 2u);
  EXPECT_EQ(wells[1]->m_WellName, second);
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_ADD_WELL);

  // An empty optional plays the cancelled dialog. The command still counts as handled, but the
  // plot keeps its two wells.
  AfxScriptedFileDialog().QueueAnswer(std::nullopt);
  ASSERT_TRUE(AfxDispatchCommand(doc, ID_FILE_IMPORT_WELL));
  EXPECT_EQ(doc->Wells().size(), 2u) << "cancelled";
}

TEST_F(LayoutCommandTest, WellCreationAndHeightChangesAlignTheWells) {
  ASSERT_NE(doc, nullptr);
  // The opened document is also a CHintDoc, whose m_hints records the hints, so the test can read
  // the last one sent.
  auto* hints = dynamic_cast<CHintDoc*>(doc);
  ASSERT_NE(hints, nullptr);
  CWellObj* first = doc->Wells()[0];
  const CRect before = first->GetRect();
  // Moved down by 300 so that the alignment has something to bring back.
  first->SetRect(CRect(before.left, before.top + 300, before.right, before.bottom + 300));
  hints->m_hints.clear();
  doc->OnChildHeightChange(first);
  EXPECT_EQ(first->GetRect().top, doc->m_nTopMargin) << "begin-top after the alignment";
  EXPECT_EQ(hints->m_hints.back(), HINT_OBJECT_RESIZED);
  doc->OnChildCreate(first);
  EXPECT_EQ(hints->m_hints.back(), HINT_OBJECT_CREATED);

  // A head-band change inside a well fits every well's head again.
  doc->m_bLayoutNotify = 0;
  // With layout notification off, the head can be made 50 higher than its minimum without being
  // fitted again at once. The notification is turned on before the call under test, which must
  // bring the head back to the minimum.
  first->m_bHeadHeightAuto = 0;
  first->SetHeadRectHeight(first->GetMinHeadHeight() + 50);
  doc->m_bLayoutNotify = 1;
  doc->OnChildTrackHeadHeightChange(first);
  EXPECT_EQ(first->GetHeadRect().Height(), first->GetMinHeadHeight());
}

namespace {
// A well whose card question was cancelled.
class CCancellingWell : public CWellObj {
 public:
  // Stands for the cancelled answer without showing a box, so a box seen in the test would come
  // from elsewhere.
  BOOL SaveModified() override { return FALSE; }
};
}  // namespace

TEST_F(LayoutCommandTest, AWellThatCancelsStopsTheCloseWithoutAQuestion) {
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(app.GetDefaultAppExt(), "cvf") << "from the document template";
  doc->m_bLayoutNotify = 0;
  auto* well = new CCancellingWell;
  well->CreateObj(temp.File("W.vok").c_str(), CRect(500, 114, 697, 900), nullptr, doc);
  // The document takes the well over here; the test does not delete it.
  doc->AddObj(well);
  // A modified document would have its own question to ask, so an empty box list shows that the
  // well's refusal ended the closing first.
  doc->SetModifiedFlag(TRUE);
  boxes.Clear();
  EXPECT_FALSE(doc->SaveModified());
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(LayoutCommandTest, DepthAlignmentKeepsTheSelectedWell) {
  ASSERT_NE(view, nullptr);
  doc->m_nHoriArrangle = HORI_ARRANGE_LEFT;
  // Begin-top would move the wells to the page top after the alignment, and the selected well
  // could not keep its place.
  doc->m_bBeginTop = 0;
  ASSERT_TRUE(doc->ImportVokFile(DataFile("Deep.vok", 3000, 3100, NAN).c_str()));
  CWellObj* shallow = doc->Wells()[0];
  CWellObj* deep = doc->Wells()[1];
  ASSERT_EQ(view->GetLastSelected(), deep);
  // Moves the top to 400 and keeps the height, as the bottom shifts by the same 400 minus the old
  // top.
  deep->SetRect(CRect(deep->GetRect().left, 400, deep->GetRect().right, deep->GetRect().bottom + 400 - deep->GetRect().top));
  const CRect kept = deep->GetRect();
  doc->m_nVertAlign = VERT_ALIGN_DEPTH;
  doc->DoVertAlignDepth();
  EXPECT_EQ(deep->GetRect(), kept) << "the selected well is the reference";
  // The selected well is the reference although it is the deeper one: the shallow well's head must
  // end where the deep well's scale puts 1000, above the deep well's own start at 3000.
  EXPECT_EQ(shallow->GetHeadRect().bottom, deep->DepthToYCoor(shallow->m_TopDepth));
}
