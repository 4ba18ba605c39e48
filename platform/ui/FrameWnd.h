#pragma once
// CFrameWnd: a frame around views and control bars. Commands go to the
// active view (and its document), then to the frame, then to the application.
#include <vector>

#include "platform/ui/ControlBar.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Wnd.h"

class CDocument;
class CView;
class CStatusBar;

class CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)

 public:
  CFrameWnd();
  ~CFrameWnd() override;

  // Creates the frame (title from the first part of string nIDResource) and,
  // with a context, its view.
  virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW, CWnd* pParentWnd = nullptr,
                         CCreateContext* pContext = nullptr);
  virtual CWnd* CreateView(CCreateContext* pContext, UINT nID = 0xE900);
  virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
  virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
  virtual void ActivateFrame(int nCmdShow = -1);

  virtual CView* GetActiveView() const { return m_pViewActive; }
  void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
  virtual CDocument* GetActiveDocument();
  // The frame whose view is active: this, or the active MDI child.
  virtual CFrameWnd* GetActiveFrame() { return this; }

  // Control bars.
  void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }
  DWORD GetDockingStyle() const { return m_dwDockStyle; }
  void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
  void DockControlBarLeftOf(CControlBar* pBar, CControlBar* pLeftOf);
  void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP);
  void FloatControlBar(CControlBar* pBar, const CRect& screenRect, DWORD dwDockMethod = 0);
  void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate = FALSE);
  // The bars known to this frame, in the order they were docked or floated.
  // Bars destroyed meanwhile are left out.
  std::vector<CControlBar*> GetControlBars() const;
  CControlBar* GetControlBar(UINT nID) const;
  CStatusBar* GetMessageBar() const;
  virtual void RecalcLayout(BOOL = TRUE) {}
  // Updates every visible control bar against this frame (idle time).
  virtual void OnIdleUpdateCmdUI();
  void SetMessageText(const char* text);

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  // Host requests (WM_USER + 2) that the main window's own map leaves go to
  // the host's request sink.
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

  BOOL m_bAutoDelete = FALSE;  // set for frames a document template makes

 protected:
  void PostNcDestroy() override;
  afx_msg int OnCreate(LPCREATESTRUCT lpcs);
  afx_msg void OnClose();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  void RememberBar(CControlBar* pBar);
  CView* m_pViewActive = nullptr;
  DWORD m_dwDockStyle = 0;
  std::vector<HWND> m_controlBars;  // handles, so a destroyed bar is never touched
};
