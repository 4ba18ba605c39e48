// Hit codes, drop targets and the move and size gestures of a track.
#include "TrackTestSupport.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/well/WellObj.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/WinMessages.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {

using TrackInput = TrackTest;

TEST_F(TrackInput, HitCodesOfEdgesTitleAndDepthColumn) {
  CTrackObj* parent = NewTrack(CRect(0, 200, 600, 400));
  CTrackObj* track = NewTrack(CRect(0, 200, 300, 400), 1000, 1100, parent);
  // The parent pointer and the parent's child list are separate links. NewTrack is given the
  // first, and the test adds the second itself.
  parent->GetObjList().AddTail(track);
  track->m_nDepthTrackPos = DEPTH_TRACK_LEFT;
  track->OnShowDepth(1);
  CTrackObj* loose = NewTrack();  // no parent: its edges run down the whole body
  struct Case {
    CTrackObj* track;
    CPoint point;
    int code;
  };
  // Codes 1 and 2 are the right and left edges, 3 the title's top, 6 the head's top, 4 the inner
  // edge of a left depth column, 0 a place to move the track by, and -1 a miss. Edges take points
  // a little to either side: both 299 and 302 hit the right edge at 300. Inside a parent the side
  // edges answer beside the title and head but not beside the body, so (299, 500) misses on track
  // and hits on loose.
  const Case cases[] = {
      {track, {299, 150}, 1},  {track, {302, 180}, 1},  {track, {1, 150}, 2},    {track, {150, 137}, 3},
      {track, {150, 161}, 6},  {track, {150, 150}, 0},  {track, {41, 500}, 4},   {track, {20, 500}, 0},
      {track, {150, 500}, -1}, {track, {299, 500}, -1}, {track, {150, 120}, -1}, {loose, {299, 500}, 1},
      {loose, {1, 900}, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.track->HitTest(nullptr, c.point), c.code) << c.point.x << "," << c.point.y;
  }
}

TEST_F(TrackInput, HitCodesFollowTheDocumentSwitchesAndTheHiddenTitle) {
  CTrackObj* track = NewTrack();
  doc.m_bEditEnable = 0;
  // With editing off the title still answers, but with 10, which has the plain arrow as its
  // cursor, and the head at y 180 answers nothing.
  EXPECT_EQ(track->HitTest(nullptr, CPoint(150, 150)), 10);
  EXPECT_EQ(track->HitTest(nullptr, CPoint(150, 180)), -1);
  doc.m_bEditEnable = 1;
  doc.m_bEditTemplate = 0;
  // With only template editing off, title and head both give 0, even at y 140, while the body
  // still misses.
  EXPECT_EQ(track->HitTest(nullptr, CPoint(150, 180)), 0);
  EXPECT_EQ(track->HitTest(nullptr, CPoint(150, 140)), 0);
  EXPECT_EQ(track->HitTest(nullptr, CPoint(150, 500)), -1);
  doc.m_bEditTemplate = 1;
  track->OnShowTitle(0);
  ASSERT_EQ(track->GetRect().top, 160);
  // With the title hidden the track starts at the head's top, 160. A strip above it takes over as
  // the place to move the track by: 150 and 155 give 0, 145 is already too high, and 158 is near
  // enough to the edge to size the head.
  for (const auto& [y, code] : {std::pair{150, 0}, std::pair{155, 0}, std::pair{145, -1}, std::pair{158, 6},
                                std::pair{163, 6}})
    EXPECT_EQ(track->HitTest(nullptr, CPoint(150, y)), code) << y;
  CTrackObj* right = NewTrack();
  right->m_nDepthTrackPos = DEPTH_TRACK_RIGHT;
  right->OnShowDepth(1);
  ASSERT_EQ(right->m_DepthRect, CRect(260, 160, 300, 987));
  // A column on the right has its inner edge on its left side, 300 - 40 = 260, and that edge has
  // its own code, 5.
  EXPECT_EQ(right->HitTest(nullptr, CPoint(259, 500)), 5);
}

