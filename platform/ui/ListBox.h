#pragma once
// List boxes with single or extended selection; items keep a check and an
// enabled state so that check-list boxes keep them across inserts and deletes.
#include <vector>

#include "platform/ui/Wnd.h"

constexpr int LB_ERR = -1;

class CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)

 public:
  int GetCount() const { return static_cast<int>(m_items.size()); }
  int AddString(const char* text);
  int InsertString(int nIndex, const char* text);  // -1: at the end
  int DeleteString(UINT nIndex);                   // the count left, LB_ERR
  void ResetContent();
  int GetText(int nIndex, CString& text) const;
  CString GetItemText(int nIndex) const;
  int GetTextLen(int nIndex) const;
  int FindString(int nStartAfter, const char* prefix) const;
  int FindStringExact(int nStartAfter, const char* text) const;
  int SelectString(int nStartAfter, const char* prefix);
  DWORD_PTR GetItemData(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR data);

  // Single selection.
  int GetCurSel() const;
  int SetCurSel(int nSelect);  // out of range selects nothing and answers LB_ERR
  // Extended or multiple selection.
  bool IsMultiSelect() const { return (GetStyle() & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0; }
  int GetSel(int nIndex) const;
  int SetSel(int nIndex, BOOL bSelect = TRUE);  // -1: every item
  int GetSelCount() const;
  int GetSelItems(int nMaxItems, int* rgIndex) const;
  std::vector<int> GetSelectedIndexes() const;

  // A user choosing an item (toggling it in a multiple list): LBN_SELCHANGE.
  void ClickItem(int nIndex);

 protected:
  struct Item {
    CString text;
    DWORD_PTR data = 0;
    bool selected = false;
    int check = 0;
    bool enabled = true;
  };
  std::vector<Item> m_items;
  bool ValidIndex(int nIndex) const { return nIndex >= 0 && nIndex < GetCount(); }

 private:
  int InsertItem(int nIndex, Item item);
};
