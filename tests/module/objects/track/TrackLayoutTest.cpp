// What the drawing, gestures and sheet rely on of the track's layout: the
// depth column switches, moving, depth range and scale, and the child order.
#include "TrackTestSupport.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/grid/GridObj.h"

namespace {

using TrackLayout = TrackTest;

TEST_F(TrackLayout, DepthColumnInATooNarrowTrackStaysHiddenWithMessage7204) {
  CTrackObj* track = NewTrack(CRect(0, 200, 50, 400));
  track->m_nDepthTrackPos = DEPTH_TRACK_LEFT;
  const CRect client = track->GetClientRect();
  track->OnShowDepth(1);
  EXPECT_EQ(track->m_bShowDepth, 0);
  EXPECT_EQ(track->GetClientRect(), client);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].stringId, 7204u);
  EXPECT_EQ(boxes.Shown()[0].Icon(), static_cast<UINT>(MB_ICONSTOP));
}

TEST_F(TrackLayout, DepthColumnPositionsTakeOrGiveBackItsWidth) {
  CTrackObj* track = NewTrack();
  const CRect client = track->GetClientRect();
  const CRect column = track->m_DepthRect;
  track->OnShowDepth(1);  // no position chosen yet: only the flag
  EXPECT_EQ(track->m_bShowDepth, 1);
  EXPECT_EQ(track->GetClientRect(), client);
  EXPECT_EQ(track->m_DepthRect, column);
  track->OnShowDepth(0);
  track->m_nDepthTrackPos = DEPTH_TRACK_RIGHT;
  track->OnShowDepth(1);
  EXPECT_EQ(track->m_DepthRect, CRect(260, 160, 300, 987));
  EXPECT_EQ(track->GetClientRect(), CRect(0, 200, 260, 987));
  EXPECT_EQ(track->GetHeadRect(), CRect(0, 160, 260, 200));
  track->OnDepthTrackPosition(DEPTH_TRACK_CENTRE);
  EXPECT_EQ(track->m_bShowDepth, 1);
  EXPECT_EQ(track->GetClientRect(), client);
  EXPECT_EQ(track->m_DepthRect.left, 130);
  EXPECT_EQ(track->m_DepthRect.right, 170);
  track->OnDepthPosition(DEPTH_LABEL_LEFT);
  EXPECT_EQ(track->m_nDepthLabelPos, DEPTH_LABEL_LEFT);
}

TEST_F(TrackLayout, SameWidthMoveCarriesChildrenAndAreas) {
  CTrackObj* track = NewTrack();
  auto* vok = new CVokDrawObj;
  vok->m_nDrawDirect = VOK_DRAW_VERTICAL;
  vok->CreateObj("", "GR", CRect(10, 170, 60, 200), track, &doc);
  ASSERT_EQ(track->AddObj(vok, PARENT_TYPE_LAYOUT), 1);
  const CRect head = vok->GetHeadRect();
  const CRect client = track->GetClientRect();
  const CRect hori = track->GetHoriVokRect();
  CRect moved = track->GetRect();
  moved.OffsetRect(10, -20);
  track->SetRect(moved);
  EXPECT_EQ(track->GetRect(), moved);
  CRect expected = head;
  expected.OffsetRect(10, -20);
  EXPECT_EQ(vok->GetHeadRect(), expected);
  expected = client;
  expected.OffsetRect(10, -20);
  EXPECT_EQ(track->GetClientRect(), expected);
  expected = hori;
  expected.OffsetRect(10, -20);
  EXPECT_EQ(track->GetHoriVokRect(), expected);
}

