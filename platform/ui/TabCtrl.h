#pragma once
// A tab control: items and the selected one; a user's pick tells TCN_SELCHANGE.
#include <vector>

#include "platform/ui/Wnd.h"

class CTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CTabCtrl)

 public:
  LONG InsertItem(int nItem, const char* text);
  BOOL DeleteItem(int nItem);
  BOOL DeleteAllItems();
  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  CString GetItemText(int nItem) const;
  int GetCurSel() const { return m_curSel; }
  int SetCurSel(int nItem);
  void ChooseItem(int nItem);

 private:
  std::vector<CString> m_items;
  int m_curSel = -1;
};
