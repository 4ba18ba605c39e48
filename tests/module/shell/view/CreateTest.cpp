// The view's creation commands: a well, a track and each depth-indexed kind
// in the selected track, with their check points; a cancelled sheet or a
// template that does not load leaves everything as it was.
#include <cmath>
#include <filesystem>
#include <string>

#include "ViewTestSupport.h"
#include "module/annotations/depthbar/DepthBarObj.h"
#include "module/annotations/results/ResultObj.h"
#include "module/annotations/zones/SwallCoreObj.h"
#include "module/curves/CurveIds.h"
#include "module/curves/CurveObj.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/shell/view/ViewIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/TextObj.h"

// A plug-in object kind, as a plug-in library would offer it.
class CTestPlugInObj : public CVokDrawObj {
  // DECLARE_SERIAL also brings run-time class data and creation from it, so
  // RUNTIME_CLASS(CTestPlugInObj) is all that AddDynamicObject needs to be given. The class adds
  // nothing of its own to CVokDrawObj.
  DECLARE_SERIAL(CTestPlugInObj)
};
IMPLEMENT_SERIAL(CTestPlugInObj, CVokDrawObj, 0)

namespace {

// The tests work on the doc, view, well and boxes of ViewTest. Each one compares the plot before
// and after a command, with the answers to its sheet arranged beforehand because the command runs
// the sheet to its end.
class CreateTest : public ViewTest {
 protected:
  // What a creation that did not happen must leave as it was.
  struct State {
    INT_PTR objects = 0;
    int steps = 0;
    BOOL modified = FALSE;
    size_t wellNames = 0;
    INT_PTR selected = 0;
    // Only the address is compared; the object behind it is not read.
    CDrawObj* last = nullptr;
    int scaleIndex = 0;
    double scale = 0;
    // Compares member by member, so a field added to State takes part at once. Now() must then be
    // given its value too, or both snapshots hold the default and agree for no reason.
    bool operator==(const State&) const = default;
  };
  State Now() const {
    // The values are matched to the fields by position, so their order here must stay that of
    // State.
    return State{doc->GetObjList().GetCount(), doc->GetStepCount(), doc->IsModified(), doc->GetWellNames().size(),
                 view->GetSelection().GetCount(), view->GetLastSelected(), doc->m_nDepthScaleIndex, doc->m_DepthScale};
  }
  // Looks only at the track's direct children. IsKindOf also accepts derived classes, so an object
  // of a class derived from cls is counted as well.
  static int CountOf(CTrackObj* track, const CRuntimeClass* cls) {
    int n = 0;
    POSITION pos = track->GetObjList().GetHeadPosition();
    while (pos)
      if (track->GetObjList().GetNextObj(pos)->IsKindOf(cls)) ++n;
    return n;
  }
  // The well's sheet names its data file and is confirmed.
  static void ScriptWellSheet(const std::string& path) {
    // Must be called before the command that opens the sheet: the script has to be waiting when
    // the dialog runs.
    AfxScriptedDialogRunner().Script(IDD_WELL_DRAW_BASE, DialogScript().Text(IDC_WELL_PATH, path).Ok());
  }
  // The well layout left alone, so that a new well stays where the view put it.
  void KeepWellsInPlace() {
    doc->m_nHoriArrangle = HORI_ARRANGE_NONE;
    doc->m_nVertAlign = VERT_ALIGN_NONE;
    doc->m_bBeginTop = 0;
  }
};

// Covers the case with nothing selected, where the rightmost well gives the new one its left edge.
// The next test covers the case with a selected object.
TEST_F(CreateTest, AddingAWellPlacesItRightOfTheRightmostAndRecordsIt) {
  ASSERT_NE(well, nullptr);
  KeepWellsInPlace();
  view->SelectObj(nullptr, FALSE);
  const size_t names = doc->GetWellNames().size();
  const std::string path = DataFile("Second.vok", 1000, 1200, NAN);
  ScriptWellSheet(path);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_ADD_WELL));
  // One well comes from the fixture and one from the command, so the new one is at index 1.
  ASSERT_EQ(doc->GetWellCount(), 2);
  CWellObj* added = doc->Wells()[1];
  EXPECT_EQ(added->GetRect().left, well->GetRect().right);
  EXPECT_EQ(added->GetRect().Width(), CCorvaneView::kNewWellWidth);
  // Its depth area begins 64 below the page top; its title and head stand above it.
  EXPECT_EQ(added->GetRect().top,
            doc->GetRect().top + CCorvaneView::kNewWellTopOffset - CTrackObj::kTitleHeight - CTrackObj::kHeadHeight);
  EXPECT_NE(AfxScriptedDialogRunner().LastShown(IDD_WELL_DRAW_BASE), nullptr) << "an empty file name shows the sheet";
  EXPECT_EQ(view->GetLastSelected(), added);
  EXPECT_EQ(view->GetSelection().GetCount(), 1);
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_ADD_WELL);
  EXPECT_TRUE(doc->IsModified());
  ASSERT_EQ(doc->GetWellNames().size(), names + 1);
  // The well goes by the full path of its data file, and the document's list of names carries the
  // same string at its end.
  EXPECT_EQ(doc->GetWellNames().back()->m_WellName, path.c_str());
  EXPECT_EQ(added->m_WellName, path.c_str());
  EXPECT_TRUE(AfxQueryCommandState(view, ID_ADD_WELL).enabled);
  // The command was enabled on the line before with the same selection, so this flag alone turns
  // it off.
  doc->m_bEditEnable = 0;
  EXPECT_FALSE(AfxQueryCommandState(view, ID_ADD_WELL).enabled);
}

