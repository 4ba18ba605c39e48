#pragma once
// The host's application object: the MDI main frame with its status bar
// and the host's own resources. Document types come from the modules that
// the host loads (AddDocTemplate); files open through OpenDocumentFile. It
// handles the standard commands last in the route: opening a file, closing
// the active child, leaving, printing the active view to PDF and previewing it.
#include <memory>

#include "platform/ui/WinApp.h"

class CCmdUI;
class CMDIFrameWnd;
class CView;

// Resource ids of the host's main frame (title string, menu).
constexpr UINT IDR_HOST_MAINFRAME = 128;

class CHostApplication : public CWinApp {
 public:
  CHostApplication();
  ~CHostApplication() override;

  BOOL InitInstance() override;
  CMDIFrameWnd* MainFrame() const;

  // The view the commands act on: the active child's.
  CView* ActiveView() const;

 protected:
  afx_msg void OnFileOpen();
  afx_msg void OnFileClose();
  afx_msg void OnFilePrint();
  afx_msg void OnFilePrintPreview();
  afx_msg void OnAppExit();
  afx_msg void OnUpdateNeedsView(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  static void RegisterResources();
};
