// Sequences users stumble into: two views of one plot, commands with
// nothing selected, cut then undo, paste with no place to go.
#include <vector>

#include "ViewTestSupport.h"
#include "module/curves/CurveObj.h"
#include "module/shell/view/ViewIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/OleDataObject.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {

class OddSequenceTest : public ViewTest {
 protected:
  OddSequenceTest() {
    if (!well) return;
    track = AddChildTrack(view, well);
    if (!track) return;
    curve = AddCurve(track);
    EXPECT_NE(curve, nullptr);
  }
  // A second window onto the same plot.
  CCorvaneView* SecondView() {
    CDocTemplate* tmpl = doc->GetDocTemplate();
    if (!tmpl) return nullptr;
    CFrameWnd* frame = tmpl->CreateNewFrame(doc, nullptr);
    if (!frame) return nullptr;
    tmpl->InitialUpdateFrame(frame, doc);
    POSITION pos = doc->GetFirstViewPosition();
    CCorvaneView* last = nullptr;
    while (pos)
      if (auto* v = dynamic_cast<CCorvaneView*>(doc->GetNextView(pos))) last = v;
    return last != view ? last : nullptr;
  }
  static std::vector<CDrawObj*> Selection(CCorvaneView* v) {
    std::vector<CDrawObj*> objects;
    POSITION pos = v->GetSelection().GetHeadPosition();
    while (pos) objects.push_back(v->GetSelection().GetNextObj(pos));
    return objects;
  }

  CTrackObj* track = nullptr;
  CCurveObj* curve = nullptr;
};

TEST_F(OddSequenceTest, DeletingATrackLeavesNoSelectedObjectOfItInAnotherView) {
  ASSERT_NE(curve, nullptr);
  CCorvaneView* second = SecondView();
  ASSERT_NE(second, nullptr);
  second->SelectObj(curve, FALSE);
  view->SelectObj(track, FALSE);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_EDIT_CLEAR));
  EXPECT_TRUE(Selection(second).empty());
  EXPECT_EQ(second->GetCurrentObj(), nullptr);
  // The second view goes on working on what is left.
  second->SelectObj(well, FALSE);
  EXPECT_TRUE(AfxDispatchCommand(second, ID_EDIT_COPY));
}

TEST_F(OddSequenceTest, ATrackDeletedElsewhereTakesOnlyItsOwnObjectsOutOfASelection) {
  ASSERT_NE(curve, nullptr);
  CCorvaneView* second = SecondView();
  ASSERT_NE(second, nullptr);
  CDepthZoneObj* zone = AddZone(track);
  // The well stays selected there with a zone of the doomed track beside it.
  second->SelectObj(well, FALSE);
  second->SelectObj(zone, TRUE);
  ASSERT_EQ(Selection(second).size(), 2u);
  view->SelectObj(track, FALSE);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_EDIT_CLEAR));
  EXPECT_EQ(Selection(second), std::vector<CDrawObj*>{well});
  ASSERT_TRUE(AfxDispatchCommand(second, ID_EDIT_CLEAR));
  EXPECT_EQ(doc->GetWellCount(), 0);
  EXPECT_TRUE(Selection(view).empty());
}

TEST_F(OddSequenceTest, DeleteWithNothingSelectedRecordsNothing) {
  ASSERT_NE(curve, nullptr);
  view->SelectObj(nullptr, FALSE);
  doc->SetModifiedFlag(FALSE);
  const int steps = doc->GetStepCount();
  const INT_PTR children = track->GetObjList().GetCount();
  AfxDispatchCommand(view, ID_EDIT_CLEAR);
  AfxDispatchCommand(view, ID_EDIT_CUT);
  EXPECT_EQ(doc->GetStepCount(), steps);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(track->GetObjList().GetCount(), children);
}

TEST_F(OddSequenceTest, CutThenUndoBringsTheCurveBackAndKeepsNoStalePointer) {
  ASSERT_NE(curve, nullptr);
  view->SelectObj(curve, FALSE);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_EDIT_CUT));
  ASSERT_EQ(view->GetLastSelected(), track);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_EDIT_UNDO));
  // Undo rebuilt the plot: nothing of the old objects may stay selected.
  EXPECT_TRUE(Selection(view).empty());
  EXPECT_EQ(view->GetCurrentObj(), nullptr);
  ASSERT_EQ(doc->Wells().size(), 1u);
  CWellObj* restored = doc->Wells()[0];
  int curves = 0;
  std::vector<CDrawObj*> stack = {restored};
  while (!stack.empty()) {
    CDrawObj* obj = stack.back();
    stack.pop_back();
    if (dynamic_cast<CCurveObj*>(obj)) ++curves;
    POSITION pos = obj->GetObjList().GetHeadPosition();
    while (pos) stack.push_back(obj->GetObjList().GetNextObj(pos));
  }
  EXPECT_EQ(curves, 1);
  // The cut curve is still on the clipboard and pastes into the restored well.
  view->SelectObj(restored, FALSE);
  const INT_PTR children = restored->GetObjList().GetCount();
  ASSERT_TRUE(AfxDispatchCommand(view, ID_EDIT_PASTE));
  EXPECT_EQ(restored->GetObjList().GetCount(), children + 1);
}

TEST_F(OddSequenceTest, ObjectsWithNoTrackToGoIntoAreNotPastedAndChangeNothing) {
  ASSERT_NE(curve, nullptr);
  view->SelectObj(curve, FALSE);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_EDIT_COPY));
  view->SelectObj(nullptr, FALSE);
  EXPECT_FALSE(AfxQueryCommandState(view, ID_EDIT_PASTE).enabled);
  // Called all the same (a host's own paste): the curve finds no track.
  doc->SetModifiedFlag(FALSE);
  const INT_PTR children = track->GetObjList().GetCount();
  COleDataObject data;
  data.AttachClipboard();
  view->PasteNative(data, static_cast<WORD>(CDraxelView::CurveFormat()));
  EXPECT_EQ(track->GetObjList().GetCount(), children);
  EXPECT_EQ(doc->GetObjList().GetCount(), 1);
  EXPECT_FALSE(doc->IsModified()) << "nothing was pasted";
  EXPECT_TRUE(Selection(view).empty());
}

}  // namespace
