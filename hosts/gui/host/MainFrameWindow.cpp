/*
 * Shows the framework's main frame as a wxWidgets MDI parent frame and carries events between the
 * two. Menu and toolbar events become framework commands, keys go through the framework's
 * pre-translation and then the shortcut tables, and moves and sizes are reported to the model. In
 * the other direction, SyncFromModel applies the model's text, state and visibility, and idle time
 * brings the framework's active child to the front.
 */
#include "hosts/gui/host/MainFrameWindow.h"

#include <vector>

#include "hosts/gui/host/ChildFrameWindow.h"
#include "hosts/gui/host/CommandIds.h"
#include "hosts/gui/host/GuiWindowHost.h"
#include "hosts/gui/host/InputTranslation.h"
#include "hosts/gui/host/ToolbarArt.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

void RunHostCommand(UINT id) {
  if (CWinApp* app = AfxGetApp()) app->RunCommand(id);
}

CMainFrameWindow::CMainFrameWindow(CFrameWnd* frame)
    : wxMDIParentFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(1000, 720),
                       wxDEFAULT_FRAME_STYLE | wxFRAME_NO_WINDOW_MENU),
      CWindowPeer(frame) {
  Bind(wxEVT_MENU_OPEN, &CMainFrameWindow::OnMenuOpen, this);
  Bind(wxEVT_CHAR_HOOK, &CMainFrameWindow::OnCharHook, this);
  Bind(wxEVT_CLOSE_WINDOW, &CMainFrameWindow::OnCloseEvent, this);
  // A highlighted menu item shows its prompt, as a button under the pointer does.
  Bind(wxEVT_MENU_HIGHLIGHT, [](wxMenuEvent& event) { ShowCommandPrompt(CommandOfToolkitId(event.GetMenuId())); });
  Bind(wxEVT_MENU_CLOSE, [](wxMenuEvent& event) {
    ShowCommandPrompt(0);
    event.Skip();
  });
  Bind(wxEVT_MENU, &CMainFrameWindow::OnMenuEvent, this);
  Bind(wxEVT_TOOL, &CMainFrameWindow::OnMenuEvent, this);
  Bind(wxEVT_SIZE, &CMainFrameWindow::OnMoveOrSize, this);
  Bind(wxEVT_MOVE, &CMainFrameWindow::OnMoveOrSize, this);
}

CFrameWnd* CMainFrameWindow::Frame() const { return static_cast<CFrameWnd*>(Model()); }

// The id is kept even when the menu fails to load, because TranslateAccelerators looks up the
// shortcut table under it.
BOOL CMainFrameWindow::SetMenuResource(UINT nIDResource) {
  m_resourceId = nIDResource;
  if (!m_menus.Load(nIDResource)) return FALSE;
  UpdateMenus();
  return TRUE;
}

void CMainFrameWindow::UpdateMenus() {
  if (!Model()) return;
  if (wxMenuBar* made = m_menus.Update(AfxMenuUpdateTarget(Model()))) SetMenuBar(made);
}

// The flag is set only while the base class's idle work runs; the activation step comes after it,
// to have the last word over what the toolkit did.
void CMainFrameWindow::OnInternalIdle() {
  m_inToolkitIdle = true;
  wxMDIParentFrame::OnInternalIdle();
  m_inToolkitIdle = false;
  // Whatever page the toolkit brought forward, the framework's active child
  // is the one in front.
  auto* mdi = dynamic_cast<CMDIFrameWnd*>(Frame());
  CMDIChildWnd* active = mdi ? mdi->MDIGetActive() : nullptr;
  CWindowPeer* peer = active && CGuiWindowHost::Instance() ? CGuiWindowHost::Instance()->FindPeer(active) : nullptr;
  if (auto* frame = dynamic_cast<CChildFrameWindow*>(peer)) frame->FollowFrameworkActivation();
}

