#pragma once
// Combo boxes: drop-down (an edit with a list) and drop-down list (a list
// only); sorted and upper-case styles; the window text is the edit text or
// the selected item.
#include <vector>

#include "platform/ui/Wnd.h"

constexpr int CB_ERR = -1;

// A closed combo is its selection field and these borders high.
constexpr int kComboBorders = 6;

class CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)

 public:
  bool IsDropDownList() const { return (GetStyle() & 0x3) == CBS_DROPDOWNLIST; }
  int GetCount() const { return static_cast<int>(m_items.size()); }
  int AddString(const char* text);
  int InsertString(int nIndex, const char* text);
  int DeleteString(UINT nIndex);
  void ResetContent();
  int GetLBText(int nIndex, CString& text) const;
  int GetLBTextLen(int nIndex) const;
  int FindString(int nStartAfter, const char* prefix) const;
  int FindStringExact(int nStartAfter, const char* text) const;
  int SelectString(int nStartAfter, const char* prefix);
  DWORD_PTR GetItemData(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR data);
  int GetCurSel() const { return m_curSel; }
  // An index beyond the list selects nothing and answers CB_ERR.
  int SetCurSel(int nSelect);
  void SetEditSel(int nStart, int nEnd) { m_editSel = {nStart, nEnd}; }
  DWORD GetEditSel() const;
  void LimitText(int nMaxChars) { m_limit = nMaxChars; }
  BOOL GetDroppedState() const { return m_dropped; }
  void ShowDropDown(BOOL bShowIt = TRUE) { m_dropped = bShowIt; }
  int SetDroppedHeight(int height) { m_droppedHeight = height; return height; }
  int GetDroppedHeight() const { return m_droppedHeight; }
  // Index -1: the selection field, which the host sizes to its font and look;
  // any other index: the list's items (one height for all).
  int GetItemHeight(int nIndex) const { return nIndex == -1 ? m_fieldHeight : m_itemHeight; }
  int SetItemHeight(int nIndex, UINT cyItemHeight);

  // A user picking an item from the list: CBN_DROPDOWN, CBN_SELCHANGE, CBN_CLOSEUP.
  void ChooseItem(int nIndex);
  // A user typing into the edit of a drop-down: CBN_EDITCHANGE.
  void TypeText(const char* text);
  // The focus leaving the combo: CBN_KILLFOCUS.
  void LoseFocus();

 protected:
  void OnCreatedFromTemplate() override;

 private:
  std::string Styled(const char* text) const;
  struct Item {
    CString text;
    DWORD_PTR data = 0;
  };
  std::vector<Item> m_items;
  int m_curSel = CB_ERR;
  std::pair<int, int> m_editSel{0, 0};
  int m_limit = 0;
  BOOL m_dropped = FALSE;
  int m_droppedHeight = 200;
  int m_fieldHeight = 18;
  int m_itemHeight = 16;
};
