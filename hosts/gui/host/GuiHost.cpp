#include "hosts/gui/host/GuiHost.h"

#include <wx/app.h>
#include <wx/image.h>

#include "hosts/gui/host/ChildFrameWindow.h"
#include "hosts/gui/host/GuiCursorHost.h"
#include "hosts/gui/host/GuiFileDialog.h"
#include "hosts/gui/host/GuiMessageBox.h"
#include "hosts/gui/host/GuiWindowHost.h"
#include "hosts/gui/host/MainFrameWindow.h"
#include "hosts/gui/host/StatusBarPeer.h"
#include "hosts/gui/host/WindowCanvas.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

namespace {
CGuiHost* g_host = nullptr;
}

CGuiHost::CGuiHost()
    : m_windows(std::make_unique<CGuiWindowHost>()),
      m_cursors(std::make_unique<CGuiCursorHost>()),
      m_messageBox(std::make_unique<CGuiMessageBox>()),
      m_fileDialog(std::make_unique<CGuiFileDialog>()) {
  g_host = this;
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
  InstallPeerFactories();
  AfxSetWindowHost(m_windows.get());
  AfxSetCursorHost(m_cursors.get());
  m_previousMessageBox = CMessageBoxService::GetHost();
  CMessageBoxService::SetHost(m_messageBox.get());
  AfxSetFileDialogHost(m_fileDialog.get());
  if (wxTheApp) wxTheApp->Bind(wxEVT_IDLE, &CGuiHost::OnIdle, this);
}

CGuiHost::~CGuiHost() {
  if (wxTheApp) wxTheApp->Unbind(wxEVT_IDLE, &CGuiHost::OnIdle, this);
  AfxSetFileDialogHost(nullptr);
  if (CMessageBoxService::GetHost() == m_messageBox.get()) CMessageBoxService::SetHost(m_previousMessageBox);
  AfxSetCursorHost(nullptr);
  AfxSetWindowHost(nullptr);
  if (g_host == this) g_host = nullptr;
}

CGuiHost* CGuiHost::Instance() { return g_host; }

void CGuiHost::InstallPeerFactories() {
  m_windows->AddPeerFactory([](CWnd* wnd, CWindowPeer* parent) -> CWindowPeer* {
    auto* frame = dynamic_cast<CFrameWnd*>(wnd);
    if (!frame || parent || dynamic_cast<CMDIChildWnd*>(wnd)) return nullptr;
    return new CMainFrameWindow(frame);
  });
  m_windows->AddPeerFactory([](CWnd* wnd, CWindowPeer* parent) -> CWindowPeer* {
    auto* child = dynamic_cast<CMDIChildWnd*>(wnd);
    auto* main = parent ? dynamic_cast<wxMDIParentFrame*>(parent->Widget()) : nullptr;
    return child && main ? new CChildFrameWindow(main, child) : nullptr;
  });
  m_windows->AddPeerFactory([](CWnd* wnd, CWindowPeer* parent) -> CWindowPeer* {
    auto* view = dynamic_cast<CView*>(wnd);
    return view && parent ? new CWindowCanvas(parent->Widget(), view) : nullptr;
  });
  m_windows->AddPeerFactory([](CWnd* wnd, CWindowPeer* parent) -> CWindowPeer* {
    auto* bar = dynamic_cast<CStatusBar*>(wnd);
    auto* frame = parent ? dynamic_cast<wxFrame*>(parent->Widget()) : nullptr;
    return bar && frame ? new CStatusBarPeer(frame, bar) : nullptr;
  });
}

void CGuiHost::RunIdle() {
  if (CWinApp* app = AfxGetApp()) {
    app->RunIdle();
  } else {
    AfxPumpPostedMessages();
  }
  m_windows->SyncAll();
}

void CGuiHost::OnIdle(wxIdleEvent& event) {
  event.Skip();
  RunIdle();
  if (AfxHasPostedMessages()) event.RequestMore();
}
