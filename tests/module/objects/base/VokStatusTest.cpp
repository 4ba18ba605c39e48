/*
 * Drives a selected object with mouse messages and reads the texts it puts into the status bar
 * panes, which are lengths in millimetres worked out from plot coordinates. The frame has to exist
 * before the object is pressed and is released after the object is deleted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ObjectsTestSupport.h"
#include "platform/ui/WinMessages.h"
#include "tests/support/TestStatusFrame.h"

namespace {

// Status texts need the main frame's status bar.
class VokStatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = std::make_unique<TestStatusFrame>();
    doc.SetRect(CRect(0, 0, 1000, 3000));
    obj = MakeVokObj(&doc, nullptr, 100, 200, 1000, 1127);
    obj->SetParentType(PARENT_TYPE_CREATING);
    obj->SetSelect(nullptr, TRUE);
  }
  void TearDown() override {
    delete obj;
    frame.reset();
  }
  CString Pane(int index) const { return frame->Pane(index); }
  void Press(const CPoint& p) {
    // The gesture state is static and shared by all draw objects, so it is reset and given the new
    // start point before the object sees the button.
    CDrawObj::ResetGesture();
    CDrawObj::c_down = CDrawObj::c_last = p;
    obj->OnLButtonDown(nullptr, MK_LBUTTON, p);
  }

  ObjectsTestEnvironment env;
  std::unique_ptr<TestStatusFrame> frame;
  CTestCorvaneDoc doc;
  CVokDrawObj* obj = nullptr;
};

TEST_F(VokStatusTest, MoveShowsPlaceAndSizeInMillimetres) {
  Press(CPoint(130, 220));
  EXPECT_EQ(Pane(0), "移动GR");
  // One unit is 0.254 mm: the head at (100, 200) gives 25.40 and 50.80, and its 60 by 40 size
  // gives 15.24 and 10.16.
  EXPECT_EQ(Pane(2), "位置(mm):   25.40,  50.80");
  EXPECT_EQ(Pane(3), "大小(mm):  15.24, 10.16");
  obj->OnMouseMove(nullptr, MK_LBUTTON, CPoint(140, 220));
  EXPECT_EQ(Pane(2), "位置(mm):   27.94,  50.80");
  EXPECT_EQ(Pane(3), "大小(mm):  15.24, 10.16") << "the size pane keeps its text while moving";
  obj->OnLButtonUp(nullptr, 0, CPoint(140, 220));
  EXPECT_EQ(Pane(2), "") << "released";
}

TEST_F(VokStatusTest, SizingShowsTheEdgeAndTheWidth) {
  // The right edge is at x = 160, or 40.64 mm.
  Press(CPoint(160, 220));
  EXPECT_EQ(Pane(0), "调整GR的右边界");
  EXPECT_EQ(Pane(2), "位置(mm):   40.64");
  EXPECT_EQ(Pane(3), "宽度(mm):  15.24");
  obj->DeleteFocusObj(nullptr);
  Press(CPoint(130, 200));
  EXPECT_EQ(Pane(0), "调整GR的高度");
  EXPECT_EQ(Pane(3), "高度(mm):  10.16");
  EXPECT_EQ(Pane(2), "位置(mm):   50.80");
  obj->DeleteFocusObj(nullptr);
}

}  // namespace
