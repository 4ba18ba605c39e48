#pragma once
// Device contexts for drawing into a window. They record what is drawn and
// hand the recording to the window host when they go away: the headless
// host keeps it for tests, a screen host replays it on the window (XOR
// outlines on an overlay).
#include "platform/gdi/RecordingDC.h"

class CWnd;

class CClientDC : public CRecordingDC {
 public:
  explicit CClientDC(CWnd* pWnd);
  ~CClientDC() override;
  CClientDC(const CClientDC&) = delete;
  CClientDC& operator=(const CClientDC&) = delete;

 protected:
  CClientDC(CWnd* pWnd, bool paint);
  CWnd* m_pWnd;

 private:
  bool m_paint;
};

// The context of a WM_PAINT: the window's invalid area is repainted.
class CPaintDC : public CClientDC {
 public:
  explicit CPaintDC(CWnd* pWnd) : CClientDC(pWnd, true) {}
};

using CWindowDC = CClientDC;

// Screen resolution the window contexts report (96 unless a host says otherwise).
int AfxScreenLogPixels();
void AfxSetScreenLogPixels(int dpi);
