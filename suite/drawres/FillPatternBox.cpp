#include "suite/drawres/FillPatternBox.h"

#include <string>

#include "suite/drawres/SymbolLib.h"

IMPLEMENT_DYNAMIC(CFillPatternBox, CComboBox)

void CFillPatternBox::Fill() {
  ResetContent();
  AddString("无");
  const CSymbolLib* lib = GetSymbolLib();
  const int group = lib->GetGroupIndex(m_group);
  for (int i = 0; i < lib->GetSymbolCount(group); ++i) {
    AddString((std::to_string(i) + " " + lib->GetSymbolName(group, i).str()).c_str());
  }
}

BOOL CFillPatternBox::SetPattern(int pattern) {
  if (pattern < -1 || pattern + 1 >= GetCount()) {
    SetCurSel(-1);
    return FALSE;
  }
  return SetCurSel(pattern + 1) != CB_ERR;
}
