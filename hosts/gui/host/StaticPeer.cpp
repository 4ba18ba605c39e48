#include "hosts/gui/host/StaticPeer.h"

#include "platform/ui/Static.h"

namespace {

long AlignmentOf(DWORD style) {
  switch (style & 0x3) {
    case SS_CENTER: return wxALIGN_CENTER_HORIZONTAL;
    case SS_RIGHT: return wxALIGN_RIGHT;
    default: return wxALIGN_LEFT;
  }
}

}  // namespace

CStaticPeer::CStaticPeer(wxWindow* parent, CWnd* model)
    : wxStaticText(parent, wxID_ANY, ModelText(model), ModelPosition(model), ModelSize(model),
                   AlignmentOf(model->GetStyle()) | wxST_NO_AUTORESIZE),
      CControlPeer(model) {
  if (auto* text = dynamic_cast<CStatic*>(model); text && (model->GetStyle() & SS_NOTIFY)) {
    Bind(wxEVT_LEFT_UP, [this, text](wxMouseEvent&) {
      UserAction action(*this);
      text->Click();
    });
  }
}

void CStaticPeer::SyncContent() {
  const wxString text = ModelText(Model());
  if (GetLabel() != text) SetLabel(text);
}
