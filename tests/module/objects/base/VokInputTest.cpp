/*
 * Drives a CVokDrawObj through mouse gestures and checks the hit codes, the drag limits, and what
 * a release does to the object and its tracks. Press, Drag and Release stand in for the view: they
 * maintain the static gesture state of CDrawObj around the object's handlers. During a drag the
 * changes go to a separate focus object, m_pFocusObj, and the real object takes them over on
 * release. Recording tracks note which notifications they receive. Since the gesture state is
 * static, it must be reset between gestures.
 */
#include <gtest/gtest.h>

#include <climits>

#include "ObjectsTestSupport.h"
#include "platform/ui/WinMessages.h"

namespace {

class VokInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.SetRect(CRect(0, 0, 1000, 3000));
    track = new CRecordingTrack;
    track->CreateObj("A", CRect(0, 0, 400, 2000), nullptr, &doc);
    track->m_WellName = "/data/a.vok";
    // The two rectangles have different left and right edges on purpose, so that a drag limit of
    // 380 or 390 tells which of them it was taken from.
    track->m_HoriVokRect = CRect(20, 150, 380, 250);
    track->m_HeadRect = CRect(10, 150, 390, 250);
    doc.AddObj(track);
    obj = MakeVokObj(&doc, track, 100, 200, 1000, 1127);  // head (100,200)-(160,240), body to 1240
    obj->SetSelect(nullptr, TRUE);
  }
  // What the view does around each call.
  void Press(const CPoint& p) {
    // The handler expects c_down and c_last to hold the press point already, so they are set after
    // the reset and before the call.
    CDrawObj::ResetGesture();
    CDrawObj::c_down = CDrawObj::c_last = p;
    obj->OnLButtonDown(nullptr, MK_LBUTTON, p);
  }
  void Drag(const CPoint& p) {
    obj->OnMouseMove(nullptr, MK_LBUTTON, p);
    // Updated after the handler has run, so that during the call c_last is still the previous
    // point and the difference gives the distance moved.
    CDrawObj::c_last = p;
  }
  void Release(const CPoint& p) {
    obj->OnLButtonUp(nullptr, 0, p);
    // Clears the static state, so a test that checks the mode or the limits has to do so before
    // the release.
    CDrawObj::ResetGesture();
  }

  ObjectsTestEnvironment env;
  CTestCorvaneDoc doc;
  CRecordingTrack* track = nullptr;
  CVokDrawObj* obj = nullptr;
};

TEST_F(VokInputTest, HitCodesOfHeadEdgesAndBody) {
  struct Case {
    const char* what;
    WORD parentType;
    int showHead;
    int editing;
    CPoint point;
    int expected;
  };
  // The head is (100, 200)-(160, 240) and the body runs on to 1240. Codes 1, 2 and 3 are the
  // right, left and top edges, which also react a few units off the line; 0 is the inside, -1 a
  // miss and 10 the head when it cannot be edited. With parent type 1 the body can be hit too;
  // with 0 it cannot.
  const Case cases[] = {
      {"head right edge", 0, 1, 1, {162, 220}, 1},
      {"head left edge", 0, 1, 1, {98, 220}, 2},
      {"head top edge", 0, 1, 1, {130, 202}, 3},
      {"inside the head", 0, 1, 1, {130, 220}, 0},
      {"head foot", 0, 1, 1, {130, 237}, -1},
      {"laid-out body", 0, 1, 1, {130, 600}, -1},
      {"created body right", 1, 1, 1, {158, 600}, 1},
      {"created body left", 1, 1, 1, {103, 600}, 2},
      {"created body inside", 1, 1, 1, {130, 600}, 0},
      {"created outside", 1, 1, 1, {300, 600}, -1},
      {"hidden head band", 0, 0, 1, {130, 237}, 0},
      {"above the band", 0, 0, 1, {130, 230}, -1},
      {"editing off, head", 0, 1, 0, {130, 220}, 10},
      {"editing off, body", 1, 1, 0, {130, 600}, -1},
  };
  for (const Case& c : cases) {
    obj->SetParentType(c.parentType);
    obj->m_bShowHead = c.showHead;
    doc.m_bEditEnable = c.editing;
    EXPECT_EQ(obj->HitTest(nullptr, c.point), c.expected) << c.what;
  }
  doc.m_bEditEnable = 1;
  doc.m_bEditTemplate = 0;
  obj->m_bShowHead = 1;
  // 158 is within reach of the right edge but gives 10, not 1. Edge hits are off here, so 162,
  // just outside the head, is a miss.
  EXPECT_EQ(obj->HitTest(nullptr, CPoint(158, 220)), 10) << "template editing off";
  EXPECT_EQ(obj->HitTest(nullptr, CPoint(162, 220)), -1) << "template editing off, outside the head";
}

