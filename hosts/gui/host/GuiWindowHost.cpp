/*
 * Keeps the map from framework windows to the peers that show them, and passes on changes of
 * content, focus, capture and lifetime. Peers are made on demand by EnsurePeer, parents first, and
 * SyncAll later catches windows that were missed. Making or syncing a peer can call back into the
 * host, so the order of steps and the copied lists below matter.
 */
#include "hosts/gui/host/GuiWindowHost.h"

#include <algorithm>

#include <wx/timer.h>
#include <wx/window.h>

#include "hosts/gui/host/WindowPeer.h"
#include "platform/ui/Wnd.h"

namespace {

CGuiWindowHost* g_instance = nullptr;

// Sends WM_TIMER to the window each time it elapses.
class CModelTimer : public wxTimer {
 public:
  // The handle is kept, not the window pointer, and is looked up at each tick; a tick after the
  // window has gone sends nothing.
  CModelTimer(CWnd* wnd, UINT_PTR id) : m_hWnd(wnd->m_hWnd), m_id(id) {}
  void Notify() override {
    if (CWnd* wnd = CWnd::FromHandle(m_hWnd)) wnd->SendMessage(WM_TIMER, m_id);
  }

 private:
  HWND m_hWnd;
  UINT_PTR m_id;
};

}  // namespace

CGuiWindowHost::CGuiWindowHost() { g_instance = this; }

CGuiWindowHost::~CGuiWindowHost() {
  m_timers.clear();
  if (g_instance == this) g_instance = nullptr;
}

CGuiWindowHost* CGuiWindowHost::Instance() { return g_instance; }

void CGuiWindowHost::AddPeerFactory(PeerFactory factory) { m_factories.push_back(std::move(factory)); }

CWindowPeer* CGuiWindowHost::FindPeer(const CWnd* wnd) const {
  const auto it = m_peers.find(wnd);
  return it == m_peers.end() ? nullptr : it->second;
}

CWindowPeer* CGuiWindowHost::EnsurePeer(CWnd* wnd) {
  if (!wnd || !wnd->m_hWnd) return nullptr;
  if (CWindowPeer* peer = FindPeer(wnd)) return peer;
  // Making a peer can ask for the same window again. The nested request gets nullptr, which
  // prevents a second peer and endless recursion.
  if (std::find(m_making.begin(), m_making.end(), wnd) != m_making.end()) return nullptr;
  CWindowPeer* parent = nullptr;
  if (wnd->GetParent()) {
    // A widget is built inside its parent's, so the parent chain is made first; if an ancestor
    // gets no peer, neither does this window.
    parent = EnsurePeer(wnd->GetParent());
    if (!parent) return nullptr;
  }
  m_making.push_back(wnd);
  CWindowPeer* made = nullptr;
  // The factory added last is asked first, and the first peer offered ends the search.
  for (auto it = m_factories.rbegin(); it != m_factories.rend() && !made; ++it) made = (*it)(wnd, parent);
  std::erase(m_making, wnd);
  if (!made) return nullptr;
  // Entered in the map before the sync, so calls back into the host find this peer instead of
  // making another.
  m_peers[wnd] = made;
  made->SyncFromModel();
  return made;
}

void CGuiWindowHost::Forget(CWindowPeer* peer) {
  // Searched by peer, since the map is keyed by window and the caller passes just the peer.
  std::erase_if(m_peers, [peer](const auto& entry) { return entry.second == peer; });
  if (m_captured == peer) m_captured = nullptr;
}

void CGuiWindowHost::EnsureDescendantPeers(CWnd* wnd) {
  // A copy: making a peer may run code that adds or removes children.
  const std::vector<CWnd*> children = wnd->Children();
  for (CWnd* child : children) {
    if (CWnd::FromHandle(child->m_hWnd) != child || !EnsurePeer(child)) continue;
    EnsureDescendantPeers(child);
  }
}

