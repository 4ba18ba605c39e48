#pragma once
// A cell edited by choosing from a list of options. With the drop-down-list
// style only an option can become its text; the drop-down style also takes
// typed text.
#include "platform/core/StringArray.h"
#include "platform/ui/WindowStyles.h"
#include "suite/gridctrl/GridCell.h"

class CGridCellCombo : public CGridCell {
  DECLARE_DYNCREATE(CGridCellCombo)

 public:
  CGridCellCombo() = default;

  void SetOptions(const CStringArray& options);
  const CStringArray& GetOptions() const { return m_Strings; }
  void SetStyle(DWORD style) { m_dwStyle = style; }
  DWORD GetStyle() const { return m_dwStyle; }
  bool IsDropDownList() const { return (m_dwStyle & 0x3) == CBS_DROPDOWNLIST; }
  // The option the text shows, -1 when it shows none.
  int GetCurSel() const;
  // Shows option index; FALSE (and no change) outside the options.
  BOOL SetCurSel(int index);

  bool AcceptsText(const char* text) const override;

 private:
  int IndexOf(const char* text) const;
  CStringArray m_Strings;
  DWORD m_dwStyle = CBS_DROPDOWN;
};
