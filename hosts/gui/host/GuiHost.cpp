/*
 * Puts the wxWidgets services behind the framework's hooks and takes them out again on
 * destruction. The peer factories decide which widget stands for a framework window, by the
 * window's class and its parent's peer. From then on the toolkit's idle event drives the program:
 * messages and idle updates run, the peers follow their windows, and modal dialogs that have ended
 * are closed.
 */
#include "hosts/gui/host/GuiHost.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include "hosts/gui/host/ChildFrameWindow.h"
#include "hosts/gui/host/ControlPeer.h"
#include "hosts/gui/host/DialogPanel.h"
#include "hosts/gui/host/DialogStyle.h"
#include "hosts/gui/host/DialogWindow.h"
#include "hosts/gui/host/GuiClipboard.h"
#include "hosts/gui/host/GuiDialogRunner.h"
#include "hosts/gui/host/GuiPopupMenu.h"
#include "hosts/gui/host/GuiRequestSink.h"
#include "hosts/gui/host/SheetWindow.h"
#include "hosts/gui/host/StaticPeer.h"
#include "hosts/gui/host/GuiCursorHost.h"
#include "hosts/gui/host/GuiFileDialog.h"
#include "hosts/gui/host/GuiMessageBox.h"
#include "hosts/gui/host/GuiWindowHost.h"
#include "hosts/gui/host/MainFrameWindow.h"
#include "hosts/gui/host/PanePeer.h"
#include "hosts/gui/host/StatusBarPeer.h"
#include "hosts/gui/host/ToolBarPeer.h"
#include "hosts/gui/host/WindowCanvas.h"
#include "platform/gdi/TextMeasurer.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

