// The round slider: its geometry, the mapping between positions and angles
// both ways, the keys with their wrap-around, the mouse and what it tells
// its parent.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "module/shell/dialogs/RoundSliderCtrl.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WinMessages.h"
#include "tests/support/ModuleTestSetup.h"

namespace {

// A parent that records the slider's scroll notifications.
class CRecordingParent : public CWnd {
 public:
  std::vector<std::pair<UINT, UINT>> scrolls;  // code, position

 protected:
  void OnHScroll(UINT code, UINT pos, CScrollBar*) { scrolls.emplace_back(code, pos); }
  DECLARE_MESSAGE_MAP()
};

// Without this map WM_HSCROLL would not reach OnHScroll, and the tests would see no notifications.
BEGIN_MESSAGE_MAP(CRecordingParent, CWnd)
  ON_WM_HSCROLL()
END_MESSAGE_MAP()

class RoundSliderTest : public ::testing::Test {
 protected:
  RoundSliderTest() {
    SetUpModuleTest(temp);
    parent.CreateEx(0, "Static", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0);
    // The parent has to exist by now, because the slider is created as its child and reports to
    // it.
    slider.Create("msctls_trackbar32", nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 130), &parent, 6726);
  }
  // The child goes before its parent, and the queue is pumped while both objects still exist, so
  // that no message left over from this test is delivered during a later one.
  ~RoundSliderTest() override {
    slider.DestroyWindow();
    parent.DestroyWindow();
    AfxPumpPostedMessages();
    TearDownModuleTest(temp);
  }
  // Pumps the queue first so that posted notifications have arrived, then empties the record: each
  // call returns only what came since the previous one.
  std::vector<std::pair<UINT, UINT>> Notified() {
    AfxPumpPostedMessages();
    auto got = parent.scrolls;
    parent.scrolls.clear();
    return got;
  }
  // Sends the press and the release, since one keystroke is expected to give two notifications:
  // the step and then TB_ENDTRACK.
  void Key(UINT vk) {
    slider.SendMessage(WM_KEYDOWN, vk, 0);
    slider.SendMessage(WM_KEYUP, vk, 0);
  }
  // The button flag goes along with every message, even a move without a press, so a slider that
  // went by the flag instead of its own drag state would fail the dragging test. Points are
  // relative to the slider, not to the parent.
  void Mouse(UINT message, CPoint p) { slider.SendMessage(message, MK_LBUTTON, MAKELPARAM(p.x, p.y)); }

  TestTempDir temp{"corvane-slider"};
  CRecordingParent parent;
  CRoundSliderCtrl slider;
};

TEST_F(RoundSliderTest, CreationSetsRangeStepsAndTheDialInTheSquare) {
  EXPECT_EQ(slider.GetRangeMin(), 0);
  EXPECT_EQ(slider.GetRangeMax(), 359);
  EXPECT_EQ(slider.GetLineSize(), 1);
  EXPECT_EQ(slider.GetPageSize(), 10);
  // 100 x 120: the square is 100 wide from the top-left corner.
  EXPECT_EQ(slider.GetCenter(), CPoint(50, 50));
  // Half the square less the knob radius of 7 and one more unit: 42.
  EXPECT_EQ(slider.GetDialRadius(), 50 - 7 - 1);
  ASSERT_TRUE(slider.WindowRegion().has_value());
  slider.SetKnobRadius(5);
  // Now the height is the shorter side: the square is 60 wide, its centre 30, 30 and the radius 30
  // - 5 - 1 = 24.
  slider.MoveWindow(10, 10, 81, 60);
  EXPECT_EQ(slider.GetCenter(), CPoint(30, 30));
  EXPECT_EQ(slider.GetDialRadius(), 30 - 5 - 1);
  EXPECT_EQ(slider.GetValueText(), "0");
  slider.SetValueFormat("%ld°");
  slider.SetPos(45);
  EXPECT_EQ(slider.GetValueText(), "45°");
}

