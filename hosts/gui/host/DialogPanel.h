#pragma once
// A dialog inside another window: a property page in its sheet, or a
// modeless dialog that is a pane's body. Its controls go on the panel.
#include <wx/panel.h>

#include "hosts/gui/host/WindowPeer.h"

class CDialog;

class CDialogPanel : public wxPanel, public CWindowPeer {
 public:
  CDialogPanel(wxWindow* parent, CDialog* dialog);
  wxWindow* Widget() override { return this; }
  void SyncFromModel() override;
};
