#include <gtest/gtest.h>

#include "platform/ui/BCGPDockingControlBar.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageMap.h"

namespace {

constexpr DWORD kPaneStyle = 0x56004140;  // child, visible, clipping; right-aligned, left border, float multi

class CRefusingPane : public CBCGPDockingControlBar {
 protected:
  afx_msg int OnCreate(LPCREATESTRUCT) { return -1; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRefusingPane, CBCGPDockingControlBar)
  ON_WM_CREATE()
END_MESSAGE_MAP()

// A parameter pane made in a child frame, floated at its lower right, shown
// and hidden by the frame; creation may fail and says so.
TEST(DockingPane, CreatedFloatedShownAndHiddenByItsFrame) {
  CFrameWnd frame;
  ASSERT_TRUE(frame.Create(nullptr, "child", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
  CBCGPDockingControlBar pane;
  ASSERT_TRUE(pane.Create("参数卡 - card", &frame, CRect(0, 0, 200, 200), TRUE, 1, kPaneStyle, 0x20, 0xF));
  CString caption;
  pane.GetWindowText(caption);
  EXPECT_EQ(caption, "参数卡 - card");
  EXPECT_TRUE(pane.HasGripper());
  EXPECT_EQ(pane.GetTabbedStyle(), 0x20u);
  EXPECT_EQ(pane.GetBCGStyle(), 0xFu);
  EXPECT_EQ(pane.GetStyle() & 0xFFFF0000u, 0x56000000u);
  EXPECT_EQ(pane.GetBarStyle(), 0x4140u);
  EXPECT_EQ(pane.GetDlgCtrlID(), 1);
  EXPECT_EQ(pane.GetParent(), &frame);

  auto* icon = reinterpret_cast<HICON>(&pane);  // any non-null handle
  EXPECT_EQ(pane.SetIcon(icon, FALSE), nullptr);
  EXPECT_EQ(pane.GetIcon(FALSE), icon);
  EXPECT_EQ(pane.GetIcon(TRUE), nullptr);

  const CRect lowerRight(800 - 800 / 4, 600 - 600 / 2, 800, 600);
  frame.FloatControlBar(&pane, lowerRight);
  EXPECT_TRUE(pane.IsFloating());
  EXPECT_EQ(pane.GetFloatRect(), lowerRight);
  frame.ShowControlBar(&pane, TRUE, FALSE, TRUE);
  EXPECT_TRUE(pane.IsWindowVisible());
  frame.ShowControlBar(&pane, FALSE, FALSE, FALSE);
  EXPECT_FALSE(pane.IsWindowVisible());
  EXPECT_TRUE(pane.DestroyWindow());

  CBCGPDockingControlBar orphan;
  EXPECT_FALSE(orphan.Create("x", nullptr, CRect(0, 0, 200, 200), TRUE, 1, kPaneStyle));
  CRefusingPane refusing;
  EXPECT_FALSE(refusing.Create("x", &frame, CRect(0, 0, 200, 200), TRUE, 1, kPaneStyle));
  EXPECT_EQ(refusing.GetSafeHwnd(), nullptr);
}

}  // namespace