// The expected angles fit (pos - min) * 360 / (max - min + 1) with the fraction dropped, plus the
// zero angle, brought into 0 to 359. For 0..360, position 90 gives 32400 / 361 = 89; for zero 90,
// position 300 gives 390, which becomes 30. Inversion negates the sum including the zero angle, so
// zero 90 at position 0 gives 270.
TEST_F(RoundSliderTest, PositionToAngle) {
  struct Case {
    int min, max, zero;
    BOOL inverted;
    int pos, angle;
  };
  const Case cases[] = {
      {0, 359, 0, FALSE, 0, 0},    {0, 359, 0, FALSE, 90, 90},   {0, 359, 0, FALSE, 359, 359},
      {0, 360, 0, FALSE, 90, 89},  {0, 99, 0, FALSE, 25, 90},    {10, 109, 0, FALSE, 35, 90},
      {0, 359, 90, FALSE, 0, 90},  {0, 359, 90, FALSE, 300, 30}, {0, 359, -90, FALSE, 0, 270},
      {0, 359, 0, TRUE, 90, 270},  {0, 359, 90, TRUE, 0, 270},
  };
  for (const Case& c : cases) {
    slider.SetRange(c.min, c.max);
    slider.SetZeroAngle(c.zero);
    slider.SetInverted(c.inverted);
    EXPECT_EQ(slider.PositionAngle(c.pos), c.angle)
        << c.min << ".." << c.max << " zero " << c.zero << " inverted " << c.inverted << " pos " << c.pos;
  }
}

// The way back: offsets have y growing downwards, and angles run clockwise from the top, so {30,
// 0} is 90 degrees. The zero angle is taken off before scaling: with zero 90 the top is -90, which
// becomes 270. For 0..99, half a turn is 180 * 100 / 360 = 50.
TEST_F(RoundSliderTest, PointToPosition) {
  const CPoint c = slider.GetCenter();
  struct Case {
    int max, zero;
    BOOL inverted;
    CPoint offset;
    int pos;
  };
  const Case cases[] = {
      {360, 0, FALSE, {30, 0}, 90},    {360, 0, FALSE, {0, -30}, 0},   {360, 0, FALSE, {0, 30}, 180},
      {360, 0, FALSE, {-30, 0}, 270},  {359, 0, FALSE, {30, -30}, 45}, {359, 0, FALSE, {-30, -30}, 315},
      {359, 90, FALSE, {30, 0}, 0},    {359, 90, FALSE, {0, -30}, 270}, {359, 0, TRUE, {30, 0}, 270},
      {99, 0, FALSE, {0, 30}, 50},
  };
  for (const Case& k : cases) {
    slider.SetRange(0, k.max);
    slider.SetZeroAngle(k.zero);
    slider.SetInverted(k.inverted);
    EXPECT_EQ(slider.PointPosition(c + k.offset), k.pos)
        << "offset " << k.offset.x << "," << k.offset.y << " max " << k.max << " zero " << k.zero;
  }
}

TEST_F(RoundSliderTest, KnobSitsOnTheRimAtThePositionsAngle) {
  // One unit inside the dial radius: 41, which puts the knob at 50, 9 for position 0.
  const int d = slider.GetDialRadius() - 1;
  slider.SetPos(0);
  EXPECT_EQ(slider.KnobCenter(), CPoint(50, 50 - d));
  slider.SetPos(180);
  EXPECT_EQ(slider.KnobCenter(), CPoint(50, 50 + d));
  slider.SetPos(270);
  EXPECT_EQ(slider.KnobCenter(), CPoint(50 - d, 50));
  slider.SetInnerKnob(TRUE);
  slider.SetPos(0);
  // An inner knob is pulled in by its own radius so that it stays within the dial: 42 - 7 = 35
  // from the centre.
  EXPECT_EQ(slider.KnobCenter(), CPoint(50, 50 - (slider.GetDialRadius() - slider.GetKnobRadius())));
}

