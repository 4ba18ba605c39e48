#pragma once
// The window host on wxWidgets: every framework window that the screen
// shows gets a peer widget, made when the window first changes (its parent's
// peer first); invalidation, capture, focus and timers go to the peers.
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/WindowHost.h"

class CWindowPeer;
class wxTimer;

class CGuiWindowHost : public IWindowHost {
 public:
  // Makes the peer of a window whose parent has the given peer (nullptr
  // for top-level windows); nullptr when this factory does not show it.
  using PeerFactory = std::function<CWindowPeer*(CWnd* wnd, CWindowPeer* parent)>;

  CGuiWindowHost();
  ~CGuiWindowHost() override;
  CGuiWindowHost(const CGuiWindowHost&) = delete;
  CGuiWindowHost& operator=(const CGuiWindowHost&) = delete;

  // Factories are asked newest first.
  void AddPeerFactory(PeerFactory factory);
  CWindowPeer* FindPeer(const CWnd* wnd) const;
  // The peer, made now if the window (and its ancestors) can be shown.
  CWindowPeer* EnsurePeer(CWnd* wnd);
  // A peer is going away on its own (its parent widget went first).
  void Forget(CWindowPeer* peer);
  // Every window under a shown top-level window gets its peer, and every
  // peer follows its window again (idle time).
  void SyncAll();

  void Invalidate(CWnd* wnd, const CRect* rect, bool erase) override;
  void UpdateWindow(CWnd* wnd) override;
  void LockWindowUpdate(CWnd* wnd, bool lock) override;
  void CaptureChanged(CWnd* capture) override;
  void FocusChanged(CWnd* focus) override;
  void WindowChanged(CWnd* wnd) override;
  void Destroyed(CWnd* wnd) override;
  void SetTimer(CWnd* wnd, UINT_PTR id, UINT elapseMs) override;
  void KillTimer(CWnd* wnd, UINT_PTR id) override;
  void Drawn(CWnd* wnd, const CRecordingDC& dc, bool paint) override;

  static CGuiWindowHost* Instance();

 private:
  void EnsureDescendantPeers(CWnd* wnd);
  std::vector<PeerFactory> m_factories;
  std::map<const CWnd*, CWindowPeer*> m_peers;
  std::vector<const CWnd*> m_making;  // peers being made, so a window is made once
  std::map<std::pair<CWnd*, UINT_PTR>, std::unique_ptr<wxTimer>> m_timers;
  CWindowPeer* m_captured = nullptr;
};
