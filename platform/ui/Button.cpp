/*
 * Tells button kinds apart by their style type and carries out a user's click. Click changes the
 * check state of the automatic kinds first and sends BN_CLICKED last, so the parent's handler
 * already reads the new state. For an automatic radio it finds the start of the group and lets
 * AfxRadioGroup collect the members.
 */
#include "platform/ui/Button.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

bool CButton::IsRadio() const {
  const UINT type = GetButtonStyle();
  return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

bool CButton::IsCheckBox() const {
  const UINT type = GetButtonStyle();
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

HICON CButton::SetIcon(HICON icon) {
  // After the swap the parameter holds the previous icon, which goes back to the caller; nothing
  // is destroyed here.
  std::swap(m_icon, icon);
  return icon;
}

HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
  std::swap(m_bitmap, bitmap);
  return bitmap;
}

std::vector<CButton*> AfxRadioGroup(CWnd* first) {
  std::vector<CButton*> group;
  if (!first || !first->GetParent()) return group;
  for (CWnd* w = first; w; w = first->GetParent()->GetNextDlgGroupItem(w)) {
    auto* radio = dynamic_cast<CButton*>(w);
    // The first control that is not a radio ends the group, so a non-radio start gives an empty
    // result.
    if (!radio || !radio->IsRadio()) break;
    group.push_back(radio);
  }
  return group;
}

void CButton::Click() {
  if (!IsWindowEnabled()) return;
  switch (GetButtonStyle()) {
    case BS_AUTOCHECKBOX:
      m_check = m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
      break;
    case BS_AUTO3STATE:
      // Cycles 0, 1, 2 and back to 0.
      m_check = (m_check + 1) % 3;
      break;
    case BS_AUTORADIOBUTTON: {
      // The group is every radio between the WS_GROUP marks around this one.
      CWnd* parent = GetParent();
      CWnd* start = this;
      // Walks back to the radio with WS_GROUP, or to the last one before a non-radio. With radios
      // A (WS_GROUP), B and C, a click on C goes back to A; then A and B are cleared and C is
      // checked.
      while (parent && !(start->GetStyle() & WS_GROUP)) {
        CWnd* prev = start->GetWindow(GW_HWNDPREV);
        auto* prevButton = dynamic_cast<CButton*>(prev);
        if (!prevButton || !prevButton->IsRadio()) break;
        start = prev;
      }
      for (CButton* radio : AfxRadioGroup(start)) radio->m_check = radio == this ? BST_CHECKED : BST_UNCHECKED;
      break;
    }
    default:
      break;
  }
  // Styles that are not automatic arrive here with their check unchanged; setting it is left to
  // the parent.
  NotifyParent(BN_CLICKED);
}
