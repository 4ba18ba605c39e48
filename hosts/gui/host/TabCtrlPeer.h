#pragma once
// A tab control: the model's items as tabs; a user's pick goes to the
// model (TCN_SELCHANGE), whose handler shows the matching controls.
#include <wx/notebook.h>

#include "hosts/gui/host/ControlPeer.h"

class CTabCtrl;

class CTabCtrlPeer : public wxNotebook, public CControlPeer {
 public:
  CTabCtrlPeer(wxWindow* parent, CTabCtrl* tabs);
  wxWindow* Widget() override { return this; }

 protected:
  void SyncContent() override;
};
