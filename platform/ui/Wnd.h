#pragma once
// CWnd: a window of the framework's shape, kept as a model (parent, children
// in tab order, id, text, style, rectangle, visibility, enabling) so that the
// same code runs headless and under a GUI host, which mirrors it on screen.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/gdi/RegionShape.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/WindowStyles.h"

class CClientDC;
class CDC;
class CFont;
class CFrameWnd;
class CMenu;
class CRgn;
struct CCreateContext;
struct DRAWITEMSTRUCT;

struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HWND hwndParent = nullptr;
  int cy = 0, cx = 0, y = 0, x = 0;
  DWORD style = 0;
  const char* lpszName = nullptr;
  const char* lpszClass = nullptr;
  DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;
using LPRECT = CRect*;
using LPCRECT = const CRect*;
using LPPOINT = CPoint*;


class CWnd : public CCmdTarget {
  DECLARE_DYNCREATE(CWnd)

 public:
  HWND m_hWnd = nullptr;

  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  static CWnd* FromHandle(HWND hWnd);
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return GetSafeHwnd(); }              // NOLINT

  // Creation: rect in the parent's client coordinates (screen for top-level windows).
  virtual BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const CRect& rect,
                      CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
  BOOL CreateEx(DWORD dwExStyle, const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                const CRect& rect, CWnd* pParentWnd, UINT nID);
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual BOOL DestroyWindow();
  // Makes this object the window of the parent's child with that id (which it replaces).
  BOOL SubclassDlgItem(UINT nID, CWnd* pParent);

  // Geometry.
  void GetClientRect(LPRECT rect) const;
  void GetWindowRect(LPRECT rect) const;  // screen coordinates
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL bRepaint = TRUE);
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  void ClientToScreen(LPPOINT point) const;
  void ClientToScreen(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const;
  void ScreenToClient(LPRECT rect) const;
  // The rectangle in the parent's client coordinates.
  const CRect& GetPlacement() const { return m_rect; }
  // The window's shape, in coordinates from its top-left corner: only points
  // inside it hit the window. The window keeps its own copy, so the caller's
  // region may go; nullptr makes it rectangular again. Nonzero on success.
  int SetWindowRgn(const CRgn* region, BOOL bRedraw);
  // Copies the shape into region: its type, or ERROR (0) when there is none.
  int GetWindowRgn(CRgn* region) const;
  const std::optional<RegionShape>& WindowRegion() const { return m_windowRgn; }

  // Text, style and state.
  void SetWindowText(const char* text);
  void GetWindowText(CString& text) const;
  int GetWindowText(char* buffer, int maxCount) const;
  int GetWindowTextLength() const;
  DWORD GetStyle() const { return m_style; }
  DWORD GetExStyle() const { return m_exStyle; }
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT nFlags = 0);
  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;  // this and every ancestor visible
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsWindowEnabled() const { return (m_style & WS_DISABLED) == 0; }
  BOOL IsIconic() const { return m_iconic; }
  BOOL IsZoomed() const { return m_zoomed; }
  void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
  CFont* GetFont() const { return m_font; }
  const CString& GetClassName() const { return m_className; }

  // Relations.
  int GetDlgCtrlID() const { return static_cast<int>(m_id); }
  int SetDlgCtrlID(int nID);
  CWnd* GetParent() const { return m_parent; }
  CWnd* SetParent(CWnd* pWndNewParent);
  CWnd* GetOwner() const { return m_owner ? m_owner : m_parent; }
  void SetOwner(CWnd* pOwnerWnd) { m_owner = pOwnerWnd; }
  // The first ancestor (or this) that is not a child window.
  CWnd* GetTopLevelParent() const;
  CWnd* GetParentOwner() const;
  // The nearest frame among the ancestors, nullptr when none.
  CFrameWnd* GetParentFrame() const;
  CWnd* GetDlgItem(int nID) const;
  CWnd* GetDescendantWindow(int nID) const;
  CWnd* GetWindow(UINT nCmd) const;
  CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const { return GetWindow(nFlag); }
  BOOL IsChild(const CWnd* pWnd) const;  // any descendant
  const std::vector<CWnd*>& Children() const { return m_children; }
  CWnd* ChildWindowFromPoint(CPoint point) const;  // client coordinates
  static CWnd* WindowFromPoint(CPoint screenPoint);
  static const std::vector<CWnd*>& TopLevelWindows();

  // Painting.
  // A context on the client area (of the Control kind for a child window),
  // kept by the window until ReleaseDC hands what it drew to the host.
  CDC* GetDC();
  int ReleaseDC(CDC* pDC);
  void Invalidate(BOOL bErase = TRUE);
  void InvalidateRect(LPCRECT rect, BOOL bErase = TRUE);
  void UpdateWindow();
  BOOL LockWindowUpdate();
  void UnlockWindowUpdate();
  BOOL RedrawWindow(LPCRECT rect = nullptr, void* rgn = nullptr, UINT flags = 0);

  // Mouse capture and keyboard focus.
  CWnd* SetCapture();
  static CWnd* GetCapture();
  CWnd* SetFocus();
  static CWnd* GetFocus();

  // Messages.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // Lets this window and its ancestors up to pWndStop pre-translate a message.
  static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // Tells the parent: WM_COMMAND with this control's id and the code.
  void NotifyParent(UINT code);
  // An owner-drawn control draws one item (or itself) here when its
  // parent leaves WM_DRAWITEM unanswered.
  virtual void DrawItem(DRAWITEMSTRUCT*) {}

  // Timers.
  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
  BOOL KillTimer(UINT_PTR nIDEvent);

  int MessageBox(const char* text, const char* caption = nullptr, UINT type = 0);

  // The next window in the tab order (of this window's parent) with WS_GROUP
  // ending a group: used by radio groups.
  CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;

  static const CWnd wndTop;
  static const CWnd wndBottom;
  static const CWnd wndTopMost;
  static const CWnd wndNoTopMost;

 protected:
  virtual void PostNcDestroy() {}
  // Called for a control created from a dialog template once all of the
  // dialog's controls exist, and for a control that subclasses one.
  virtual void OnCreatedFromTemplate() {}
  friend class CDialog;  // builds controls from templates
  // After SetWindowText changed the text (edits tell their parent).
  virtual void OnWindowTextChanged() {}
  LRESULT Default();

  afx_msg int OnCreate(LPCREATESTRUCT) { return 0; }
  afx_msg void OnDestroy() {}
  afx_msg void OnClose();
  afx_msg void OnSize(UINT, int, int) {}
  afx_msg void OnPaint() {}
  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  afx_msg BOOL OnSetCursor(CWnd*, UINT, UINT) { return FALSE; }
  afx_msg void OnMouseMove(UINT, CPoint) {}
  afx_msg void OnLButtonDown(UINT, CPoint) {}
  afx_msg void OnLButtonUp(UINT, CPoint) {}
  afx_msg void OnLButtonDblClk(UINT, CPoint) {}
  afx_msg void OnRButtonDown(UINT, CPoint) {}
  afx_msg void OnRButtonUp(UINT, CPoint) {}
  afx_msg BOOL OnMouseWheel(UINT, short, CPoint) { return FALSE; }
  afx_msg void OnHScroll(UINT, UINT, CScrollBar*) {}
  afx_msg void OnVScroll(UINT, UINT, CScrollBar*) {}
  afx_msg void OnKeyDown(UINT, UINT, UINT) {}
  afx_msg void OnKeyUp(UINT, UINT, UINT) {}
  afx_msg void OnChar(UINT, UINT, UINT) {}
  afx_msg void OnContextMenu(CWnd*, CPoint) {}
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg void OnTimer(UINT_PTR) {}
  afx_msg void OnSetFocus(CWnd*) {}
  afx_msg void OnKillFocus(CWnd*) {}
  afx_msg void OnShowWindow(BOOL, UINT) {}

  DECLARE_MESSAGE_MAP()

 protected:
  // Replaces child `old` (destroyed) by this window at the same place in the tab order.
  void TakePlaceOf(CWnd* old);
  void SetIconic(bool iconic) { m_iconic = iconic; }
  void SetZoomed(bool zoomed) { m_zoomed = zoomed; }

 private:
  void Attach();
  void Detach();
  CPoint ClientOriginOnScreen() const;
  // A visible window whose rectangle (and shape) holds the point, given in
  // the coordinates of m_rect.
  bool ShownAt(CPoint point) const;

  CRect m_rect;
  CString m_text;
  CString m_className;
  DWORD m_style = 0;
  DWORD m_exStyle = 0;
  UINT m_id = 0;
  CWnd* m_parent = nullptr;
  CWnd* m_owner = nullptr;
  std::vector<CWnd*> m_children;
  CFont* m_font = nullptr;
  bool m_iconic = false;
  bool m_zoomed = false;
  int m_lockCount = 0;
  std::optional<RegionShape> m_windowRgn;
  std::vector<std::unique_ptr<CClientDC>> m_dcs;
};

// Windows with no class of their own: controls by class name of later issues.
BOOL IsWindow(HWND hWnd);
#include "platform/ui/MessageQueue.h"  // PostMessage(HWND, ...)
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL ReleaseCapture();
HWND GetFocus();
HWND SetFocus(HWND hWnd);
HWND GetCapture();
// Key state as the last key messages left it: the high bit when down.
SHORT GetKeyState(int nVirtKey);
// Tests and hosts say which keys are down.
void AfxSetKeyState(int nVirtKey, bool down);
void AfxResetKeyState();
