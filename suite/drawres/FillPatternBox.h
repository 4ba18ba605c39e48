#pragma once
// A drop-down list of a symbol group's patterns. Item 0 stands for no
// pattern; item i + 1 is pattern i, so pattern 5 shows as item 6.
#include "platform/ui/ComboBox.h"

class CFillPatternBox : public CComboBox {
  DECLARE_DYNAMIC(CFillPatternBox)

 public:
  void SetGroup(const char* group) { m_group = group ? group : ""; }
  const CString& GetGroup() const { return m_group; }
  // Replaces the items by the group's symbols after the "no pattern" item.
  void Fill();
  // -1 selects item 0; FALSE for a pattern the group does not have.
  BOOL SetPattern(int pattern);
  // The selected pattern; -1 for item 0 or no selection.
  int GetPattern() const { return GetCurSel() <= 0 ? -1 : GetCurSel() - 1; }
  // An item: its sample and its name.
  void DrawItem(DRAWITEMSTRUCT* dis) override;

 protected:
  // The list draws its items.
  void OnCreatedFromTemplate() override;

 private:
  CString m_group = "LITH";
};
