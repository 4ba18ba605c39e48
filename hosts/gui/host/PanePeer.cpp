/*
 * Hosts a framework docking pane as a pane of the toolkit's dock manager, one manager to a frame.
 * Changes in the model arrive through SyncFromModel, and the user's docking, floating and closing
 * go back through ReportPlacement and OnPaneClose. Both directions share m_floatRect, the last
 * float rectangle exchanged, so that neither takes the other's move for a new one. The pane also
 * makes the peers of its child windows and runs the keys of its edits through the framework first.
 */
#include "hosts/gui/host/PanePeer.h"

#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "hosts/gui/host/ControlPeer.h"
#include "hosts/gui/host/EditPeer.h"
#include "hosts/gui/host/GuiWindowHost.h"
#include "hosts/gui/host/InputTranslation.h"
#include "hosts/gui/host/PropGridPeer.h"
#include "hosts/gui/host/ToolBarPeer.h"
#include "hosts/gui/host/WindowCanvas.h"
#include "platform/ui/BCGPDockingControlBar.h"
#include "platform/ui/BCGPPropList.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/ToolBar.h"

namespace {

// The frame's dock manager, kept with the frame: it lives as long as the
// frame's last child does, and lets go of the frame when it is destroyed.
class CFrameDocking : public wxClientData {
 public:
  explicit CFrameDocking(wxFrame* frame) : m_manager(frame) {
    frame->Bind(wxEVT_DESTROY, [this, frame](wxWindowDestroyEvent& event) {
      event.Skip();
      // Destroy events of child windows travel up to the frame too, so only the frame's own may
      // end the management.
      if (event.GetEventObject() == frame && m_manager.GetManagedWindow() == frame) m_manager.UnInit();
    });
  }
  wxAuiManager& Manager() { return m_manager; }

 private:
  wxAuiManager m_manager;
};

// The manager is made on the first request and then belongs to the frame as its client object. The
// view's canvas is looked for only at that moment, so it has to exist before the frame's first
// pane.
wxAuiManager* DockManagerOf(wxFrame* frame) {
  auto* docking = dynamic_cast<CFrameDocking*>(frame->GetClientObject());
  if (!docking) {
    docking = new CFrameDocking(frame);
    frame->SetClientObject(docking);
    // The view fills what the panes leave.
    for (wxWindow* child : frame->GetChildren()) {
      auto* canvas = dynamic_cast<CWindowCanvas*>(child);
      if (canvas && canvas->View()) {
        docking->Manager().AddPane(canvas, wxAuiPaneInfo().Name("view").CenterPane());
        break;
      }
    }
  }
  return &docking->Manager();
}

UINT DockBarOf(int direction) {
  switch (direction) {
    case wxAUI_DOCK_LEFT: return AFX_IDW_DOCKBAR_LEFT;
    case wxAUI_DOCK_RIGHT: return AFX_IDW_DOCKBAR_RIGHT;
    case wxAUI_DOCK_BOTTOM: return AFX_IDW_DOCKBAR_BOTTOM;
    default: return AFX_IDW_DOCKBAR_TOP;
  }
}

}  // namespace

// The pane joins the manager hidden, and SyncFromModel shows it once the model's style says so.
// Its name comes from the control id, which tells the panes of a frame apart.
CPanePeer::CPanePeer(wxFrame* frame, CBCGPDockingControlBar* pane)
    : wxPanel(frame, wxID_ANY, wxDefaultPosition, ModelSize(pane), wxTAB_TRAVERSAL | wxCLIP_CHILDREN),
      CWindowPeer(pane),
      m_frame(frame),
      m_manager(DockManagerOf(frame)) {
  Bind(wxEVT_SIZE, &CPanePeer::OnSizeEvent, this);
  m_manager->Bind(wxEVT_AUI_PANE_CLOSE, &CPanePeer::OnPaneClose, this);
  wxAuiPaneInfo info;
  info.Name(wxString::Format("pane%u", static_cast<unsigned>(pane->GetDlgCtrlID())));
  info.Caption(ModelText(pane)).Right().Layer(1).BestSize(ModelSize(pane)).MinSize(160, 160);
  info.Dockable(true).Floatable(true).CloseButton(true).Hide();
  if (pane->IsFloating()) FloatAsModel(info);
  m_manager->AddPane(this, info);
  m_manager->Update();
}

// The manager is shared and can outlive this pane, so a handler left bound would be called on a
// destroyed object.
CPanePeer::~CPanePeer() { m_manager->Unbind(wxEVT_AUI_PANE_CLOSE, &CPanePeer::OnPaneClose, this); }

CBCGPDockingControlBar* CPanePeer::Pane() const { return static_cast<CBCGPDockingControlBar*>(Model()); }

