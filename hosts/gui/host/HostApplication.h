#pragma once
// The host's application object: the MDI main frame with its status bar
// and the host's own resources. Document types come from the modules that
// the host loads (AddDocTemplate); files open through OpenDocumentFile.
#include <memory>

#include "platform/ui/WinApp.h"

class CMDIFrameWnd;

// Resource ids of the host's main frame (title string, menu).
constexpr UINT IDR_HOST_MAINFRAME = 128;

class CHostApplication : public CWinApp {
 public:
  CHostApplication();
  ~CHostApplication() override;

  BOOL InitInstance() override;
  int ExitInstance() override;
  CMDIFrameWnd* MainFrame() const;

 private:
  static void RegisterResources();
};