// The grid follows SetRect at once to the client area of the horizontal
// heads, where drawing puts it, and rebuilds its lines for new sides; a plot
// saved after a move stores the same grid whether it was drawn or not.
TEST_F(TrackLayout, SetRectPutsTheGridWhereDrawingPutsIt) {
  CTrackObj* track = NewTrack();
  CGridObj* grid = track->GetGridObj();
  auto drawn = [&] {
    const CRect client = track->GetClientRect();
    return CRect(track->GetHoriVokRect().left, client.top, track->GetHoriVokRect().right, client.bottom);
  };
  // The same width moved down: the grid goes with it, its lines stay.
  CRect moved = track->GetRect();
  moved.OffsetRect(0, 30);
  const std::vector<int> lines = grid->LinePositions();
  track->SetRect(moved);
  EXPECT_EQ(grid->GetRect(), drawn());
  EXPECT_EQ(grid->LinePositions(), lines);
  // New sides: the grid takes them and rebuilds its lines at once.
  track->SetRect(CRect(20, moved.top, 420, moved.bottom));
  EXPECT_EQ(grid->GetRect(), drawn());
  ASSERT_FALSE(grid->LinePositions().empty());
  EXPECT_EQ(grid->LinePositions().front(), -drawn().left);
  EXPECT_EQ(grid->LinePositions().back(), -drawn().right);
  // Drawing leaves it where it is.
  const CRect before = grid->GetRect();
  CRecordingDC dc;
  track->Draw(nullptr, &dc);
  EXPECT_EQ(grid->GetRect(), before);
}

TEST_F(TrackLayout, DepthRangeAndScaleSetTheClientBottom) {
  CTrackObj* track = NewTrack();
  track->SetDepth(1000, 1050);
  EXPECT_EQ(track->GetClientRect().bottom, 594);
  EXPECT_EQ(track->GetRect().bottom, 594);
  EXPECT_EQ(track->m_DepthRect.bottom, 594);
  EXPECT_EQ(track->GetGridObj()->m_BottomDepth, 1050);
  EXPECT_EQ(track->GetGridObj()->GetRect().bottom, 594);
  track->OnChangeDepC(0.254, 0);
  EXPECT_EQ(track->GetClientRect().bottom, 397);
  EXPECT_DOUBLE_EQ(track->GetDepC(), 0.254);
  EXPECT_DOUBLE_EQ(track->GetGridObj()->m_DepC, 0.254);
}

TEST_F(TrackLayout, ChildrenStayInTheirOrderAndPlainObjectsAreRefused) {
  CTrackObj* track = NewTrack();
  auto* carried = new CVokDrawObj;
  carried->CreateObj("", "carried", CRect(10, 170, 60, 200), track, &doc);
  track->CDrawObj::AddObj(carried, PARENT_TYPE_CREATING);
  auto* horizontal = new CVokDrawObj;
  horizontal->CreateObj("", "H", CRect(10, 170, 60, 200), track, &doc);
  track->AddObj(horizontal, PARENT_TYPE_LAYOUT);
  auto* vertical = new CVokDrawObj;
  vertical->m_nDrawDirect = VOK_DRAW_VERTICAL;
  vertical->CreateObj("", "V", CRect(100, 170, 160, 200), track, &doc);
  track->AddObj(vertical, PARENT_TYPE_LAYOUT);
  CTrackObj* child = NewTrack(CRect(200, 200, 300, 400), 1000, 1100, track);
  track->AddObj(child, PARENT_TYPE_LAYOUT);
  std::vector<CDrawObj*> order;
  POSITION pos = track->GetObjList().GetHeadPosition();
  while (pos) order.push_back(track->GetObjList().GetNextObj(pos));
  EXPECT_EQ(order, (std::vector<CDrawObj*>{carried, child, vertical, horizontal}));
  EXPECT_EQ(horizontal->m_WellName, track->m_WellName);
  EXPECT_EQ(child->m_TopDepth, 1000);
  CDrawObj plain;
  EXPECT_EQ(track->AddObj(&plain, PARENT_TYPE_LAYOUT), 0);
  EXPECT_EQ(track->GetObjList().Find(&plain), nullptr);
}

}  // namespace