// A well holding two tracks side by side, the first holding a child track.
class TrackDrop : public TrackTest {
 protected:
  // Builds the tree from the top down, since each child needs its parent to exist: the well spans
  // x 0 to 600, a takes 0 to 300, b takes 300 to 600, and inner takes 0 to 150 within a.
  TrackDrop() {
    well = new CWellObj;
    well->CreateObj(CRect(0, 100, 600, 400), nullptr, &doc, 1000, 1100);
    doc.AddObj(well);
    a = Child(well, CRect(0, 100, 300, 400));
    b = Child(well, CRect(300, 100, 600, 400));
    inner = Child(a, CRect(0, 100, 150, 400));
  }
  // Links the new track both ways, by the parent passed to CreateObj and by the parent's list. The
  // drop tests check both links after a move.
  CTrackObj* Child(CTrackObj* parent, const CRect& rect) {
    auto* track = new CTrackObj;
    track->CreateObj(rect, parent, &doc, 1000, 1100);
    parent->GetObjList().AddTail(track);
    return track;
  }
  // A dragged copy whose title runs from left to right with its bottom at titleBottom.
  static void Place(CTrackObj& copy, int left, int right, int titleBottom, int bodyTop) {
    copy.m_TitleRect = CRect(left, titleBottom - 24, right, titleBottom);
    // The qualified call runs the base class's SetRect, so the title rectangle set just above is
    // not laid out again by the track.
    copy.CDrawObj::SetRect(CRect(left, bodyTop, right, bodyTop + 100));
  }
  CWellObj* well = nullptr;
  CTrackObj* a = nullptr;
  CTrackObj* b = nullptr;
  CTrackObj* inner = nullptr;
};

TEST_F(TrackDrop, TrackDropTargetsAreTheDeepestTrackWhoseHeadBandTakesTheTitle) {
  // Head bands: the well's (0, 60, 600, 100); a's and b's the same height.
  struct Case {
    int left, right, titleBottom, bodyTop;
    const char* expected;
  };
  // A title bottom of 90 lies in the band from 60 to 100, so the first five rows turn on left and
  // right alone. The title must fit wholly inside a track's width: 10 to 100 fits inner, 160 to
  // 290 fits only a and the well, and 250 to 350 crosses the border at 300.
  const Case cases[] = {
      {10, 100, 90, 300, "inner"},  // within inner's child-track area
      {160, 290, 90, 300, "a"},     // beside inner, within a
      {350, 450, 90, 300, "b"},
      {250, 350, 90, 300, "well"},  // across a and b: only the well takes it
      {550, 650, 90, 300, "none"},  // pokes out of the well
      {10, 100, 300, 300, "none"},  // below every head band
      {10, 100, 40, 65, "inner"},   // the body's top in the band is enough
  };
  for (const Case& c : cases) {
    CTrackObj copy;
    Place(copy, c.left, c.right, c.titleBottom, c.bodyTop);
    CDrawObj* target = doc.GetLocateObject(&copy);
    const char* name = target == inner ? "inner" : target == a ? "a" : target == b ? "b" : target == well ? "well"
                       : target                                                         ? "other"
                                                                                        : "none";
    EXPECT_STREQ(name, c.expected) << c.left << ".." << c.right << " at " << c.titleBottom;
  }
  // A track is no drop target for itself.
  EXPECT_EQ(a->GetLocateObject(a), nullptr);
}

TEST_F(TrackDrop, DepthIndexedDropTargetsByHeadPlace) {
  struct Case {
    int direction;
    CRect head;
    const char* expected;
  };
  // The first head lies in the band right of inner, which ends at 150, so a takes it. For the
  // vertical direction the head's bottom decides: 55 to 95 is accepted although its top is above
  // the band, while 95 to 150 is refused although its top is inside.
  const Case cases[] = {
      {VOK_DRAW_HORIZONTAL, CRect(200, 65, 260, 95), "a"},
      {VOK_DRAW_HORIZONTAL, CRect(200, 200, 260, 230), "none"},
      {VOK_DRAW_VERTICAL, CRect(400, 55, 460, 95), "b"},
      {VOK_DRAW_VERTICAL, CRect(400, 95, 460, 150), "none"},
  };
  for (const Case& c : cases) {
    CVokDrawObj vok;
    vok.m_nDrawDirect = c.direction;
    vok.m_HeadRect = c.head;
    vok.SetRect(CRect(c.head.left, c.head.bottom, c.head.right, c.head.bottom + 50));
    // Set again after SetRect, so the head under test is the one from the table whatever SetRect
    // does to it.
    vok.m_HeadRect = c.head;
    CDrawObj* target = doc.GetLocateObject(&vok);
    const char* name = target == a ? "a" : target == b ? "b" : target ? "other" : "none";
    EXPECT_STREQ(name, c.expected) << c.head.left << "," << c.head.top;
  }
}