TEST_F(CreateTest, AddingAWellRightOfTheSelectedObject) {
  ASSERT_NE(well, nullptr);
  KeepWellsInPlace();
  auto* text = new CTextObj(CRect(300, 700, 420, 760), "t");
  // The text spans 300 to 420 across. Its right edge, 420, is where the new well must begin,
  // whatever the right edge of the existing well is.
  doc->AddObj(text);
  view->SelectObj(text, FALSE);
  ScriptWellSheet(DataFile("Second.vok", 1000, 1200, NAN));
  ASSERT_NE(view->AddWellObject(CString()), nullptr);
  EXPECT_EQ(doc->Wells()[1]->GetRect().left, 420);
}

TEST_F(CreateTest, AWellWhoseSheetIsCancelledOrWhoseTemplateFailsIsNotMade) {
  ASSERT_NE(well, nullptr);
  auto* text = new CTextObj(CRect(300, 700, 420, 760), "t");
  doc->AddObj(text);
  view->SelectObj(text, FALSE);
  // Cleared after the text is added and before the snapshot is taken, so the snapshot holds FALSE
  // and a flag raised by either failed attempt makes the comparison fail.
  doc->SetModifiedFlag(FALSE);
  const State before = Now();

  // The default answer serves sheets without a script, and it stays in force until it is set
  // again, hence the return to IDOK below.
  AfxScriptedDialogRunner().SetDefaultAnswer(IDCANCEL);
  // The dispatch reports that the command was handled, not that a well was made, so it is TRUE
  // here and for the template that fails.
  EXPECT_TRUE(AfxDispatchCommand(view, ID_ADD_WELL));
  EXPECT_TRUE(Now() == before) << "a cancelled sheet";
  EXPECT_TRUE(boxes.Shown().empty());
  AfxScriptedDialogRunner().SetDefaultAnswer(IDOK);

  // No template at all: the well's template cannot be loaded.
  std::filesystem::remove_all(TemplateFolder());
  // The sheet's scale is the document's only for a well that is made.
  AfxScriptedDialogRunner().Script(IDD_WELL_DRAW_BASE, DialogScript()
                                                           .Text(IDC_WELL_PATH, DataFile("Third.vok", 0, 10, NAN))
                                                           .ChooseText(IDC_WELL_SCALE, "1:200")
                                                           .Ok());
  EXPECT_TRUE(AfxDispatchCommand(view, ID_ADD_WELL));
  EXPECT_TRUE(Now() == before) << "a template that does not load";
  // The cancelled sheet showed no box, as checked above, so this one belongs to the failed load
  // alone.
  EXPECT_EQ(boxes.Shown().size(), 1u) << "the failed open is told";
  EXPECT_TRUE(text->IsSelected());
}

