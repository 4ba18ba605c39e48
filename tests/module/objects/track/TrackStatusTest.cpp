// The status-bar texts of a track's move and size gestures.
#include "TrackTestSupport.h"
#include "platform/ui/WinMessages.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "tests/support/TestStatusFrame.h"

namespace {

// Status texts need the main frame's status bar.
class TrackStatus : public TrackTest {
 protected:
  TrackStatus() {
    doc.SetRect(CRect(0, 0, 1000, 3000));
    track = NewTrack(CRect(100, 200, 400, 400));
    track->m_Title = "GR道";
    track->SetSelect(nullptr, TRUE);
  }
  ~TrackStatus() override { track->DeleteFocusObj(nullptr); }
  CString Pane(int index) const { return frame.Pane(index); }
  void Press(const CPoint& p) {
    CDrawObj::ResetGesture();
    CDrawObj::c_down = CDrawObj::c_last = p;
    track->OnLButtonDown(nullptr, MK_LBUTTON, p);
  }

  TestStatusFrame frame;
  CTrackObj* track = nullptr;
};

TEST_F(TrackStatus, MoveShowsTheTracksPlaceAndSizeInMillimetres) {
  const CRect body = track->GetRect();
  Press(CPoint(250, track->GetTitleRect().CenterPoint().y));
  ASSERT_EQ(CDrawObj::m_SelectMode, SELECT_MOVE);
  EXPECT_EQ(Pane(0), "移动GR道");
  // 100 units are 25.40 mm; the size is the whole track's, its edges
  // rounded to hundredths of a millimetre before they are subtracted.
  ASSERT_EQ(body.left, 100);
  ASSERT_EQ(body.Width(), 300);
  ASSERT_EQ(body.Height(), 851);
  CString place;
  place.Format("位置(mm):   25.40,%7.2f", CDrawObj::Round(body.top * 25.4) * 0.01);
  const CString size = "大小(mm):  76.20,216.16";
  EXPECT_EQ(Pane(2), place);
  EXPECT_EQ(Pane(3), size);
  track->OnMouseMove(nullptr, MK_LBUTTON, CPoint(260, track->GetTitleRect().CenterPoint().y));
  EXPECT_TRUE(Pane(2).Find("   27.94,") >= 0) << "follows the drag: " << Pane(2).c_str();
  EXPECT_EQ(Pane(3), size) << "the size pane keeps its text while moving";
}

TEST_F(TrackStatus, RightEdgeShowsTheEdgeAndTheWidth) {
  Press(CPoint(track->GetRect().right - 1, track->GetHeadRect().CenterPoint().y));
  ASSERT_EQ(CDrawObj::nDragHandle, 1);
  EXPECT_EQ(Pane(0), "调整GR道的右边界");
  EXPECT_EQ(Pane(2), "位置(mm):  101.60");  // the right edge at 400 units
  EXPECT_EQ(Pane(3), "宽度(mm):  76.20");   // 300 units wide
}

}  // namespace