// Press, drag by (dx, dy), release, as the view passes a gesture on.
void Drag(CTrackObj* track, CPoint from, CPoint by) {
  track->SetSelect(nullptr, TRUE);
  // The gesture state is static and shared by all draw objects, so it is cleared before and after,
  // and one drag cannot leak into the next.
  CDrawObj::ResetGesture();
  // The handlers work with these shared points, so they must hold the press position before
  // OnLButtonDown runs, and c_last must follow the pointer before the button is released.
  CDrawObj::c_down = CDrawObj::c_last = from;
  track->OnLButtonDown(nullptr, MK_LBUTTON, from);
  const CPoint to(from.x + by.x, from.y + by.y);
  track->OnMouseMove(nullptr, MK_LBUTTON, to);
  CDrawObj::c_last = to;
  track->OnLButtonUp(nullptr, 0, to);
  CDrawObj::ResetGesture();
}

TEST_F(TrackDrop, DraggedTrackMovesIntoTheTrackUnderItsTitle) {
  // b's title dragged into a's child-track area, beside inner.
  {
    // Checks the target on its own first. b's title lies at 36 to 60, so the drag by (-300, 30)
    // puts it at 66 to 90 and x 0 to 300. That is too wide for inner, which ends at 150, but fits
    // a.
    CTrackObj copy;
    Place(copy, 0, 300, 90, 66);
    ASSERT_EQ(doc.GetLocateObject(&copy), a);
  }
  Drag(b, CPoint(320, 50), CPoint(-300, 30));
  EXPECT_EQ(b->GetParentObj(), a);
  // A move must change three things together: the parent pointer, the new parent's list and the
  // old parent's list.
  EXPECT_TRUE(a->GetObjList().Find(b) != nullptr);
  EXPECT_TRUE(well->GetObjList().Find(b) == nullptr);
  EXPECT_FALSE(b->GetFocusObj());
}

TEST_F(TrackDrop, DropOntoItselfOrItsOwnChildIsRefused) {
  // b's only child spans all of b: a small drag puts b's title into the
  // child's head band, and the child lies within b.
  CTrackObj* full = Child(b, CRect(300, 100, 600, 400));
  const CRect before = b->GetRect();
  // The title moves from 36..60 to 56..80, inside the band of full, which is as wide as b.
  // Accepting full as the target would make b a child of its own child and close a loop in the
  // tree.
  Drag(b, CPoint(320, 50), CPoint(0, 20));
  EXPECT_EQ(b->GetParentObj(), well);
  EXPECT_TRUE(well->GetObjList().Find(b) != nullptr);
  EXPECT_EQ(full->GetParentObj(), b);
  EXPECT_TRUE(b->GetObjList().Find(full) != nullptr);
  EXPECT_TRUE(full->GetObjList().IsEmpty());
  EXPECT_EQ(b->GetRect(), before);
  EXPECT_FALSE(b->GetFocusObj());
  // Nowhere to go: it stays where it was.
  Drag(b, CPoint(320, 50), CPoint(0, 600));
  EXPECT_EQ(b->GetParentObj(), well);
}

TEST_F(TrackInput, RightEdgeSizeStopsAtTheMinimumWidth) {
  CTrackObj* track = NewTrack();
  // An empty track is at least 20 wide; a drag past that is not taken.
  Drag(track, CPoint(300, 150), CPoint(-285, 0));
  // The drag would leave 300 - 285 = 15, below the minimum of 20. It is dropped whole, not cut to
  // 20, so the old width stays.
  EXPECT_EQ(track->GetRect().Width(), 300);
  Drag(track, CPoint(300, 150), CPoint(-280, 0));
  // Exactly 20 is still allowed, and title and client area follow the new right edge.
  EXPECT_EQ(track->GetRect(), CRect(0, 136, 20, 987));
  EXPECT_EQ(track->GetClientRect().right, 20);
  EXPECT_EQ(track->GetTitleRect().right, 20);
}

