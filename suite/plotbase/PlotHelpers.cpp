#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/DC.h"
#include "platform/gdi/SelectGuard.h"
#include "suite/plotbase/DrawObj.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/wellbase/WellBase.h"

CString dtos(double value, int decimals) {
  if (!std::isfinite(value)) return CString(std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf"));
  CString text;
  text.Format("%.*f", decimals, value);
  int end = text.GetLength();
  while (end > 0 && text[end - 1] == '0') --end;
  if (end > 0 && text[end - 1] == '.') --end;
  text = text.Left(end);
  if (text == "-0") text = "0";
  return text;
}

namespace {

// DrawText lays text out as if it were horizontal, so turned text is placed
// by its own frame instead: centred along its direction, and its top moved
// half a line "up" from the centre of the rectangle, whichever way up is.
void DrawRotatedTextCentred(CDC* dc, const CString& text, const CRect& r, LONG escapement) {
  TEXTMETRIC tm{};
  dc->GetTextMetrics(&tm);
  const double angle = escapement / 10.0 * 3.14159265358979323846 / 180.0;
  const double upX = -std::sin(angle);
  const double upY = -std::cos(angle);
  const CPoint centre = r.CenterPoint();
  const double half = tm.tmHeight / 2.0;
  const int x = static_cast<int>(CDrawObj::Round(centre.x + upX * half));
  const int y = static_cast<int>(CDrawObj::Round(centre.y + upY * half));
  const UINT oldAlign = dc->SetTextAlign(TA_CENTER | TA_TOP);
  dc->TextOut(x, y, text);
  dc->SetTextAlign(oldAlign);
}

}  // namespace

void PlotText(CDC* dc, const CString& text, const CRect& rect, const LOGFONT& font, COLORREF color) {
  if (!dc || text.IsEmpty()) return;
  CFont f;
  f.CreateFontIndirect(&font);
  CSelectGuard<CFont> fontGuard(*dc, &f);
  const COLORREF oldColor = dc->SetTextColor(color);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  CRect r = rect;
  r.NormalizeRect();
  if (font.lfEscapement % 3600 != 0) {
    DrawRotatedTextCentred(dc, text, r, font.lfEscapement);
  } else if (text.Find('\n') < 0) {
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
