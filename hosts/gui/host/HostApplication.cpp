#include "hosts/gui/host/HostApplication.h"

#include "hosts/gui/host/GuiWindowHost.h"
#include "hosts/gui/host/HostCommands.h"
#include "hosts/gui/host/MainFrameWindow.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuResource.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/StatusBar.h"

namespace {

// The status bar of the main frame: messages, then its own pane.
const UINT kIndicators[] = {ID_SEPARATOR};

class CHostMainFrame : public CMDIFrameWnd {
 public:
  CStatusBar m_statusBar;

 protected:
  void PostNcDestroy() override { delete this; }
};

}  // namespace

CHostApplication::CHostApplication() : CWinApp("Corvane") {}

CHostApplication::~CHostApplication() {
  if (m_pMainWnd) m_pMainWnd->DestroyWindow();
}

void CHostApplication::RegisterResources() {
  ResourceRegistry& registry = ResourceRegistry::Instance();
  std::string existing;
  if (!registry.LookupString(IDR_HOST_MAINFRAME, existing)) registry.AddString(0, IDR_HOST_MAINFRAME, "Corvane");
  if (!registry.Find<MenuResource>(ResourceType::Menu, IDR_HOST_MAINFRAME)) {
    MenuResource menu;
    menu.items.push_back({"&File", 0, 0,
                          {{"&Open...\tCtrl+O", ID_FILE_OPEN, 0, {}},
                           {"&Close", ID_FILE_CLOSE, 0, {}},
                           {"", 0, MF_SEPARATOR, {}},
                           {"&Print...\tCtrl+P", ID_FILE_PRINT, 0, {}},
                           {"Print Pre&view", ID_FILE_PRINT_PREVIEW, 0, {}},
                           {"", 0, MF_SEPARATOR, {}},
                           {"E&xit", ID_APP_EXIT, 0, {}}}});
    registry.Add(0, ResourceType::Menu, IDR_HOST_MAINFRAME, menu);
  }
}

BOOL CHostApplication::InitInstance() {
  RegisterResources();
  CMainFrameWindow::SetUnhandledCommand(&RunStandardCommand);
  auto* frame = new CHostMainFrame;
  if (!frame->LoadFrame(IDR_HOST_MAINFRAME, WS_OVERLAPPEDWINDOW)) {
    delete frame;
    return FALSE;
  }
  m_pMainWnd = frame;
  if (CGuiWindowHost* windows = CGuiWindowHost::Instance()) {
    if (auto* peer = dynamic_cast<CMainFrameWindow*>(windows->EnsurePeer(frame))) {
      peer->SetMenuResource(IDR_HOST_MAINFRAME);
    }
  }
  if (frame->m_statusBar.Create(frame)) frame->m_statusBar.SetIndicators(kIndicators, 1);
  frame->ShowWindow(SW_SHOW);
  frame->UpdateWindow();
  return TRUE;
}

int CHostApplication::ExitInstance() {
  CMainFrameWindow::SetUnhandledCommand(nullptr);
  return CWinApp::ExitInstance();
}

CMDIFrameWnd* CHostApplication::MainFrame() const { return dynamic_cast<CMDIFrameWnd*>(m_pMainWnd); }
