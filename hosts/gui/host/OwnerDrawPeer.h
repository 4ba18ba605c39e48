#pragma once
// An owner-drawn button or static: the model draws its look (DrawItem)
// into an image that the widget shows; it takes the focus, clicks and the
// space key as a push button does, pressed while the mouse holds it.
#include <wx/window.h>

#include "hosts/gui/host/ControlPeer.h"

class COwnerDrawPeer : public wxWindow, public CControlPeer {
 public:
  COwnerDrawPeer(wxWindow* parent, CWnd* model);
  wxWindow* Widget() override { return this; }
  void Invalidate(const CRect* rect) override;
  bool AcceptsFocus() const override;

  // Which models it shows: owner-drawn buttons and statics.
  static bool Shows(const CWnd* model);

 protected:
  // A change of enabling changes the look.
  void SyncContent() override;
  // What the model draws fills whatever the template gives it.
  wxSize DoGetBestClientSize() const override { return GetClientSize(); }

 private:
  void OnPaintEvent(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnKeyUp(wxKeyEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void Click();
  UINT ItemState() const;

  bool m_pressed = false;
  bool m_shownEnabled = true;
};