TEST_F(CreateTest, EachKindGoesIntoTheSelectedTrackWithItsCheckPoint) {
  ASSERT_NE(well, nullptr);
  CTrackObj* track = AddChildTrack(view, well);
  ASSERT_NE(track, nullptr);
  // The track gets a range of its own, and each new object must come out with exactly these two
  // depths, 1020 and 1080.
  track->SetDepth(1020, 1080);
  struct Case {
    UINT id;
    const CRuntimeClass* cls;
    const char* alias;  // the name the new object shows in its head
  };
  // Each class appears twice, once for its own command and once for the command of its group, and
  // both must lead to the same kind of object.
  const Case cases[] = {
      // A curve is named on its data page, which refuses an empty name; its head shows the name.
      {ID_ADD_CURVE, RUNTIME_CLASS(CCurveObj), "GR"},
      {ID_GROUP_LOG_DATA, RUNTIME_CLASS(CCurveObj), "GR"},
      {ID_ADD_SWALL_CORE, RUNTIME_CLASS(CSwallCoreObj), "井壁取心"},
      {ID_GROUP_GEOLOGY, RUNTIME_CLASS(CSwallCoreObj), "井壁取心"},
      {ID_ADD_RESULT, RUNTIME_CLASS(CResultObj), "解释结论"},
      {ID_GROUP_RESULTS, RUNTIME_CLASS(CResultObj), "解释结论"},
      {ID_ADD_DEPTH_BAR, RUNTIME_CLASS(CDepthBarObj), "深度棒"},
      {ID_GROUP_ENGINEERING, RUNTIME_CLASS(CDepthBarObj), "深度棒"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls->m_lpszClassName);
    // Selected anew on each turn so that no case depends on what the one before left selected.
    view->SelectObj(track, FALSE);
    EXPECT_TRUE(AfxQueryCommandState(view, c.id).enabled);
    // Counts and steps are compared with their values at the start of the turn, since the track
    // and the undo history are shared by all cases: the second curve case already finds the curve
    // that the first one made.
    const int count = CountOf(track, c.cls);
    const int steps = doc->GetStepCount();
    // The creation of the turn before left the document modified; without this the check for a
    // modified document would prove nothing.
    doc->SetModifiedFlag(FALSE);
    // Only the curve needs a script, as its page wants a name. It is typed as "gr" and expected in
    // the head as "GR", so the check of the alias covers the change to capitals too.
    if (c.cls == RUNTIME_CLASS(CCurveObj))
      AfxScriptedDialogRunner().Script(IDD_CURVE_BASE_PAGE, DialogScript().Text(IDC_CURVE_NAME, "gr").Ok());
    ASSERT_TRUE(AfxDispatchCommand(view, c.id));
    ASSERT_EQ(CountOf(track, c.cls), count + 1);
    CVokDrawObj* added = nullptr;
    // Searched from the tail, so that with two objects of one class the later in the list is the
    // one examined.
    POSITION pos = track->GetObjList().GetTailPosition();
    while (pos && !added) {
      CDrawObj* obj = track->GetObjList().GetPrevObj(pos);
      // The cast is unchecked beyond IsKindOf(c.cls), so every class put in the table must derive
      // from CVokDrawObj.
      if (obj->IsKindOf(c.cls)) added = static_cast<CVokDrawObj*>(obj);
    }
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetParentObj(), track);
    EXPECT_EQ(added->m_TopDepth, 1020);
    EXPECT_EQ(added->m_BottomDepth, 1080);
    EXPECT_EQ(added->m_WellName, track->m_WellName);
    EXPECT_STREQ(added->GetObjAliasName().c_str(), c.alias);
    // The new object does not take over the selection: the track stays the only selected object,
    // ready for the next creation.
    EXPECT_EQ(view->GetLastSelected(), track);
    EXPECT_EQ(view->GetSelection().GetCount(), 1);
    EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_ADD_OBJECT);
    EXPECT_EQ(doc->GetStepCount(), steps + 1);
    EXPECT_TRUE(doc->IsModified());

    // A cancelled sheet adds nothing and records nothing.
    AfxScriptedDialogRunner().SetDefaultAnswer(IDCANCEL);
    ASSERT_TRUE(AfxDispatchCommand(view, c.id));
    EXPECT_EQ(CountOf(track, c.cls), count + 1);
    EXPECT_EQ(doc->GetStepCount(), steps + 1);
    // Without this the next turn's sheet, if it has no script, would be cancelled and its object
    // never made.
    AfxScriptedDialogRunner().SetDefaultAnswer(IDOK);
  }
}

