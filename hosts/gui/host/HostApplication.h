#pragma once
// The desktop host's application: the module's application, started through
// the module's entry, so its main frame is the module's and plots and well
// data files open as plot documents (OpenDocumentFile). The host adds its
// own menu to the main frame and handles the standard commands last in the
// route: opening a file, closing the active child, leaving, printing the
// active view to PDF and previewing it.
#include <string>

#include "module/shell/app/CorvaneApp.h"

class CCmdUI;
class CMDIFrameWnd;
class CView;

// Resource ids of the host's main frame (title string, menu).
constexpr UINT IDR_HOST_MAINFRAME = 128;
// The host's own commands on its menu.
constexpr UINT ID_FILE_PRINT_SETUP = 0xE106;
constexpr UINT ID_HOST_CHOOSE_METHOD = 32900;         // the document's processing method
constexpr UINT ID_HOST_SAVE_DEFAULT_TEMPLATE = 43009;  // the selected well as the default well template

class CHostApplication : public CCorvaneApp {
 public:
  CHostApplication();
  // Ends the module: documents closed, the main frame destroyed.
  ~CHostApplication() override;

  // The host's resources, the main frame with the host's menu, shown.
  BOOL InitInstance() override;
  CMDIFrameWnd* MainFrame() const;
  // Opens a file the user named; one that cannot be opened is told with its name and why.
  void OpenFileForUser(const std::string& path);

  // The view the commands act on: the active child's.
  CView* ActiveView() const;

 protected:
  // Makes the main frame: the module's, started through its entry. nullptr
  // when it could not be made.
  virtual CMDIFrameWnd* MakeMainFrame();

  afx_msg void OnFileOpen();
  afx_msg void OnFileMru(UINT nID);
  afx_msg void OnUpdateFileMru(CCmdUI* pCmdUI);
  afx_msg void OnFilePrintSetup();
  afx_msg void OnChooseMethod();
  afx_msg void OnSaveDefaultTemplate();
  afx_msg void OnUpdateNeedsWell(CCmdUI* pCmdUI);
  afx_msg void OnFileClose();
  afx_msg void OnFilePrint();
  afx_msg void OnFilePrintPreview();
  afx_msg void OnAppExit();
  afx_msg void OnUpdateNeedsView(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  static void RegisterResources();
};