// Refreshes the frame's menus and those of the active child, so item texts and states are current
// when the menu appears.
void CMainFrameWindow::OnMenuOpen(wxMenuEvent& event) {
  event.Skip();
  UpdateMenus();
  if (auto* child = dynamic_cast<CChildFrameWindow*>(GetActiveChild())) child->UpdateMenus();
}

void CMainFrameWindow::SyncFromModel() {
  if (!Model()) return;
  SyncTextAndState();
  UpdateMenus();
  const bool visible = (Model()->GetStyle() & WS_VISIBLE) != 0;
  // Acts only on a change of visibility. The frame is centred the first time only, so hiding and
  // showing it again keeps its place.
  if (visible && !IsShown()) {
    if (!m_placed) Centre();
    m_placed = true;
    Show(true);
    if (Model()->IsZoomed()) Maximize(true);
  } else if (!visible && IsShown()) {
    Show(false);
  }
}

void CMainFrameWindow::OnCloseEvent(wxCloseEvent& event) { CloseTopLevel(event); }

void CMainFrameWindow::OnMenuEvent(wxCommandEvent& event) {
  const UINT command = CommandOfToolkitId(event.GetId());
  // 0 means the toolkit id stands for no framework command, so the event is skipped for wxWidgets
  // to handle.
  if (command == 0 || !Model()) {
    event.Skip();
    return;
  }
  RunHostCommand(command);
}

void CMainFrameWindow::OnMoveOrSize(wxEvent& event) {
  event.Skip();
  const wxRect rect = GetRect();
  // GetRight and GetBottom name the last pixel inside, while CRect's edges lie one past it: x 10
  // and width 100 give 109, reported as 110.
  ReportGeometry(CRect(rect.x, rect.y, rect.GetRight() + 1, rect.GetBottom() + 1));
}

void CMainFrameWindow::OnCharHook(wxKeyEvent& event) {
  if (!Model() || !TranslateKey(event)) event.Skip();
}

// Returns true when the key was used up; OnCharHook skips the event otherwise, so the key goes on
// to the focused widget.
bool CMainFrameWindow::TranslateKey(const wxKeyEvent& event) {
  const UINT vk = VirtualKeyOf(event);
  if (vk == 0) return false;
  // Recorded before anything handles the key, since shortcuts such as Ctrl+N depend on the
  // modifier state.
  RecordModifierKeys(event);
  CWnd* focus = CWnd::GetFocus();
  // The message goes to the focused window when it belongs to this frame, otherwise to the frame
  // itself.
  CWnd* target = focus && (focus == Model() || Model()->IsChild(focus)) ? focus : Model();
  MSG msg{target->m_hWnd, WM_KEYDOWN, vk, 1};
  // Windows get the key before the shortcut tables do, so one that takes it here keeps the
  // shortcut from running.
  if (CWnd::WalkPreTranslateTree(Model()->m_hWnd, &msg)) return true;
  if (!TranslateAccelerators(msg)) return false;
  if (CWinApp* app = AfxGetApp()) app->RunIdle();
  return true;
}

// Tries the table of the active document's template before the host's, so a key in both, say
// Ctrl+S, runs the document's command. Tables that are not found or do not load are passed over.
bool CMainFrameWindow::TranslateAccelerators(MSG& msg) {
  std::vector<UINT> tables;
  if (auto* mdi = dynamic_cast<CMDIFrameWnd*>(Frame())) {
    if (CMDIChildWnd* child = mdi->MDIGetActive()) {
      CView* view = child->GetActiveView();
      CDocument* doc = view ? view->GetDocument() : nullptr;
      if (doc && doc->GetDocTemplate()) tables.push_back(doc->GetDocTemplate()->GetResourceId());
    }
  }
  if (m_resourceId) tables.push_back(m_resourceId);
  for (const UINT id : tables) {
    const HINSTANCE module = AfxFindResourceHandle(id, ResourceType::Accelerator);
    if (module < 0) continue;
    if (HACCEL table = LoadAccelerators(module, id); table && TranslateAccelerator(Model()->m_hWnd, table, &msg)) {
      return true;
    }
  }
  return false;
}
