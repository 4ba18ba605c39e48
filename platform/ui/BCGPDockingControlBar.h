#pragma once
// The toolkit's docking pane: a control bar with a caption, created inside a
// frame, that the frame docks, floats, shows and hides (bookkeeping that a
// screen host may show). Its idle update reaches the bars it holds, and a
// pane lays its children out in AdjustLayout.
#include "platform/ui/ControlBar.h"
#include "platform/ui/Static.h"

constexpr DWORD CBRS_BCGP_REGULAR_TABS = 0x20;
constexpr DWORD dwDefaultBCGDockingBarStyle = 0xF;

class CBCGPDockingControlBar : public CControlBar {
  DECLARE_DYNAMIC(CBCGPDockingControlBar)

 public:
  // FALSE when the window cannot be made (no parent, or OnCreate answered -1).
  virtual BOOL Create(const char* lpszCaption, CWnd* pParentWnd, const CRect& rect, BOOL bHasGripper, UINT nID,
                      DWORD dwStyle, DWORD dwTabbedStyle = CBRS_BCGP_REGULAR_TABS,
                      DWORD dwBCGStyle = dwDefaultBCGDockingBarStyle);
  BOOL HasGripper() const { return m_bHasGripper; }
  DWORD GetTabbedStyle() const { return m_dwTabbedStyle; }
  DWORD GetBCGStyle() const { return m_dwBCGStyle; }
  HICON SetIcon(HICON hIcon, BOOL bBigIcon);
  HICON GetIcon(BOOL bBigIcon) const { return bBigIcon ? m_hBigIcon : m_hSmallIcon; }
  // Places the pane's children in its client area; the toolkit's own pane has none.
  virtual void AdjustLayout() {}
  // The bars inside the pane (its toolbar) are updated with it.
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

 private:
  BOOL m_bHasGripper = FALSE;
  DWORD m_dwTabbedStyle = 0;
  DWORD m_dwBCGStyle = 0;
  HICON m_hSmallIcon = nullptr;
  HICON m_hBigIcon = nullptr;
};
