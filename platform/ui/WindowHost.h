#pragma once
// What a window asks of the screen: repainting, capture, focus, timers,
// visibility. The GUI host maps these to its toolkit; the headless host
// records them and runs paints when asked.
#include "platform/core/Rect.h"

class CWnd;
class CRecordingDC;

class IWindowHost {
 public:
  virtual ~IWindowHost() = default;
  // rect nullptr: the whole client area.
  virtual void Invalidate(CWnd* wnd, const CRect* rect, bool erase) = 0;
  virtual void UpdateWindow(CWnd* wnd) = 0;
  virtual void LockWindowUpdate(CWnd* wnd, bool lock) = 0;
  virtual void CaptureChanged(CWnd* capture) = 0;
  virtual void FocusChanged(CWnd* focus) = 0;
  virtual void WindowChanged(CWnd* wnd) = 0;  // shown, hidden, moved, retitled
  virtual void Destroyed(CWnd* wnd) = 0;
  virtual void SetTimer(CWnd* wnd, UINT_PTR id, UINT elapseMs) = 0;
  virtual void KillTimer(CWnd* wnd, UINT_PTR id) = 0;
  // What a window context drew (paint: during WM_PAINT).
  virtual void Drawn(CWnd* wnd, const CRecordingDC& dc, bool paint) = 0;
};

IWindowHost& AfxWindowHost();
void AfxSetWindowHost(IWindowHost* host);  // nullptr restores the headless host
