#include "hosts/gui/host/ChildFrameWindow.h"

#include "hosts/gui/host/CommandIds.h"
#include "hosts/gui/host/MainFrameWindow.h"
#include "hosts/gui/host/ToolbarArt.h"

#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/View.h"

CChildFrameWindow::CChildFrameWindow(wxMDIParentFrame* parent, CMDIChildWnd* child)
    : wxMDIChildFrame(parent, wxID_ANY, wxString()), CWindowPeer(child) {
  Bind(wxEVT_CLOSE_WINDOW, &CChildFrameWindow::OnCloseEvent, this);
  // A highlighted menu item shows its prompt, as a button under the pointer does.
  Bind(wxEVT_MENU_HIGHLIGHT, [](wxMenuEvent& event) { ShowCommandPrompt(CommandOfToolkitId(event.GetMenuId())); });
  Bind(wxEVT_MENU_CLOSE, [](wxMenuEvent& event) {
    ShowCommandPrompt(0);
    event.Skip();
  });
  Bind(wxEVT_ACTIVATE, &CChildFrameWindow::OnActivateEvent, this);
  Bind(wxEVT_SIZE, &CChildFrameWindow::OnSizeEvent, this);
}

void CChildFrameWindow::ResolveMenu() {
  if (!Model()) return;
  auto* child = static_cast<CMDIChildWnd*>(Model());
  CView* view = child->GetActiveView();
  for (CWnd* w : child->Children()) {
    if (!view) view = dynamic_cast<CView*>(w);
  }
  CDocument* doc = view ? view->GetDocument() : nullptr;
  if (!doc) return;
  m_menuResolved = true;
  CDocTemplate* docTemplate = doc->GetDocTemplate();
  if (!docTemplate) return;
  auto* main = dynamic_cast<CMainFrameWindow*>(GetMDIParent());
  m_menus.LoadMerged(main ? main->MenuResourceId() : 0, docTemplate->GetResourceId());
}

void CChildFrameWindow::UpdateMenus() {
  if (!Model()) return;
  if (!m_menuResolved) ResolveMenu();
  if (!m_menus.HasMenu()) return;
  auto* child = static_cast<CMDIChildWnd*>(Model());
  CWnd* target = child->GetMDIFrame() ? static_cast<CWnd*>(child->GetMDIFrame()) : child;
  if (wxMenuBar* made = m_menus.Update(AfxMenuUpdateTarget(target))) SetMenuBar(made);
}

wxString CChildFrameWindow::TitleText() const {
  // A frame without a title of its own shows its document's.
  const wxString own = ModelText(Model());
  if (!own.empty()) return own;
  CView* view = static_cast<CMDIChildWnd*>(Model())->GetActiveView();
  for (CWnd* w : Model()->Children()) {
    if (!view) view = dynamic_cast<CView*>(w);
  }
  CDocument* doc = view ? view->GetDocument() : nullptr;
  return doc ? wxString::FromUTF8(doc->GetTitle().str()) : wxString();
}

void CChildFrameWindow::SyncFromModel() {
  if (!Model()) return;
  SyncTextAndState();
  UpdateMenus();
  const bool visible = (Model()->GetStyle() & WS_VISIBLE) != 0;
  // IsShown() is false for every page behind the toolkit's current one, so
  // it cannot say whether the frame was shown; the base's flag can.
  if (visible && !wxWindowBase::IsShown()) Show(true);
  if (visible) FollowFrameworkActivation();
}

void CChildFrameWindow::FollowFrameworkActivation() {
  // The framework's active child is the one the toolkit brings to the
  // front; a frame that is shown but not active stays behind it.
  auto* child = static_cast<CMDIChildWnd*>(Model());
  CMDIFrameWnd* main = child ? child->GetMDIFrame() : nullptr;
  if (!main || main->MDIGetActive() != child || !wxWindowBase::IsShown()) return;
  if (GetMDIParent() && GetMDIParent()->GetActiveChild() != this) Activate();
}

void CChildFrameWindow::OnCloseEvent(wxCloseEvent& event) { CloseTopLevel(event); }

void CChildFrameWindow::OnActivateEvent(wxActivateEvent& event) {
  event.Skip();
  auto* child = static_cast<CMDIChildWnd*>(Model());
  if (!event.GetActive() || !child || !child->m_hWnd) return;
  // The toolkit's own switch to its newest page at idle time comes after
  // the framework chose its active child (maybe another since): it is put
  // right afterwards, not followed.
  auto* mainWindow = dynamic_cast<CMainFrameWindow*>(GetMDIParent());
  if (mainWindow && mainWindow->InToolkitIdle()) return;
  if (CMDIFrameWnd* main = child->GetMDIFrame(); main && main->MDIGetActive() != child) child->MDIActivate();
}

void CChildFrameWindow::OnSizeEvent(wxSizeEvent& event) {
  event.Skip();
  const wxSize size = GetClientSize();
  ReportGeometry(CRect(0, 0, size.x, size.y));
}
