#include "suite/drawres/LineStyleBox.h"

#include "suite/drawres/LinePen.h"

IMPLEMENT_DYNAMIC(CLineStyleBox, CComboBox)

namespace {

// In PS_SOLID .. PS_NULL order.
const char* const kPenStyles[] = {"实线", "虚线", "点线", "点划线", "双点划线", "无"};
constexpr int kPenStyleCount = static_cast<int>(sizeof(kPenStyles) / sizeof(kPenStyles[0]));

}  // namespace

int CLineStyleBox::StyleCount(int kind) {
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
  if (style < 0 || style >= GetCount()) {
    SetCurSel(-1);
    return FALSE;
  }
  return SetCurSel(style) != CB_ERR;
}
