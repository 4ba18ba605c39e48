#pragma once
// The window host with no screen: invalidations, updates, locks and timers
// are recorded; UpdateWindow paints a window that has an invalid area by
// sending it WM_PAINT, as a screen would.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/WindowHost.h"

struct InvalidationRecord {
  CWnd* wnd = nullptr;
  bool whole = true;
  CRect rect;
  bool erase = true;
};

class CHeadlessWindowHost : public IWindowHost {
 public:
  void Invalidate(CWnd* wnd, const CRect* rect, bool erase) override;
  void UpdateWindow(CWnd* wnd) override;
  void LockWindowUpdate(CWnd* wnd, bool lock) override;
  void CaptureChanged(CWnd*) override { ++m_captureChanges; }
  void FocusChanged(CWnd*) override {}
  void WindowChanged(CWnd*) override {}
  void Destroyed(CWnd* wnd) override;
  void SetTimer(CWnd* wnd, UINT_PTR id, UINT elapseMs) override;
  void KillTimer(CWnd* wnd, UINT_PTR id) override;
  void Drawn(CWnd* wnd, const CRecordingDC& dc, bool paint) override;
  // Descriptions of what the last paint (or client drawing) of a window drew.
  std::vector<std::string> LastPaint(CWnd* wnd) const;
  std::vector<std::string> LastClientDrawing(CWnd* wnd) const;

  // Sends WM_TIMER for every running timer once, as if each had elapsed.
  void FireTimers();
  bool HasTimer(CWnd* wnd, UINT_PTR id) const { return m_timers.count({wnd, id}) != 0; }

  const std::vector<InvalidationRecord>& Invalidations() const { return m_invalidations; }
  int Paints(CWnd* wnd) const;
  int UpdateCalls() const { return m_updateCalls; }
  bool IsLocked(CWnd* wnd) const;
  void Clear();

 private:
  std::vector<InvalidationRecord> m_invalidations;
  std::map<CWnd*, bool> m_pending;  // has an invalid area
  std::map<CWnd*, int> m_paints;
  std::vector<CWnd*> m_locked;
  std::map<std::pair<CWnd*, UINT_PTR>, UINT> m_timers;
  std::map<CWnd*, std::vector<std::string>> m_lastPaint;
  std::map<CWnd*, std::vector<std::string>> m_lastClient;
  int m_updateCalls = 0;
  int m_captureChanges = 0;
};

CHeadlessWindowHost* AfxHeadlessWindowHost();
