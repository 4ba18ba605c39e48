// Fields, defaults, creation and data-file binding of a track.
#include "TrackTestSupport.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/grid/GridObj.h"

namespace {

using TrackModel = TrackTest;

// Reads a track straight from its constructor, without CreateObj, so there is no grid yet and the
// depth range is still the initial one.
TEST_F(TrackModel, NewTrackHoldsTheDocumentedDefaults) {
  CTrackObj track;
  EXPECT_EQ(track.m_WellName, "########");
  EXPECT_EQ(track.m_Title, "原始曲线道");
  EXPECT_EQ(track.m_DepthTitle, "DEPTH");
  // Escapement counts tenths of a degree, so 2700 turns the text by 270 degrees; the track's own
  // title stays level at 0.
  EXPECT_EQ(track.m_DepthTitleFont.lfEscapement, 2700);
  EXPECT_EQ(track.m_DepthLabelFont.lfEscapement, 2700);
  // A negative height asks for the character height rather than the cell height.
  EXPECT_EQ(track.m_DepthLabelFont.lfHeight, -10);
  EXPECT_EQ(track.m_TitleFont.lfEscapement, 0);
  EXPECT_EQ(track.m_bShowDepth, 0);
  EXPECT_EQ(track.m_bRealDepth, 1);
  EXPECT_EQ(track.m_nDepthType, 0);
  EXPECT_EQ(track.m_nDepthTrackPos, 5);
  EXPECT_EQ(track.m_nDepthLabelPos, 3);
  EXPECT_EQ(track.m_nGridDepthStep, 10);
  const int ticks[3] = {1, 5, 10}, lengths[3] = {5, 8, 12};
  const COLORREF colours[3] = {0xC0C0C0, 0x808080, 0};
  // The three tick levels go from fine to coarse: longer marks and darker pens for the wider
  // steps, all one unit wide and solid.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(track.m_nDepthTick[i], ticks[i]);
    EXPECT_EQ(track.m_nDepthTickLen[i], lengths[i]);
    EXPECT_EQ(track.m_DepthTickPen[i].lopnColor, colours[i]);
    EXPECT_EQ(track.m_DepthTickPen[i].lopnWidth.x, 1);
    EXPECT_EQ(track.m_DepthTickPen[i].lopnStyle, static_cast<UINT>(PS_SOLID));
  }
  EXPECT_EQ(track.m_TopDepth, 90000);
  EXPECT_EQ(track.m_BottomDepth, 91000);
  EXPECT_EQ(track.m_FramePen.lopnWidth.x, 1);
  EXPECT_EQ(track.m_FramePen.lopnColor, 0u);
  // The four areas start with equal but separate fills, so each is compared on its own.
  for (const LOGSYMBOL* fill : {&track.m_TitleFill, &track.m_HeadFill, &track.m_ClientFill, &track.m_DepthFill})
    EXPECT_EQ(*fill, MakeLogSymbol("SYSTEM", -1, 0xC0C0C0, 0xFFFFFF, 1));
  EXPECT_EQ(track.m_pGridObj, nullptr);
  EXPECT_EQ(track.m_bShowTitle, 1);
  EXPECT_EQ(track.m_VertVokVertAlign, 3);
  EXPECT_EQ(track.m_VertVokHoriArrangle, 2);
  EXPECT_EQ(track.m_HoriVokVertAlign, 0);
  EXPECT_EQ(track.m_HoriVokHoriAlign, 3);
  EXPECT_EQ(track.m_HoriVokVertArrangle, 2);
  EXPECT_EQ(track.m_HoriVokHoriArrangle, 0);
  EXPECT_EQ(track.m_TrackHoriArrangle, 1);
  EXPECT_EQ(track.m_bAutoArrangle, 1);
  EXPECT_EQ(track.m_bAlignChildTrackHeadHeight, 1);
  EXPECT_EQ(track.m_bChildTrackHeadHeightAuto, 1);
  EXPECT_EQ(track.m_bHeadHeightAuto, 1);
  EXPECT_EQ(track.m_bSettingHeadHeight, 0);
  EXPECT_EQ(track.GetVersion(), VersionTag("3.06  "));
}

