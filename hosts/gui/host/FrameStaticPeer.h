#pragma once
// A frame static (black, grey or white frame): the frame, and inside it
// what its dialog paints there (previews a dialog draws in its WM_PAINT at
// the frame's place) and what is drawn on the static itself with a window
// context. Clicks inside go on to the dialog at its own coordinates, so a
// preview that picks what is clicked sees them.
#include <memory>

#include <wx/window.h>

#include "hosts/gui/host/ControlPeer.h"

class CImageDC;

class CFrameStaticPeer : public wxWindow, public CControlPeer {
 public:
  CFrameStaticPeer(wxWindow* parent, CWnd* model);
  ~CFrameStaticPeer() override;
  wxWindow* Widget() override { return this; }
  void Invalidate(const CRect* rect) override;
  void Drawn(const CRecordingDC& dc, bool paint) override;
  // What the frame shows now, nullptr before the first paint.
  const CImageDC* Shown() const { return m_back.get(); }

  static bool Shows(const CWnd* model);
  // What a dialog painted: the part under a frame that is painting now.
  static void DialogPainted(const CWnd* dialog, const CRecordingDC& dc);

 protected:
  wxSize DoGetBestClientSize() const override { return GetClientSize(); }

 private:
  void OnPaintEvent(wxPaintEvent& event);
  void OnMouseEvent(wxMouseEvent& event);
  void PaintFrame();
  void TakeDialogPaint(const CRecordingDC& dc);

  std::unique_ptr<CImageDC> m_back;
  bool m_painting = false;
};
