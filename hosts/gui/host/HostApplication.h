#pragma once
// The desktop host's application: the module's application, started through
// the module's entry, so its main frame is the module's and plots and well
// data files open as plot documents (OpenDocumentFile). The host adds its
// own menu to the main frame and handles the standard commands last in the
// route: opening a file, closing the active child, leaving, printing the
// active view to PDF and previewing it.
#include "module/shell/app/CorvaneApp.h"

class CCmdUI;
class CMDIFrameWnd;
class CView;

// Resource ids of the host's main frame (title string, menu).
constexpr UINT IDR_HOST_MAINFRAME = 128;

class CHostApplication : public CCorvaneApp {
 public:
  CHostApplication();
  // Ends the module: documents closed, the main frame destroyed.
  ~CHostApplication() override;

  // The host's resources, the main frame with the host's menu, shown.
  BOOL InitInstance() override;
  CMDIFrameWnd* MainFrame() const;

  // The view the commands act on: the active child's.
  CView* ActiveView() const;

 protected:
  // Makes the main frame: the module's, started through its entry. nullptr
  // when it could not be made.
  virtual CMDIFrameWnd* MakeMainFrame();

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
