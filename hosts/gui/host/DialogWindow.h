#pragma once
// A top-level dialog: its caption, client size and controls come from the
// model the template built. A modal run shows it through the dialog runner;
// closing it presses Cancel.
#include <wx/dialog.h>

#include "hosts/gui/host/WindowPeer.h"

class CDialog;

class CDialogWindow : public wxDialog, public CWindowPeer {
 public:
  CDialogWindow(wxWindow* parent, CDialog* dialog);
  wxWindow* Widget() override { return this; }
  void SyncFromModel() override;
  // A modal run shows the window itself; a modeless one follows WS_VISIBLE.
  void SetModalRun(bool modal) { m_modal = modal; }

 private:
  bool m_modal = false;
};
