/*
 * Offers either of two style sets in one drop-down, chosen by m_kind. SetStyleKind comes before
 * Fill, because the names, the item count and the samples all depend on the kind. The item index
 * is the style value itself, so selecting and reading a style need no conversion.
 */
#include "suite/drawres/LineStyleBox.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SelectGuard.h"
#include "suite/drawres/FillFunctions.h"
#include "suite/drawres/LinePen.h"
#include "suite/drawres/SampledItem.h"

IMPLEMENT_DYNAMIC(CLineStyleBox, CComboBox)

namespace {

// In PS_SOLID .. PS_NULL order.
const char* const kPenStyles[] = {"实线", "虚线", "点线", "点划线", "双点划线", "无"};
constexpr int kPenStyleCount = static_cast<int>(sizeof(kPenStyles) / sizeof(kPenStyles[0]));

}  // namespace

int CLineStyleBox::StyleCount(int kind) {
  // A kind other than LINE_STYLE_KIND_PEN counts as the library's styles, here and in StyleName.
  return kind == LINE_STYLE_KIND_PEN ? kPenStyleCount : CLinePen::GetStyleCount();
}

CString CLineStyleBox::StyleName(int kind, int style) {
  if (kind == LINE_STYLE_KIND_PEN) return style >= 0 && style < kPenStyleCount ? CString(kPenStyles[style]) : CString();
  return CLinePen::GetStyleName(style);
}

void CLineStyleBox::Fill() {
  ResetContent();
  for (int i = 0; i < StyleCount(m_kind); ++i) AddString(StyleName(m_kind, i));
}

BOOL CLineStyleBox::SetLineStyle(int style) {
  // The check uses the items present, so before Fill every style is refused.
  if (style < 0 || style >= GetCount()) {
    SetCurSel(-1);
    return FALSE;
  }
  return SetCurSel(style) != CB_ERR;
}

void CLineStyleBox::OnCreatedFromTemplate() {
  CComboBox::OnCreatedFromTemplate();
  ModifyStyle(0, CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
}

void CLineStyleBox::DrawItem(DRAWITEMSTRUCT* dis) {
  const int style = static_cast<int>(dis->itemID);
  DrawSampledItem(*dis, StyleName(m_kind, style), [this, style](CDC* dc, const CRect& box, COLORREF ink) {
    const int y = box.CenterPoint().y;
    if (m_kind == LINE_STYLE_KIND_LINE) {
      // Width 1 makes each pattern bit one step long, which fits the most dashes into the sample.
      CLinePen pen(style, 1, ink);
      if (style != LINE_STYLE_NONE) DrawHorLine(box.left, box.right, y, &pen, dc);
      return;
    }
    // PS_NULL is the last pen style, listed as item 5; its sample stays blank.
    if (style == PS_NULL) return;
    CPen pen(style, 1, ink);
    CSelectGuard<CPen> select(*dc, &pen);
    dc->MoveTo(box.left, y);
    dc->LineTo(box.right, y);
  });
}