wxRect CPanePeer::FloatRectOnScreen() const {
  // The model's screen points are its frame's client points moved by the frame's model origin.
  CRect rect = Pane()->GetFloatRect();
  if (CWnd* frame = Pane()->GetParent()) frame->ScreenToClient(&rect);
  const wxPoint origin = m_frame ? m_frame->ClientToScreen(wxPoint(0, 0)) : wxPoint(0, 0);
  // With a model rectangle at client point (20, 30) and the frame's client area at screen point
  // (100, 200), the pane floats at (120, 230). A width of 90 is raised to 160.
  return wxRect(origin.x + rect.left, origin.y + rect.top, std::max(160, rect.Width()), std::max(160, rect.Height()));
}

void CPanePeer::FloatAsModel(wxAuiPaneInfo& info) {
  const wxRect place = FloatRectOnScreen();
  info.Float().FloatingPosition(place.GetPosition()).FloatingSize(place.GetSize());
  m_floatRect = Pane()->GetFloatRect();
}

bool CPanePeer::IsFloatingNow() const {
  wxAuiPaneInfo& info = m_manager->GetPane(const_cast<CPanePeer*>(this));
  return info.IsOk() && info.IsFloating();
}

void CPanePeer::DockRight() {
  wxAuiPaneInfo& info = m_manager->GetPane(this);
  if (!info.IsOk()) return;
  info.Dock().Right();
  m_manager->Update();
  // Tells the model at once; otherwise the next sync could still find it floating.
  ReportPlacement();
}

void CPanePeer::SyncFromModel() {
  if (!Model()) return;
  SyncTextAndState();
  wxAuiPaneInfo& info = m_manager->GetPane(this);
  if (!info.IsOk()) return;
  // Changes are collected so that the manager lays out once at the end, or not at all when nothing
  // differs.
  bool changed = false;
  const wxString caption = ModelText(Model());
  if (info.caption != caption) {
    info.Caption(caption);
    changed = true;
  }
  // The model floated the pane somewhere new (a first float, a float from code).
  if (Pane()->IsFloating() && Pane()->GetFloatRect() != m_floatRect) {
    FloatAsModel(info);
    changed = true;
  }
  // The style bit is the pane's own visibility, whatever the state of its parents.
  const bool visible = (Model()->GetStyle() & WS_VISIBLE) != 0;
  if (info.IsShown() != visible) {
    info.Show(visible);
    changed = true;
  }
  if (changed) m_manager->Update();
  PlaceToolStrip();
}

void CPanePeer::PlaceToolStrip() {
  // Looked up by handle each time, so a bar that no longer exists is simply not placed.
  CWnd* bar = CWnd::FromHandle(m_toolBar);
  if (!m_strip || !bar) return;
  PlaceAtModel(m_strip.get(), bar);
}

void CPanePeer::OnSizeEvent(wxSizeEvent& event) {
  event.Skip();
  if (!Model()) return;
  const wxSize size = GetClientSize();
  ReportGeometry(CRect(0, 0, size.x, size.y));
  ReportPlacement();
  PlaceToolStrip();
}

void CPanePeer::ReportPlacement() {
  if (!Model()) return;
  wxAuiPaneInfo& info = m_manager->GetPane(this);
  if (!info.IsOk()) return;
  if (!info.IsFloating()) {
    if (!Pane()->IsDocked()) Pane()->SetDocked(DockBarOf(info.dock_direction), nullptr);
    return;
  }
  if (!info.frame || !m_frame) return;
  // Back into the model's screen points, so a float from the model lands where the user left it.
  const wxRect onScreen = info.frame->GetScreenRect();
  const wxPoint origin = m_frame->ClientToScreen(wxPoint(0, 0));
  // GetRight is the last pixel inside, while CRect's right edge lies one past it, hence the + 1. A
  // frame at x 120 and 200 wide has its right at 319; with the origin at 100 this gives 20 to 220,
  // again 200 wide.
  CRect rect(onScreen.x - origin.x, onScreen.y - origin.y, onScreen.GetRight() + 1 - origin.x,
             onScreen.GetBottom() + 1 - origin.y);
  if (CWnd* frame = Pane()->GetParent()) frame->ClientToScreen(&rect);
  if (!Pane()->IsFloating() || Pane()->GetFloatRect() != rect) {
    Pane()->SetFloating(rect);
    // Without this the next SyncFromModel would take the user's move for one made by the model.
    m_floatRect = rect;
  }
}

void CPanePeer::OnPaneClose(wxAuiManagerEvent& event) {
  // Each pane peer of the frame hears every close, so those of other panes are passed on.
  if (!event.GetPane() || event.GetPane()->window != this) {
    event.Skip();
    return;
  }
  event.Skip();  // the manager hides it
  if (!Model()) return;
  // The model has to be hidden as well, because SyncFromModel shows the pane while WS_VISIBLE is
  // set.
  if (auto* frame = dynamic_cast<CFrameWnd*>(Model()->GetParent())) {
    frame->ShowControlBar(Pane(), FALSE, FALSE);
  } else {
    Model()->ShowWindow(SW_HIDE);
  }
}

