#include "hosts/gui/host/HostApplication.h"

#include "hosts/gui/host/GuiWindowHost.h"
#include "hosts/gui/host/MainFrameWindow.h"
#include "module/shell/app/CorvaneFrm.h"
#include "module/shell/app/ModuleEntry.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuResource.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/View.h"

BEGIN_MESSAGE_MAP(CHostApplication, CCorvaneApp)
  ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
  ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
  ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
  ON_COMMAND(ID_APP_EXIT, OnAppExit)
  ON_UPDATE_COMMAND_UI(ID_FILE_CLOSE, OnUpdateNeedsView)
  ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateNeedsView)
  ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdateNeedsView)
END_MESSAGE_MAP()

CHostApplication::CHostApplication() : CCorvaneApp("Corvane") {}

CHostApplication::~CHostApplication() { CorvaneModuleStop(*this); }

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

CMDIFrameWnd* CHostApplication::MakeMainFrame() {
  CorvaneModuleStartup startup;
  startup.frameResource = IDR_HOST_MAINFRAME;
  return CorvaneModuleStart(*this, startup);
}

BOOL CHostApplication::InitInstance() {
  RegisterResources();
  CMDIFrameWnd* frame = MakeMainFrame();
  if (!frame) return FALSE;
  m_pMainWnd = frame;
  if (CGuiWindowHost* windows = CGuiWindowHost::Instance()) {
    if (auto* peer = dynamic_cast<CMainFrameWindow*>(windows->EnsurePeer(frame))) {
      peer->SetMenuResource(IDR_HOST_MAINFRAME);
    }
  }
  frame->ShowWindow(SW_SHOW);
  frame->UpdateWindow();
  return TRUE;
}

CMDIFrameWnd* CHostApplication::MainFrame() const { return dynamic_cast<CMDIFrameWnd*>(m_pMainWnd); }

CView* CHostApplication::ActiveView() const {
  auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
  return frame ? frame->GetActiveView() : nullptr;
}
