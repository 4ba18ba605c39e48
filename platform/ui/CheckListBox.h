#pragma once
// A list box with a check box and an enabled state per item.
#include "platform/ui/ListBox.h"

class CCheckListBox : public CListBox {
  DECLARE_DYNAMIC(CCheckListBox)

 public:
  void SetCheckStyle(UINT nStyle) { m_nCheckStyle = nStyle; }
  UINT GetCheckStyle() const { return m_nCheckStyle; }
  void SetCheck(int nIndex, int nCheck);
  int GetCheck(int nIndex) const;
  void Enable(int nIndex, BOOL bEnabled = TRUE);
  BOOL IsEnabled(int nIndex) const;
  // A user clicking the check box of an enabled item: toggled, then CLBN_CHKCHANGE.
  void ClickCheck(int nIndex);

 private:
  UINT m_nCheckStyle = BS_AUTOCHECKBOX;
};

constexpr UINT CLBN_CHKCHANGE = 40;
