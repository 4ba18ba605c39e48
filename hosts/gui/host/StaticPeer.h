#pragma once
// A static text, or the picture of an SS_BITMAP static; a static with
// SS_NOTIFY tells clicks. The toolkit's generic static draws itself, so a
// picture static can paint its bitmap in place of the text.
#include <wx/generic/stattextg.h>

#include "hosts/gui/host/ControlPeer.h"

class wxPaintEvent;

class CStaticPeer : public wxGenericStaticText, public CControlPeer {
 public:
  CStaticPeer(wxWindow* parent, CWnd* model);
  wxWindow* Widget() override { return this; }
  void Invalidate(const CRect* rect) override;

 protected:
  void SyncContent() override;
  // The text as drawn: the generic static measures the mnemonic's '&' too.
  wxSize DoGetBestClientSize() const override;

 private:
  bool IsPicture() const;
  void PaintPicture(wxPaintEvent& event);
  const void* m_shownBitmap = nullptr;  // the handle painted last, to repaint on a change
};
