#include <cmath>

#include "platform/gdi/DC.h"
#include "platform/gdi/SelectGuard.h"
#include <algorithm>
#include <vector>

#include "suite/plotbase/DrawObj.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/wellbase/WellBase.h"

CString dtos(double value) {
  if (!std::isfinite(value)) return CString(std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf"));
  CString text;
  text.Format("%.6f", value);
  int end = text.GetLength();
  while (end > 0 && text[end - 1] == '0') --end;
  if (end > 0 && text[end - 1] == '.') --end;
  text = text.Left(end);
  if (text == "-0") text = "0";
  return text;
}

void PlotText(CDC* dc, const CString& text, const CRect& rect, const LOGFONT& font, COLORREF color) {
  if (!dc || text.IsEmpty()) return;
  CFont f;
  f.CreateFontIndirect(&font);
  CSelectGuard<CFont> fontGuard(*dc, &f);
  const COLORREF oldColor = dc->SetTextColor(color);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  CRect r = rect;
  r.NormalizeRect();
  if (text.Find('\n') < 0) {
    dc->DrawText(text, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  } else {
    // Several lines: centred as a block.
    CRect measure = r;
    dc->DrawText(text, &measure, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    const int offset = (r.Height() - measure.Height()) / 2;
    CRect lines = r;
    if (offset > 0) lines.top += offset;
    dc->DrawText(text, &lines, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
  }
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldColor);
}

CRect LPtoHIMM(const CRect& rect) {
  // One plot unit is 0.254 mm, i.e. 25.4 hundredths of a millimetre.
  auto convert = [](LONG v) { return static_cast<LONG>(CDrawObj::Round(v * 25.4)); };
  return CRect(convert(rect.left), convert(rect.top), convert(rect.right), convert(rect.bottom));
}

void PlotPolyline(CDC* dc, const CPoint* points, int count, const CDraxelDoc* doc) {
  if (!dc || !points || count < 2) return;
  std::vector<CPoint> converted;
  if (WNT == 0 && doc) {
    converted.assign(points, points + count);
    doc->LPtoPP(converted.data(), count);
    points = converted.data();
  }
  for (int start = 0; start < count - 1; start += kPolylinePiece - 1)
    dc->Polyline(points + start, std::min(kPolylinePiece, count - start));
}