TEST_F(CreateTest, CreationCommandsNeedATrackAndEditing) {
  ASSERT_NE(well, nullptr);
  auto* text = new CTextObj(CRect(300, 700, 420, 760), "t");
  doc->AddObj(text);
  const UINT ids[] = {ID_ADD_CURVE,      ID_ADD_SWALL_CORE, ID_ADD_RESULT,       ID_ADD_DEPTH_BAR, ID_GROUP_LOG_DATA,
                      ID_GROUP_RESULTS,  ID_GROUP_GEOLOGY,  ID_GROUP_ENGINEERING, ID_GROUP_OTHER,  ID_ADD_TRACK};
  // Each command is tried with nothing selected, with a text, and with the well. Only the well
  // enables it, so a well counts as a track here; the two edit flags are then turned off one at a
  // time.
  for (UINT id : ids) {
    SCOPED_TRACE(id);
    view->SelectObj(nullptr, FALSE);
    EXPECT_FALSE(AfxQueryCommandState(view, id).enabled);
    view->SelectObj(text, FALSE);
    EXPECT_FALSE(AfxQueryCommandState(view, id).enabled);
    view->SelectObj(well, FALSE);
    EXPECT_TRUE(AfxQueryCommandState(view, id).enabled);
    doc->m_bEditTemplate = 0;
    EXPECT_EQ(AfxQueryCommandState(view, id).enabled, id != ID_ADD_TRACK) << "only tracks need template editing";
    doc->m_bEditTemplate = 1;
    // Template editing is on again at this point, so it is the missing edit permission alone that
    // disables every command, ID_ADD_TRACK included.
    doc->m_bEditEnable = 0;
    EXPECT_FALSE(AfxQueryCommandState(view, id).enabled);
    // Restored for the next id and for the depth-scale check after the loop, which relies on the
    // well still being selected.
    doc->m_bEditEnable = 1;
  }
  // The depth-scale command follows the selected well.
  EXPECT_TRUE(AfxQueryCommandState(view, ID_DEPTH_SCALE).enabled);
  view->SelectObj(text, FALSE);
  EXPECT_FALSE(AfxQueryCommandState(view, ID_DEPTH_SCALE).enabled);
}

TEST_F(CreateTest, AddingATrackUnderTheParentsHead) {
  ASSERT_NE(well, nullptr);
  const CRect head = well->GetHeadRect();
  const int steps = doc->GetStepCount();
  CTrackObj* track = AddChildTrack(view, well);
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->GetParentObj(), well);
  // A track made under a well starts with the well's whole depth range, its name and its depth
  // conversion object, which is compared as GetDepC() of both.
  EXPECT_EQ(track->m_TopDepth, well->m_TopDepth);
  EXPECT_EQ(track->m_BottomDepth, well->m_BottomDepth);
  EXPECT_EQ(track->m_WellName, well->m_WellName);
  EXPECT_EQ(track->GetDepC(), well->GetDepC());
  EXPECT_TRUE(AfxScriptedDialogRunner().Shown().empty()) << "no sheet for a track";
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_ADD_TRACK);
  EXPECT_EQ(doc->GetStepCount(), steps + 1);
  EXPECT_EQ(view->GetLastSelected(), track);
  // Its head starts at most 80 units left of the parent's head's right edge.
  EXPECT_GE(track->GetRect().left, head.right - 80 - head.Width());
}

TEST_F(CreateTest, PlugInObjectsOfADepthIndexedClass) {
  ASSERT_NE(well, nullptr);
  view->SelectObj(well, FALSE);
  // The well itself is selected, so the object becomes a direct child of the well and no track in
  // between is needed.
  CVokDrawObj* obj = view->AddDynamicObject(RUNTIME_CLASS(CTestPlugInObj));
  ASSERT_NE(obj, nullptr);
  EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(CTestPlugInObj)));
  EXPECT_EQ(obj->GetParentObj(), well);
  // The view keeps the class it was last asked for here, and the creation is recorded under the
  // same undo text as the built-in kinds.
  EXPECT_EQ(view->GetDynamicClass(), RUNTIME_CLASS(CTestPlugInObj));
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_ADD_OBJECT);
  // A class that is no depth-indexed object is not placed.
  const INT_PTR count = well->GetObjList().GetCount();
  EXPECT_EQ(view->AddDynamicObject(RUNTIME_CLASS(CTextObj)), nullptr);
  EXPECT_EQ(well->GetObjList().GetCount(), count);
  // Without a track nothing is made.
  view->SelectObj(nullptr, FALSE);
  EXPECT_EQ(view->AddDynamicObject(RUNTIME_CLASS(CTestPlugInObj)), nullptr);
  // The plug-in command counts as handled even though no track is selected; the unchanged count
  // shows that it made nothing.
  EXPECT_TRUE(AfxDispatchCommand(view, ID_PLUGIN_TOOL_FIRST));
  EXPECT_EQ(well->GetObjList().GetCount(), count);
}

}  // namespace