// The bottom of 400 passed in is not kept: 100 depth units at 0.127 per unit are 787.4, rounded to
// 787, which puts the client bottom at 200 + 787 = 987. The head band takes the 40 above the
// client top and the title another 24, giving 160 and 136.
TEST_F(TrackModel, CreateObjLaysOutTheBandsAboveTheClientArea) {
  CTrackObj* track = NewTrack(CRect(0, 200, 300, 400), 1000, 1100);
  EXPECT_EQ(track->GetClientRect(), CRect(0, 200, 300, 987));
  EXPECT_EQ(track->GetHeadRect(), CRect(0, 160, 300, 200));
  EXPECT_EQ(track->GetTitleRect(), CRect(0, 136, 300, 160));
  EXPECT_EQ(track->GetRect(), CRect(0, 136, 300, 987));
  EXPECT_EQ(track->m_DepthRect, CRect(0, 160, 40, 987));
  // Without children the three areas for vertical heads, horizontal heads and child tracks all
  // coincide with the head band.
  EXPECT_EQ(track->GetVertVokRect(), track->GetHeadRect());
  EXPECT_EQ(track->GetHoriVokRect(), track->GetHeadRect());
  EXPECT_EQ(track->GetTrackRect(), track->GetHeadRect());
  ASSERT_NE(track->GetGridObj(), nullptr);
  EXPECT_EQ(track->GetGridObj()->GetRect(), track->GetClientRect());
  EXPECT_EQ(track->GetGridObj()->m_pTrack, track);
  EXPECT_EQ(track->GetGridObj()->m_TopDepth, 1000);
  EXPECT_EQ(track->GetGridObj()->m_nScaleType, GRID_SCALE_LINEAR);
  EXPECT_EQ(track->m_TopDepth, 1000);
  EXPECT_EQ(track->m_BottomDepth, 1100);
}

TEST_F(TrackModel, DepthMapsToYThroughTheClientTop) {
  CTrackObj* track = NewTrack();
  // 12.7 below the top depth is 12.7 / 0.127 = 100 units, added to the client top of 200; the next
  // line takes the same way back.
  EXPECT_EQ(track->DepthToYCoor(1012.7), 300);
  EXPECT_DOUBLE_EQ(track->YCoorToDepth(300), 1012.7);
  EXPECT_EQ(track->InsertObj(nullptr, CRect()), 0);
}

// A child that counts how often it was given a path.
class CPathProbe : public CVokDrawObj {
 public:
  // Counts and still passes the path on, so the stored name can be checked as well.
  void SetWellName(const char* path) override {
    ++calls;
    CVokDrawObj::SetWellName(path);
  }
  int calls = 0;
};

TEST_F(TrackModel, SetWellNameAlwaysResendsThePathToEveryChild) {
  CTrackObj* track = NewTrack();
  CTrackObj* child = NewTrack(CRect(10, 200, 100, 400), 1000, 1100, track);
  // The list is filled directly instead of through AddObj, so nothing AddObj does with the path
  // can reach the probe's count. This is also why the probe's parent has to be set by hand below.
  track->GetObjList().AddTail(child);
  auto* probe = new CPathProbe;
  child->GetObjList().AddTail(probe);
  probe->SetParentObj(child, PARENT_TYPE_LAYOUT);
  track->SetWellName("/data/W1.vok");
  // The path is unchanged, yet it must travel through the child track to the probe again; skipping
  // equal paths would leave the count at 1.
  track->SetWellName("/data/W1.vok");
  EXPECT_EQ(child->m_WellName, "/data/W1.vok");
  EXPECT_EQ(probe->calls, 2);
  EXPECT_EQ(probe->m_WellName, "/data/W1.vok");
}

}  // namespace
