/*
 * Carries text both ways between a text widget and its edit model. Typing goes to the model inside
 * a user action, so the content is synced back when the action ends; the selection follows the
 * model only.
 */
#include "hosts/gui/host/EditPeer.h"

#include <algorithm>
#include <string>

#include "platform/ui/Edit.h"

namespace {

long StyleOf(DWORD style) {
  long wx = wxBORDER_SIMPLE;
  if (style & ES_MULTILINE) wx |= wxTE_MULTILINE;
  if (style & ES_PASSWORD) wx |= wxTE_PASSWORD;
  if (style & ES_READONLY) wx |= wxTE_READONLY;
  if ((style & ES_WANTRETURN) && (style & ES_MULTILINE)) wx |= wxTE_PROCESS_ENTER;
  // Alignment is a value in the low two bits, not a flag each, so it is masked and compared.
  if ((style & 0x3) == ES_CENTER) wx |= wxTE_CENTRE;
  if ((style & 0x3) == ES_RIGHT) wx |= wxTE_RIGHT;
  return wx;
}

}  // namespace

CEditPeer::CEditPeer(wxWindow* parent, CEdit* edit)
    : wxTextCtrl(parent, wxID_ANY, ModelText(edit), ModelPosition(edit), ModelSize(edit), StyleOf(edit->GetStyle())),
      CControlPeer(edit) {
  TrackFocus(this);
  Bind(wxEVT_TEXT, [this, edit](wxCommandEvent&) {
    if (GetValue() == ModelText(edit)) return;
    UserAction action(*this);
    edit->SetWindowText(GetValue().utf8_string().c_str());
    edit->m_bModify = TRUE;
  });
}

void CEditPeer::SyncContent() {
  const wxString text = ModelText(Model());
  // ChangeValue sends no wxEVT_TEXT, so a sync is not taken for typing.
  if (GetValue() != text) ChangeValue(text);
  const bool readOnly = (Model()->GetStyle() & ES_READONLY) != 0;
  if (IsEditable() == readOnly) SetEditable(!readOnly);
  ShowModelSelection();
}

void CEditPeer::ShowModelSelection() {
  int from = 0, to = 0;
  static_cast<CEdit*>(Model())->GetSel(from, to);
  // An unchanged model selection is not applied again, which would undo the user's own caret
  // moves.
  if (from == m_shownFrom && to == m_shownTo) return;
  m_shownFrom = from;
  m_shownTo = to;
  const wxString text = GetValue();
  SetSelection(CharacterAt(text, from), CharacterAt(text, to));
}

// In "aéb" the é takes two bytes, so byte 3 is character 2. Offsets are clamped to the text and
// must fall between characters.
long CharacterAt(const wxString& text, int byteOffset) {
  const std::string bytes = text.utf8_string();
  const size_t end = std::min<size_t>(bytes.size(), static_cast<size_t>(std::max(0, byteOffset)));
  return static_cast<long>(wxString::FromUTF8(bytes.substr(0, end)).length());
}

int ByteAt(const wxString& text, long character) {
  return static_cast<int>(text.Left(static_cast<size_t>(std::max(0L, character))).utf8_string().size());
}
