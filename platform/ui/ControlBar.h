#pragma once
// CControlBar: a bar docked in a frame (toolbar, status bar, pane); docking
// and floating are bookkeeping that a screen host may show.
#include "platform/ui/Wnd.h"

class CFrameWnd;

constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_BORDER_ANY = 0x0F00;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_FLOAT_MULTI = 0x0040;
constexpr DWORD CBRS_BORDER_3D = 0x0080;
constexpr DWORD CBRS_HIDE_INPLACE = 0x0008;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
constexpr DWORD CBRS_SIZE_FIXED = 0x0002;
constexpr DWORD CBRS_FLOATING = 0x0001;
constexpr DWORD CBRS_GRIPPER = 0x00400000;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
constexpr DWORD CBRS_NOALIGN = 0;
constexpr DWORD CBRS_ALL = 0x0040FFFF;

class CControlBar : public CWnd {
  DECLARE_DYNAMIC(CControlBar)

 public:
  DWORD GetBarStyle() const { return m_dwBarStyle; }
  void SetBarStyle(DWORD dwStyle) { m_dwBarStyle = dwStyle; }
  void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }
  DWORD GetDockStyle() const { return m_dwDockStyle; }
  BOOL IsFloating() const { return m_bFloating; }
  BOOL IsDocked() const { return m_bDocked; }
  const CRect& GetFloatRect() const { return m_floatRect; }
  CWnd* GetLeftOf() const { return m_pLeftOf; }
  // Records where the bar is: docked (optionally left of another bar) or floating.
  void SetDocked(UINT nDockBarID, CWnd* pLeftOf);
  void SetFloating(const CRect& screenRect);

  // Updates the bar's buttons against the target (idle time).
  virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
  virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
  virtual int GetCount() const { return 0; }
  // The target of idle updates: the owner unless overridden.
  virtual CCmdTarget* GetUpdateTarget();

 protected:
  LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  DWORD m_dwBarStyle = 0;
  DWORD m_dwDockStyle = 0;
  UINT m_nDockBarID = 0;
  BOOL m_bFloating = FALSE;
  BOOL m_bDocked = FALSE;
  CRect m_floatRect;
  CWnd* m_pLeftOf = nullptr;
};

// Bars are updated against a "frame" that may be a dialog, as the framework
// passes it; these convert without assuming the target is a real frame (the
// command target is the first base of every window class).
CFrameWnd* AfxAsUpdateFrame(CCmdTarget* target);
CCmdTarget* AfxUpdateTargetOf(CFrameWnd* target);
