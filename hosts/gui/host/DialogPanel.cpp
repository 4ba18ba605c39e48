/*
 * Creates the panel at its dialog's rectangle; the sync here corrects the size only and leaves the
 * position alone.
 */
#include "hosts/gui/host/DialogPanel.h"

#include "hosts/gui/host/ControlPeer.h"
#include "platform/ui/Dialog.h"

CDialogPanel::CDialogPanel(wxWindow* parent, CDialog* dialog)
    : wxPanel(parent, wxID_ANY, ModelPosition(dialog), ModelSize(dialog)), CWindowPeer(dialog) {}

void CDialogPanel::SyncFromModel() {
  CWindowPeer::SyncFromModel();
  const wxSize size = ModelSize(Model());
  if (GetSize() != size) SetSize(size);
}