TEST_F(VokInputTest, PressSetsTheLimitsOfTheGesture) {
  struct Case {
    const char* what;
    int direction;
    WORD parentType;
    CPoint press;
    int mode, xMin, xMax, yMin, yMax;
  };
  // Sizing limits combine the opposite edge with a minimum size: for the right edge 100 + 20 = 120
  // when horizontal and 100 + 10 = 110 when vertical, for the left edge 160 - 20 = 140, for the
  // top edge 240 - 20 = 220. The outer limit is 380 from the track's m_HoriVokRect or 390 from its
  // m_HeadRect. A move may use the document's width of 1000 and has no lower bound in Y.
  const Case cases[] = {
      {"right edge, horizontal", 1, 0, {160, 220}, 3, 120, 380, 0, 0},
      {"right edge, vertical", 0, 0, {160, 220}, 3, 110, 390, 0, 0},
      {"left edge, horizontal", 1, 0, {100, 220}, 3, 20, 140, 0, 0},
      {"left edge, created", 1, 1, {100, 220}, 3, 0, 140, 0, 0},
      {"top edge, vertical", 0, 0, {130, 200}, 3, 0, 0, 0, 220},
      {"move", 1, 0, {130, 220}, 2, 0, 1000, 0, INT_MAX},
  };
  for (const Case& c : cases) {
    obj->m_nDrawDirect = c.direction;
    obj->SetParentType(c.parentType);
    Press(c.press);
    EXPECT_EQ(CDrawObj::m_SelectMode, c.mode) << c.what;
    EXPECT_EQ(CDrawObj::m_xMin, c.xMin) << c.what;
    EXPECT_EQ(CDrawObj::m_xMax, c.xMax) << c.what;
    EXPECT_EQ(CDrawObj::m_yMin, c.yMin) << c.what;
    EXPECT_EQ(CDrawObj::m_yMax, c.yMax) << c.what;
    ASSERT_NE(obj->m_pFocusObj, nullptr) << c.what;
    // Each press creates a focus object; it is removed here because no release follows to do it.
    obj->DeleteFocusObj(nullptr);
  }
}

TEST_F(VokInputTest, AVerticalObjectCannotBeSizedBelowTenUnits) {
  obj->m_nDrawDirect = VOK_DRAW_VERTICAL;
  Press(CPoint(160, 220));
  Drag(CPoint(112, 220));  // right edge to 112: 12 wide
  Drag(CPoint(105, 220));  // would be 5 wide: refused
  // The step that would break the minimum is dropped as a whole: the edge stays at 112 and is not
  // pulled to the limit of 110.
  EXPECT_EQ(obj->m_pFocusObj->m_HeadRect.right, 112);
  Release(CPoint(105, 220));
  EXPECT_EQ(obj->m_HeadRect, CRect(100, 200, 112, 240));
  EXPECT_EQ(obj->GetRect().right, 112);
  EXPECT_EQ(obj->m_pFocusObj, nullptr);
  // The track hears of the finished gesture once, not once per drag step, and only about the
  // width.
  ASSERT_EQ(track->m_widthChanges.size(), 1u);
  EXPECT_TRUE(track->m_heightChanges.empty());
}

TEST_F(VokInputTest, PressInTheHeadWithTemplateEditingOffStartsNoDrag) {
  doc.m_bEditTemplate = 0;
  Press(CPoint(130, 220));
  EXPECT_EQ(CDrawObj::nDragHandle, 10);
  EXPECT_EQ(CDrawObj::m_SelectMode, SELECT_NONE);
  EXPECT_EQ(obj->m_pFocusObj, nullptr);
}

TEST_F(VokInputTest, MovingKeepsTheFocusHeadInsideTheLimits) {
  Press(CPoint(130, 220));
  // Has to follow the press, which sets the limits itself and would overwrite this value.
  CDrawObj::m_yMin = 150;  // as a tighter limit would
  Drag(CPoint(130, 100));  // the head would rise to 80
  EXPECT_EQ(obj->m_pFocusObj->m_HeadRect.top, 150);
  Drag(CPoint(130, 50));   // already at the limit: no further
  EXPECT_EQ(obj->m_pFocusObj->m_HeadRect.top, 150);
  obj->DeleteFocusObj(nullptr);
}