namespace {

CGuiHost* g_host = nullptr;

// The top-level widget of a dialog's owner, else the application's top window.
wxWindow* OwnerWidget(CWnd* wnd) {
  CGuiWindowHost* host = CGuiWindowHost::Instance();
  // The search starts at the owner but climbs by parents, so an owner without a widget is stood in
  // for by its nearest ancestor that has one.
  for (CWnd* w = wnd->GetOwner(); w && host; w = w->GetParent()) {
    if (CWindowPeer* peer = host->FindPeer(w)) return wxGetTopLevelParent(peer->Widget());
  }
  return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

}  // namespace

CGuiHost::CGuiHost()
    : m_windows(std::make_unique<CGuiWindowHost>()),
      m_cursors(std::make_unique<CGuiCursorHost>()),
      m_messageBox(std::make_unique<CGuiMessageBox>()),
      m_fileDialog(std::make_unique<CGuiFileDialog>()),
      m_dialogs(std::make_unique<CGuiDialogRunner>()),
      m_popups(std::make_unique<CGuiPopupMenu>()),
      m_clipboard(std::make_unique<CGuiClipboard>()),
      m_requests(std::make_unique<CGuiRequestSink>()) {
  g_host = this;
  // The PNG handler serves as the sign that the image handlers are registered; without the test
  // they could be registered twice.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
  // The factories are in place before the window host is installed, so the first window announced
  // to it can get a peer.
  InstallPeerFactories();
  AfxSetWindowHost(m_windows.get());
  AfxSetCursorHost(m_cursors.get());
  // Kept so that the destructor can put the earlier host back.
  m_previousMessageBox = CMessageBoxService::GetHost();
  CMessageBoxService::SetHost(m_messageBox.get());
  AfxSetFileDialogHost(m_fileDialog.get());
  AfxSetDialogRunner(m_dialogs.get());
  // Templates are laid out in the units of the font the dialogs show.
  m_previousBaseUnits = AfxGetDialogBaseUnits();
  if (wxTheApp) AfxSetDialogBaseUnits(MeasureDialogBaseUnits());
  AfxSetPopupMenuHost(m_popups.get());
  AfxSetClipboard(m_clipboard.get());
  // What windows record is measured in the fonts the screen shows.
  if (wxTheApp) AfxSetTextMeasurer(ScreenTextMeasurer());
  if (wxTheApp) wxTheApp->Bind(wxEVT_IDLE, &CGuiHost::OnIdle, this);
}

CGuiHost::~CGuiHost() {
  // Idle events stop first, so none reaches the host while its services are being withdrawn.
  if (wxTheApp) wxTheApp->Unbind(wxEVT_IDLE, &CGuiHost::OnIdle, this);
  // What the user copied stays on the clipboard after the program ends, where the desktop keeps it.
  if (wxTheClipboard) wxTheClipboard->Flush();
  // The hooks are cleared while the service objects still exist, as members are destroyed after
  // this body. The request sink is not cleared here because it removes itself in its own
  // destructor.
  AfxSetTextMeasurer({});
  AfxSetClipboard(nullptr);
  AfxSetPopupMenuHost(nullptr);
  AfxSetDialogRunner(nullptr);
  AfxSetDialogBaseUnits(m_previousBaseUnits);
  AfxSetFileDialogHost(nullptr);
  // A message box host that someone else has set since then is left in place.
  if (CMessageBoxService::GetHost() == m_messageBox.get()) CMessageBoxService::SetHost(m_previousMessageBox);
  AfxSetCursorHost(nullptr);
  AfxSetWindowHost(nullptr);
  if (g_host == this) g_host = nullptr;
}

CGuiHost* CGuiHost::Instance() { return g_host; }

// EnsurePeer asks the factories from the last added to the first and takes the first peer offered.
// The general factory is therefore added first and the specific ones after it; a new factory added
// at the end gets asked before the others.
void CGuiHost::InstallPeerFactories() {
  // Asked last: controls in dialogs and views (an edit over a view); any other
  // window there is painted by the framework.
  m_windows->AddPeerFactory([](CWnd* wnd, CWindowPeer* parent) -> CWindowPeer* {
    if (!parent || !(wnd->GetStyle() & WS_CHILD)) return nullptr;
    // A static may hold controls of its own (the buttons of an up-down frame).
    if (!dynamic_cast<CDialogWindow*>(parent) && !dynamic_cast<CDialogPanel*>(parent) &&
        !dynamic_cast<CWindowCanvas*>(parent) && !dynamic_cast<CStaticPeer*>(parent)) {
      return nullptr;
    }
    // Make is tried first; a window it gives no peer for gets a plain canvas.
    if (CWindowPeer* control = CControlPeer::Make(wnd, parent->Widget())) return control;
    return new CWindowCanvas(parent->Widget(), wnd);
  });
  m_windows->AddPeerFactory([](CWnd* wnd, CWindowPeer* parent) -> CWindowPeer* {
    auto* dialog = dynamic_cast<CDialog*>(wnd);
    if (!dialog) return nullptr;
    // The parent decides the form: without one the dialog is a window of its own, in a sheet it
    // fills its page's area, and elsewhere it is a panel inside the parent's widget.
    if (!parent) return new CDialogWindow(OwnerWidget(dialog), dialog);
    if (auto* sheet = dynamic_cast<CSheetWindow*>(parent)) {
      wxWindow* area = sheet->PageArea(dynamic_cast<CPropertyPage*>(dialog));
      // Without an area the factory declines, and the search goes on to the general one.
      return area ? new CDialogPanel(area, dialog) : nullptr;
    }
    return new CDialogPanel(parent->Widget(), dialog);
  });
  m_windows->AddPeerFactory([](CWnd* wnd, CWindowPeer* parent) -> CWindowPeer* {
    auto* sheet = dynamic_cast<CPropertySheet*>(wnd);
    return sheet && !parent ? new CSheetWindow(OwnerWidget(sheet), sheet) : nullptr;
  });
  m_windows->AddPeerFactory([](CWnd* wnd, CWindowPeer* parent) -> CWindowPeer* {
    auto* frame = dynamic_cast<CFrameWnd*>(wnd);
    // The MDI child test matters for a child without a parent: its own factory declines it, and it
    // would otherwise become a main frame here.
    if (!frame || parent || dynamic_cast<CMDIChildWnd*>(wnd)) return nullptr;
    return new CMainFrameWindow(frame);
  });
  m_windows->AddPeerFactory([](CWnd* wnd, CWindowPeer* parent) -> CWindowPeer* {
    auto* child = dynamic_cast<CMDIChildWnd*>(wnd);
    // The toolkit builds an MDI child on its MDI parent frame, so the parent's widget has to be
    // one.
    auto* main = parent ? dynamic_cast<wxMDIParentFrame*>(parent->Widget()) : nullptr;
    return child && main ? new CChildFrameWindow(main, child) : nullptr;
  });
  m_windows->AddPeerFactory([](CWnd* wnd, CWindowPeer* parent) -> CWindowPeer* {
    auto* view = dynamic_cast<CView*>(wnd);
    // Asked before the general factory, so a view gets a canvas whatever kind of peer its parent
    // is.
    return view && parent ? new CWindowCanvas(parent->Widget(), view) : nullptr;
  });
  m_windows->AddPeerFactory([](CWnd* wnd, CWindowPeer* parent) -> CWindowPeer* {
    auto* bar = dynamic_cast<CToolBar*>(wnd);
    // These bars attach to a toolkit frame. Under another kind of parent this declines, and the
    // toolbar is left to the general factory.
    auto* frame = parent ? dynamic_cast<wxFrame*>(parent->Widget()) : nullptr;
    return bar && frame ? new CToolBarPeer(frame, bar) : nullptr;
  });
  m_windows->AddPeerFactory([](CWnd* wnd, CWindowPeer* parent) -> CWindowPeer* {
    auto* bar = dynamic_cast<CStatusBar*>(wnd);
    auto* frame = parent ? dynamic_cast<wxFrame*>(parent->Widget()) : nullptr;
    return bar && frame ? new CStatusBarPeer(frame, bar) : nullptr;
  });
  // Asked first: docking panes and what they hold, property grids.
  m_windows->AddPeerFactory(MakeDockingPanePeer);
}

void CGuiHost::RunIdle() {
  if (CWinApp* app = AfxGetApp()) {
    app->RunIdle();
  } else {
    AfxPumpPostedMessages();
  }
  // Follows the messages and idle updates so that the peers show what those changed in this same
  // pass.
  m_windows->SyncAll();
  // Comes last so that a dialog ended by a handler in this pass leaves its loop now, not at the
  // next idle event.
  m_dialogs->CloseEndedDialogs();
}

void CGuiHost::OnIdle(wxIdleEvent& event) {
  // Skipping lets the toolkit's own idle handling run too.
  event.Skip();
  RunIdle();
  // Handlers may have posted further messages. Without the request these would wait until some
  // other event brought the next idle time.
  if (AfxHasPostedMessages()) event.RequestMore();
}