TEST_F(TrackInput, TitleTopAndHeadTopSizeTheirBands) {
  CTrackObj* track = NewTrack();
  Drag(track, CPoint(150, 136), CPoint(0, -16));
  // Dragging the top up by 16 gives 24 + 16 = 40 and moves the track's top from 136 to 120.
  EXPECT_EQ(track->GetTitleRect().Height(), 40);
  EXPECT_EQ(track->GetRect().top, 120);
  // The title may not shrink below 10 units.
  Drag(track, CPoint(150, 120), CPoint(0, 35));
  // 40 - 35 = 5 is below the limit, so the height from the first drag remains.
  EXPECT_EQ(track->GetTitleRect().Height(), 40);
}

TEST_F(TrackInput, FocusCopyCarriesTheBandsAndMovesWithTheDrag) {
  CTrackObj* track = NewTrack();
  track->m_nDepthTrackPos = DEPTH_TRACK_LEFT;
  track->OnShowDepth(1);
  track->CreateFocusObj(nullptr);
  CTrackObj* copy = track->GetFocusObj();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetRect(), track->GetRect());
  EXPECT_EQ(copy->GetTitleRect(), track->GetTitleRect());
  EXPECT_EQ(copy->GetClientRect(), track->GetClientRect());
  EXPECT_EQ(copy->m_DepthRect, track->m_DepthRect);
  EXPECT_EQ(copy->m_bShowDepth, 1);
  // No button press comes before MoveHandle here, so the test sets the shared limits itself. The
  // edge goes from 40 to 60, within 45 to 250. The second move would bring it back to 40, past the
  // lower limit, and changes nothing.
  CDrawObj::m_xMin = 45;
  CDrawObj::m_xMax = 250;
  copy->MoveHandle(nullptr, TRACK_HIT_DEPTH_RIGHT, CPoint(20, 0));
  EXPECT_EQ(copy->m_DepthRect.right, 60);
  EXPECT_EQ(copy->GetClientRect().left, 60);
  copy->MoveHandle(nullptr, TRACK_HIT_DEPTH_RIGHT, CPoint(-20, 0));
  EXPECT_EQ(copy->m_DepthRect.right, 60) << "moving left of the limit is not taken";
  track->DeleteFocusObj(nullptr);
  EXPECT_FALSE(track->GetFocusObj());
}

TEST_F(TrackInput, CursorsOfTheHitCodes) {
  CTrackObj* track = NewTrack();
  struct Case {
    int handle;
    HCURSOR cursor;
  };
  const Case cases[] = {
      {0, AfxLoadModuleCursor(IDC_PLOT_MOVE)},   {1, AfxLoadSystemCursor(IDC_SIZEWE)},
      {2, AfxLoadSystemCursor(IDC_SIZEWE)},      {3, AfxLoadSystemCursor(IDC_SIZENS)},
      {4, AfxLoadSystemCursor(IDC_SIZEWE)},      {5, AfxLoadSystemCursor(IDC_SIZEWE)},
      {6, AfxLoadSystemCursor(IDC_SIZENS)},      {10, AfxLoadSystemCursor(IDC_ARROW)},
      {-1, AfxLoadSystemCursor(IDC_ARROW)},
  };
  for (const Case& c : cases) EXPECT_EQ(track->GetHandleCursor(nullptr, 0, c.handle), c.cursor) << c.handle;
  // The cursor for code 0 also depends on state: it changes while the left button is held and when
  // the title is hidden, but a move in progress brings back the normal move cursor.
  EXPECT_EQ(track->GetHandleCursor(nullptr, MK_LBUTTON, 0), AfxLoadModuleCursor(IDC_PLOT_MOVE_DOWN));
  track->OnShowTitle(0);
  EXPECT_EQ(track->GetHandleCursor(nullptr, 0, 0), AfxLoadModuleCursor(6657));
  CDrawObj::m_SelectMode = SELECT_MOVE;
  EXPECT_EQ(track->GetHandleCursor(nullptr, 0, 0), AfxLoadModuleCursor(IDC_PLOT_MOVE));
}