void CGuiWindowHost::SyncAll() {
  // Windows that took another's place (SubclassDlgItem) or were made
  // without telling the host get their peers now.
  const std::vector<CWnd*> tops = CWnd::TopLevelWindows();
  for (CWnd* top : tops) {
    // A top-level window without a peer is passed over; this pass fills in descendants and creates
    // no top-level widgets.
    if (FindPeer(top)) EnsureDescendantPeers(top);
  }
  std::vector<CWindowPeer*> peers;
  for (const auto& entry : m_peers) peers.push_back(entry.second);
  for (CWindowPeer* peer : peers) {
    // An earlier sync may have removed this peer, so the copied pointer is compared with the map
    // before it is used.
    if (std::find_if(m_peers.begin(), m_peers.end(), [peer](const auto& e) { return e.second == peer; }) !=
        m_peers.end()) {
      peer->SyncFromModel();
    }
  }
}

void CGuiWindowHost::Invalidate(CWnd* wnd, const CRect* rect, bool) {
  if (CWindowPeer* peer = EnsurePeer(wnd)) peer->Invalidate(rect);
}

void CGuiWindowHost::UpdateWindow(CWnd* wnd) {
  if (CWindowPeer* peer = FindPeer(wnd)) peer->Widget()->Update();
}

void CGuiWindowHost::LockWindowUpdate(CWnd* wnd, bool lock) {
  CWindowPeer* peer = FindPeer(wnd);
  if (!peer) return;
  if (lock) {
    peer->Widget()->Freeze();
  } else if (peer->Widget()->IsFrozen()) {
    peer->Widget()->Thaw();
  }
}

void CGuiWindowHost::CaptureChanged(CWnd* capture) {
  CWindowPeer* peer = capture ? FindPeer(capture) : nullptr;
  // The old widget lets go before the new one captures. HasCapture is asked because the toolkit
  // may already have taken the capture away, and releasing without it is an error.
  if (m_captured && m_captured != peer && m_captured->Widget()->HasCapture()) m_captured->Widget()->ReleaseMouse();
  m_captured = peer;
  if (peer && !peer->Widget()->HasCapture()) peer->Widget()->CaptureMouse();
}

void CGuiWindowHost::FocusChanged(CWnd* focus) {
  if (CWindowPeer* peer = FindPeer(focus)) {
    // What code set on the window before giving it the focus (an editor's caret) shows first.
    peer->SyncFromModel();
    // Skipped when the widget already has the focus, so a change that began in the toolkit is not
    // sent back to it.
    if (wxWindow::FindFocus() != peer->Widget()) peer->Widget()->SetFocus();
  }
}

void CGuiWindowHost::WindowChanged(CWnd* wnd) {
  if (CWindowPeer* peer = FindPeer(wnd)) {
    peer->SyncFromModel();
  } else {
    EnsurePeer(wnd);
  }
}

void CGuiWindowHost::Destroyed(CWnd* wnd) {
  // Timers go first and even for a window without a peer, as a timer can be set on one.
  std::erase_if(m_timers, [wnd](const auto& t) { return t.first.first == wnd; });
  CWindowPeer* peer = FindPeer(wnd);
  if (!peer) return;
  if (m_captured == peer) {
    if (peer->Widget()->HasCapture()) peer->Widget()->ReleaseMouse();
    m_captured = nullptr;
  }
  // Removed from the map before the peer is told, so lookups made during ModelDestroyed no longer
  // find it.
  m_peers.erase(wnd);
  peer->ModelDestroyed();
}

void CGuiWindowHost::SetTimer(CWnd* wnd, UINT_PTR id, UINT elapseMs) {
  auto& timer = m_timers[{wnd, id}];
  // Setting the same id again replaces the old timer, whose destruction stops it, and the interval
  // starts afresh.
  timer = std::make_unique<CModelTimer>(wnd, id);
  // An interval of 0 is raised to 1 millisecond.
  timer->Start(static_cast<int>(std::max<UINT>(elapseMs, 1)));
}

void CGuiWindowHost::KillTimer(CWnd* wnd, UINT_PTR id) { m_timers.erase({wnd, id}); }

void CGuiWindowHost::Drawn(CWnd* wnd, const CRecordingDC& dc, bool paint) {
  // Drawing can arrive before the window has a peer, so one is made here if possible; otherwise
  // the drawing is dropped.
  if (CWindowPeer* peer = EnsurePeer(wnd)) peer->Drawn(dc, paint);
}