TEST_F(VokInputTest, DroppingIntoAnotherTrackRebindsTheObject) {
  auto* other = new CRecordingTrack;
  other->CreateObj("B", CRect(500, 0, 900, 2000), nullptr, &doc);
  other->m_WellName = "/data/b.vok";
  other->m_HoriVokRect = CRect(510, 150, 890, 250);
  other->m_HeadRect = CRect(500, 150, 900, 250);
  doc.AddObj(other);
  // Twice the scale of the first track, so that the check of GetDepC below proves that the object
  // took it over.
  other->OnChangeDepC(0.254, 0);

  Press(CPoint(130, 220));
  Drag(CPoint(330, 220));
  // 500 units right of the press, so the head lands at 600 to 660, inside the second track's 500
  // to 900.
  Drag(CPoint(630, 220));
  Release(CPoint(630, 220));

  EXPECT_EQ(obj->GetParentObj(), other);
  EXPECT_TRUE(other->GetObjList().Contains(obj));
  EXPECT_FALSE(track->GetObjList().Contains(obj));
  EXPECT_EQ(obj->m_WellName, "/data/b.vok");
  EXPECT_EQ(obj->GetDepC(), 0.254);
  // The track that lost the object is told about it, with the object as argument.
  ASSERT_EQ(track->m_posChanges.size(), 1u);
  EXPECT_EQ(track->m_posChanges[0], obj);
  EXPECT_EQ(obj->m_pFocusObj, nullptr);
}

TEST_F(VokInputTest, DroppingOntoItsOwnTrackOnlyReordersIt) {
  // Created after obj and so behind it in the list; without it, obj would be the tail before the
  // drop as well.
  auto* sibling = MakeVokObj(&doc, track, 250, 200, 1000, 1127);
  Press(CPoint(130, 220));
  Drag(CPoint(230, 220));
  Release(CPoint(230, 220));
  EXPECT_EQ(obj->GetParentObj(), track);
  EXPECT_TRUE(track->GetObjList().Contains(obj));
  EXPECT_EQ(track->GetObjList().GetTailObj(), obj) << "added again at the end";
  EXPECT_TRUE(track->GetObjList().Contains(sibling));
  EXPECT_EQ(obj->m_WellName, "/data/a.vok") << "the track's path";
  EXPECT_TRUE(track->m_posChanges.empty()) << "it did not leave the track";
}

TEST_F(VokInputTest, DroppingOutsideAnyTrackChangesNothing) {
  Press(CPoint(130, 220));
  // The tracks end at 2000. The point still lies in the document, which reaches 3000, but in no
  // track, so the moved focus object is discarded.
  Drag(CPoint(130, 2620));  // below every track
  Release(CPoint(130, 2620));
  EXPECT_EQ(obj->GetParentObj(), track);
  EXPECT_EQ(obj->m_HeadRect, CRect(100, 200, 160, 240));
  EXPECT_EQ(obj->m_WellName, kNoWellName);
  EXPECT_TRUE(track->m_posChanges.empty());
}

TEST_F(VokInputTest, HandlePointsFollowTheHead) {
  obj->SetParentType(PARENT_TYPE_CREATING);
  EXPECT_EQ(obj->GetHandlePoint(1), CPoint(100, 200));
  EXPECT_EQ(obj->GetHandlePoint(2), CPoint(130, 200));
  EXPECT_EQ(obj->GetHandlePoint(3), CPoint(160, 200));
  EXPECT_EQ(obj->GetHandlePoint(4), CPoint(160, 220));
  // Handle 5 lies at the foot of the body, while 4 and 8 sit halfway down the head. For 12 the
  // point merely repeats the number.
  EXPECT_EQ(obj->GetHandlePoint(5), CPoint(160, 1240));
  EXPECT_EQ(obj->GetHandlePoint(8), CPoint(100, 220));
  EXPECT_EQ(obj->GetHandlePoint(12), CPoint(12, 12));
  obj->m_bShowHead = 0;
  EXPECT_EQ(obj->GetHandlePoint(2), CPoint(130, 240));
}

TEST_F(VokInputTest, DrawDirectionLimitsTheHead) {
  // Outside a track, so that no track layout moves the head afterwards.
  CVokDrawObj* loose = MakeVokObj(&doc, nullptr, 100, 200, 1000, 1127);
  loose->SetHeadRect(CRect(100, 180, 200, 240));  // 100 wide, 60 high
  loose->SetDrawDirect(VOK_DRAW_VERTICAL);
  EXPECT_EQ(loose->m_nDrawDirect, VOK_DRAW_VERTICAL);
  // Vertical drawing caps the head's width at 60 and keeps the right edge: 200 - 60 = 140. The
  // height of 60 is left alone.
  EXPECT_EQ(loose->m_HeadRect, CRect(140, 180, 200, 240));
  loose->SetDrawDirect(VOK_DRAW_HORIZONTAL);
  // Horizontal drawing caps the height at 40 and keeps the top: 180 + 40 = 220. The width given up
  // before does not come back.
  EXPECT_EQ(loose->m_HeadRect, CRect(140, 180, 200, 220));
  EXPECT_EQ(loose->GetRect().left, 140);
  delete loose;
}

}  // namespace