TEST_F(TrackInput, HandlePointsFollowTheBandsOfATrackInAParent) {
  CTrackObj* loose = NewTrack();
  // A track without a parent has its middle handle halfway down the whole rectangle, (136 + 987) /
  // 2 = 561 in whole numbers.
  EXPECT_EQ(loose->GetHandlePoint(4), CPoint(300, (136 + 987) / 2));
  CTrackObj* parent = NewTrack(CRect(0, 200, 600, 400));
  CTrackObj* track = NewTrack(CRect(0, 200, 300, 400), 1000, 1100, parent);
  parent->GetObjList().AddTail(track);
  // Handles run clockwise from the top left corner. In a parent, the side handles 4 and 8 sit at
  // the middle of the head band, (160 + 200) / 2 = 180, not of the whole track. Numbers past 8
  // give (-1, -1).
  const CPoint expected[] = {{0, 136}, {150, 136}, {300, 136}, {300, 180}, {300, 987}, {150, 987}, {0, 987}, {0, 180}};
  for (int h = 1; h <= 8; ++h) EXPECT_EQ(track->GetHandlePoint(h), expected[h - 1]) << h;
  EXPECT_EQ(track->GetHandlePoint(9), CPoint(-1, -1));
  // With depth-indexed children the middle is the title's.
  auto* vok = new CVokDrawObj;
  vok->CreateObj("", "GR", CRect(10, 170, 60, 200), track, &doc);
  track->AddObj(vok, PARENT_TYPE_LAYOUT);
  // The title is read after AddObj, so the check holds wherever the bands lie once the child is
  // in.
  EXPECT_EQ(track->GetHandlePoint(8).y, track->GetTitleRect().CenterPoint().y);
}

TEST_F(TrackInput, DepthColumnEdgeAndHeadTopDragsResizeTheirParts) {
  CTrackObj* track = NewTrack();
  track->m_nDepthTrackPos = DEPTH_TRACK_LEFT;
  track->OnShowDepth(1);
  Drag(track, CPoint(40, 500), CPoint(20, 0));
  // Widening the column by 20 moves the left of head and client area to 60 with it, so the parts
  // stay side by side.
  EXPECT_EQ(track->m_DepthRect, CRect(0, 160, 60, 987));
  EXPECT_EQ(track->GetClientRect().left, 60);
  EXPECT_EQ(track->GetHeadRect().left, 60);
  // The head band can grow upward; the title rides on it.
  track->m_bHeadHeightAuto = 0;
  Drag(track, CPoint(150, 160), CPoint(0, -30));
  // Dragging the top up by 30 makes the band 40 + 30 = 70 high, with the automatic height switched
  // off beforehand.
  EXPECT_EQ(track->GetHeadRect().Height(), 70);
  EXPECT_EQ(track->GetTitleRect().bottom, track->GetHeadRect().top);
  EXPECT_EQ(track->GetRect().top, track->GetTitleRect().top);
}

TEST_F(TrackInput, MoveIsCutToThePage) {
  CTrackObj* track = NewTrack(CRect(100, 200, 400, 400));
  doc.SetRect(CRect(50, 0, 1000, 3000));
  // The gesture is played step by step instead of through Drag, because the moving copy has to be
  // looked at before the release removes it.
  track->SetSelect(nullptr, TRUE);
  CDrawObj::ResetGesture();
  CDrawObj::c_down = CDrawObj::c_last = CPoint(200, 150);
  track->OnLButtonDown(nullptr, MK_LBUTTON, CPoint(200, 150));
  ASSERT_EQ(CDrawObj::m_SelectMode, SELECT_MOVE);
  // The pointer goes 120 to the left, which would put the track's left at 100 - 120 = -20, outside
  // the page that starts at 50.
  track->OnMouseMove(nullptr, MK_LBUTTON, CPoint(80, 150));
  ASSERT_TRUE(track->GetFocusObj());
  // The copy stops with its left on the page's left.
  EXPECT_EQ(track->GetFocusObj()->GetRect().left, 50);
  track->OnLButtonUp(nullptr, 0, CPoint(80, 150));
  EXPECT_FALSE(track->GetFocusObj());
  EXPECT_EQ(track->GetRect().left, 100) << "no track takes it: it stays";
}

}  // namespace
