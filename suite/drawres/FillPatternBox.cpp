/*
 * Lists a symbol group's patterns and draws each item with a filled sample. The group has to be
 * set before Fill, which reads its symbols from the library; SetPattern and DrawItem then convert
 * between item and pattern numbers, which differ by one.
 */
#include "suite/drawres/FillPatternBox.h"

#include <string>

#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "suite/drawres/BitmapBrush.h"
#include "suite/drawres/FillFunctions.h"
#include "suite/drawres/SampledItem.h"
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
  // With 5 patterns the list has 6 items: pattern 4 selects item 5, while pattern 5 would need
  // item 6 and is refused.
  if (pattern < -1 || pattern + 1 >= GetCount()) {
    SetCurSel(-1);
    return FALSE;
  }
  return SetCurSel(pattern + 1) != CB_ERR;
}

void CFillPatternBox::OnCreatedFromTemplate() {
  CComboBox::OnCreatedFromTemplate();
  // CBS_HASSTRINGS makes the list keep the item texts, which DrawItem reads back through
  // GetLBText.
  ModifyStyle(0, CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
}

void CFillPatternBox::DrawItem(DRAWITEMSTRUCT* dis) {
  const int item = static_cast<int>(dis->itemID);
  CString name;
  // An itemID of -1 stands for no item and leaves the name empty.
  if (item >= 0 && item < GetCount()) GetLBText(item, name);
  DrawSampledItem(*dis, name, [this, item](CDC* dc, const CRect& box, COLORREF ink) {
    // Item 0 is no pattern: an empty framed box.
    if (item > 0) {
      CBitmapBrush brush(MakeLogSymbol(m_group, item - 1, RGB(0, 0, 0), RGB(255, 255, 255), SYMBOL_MODE_OPAQUE), dc);
      FillBox(box.left, box.top, box.right, box.bottom, &brush, dc);
    }
    CBrush frame(ink);
    dc->FrameRect(&box, &frame);
  });
}
