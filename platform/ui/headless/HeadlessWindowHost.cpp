/*
 * Stands in for a screen: windows report invalidations, locks, timers and drawings here, and the
 * host keeps them by window pointer for later queries. Nothing is painted or timed by itself.
 * Invalidate only marks a window, UpdateWindow sends the paint message, and FireTimers sends the
 * timer messages.
 */
#include "platform/ui/headless/HeadlessWindowHost.h"

#include <algorithm>

#include "platform/gdi/RecordingDC.h"
#include "platform/ui/Wnd.h"

namespace {
IWindowHost* g_windowHost = nullptr;
}

IWindowHost& AfxWindowHost() {
  static CHeadlessWindowHost headless;
  return g_windowHost ? *g_windowHost : headless;
}

void AfxSetWindowHost(IWindowHost* host) { g_windowHost = host; }

CHeadlessWindowHost* AfxHeadlessWindowHost() { return dynamic_cast<CHeadlessWindowHost*>(&AfxWindowHost()); }

void CHeadlessWindowHost::Invalidate(CWnd* wnd, const CRect* rect, bool erase) {
  m_invalidations.push_back(InvalidationRecord{wnd, rect == nullptr, rect ? *rect : CRect(), erase});
  m_pending[wnd] = true;
}

void CHeadlessWindowHost::UpdateWindow(CWnd* wnd) {
  ++m_updateCalls;
  // A locked window keeps its pending mark, so an update after unlocking still paints. Two
  // invalidations followed by one update give two records but one WM_PAINT.
  if (!m_pending[wnd] || IsLocked(wnd)) return;
  // Cleared before sending, so an Invalidate made by the paint handler stays pending for the next
  // update.
  m_pending[wnd] = false;
  ++m_paints[wnd];
  wnd->SendMessage(WM_PAINT);
}

void CHeadlessWindowHost::LockWindowUpdate(CWnd* wnd, bool lock) {
  if (lock) {
    m_locked.push_back(wnd);
  } else {
    std::erase(m_locked, wnd);
  }
}

bool CHeadlessWindowHost::IsLocked(CWnd* wnd) const {
  return std::find(m_locked.begin(), m_locked.end(), wnd) != m_locked.end();
}

// Forgets the pointer everywhere, since a later window could reuse the same address.
void CHeadlessWindowHost::Destroyed(CWnd* wnd) {
  m_pending.erase(wnd);
  m_paints.erase(wnd);
  std::erase(m_locked, wnd);
  std::erase_if(m_timers, [wnd](const auto& t) { return t.first.first == wnd; });
  m_lastPaint.erase(wnd);
  m_lastClient.erase(wnd);
  std::erase_if(m_invalidations, [wnd](const InvalidationRecord& r) { return r.wnd == wnd; });
}

void CHeadlessWindowHost::SetTimer(CWnd* wnd, UINT_PTR id, UINT elapseMs) { m_timers[{wnd, id}] = elapseMs; }
void CHeadlessWindowHost::KillTimer(CWnd* wnd, UINT_PTR id) { m_timers.erase({wnd, id}); }

void CHeadlessWindowHost::FireTimers() {
  const auto timers = m_timers;  // handlers may kill or set timers
  for (const auto& [key, elapse] : timers) {
    // Checking the live map skips timers an earlier handler killed, including those of a destroyed
    // window. Intervals are ignored, and newly added timers wait for the next call.
    if (m_timers.count(key)) key.first->SendMessage(WM_TIMER, key.second);
  }
}

void CHeadlessWindowHost::Drawn(CWnd* wnd, const CRecordingDC& dc, bool paint) {
  (paint ? m_lastPaint : m_lastClient)[wnd] = dc.Describe(true);
}

std::vector<std::string> CHeadlessWindowHost::LastPaint(CWnd* wnd) const {
  const auto it = m_lastPaint.find(wnd);
  return it == m_lastPaint.end() ? std::vector<std::string>{} : it->second;
}

std::vector<std::string> CHeadlessWindowHost::LastClientDrawing(CWnd* wnd) const {
  const auto it = m_lastClient.find(wnd);
  return it == m_lastClient.end() ? std::vector<std::string>{} : it->second;
}

int CHeadlessWindowHost::Paints(CWnd* wnd) const {
  const auto it = m_paints.find(wnd);
  return it == m_paints.end() ? 0 : it->second;
}

void CHeadlessWindowHost::Clear() {
  m_invalidations.clear();
  m_pending.clear();
  m_paints.clear();
  m_updateCalls = 0;
}
