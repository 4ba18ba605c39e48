#pragma once
// A static text; a static with SS_NOTIFY tells clicks.
#include <wx/stattext.h>

#include "hosts/gui/host/ControlPeer.h"

class CStaticPeer : public wxStaticText, public CControlPeer {
 public:
  CStaticPeer(wxWindow* parent, CWnd* model);
  wxWindow* Widget() override { return this; }

 protected:
  void SyncContent() override;
};