// Steps wrap over the 360 positions of 0..359: 355 + 10 = 365 becomes 5, and 3 - 10 = -7 becomes
// 353. Down and Page Down raise the position, Up and Page Up lower it.
TEST_F(RoundSliderTest, KeysStepAndWrapRoundTheRange) {
  struct Case {
    int from;
    UINT key;
    int to;
    UINT code;
  };
  const Case cases[] = {
      {355, VK_NEXT, 5, TB_PAGEDOWN}, {3, VK_PRIOR, 353, TB_PAGEUP}, {0, VK_LEFT, 359, TB_LINEUP},
      {0, VK_UP, 359, TB_LINEUP},     {359, VK_RIGHT, 0, TB_LINEDOWN}, {100, VK_DOWN, 101, TB_LINEDOWN},
  };
  for (const Case& c : cases) {
    slider.SetPos(c.from);
    Key(c.key);
    EXPECT_EQ(slider.GetPos(), c.to) << c.from << " key " << c.key;
    const auto notified = Notified();
    ASSERT_EQ(notified.size(), 2u) << c.key;
    EXPECT_EQ(notified[0], std::make_pair(c.code, static_cast<UINT>(c.to))) << c.key;
    EXPECT_EQ(notified[1].first, TB_ENDTRACK) << c.key;
  }
  // Home and End must stay silent altogether, without even the TB_ENDTRACK that the other keys
  // give on release.
  for (UINT key : {VK_HOME, VK_END}) {
    slider.SetPos(100);
    Key(key);
    EXPECT_EQ(slider.GetPos(), 100) << key;
    EXPECT_TRUE(Notified().empty()) << key;
  }
}

TEST_F(RoundSliderTest, DraggingMovesTheKnobAndReportsTrackThenPosition) {
  slider.SetPos(0);
  const CPoint c = slider.GetCenter();
  // The press alone already takes the knob to the point, before any move.
  Mouse(WM_LBUTTONDOWN, c + CPoint(30, 0));
  EXPECT_TRUE(slider.IsDragging());
  EXPECT_EQ(slider.GetPos(), 90);
  Mouse(WM_MOUSEMOVE, c + CPoint(0, 30));
  EXPECT_EQ(slider.GetPos(), 180);
  // Released where the last move ended, so only TB_THUMBPOSITION is added and no further
  // TB_THUMBTRACK.
  Mouse(WM_LBUTTONUP, c + CPoint(0, 30));
  EXPECT_FALSE(slider.IsDragging());
  const auto notified = Notified();
  const std::vector<std::pair<UINT, UINT>> expected{{TB_THUMBTRACK, 90}, {TB_THUMBTRACK, 180}, {TB_THUMBPOSITION, 180}};
  EXPECT_EQ(notified, expected);

  // A click that does not move the knob reports nothing.
  Mouse(WM_LBUTTONDOWN, c + CPoint(0, 30));
  Mouse(WM_LBUTTONUP, c + CPoint(0, 30));
  EXPECT_TRUE(Notified().empty());
  // Moves without a press do nothing.
  Mouse(WM_MOUSEMOVE, c + CPoint(30, 0));
  EXPECT_EQ(slider.GetPos(), 180);
}

TEST_F(RoundSliderTest, KnobOnlyDraggingIgnoresPressesAwayFromTheKnob) {
  slider.SetDragByKnob(TRUE);
  slider.SetPos(0);
  const CPoint c = slider.GetCenter();
  // The knob is at the top, a quarter turn from this point; without SetDragByKnob the same press
  // would move it to 90.
  Mouse(WM_LBUTTONDOWN, c + CPoint(30, 0));
  EXPECT_FALSE(slider.IsDragging());
  EXPECT_EQ(slider.GetPos(), 0);
  // Two units off the knob's centre still counts as a hit, because the knob has a radius.
  Mouse(WM_LBUTTONDOWN, slider.KnobCenter() + CPoint(2, 0));
  EXPECT_TRUE(slider.IsDragging());
  Mouse(WM_LBUTTONUP, slider.KnobCenter());
}

}  // namespace
