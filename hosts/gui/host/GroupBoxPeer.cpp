/*
 * Creates the box with its model's caption and rectangle; a sync sets the label only when the
 * caption differs.
 */
#include "hosts/gui/host/GroupBoxPeer.h"

CGroupBoxPeer::CGroupBoxPeer(wxWindow* parent, CWnd* model)
    : wxStaticBox(parent, wxID_ANY, ModelText(model), ModelPosition(model), ModelSize(model)), CControlPeer(model) {}

void CGroupBoxPeer::SyncContent() {
  const wxString text = ModelText(Model());
  if (GetLabel() != text) SetLabel(text);
}
