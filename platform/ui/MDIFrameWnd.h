#pragma once
// The MDI main frame: child frames, one of them active; commands go to the
// active child (its view, document and itself) before the main frame.
#include "platform/ui/FrameWnd.h"

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIFrameWnd)

 public:
  CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
  void MDIActivate(CWnd* pWndActivate);
  void MDINext();
  std::vector<CMDIChildWnd*> GetMDIChildren() const;
  CFrameWnd* GetActiveFrame() override;
  CView* GetActiveView() const override;

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  void OnIdleUpdateCmdUI() override;

  // Child frames tell the main frame when they come and go.
  void ChildCreated(CMDIChildWnd* pChild);
  void ChildDestroyed(CMDIChildWnd* pChild);

 private:
  HWND m_hActive = nullptr;
};