void CPanePeer::DestroyWidget() {
  // The manager must forget the window before it is destroyed. Once the frame has gone through
  // UnInit there is no managed window left to lay out.
  m_manager->DetachPane(this);
  if (m_manager->GetManagedWindow()) m_manager->Update();
  Destroy();
}

// A tool bar's strip and handle are kept so that PlaceToolStrip can move it on later size changes.
// Edits get the key hook only when their peer's widget is a text control.
CWindowPeer* CPanePeer::MakeChild(CWnd* wnd) {
  if (auto* bar = dynamic_cast<CToolBar*>(wnd)) {
    auto* strip = new wxToolBar(this, wxID_ANY, ModelPosition(bar), ModelSize(bar),
                                wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER);
    m_strip = strip;
    m_toolBar = bar->m_hWnd;
    return new CToolBarPeer(strip, bar);
  }
  if (auto* list = dynamic_cast<CBCGPPropList*>(wnd)) return new CPropGridPeer(this, list);
  CWindowPeer* peer = CControlPeer::Make(wnd, this);
  auto* edit = dynamic_cast<CEdit*>(wnd);
  auto* text = peer ? dynamic_cast<wxTextCtrl*>(peer->Widget()) : nullptr;
  if (edit && text) HookEditKeys(text, edit);
  return peer;
}

void CPanePeer::HookEditKeys(wxTextCtrl* widget, CEdit* model) {
  // The handlers keep the handle instead of the pointer, so a model destroyed in the meantime is
  // found missing, not used.
  const HWND handle = model->m_hWnd;
  // The hook sees a key before the frames' key hooks and before the widget does.
  widget->Bind(wxEVT_CHAR_HOOK, [this, widget, handle](wxKeyEvent& event) {
    auto* edit = dynamic_cast<CEdit*>(CWnd::FromHandle(handle));
    const UINT vk = VirtualKeyOf(event);
    if (!edit || !Model() || vk == 0) {
      event.Skip();
      return;
    }
    RecordModifierKeys(event);
    // Set before the key is offered, so that framework code asking for the key's state sees it
    // down.
    AfxSetKeyState(static_cast<int>(vk), true);
    long from = 0, to = 0;
    widget->GetSelection(&from, &to);
    const wxString before = widget->GetValue();
    // The framework acts on the model's selection, so the widget's is copied there first. The
    // toolkit's positions are converted on the way in and back again below.
    edit->SetSel(ByteAt(before, from), ByteAt(before, to), TRUE);
    MSG msg{handle, WM_KEYDOWN, vk, MAKELPARAM(1, 0)};
    // A key nobody used is skipped, and the widget then handles it as ordinary typing.
    if (!CWnd::WalkPreTranslateTree(Model()->m_hWnd, &msg)) {
      event.Skip();
      return;
    }
    // The framework performed the key: the widget shows what it made, and does not act on the key itself.
    if (CGuiWindowHost* host = CGuiWindowHost::Instance()) host->SyncAll();
    // Handling the key may have destroyed the edit, so it is looked up again before its selection
    // is read.
    if (!CWnd::FromHandle(handle)) return;
    const wxString after = widget->GetValue();
    int start = 0, end = 0;
    edit->GetSel(start, end);
    widget->SetSelection(CharacterAt(after, start), CharacterAt(after, end));
  });
  widget->Bind(wxEVT_KEY_UP, [](wxKeyEvent& event) {
    event.Skip();
    const UINT vk = VirtualKeyOf(event);
    RecordModifierKeys(event);
    // Undoes the key-down mark set by the hook above, or the key would go on counting as held.
    if (vk != 0) AfxSetKeyState(static_cast<int>(vk), false);
  });
}

// A docking pane needs a frame to dock in and gets no peer under another parent. Windows inside a
// pane are left to that pane, and a property list elsewhere gets its grid directly. The result is
// nullptr for other windows.
CWindowPeer* MakeDockingPanePeer(CWnd* wnd, CWindowPeer* parent) {
  if (!parent) return nullptr;
  if (auto* pane = dynamic_cast<CBCGPDockingControlBar*>(wnd)) {
    auto* frame = dynamic_cast<wxFrame*>(parent->Widget());
    return frame ? new CPanePeer(frame, pane) : nullptr;
  }
  if (auto* pane = dynamic_cast<CPanePeer*>(parent)) return pane->MakeChild(wnd);
  if (auto* list = dynamic_cast<CBCGPPropList*>(wnd)) return new CPropGridPeer(parent->Widget(), list);
  return nullptr;
}
