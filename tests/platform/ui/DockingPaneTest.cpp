/*
 * Creates docking panes inside a frame and checks their styles, floating, showing and hiding, the
 * updating of a toolbar they hold, and the loading of icons. Command updates start at the frame's
 * idle call and pass through the pane to the toolbar, which then asks either the frame or the pane
 * for the button's state.
 */
#include <gtest/gtest.h>

#include "platform/core/ResourceRegistry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/BCGPDockingControlBar.h"
#include "platform/ui/BCGPToolBar.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Icon.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/ToolbarResource.h"

namespace {

// The pane splits this value: the high word, 0x56000000, becomes the window style and the low
// word, 0x4140, the bar style.
constexpr DWORD kPaneStyle = 0x56004140;  // child, visible, clipping; right-aligned, left border, float multi

class CRefusingPane : public CBCGPDockingControlBar {
 protected:
  // Returning -1 makes Create fail and leaves the pane without a window handle.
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

  // Used only as a distinct value and never read through. SetIcon returns the icon it replaces,
  // null the first time, and the two sizes are kept apart, so setting one leaves the other null.
  auto* icon = reinterpret_cast<HICON>(&pane);  // any non-null handle
  EXPECT_EQ(pane.SetIcon(icon, FALSE), nullptr);
  EXPECT_EQ(pane.GetIcon(FALSE), icon);
  EXPECT_EQ(pane.GetIcon(TRUE), nullptr);

  // Works out to (600, 300, 800, 600), a quarter of the width and half the height.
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

constexpr UINT kBar = 3900;
constexpr UINT kCommand = 33001;

// Answers the update of kCommand: disabled in the frame, enabled in the pane.
class CAnsweringFrame : public CFrameWnd {
 protected:
  // Gives the opposite answer to the pane's handler, so the button's state reveals which of the
  // two was asked.
  afx_msg void OnUpdateCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CAnsweringFrame, CFrameWnd)
  ON_UPDATE_COMMAND_UI(kCommand, OnUpdateCommand)
END_MESSAGE_MAP()

class CAnsweringPane : public CBCGPDockingControlBar {
 public:
  void AdjustLayout() override { ++layouts; }
  int layouts = 0;

 protected:
  afx_msg void OnUpdateCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CAnsweringPane, CBCGPDockingControlBar)
  ON_UPDATE_COMMAND_UI(kCommand, OnUpdateCommand)
END_MESSAGE_MAP()

// The toolkit's toolbar in a pane takes its updates from the frame unless
// told otherwise; the pane's idle update reaches it.
TEST(DockingPane, ItsToolbarIsUpdatedWithItFromTheFrameOrFromItsOwner) {
  // One button carrying kCommand. Nothing is registered under kBar + 1, so loading that id fails
  // below.
  ResourceRegistry::Instance().Add(0, ResourceType::Toolbar, kBar, ToolbarResource{16, 16, {kCommand}});
  CAnsweringFrame frame;
  ASSERT_TRUE(frame.Create(nullptr, "child", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
  CAnsweringPane pane;
  ASSERT_TRUE(pane.Create("pane", &frame, CRect(0, 0, 200, 200), TRUE, 1, kPaneStyle));
  CBCGPToolBar bar;
  ASSERT_TRUE(bar.CreateEx(&pane, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(), kBar));
  ASSERT_TRUE(bar.LoadToolBar(kBar, 0, 0, TRUE));
  EXPECT_TRUE(bar.IsLocked());
  EXPECT_FALSE(bar.LoadToolBar(kBar + 1, 0, 0, TRUE));
  frame.ShowControlBar(&pane, TRUE, FALSE);
  EXPECT_EQ(bar.GetUpdateTarget(), &frame);
  frame.OnIdleUpdateCmdUI();
  EXPECT_FALSE(bar.IsButtonEnabled(kCommand)) << "the frame answered";
  // Up to here the frame was the target and had disabled the button. Now the same idle call asks
  // the pane that owns the toolbar, and the button becomes enabled.
  bar.SetRouteCommandsViaFrame(FALSE);
  EXPECT_EQ(bar.GetUpdateTarget(), &pane);
  frame.OnIdleUpdateCmdUI();
  EXPECT_TRUE(bar.IsButtonEnabled(kCommand)) << "the owner answered";
  // The pane's own layout is a virtual operation of the toolkit's pane.
  CBCGPDockingControlBar& base = pane;
  // Called through the base type, so the count rises only if the call is virtual.
  base.AdjustLayout();
  EXPECT_EQ(pane.layouts, 1);
  bar.DestroyWindow();
  pane.DestroyWindow();
  // The registry is shared by the whole process, so what a test adds is removed at its end.
  ResourceRegistry::Instance().Reset();
}

TEST(DockingPane, IconsComeFromTheResources) {
  // Two pixels in one row; the second, at (1, 0), is the one compared below.
  ResourceRegistry::Instance().Add(0, ResourceType::Icon, 3950, BitmapPixels{2, 1, false, {0xFF0000, 0x00FF00}});
  const HICON icon = AfxLoadIcon(3950);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(AfxIconPixels(icon)->At(1, 0), 0x00FF00u);
  EXPECT_EQ(AfxLoadIcon(3951), nullptr);
  ResourceRegistry::Instance().Reset();
}

}  // namespace
