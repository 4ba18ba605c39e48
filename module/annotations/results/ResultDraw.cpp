// Drawing a result: every zone's pattern column with its label and its
// hatched interlayers, the selected zones marked by the zone list; the band
// of a drag and the pick-up line in XOR. Only zones that meet the clip box
// are drawn; pens, fonts and the hatch are made once per call.
#include <algorithm>

#include "module/annotations/results/ResultObj.h"
#include "module/annotations/zones/ListDrag.h"
#include "module/objects/well/WellLines.h"
#include "module/objects/well/WellObj.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SaveDcGuard.h"
#include "platform/gdi/SelectGuard.h"
#include "platform/ui/WindowDC.h"
#include "suite/drawres/BitmapBrush.h"
#include "suite/plotbase/DraxelView.h"

namespace {
// Labels stand this far beside the column.
constexpr int kLabelGap = 4;
constexpr LONG kVerticalText = 2700;
constexpr COLORREF kOpaqueBack = 0xFFFFFF;
constexpr COLORREF kPickColour = 0xFFFF;
constexpr int kPickWidth = 2;
}  // namespace

CRect CResultObj::ColumnRect(int top, int bottom) const {
  const int left = m_Rect.left;
  const int right = m_Rect.right;
  // Single precision, truncated toward zero.
  const float spare = static_cast<float>(right - left) * static_cast<float>(100 - m_nResultWidth);
  switch (m_nResultPos) {
    case 1: return CRect(left + static_cast<int>(spare * 0.01f), top, right, bottom);
    case 2:
      return CRect(left + static_cast<int>(spare * 0.005f), top, right - static_cast<int>(spare * 0.005f), bottom);
    default: return CRect(left, top, right - static_cast<int>(spare * 0.01f), bottom);
  }
}

void CResultObj::DrawClient(CDC* dc) {
  if (!dc || m_bNoData || m_Zones.empty()) return;
  const CRect area = AreaAlongHole(m_Rect);
  if (!dc->RectVisible(area)) return;

  CPen resultPen;
  resultPen.CreatePenIndirect(&m_ResultPen);
  CPen interlinePen;
  interlinePen.CreatePenIndirect(&m_InterlinePen);
  CFont headFont;
  headFont.CreateFontIndirect(&m_HeadFont);
  CFont labelFont;
  labelFont.CreateFontIndirect(&m_LabelFont);
  // A plain symbol brush lets the well bend the box; its brush is the hatch.
  CBitmapBrush hatch(MakeLogSymbol("SYSTEM", SYMBOL_PLAIN_FILL, m_InterlinePen.lopnColor, kOpaqueBack,
                                   SYMBOL_MODE_OPAQUE));
  hatch.CreateHatchBrush(HS_DIAGCROSS, m_InterlinePen.lopnColor);
  {
    CSaveDcGuard state(*dc);
    dc->IntersectClipRect(area);
    dc->SetBkMode(TRANSPARENT);
    for (int i = 0; i < ZoneCount(); ++i) {
      const RESULT_DATA& zone = *ResultZone(i);
      dc->SelectObject(&resultPen);
      const CRect column = ColumnRect(TopY(i), BottomY(i));
      if (!dc->RectVisible(AreaAlongHole(column))) continue;
      const CRect drawn = ToDrawing(column);
      CFont* before = dc->SelectObject(&labelFont);
      DrawLabel(dc, zone, drawn, i);
      dc->SelectObject(&headFont);
      DrawResult(dc, drawn, zone.nResult + 1);
      dc->SelectObject(before);
      dc->SelectObject(&interlinePen);
      DrawInterlines(dc, zone, column, hatch);
    }
  }
  CDepthZoneObj::DrawClient(dc);
}

void CResultObj::DrawLabel(CDC* dc, const RESULT_DATA& zone, const CRect& column, int) {
  if (m_nResultPos != 0 && m_nResultPos != 1) return;
  CString label;
  if (m_bShowOrder == 1) label.Format("%d", static_cast<int>(zone.nOrder));
  else label = zone.Name();
  const int mid = (column.top + column.bottom) / 2;
  const int shift = corvane::well_lines::OffsetAt(ParentWell(), mid);
  const bool right = m_nResultPos == 0;
  dc->SetTextColor(m_LabelColor);
  int x = right ? column.right + kLabelGap : column.left - kLabelGap;
  int y = mid;
  if (m_LabelFont.lfEscapement == kVerticalText) {
    dc->SetTextAlign(right ? (TA_BOTTOM | TA_CENTER) : (TA_TOP | TA_CENTER));
  } else {
    y = mid - m_LabelFont.lfHeight / 2;
    dc->SetTextAlign(right ? (TA_BOTTOM | TA_LEFT) : (TA_BOTTOM | TA_RIGHT));
  }
  x += shift;
  dc->TextOut(x, y, label);
}

void CResultObj::DrawInterlines(CDC* dc, const RESULT_DATA& zone, const CRect& column, CBitmapBrush& hatch) {
  CWellObj* well = ParentWell();
  for (int k = 0; k < zone.InterlineCount(); ++k) {
    const INTERLINING_TYPE& interline = *zone.Interline(k);
    const CRect box =
        ToDrawing(CRect(column.left + 1, DepthToYCoor(interline.fTop) + 1, column.right - 1,
                        DepthToYCoor(interline.fBottom) - 1));
    {
      CSelectGuard<CBrush> hollow(*dc, static_cast<CBrush*>(GetStockObject(NULL_BRUSH)));
      corvane::well_lines::Rectangle(well, dc, box.left, box.top, box.right, box.bottom);
    }
    corvane::well_lines::FillBox(well, dc, box.left, box.top, box.right, box.bottom, &hatch);
  }
}

// ---- drag feedback and the pick line ---------------------------------------------------------

void CResultObj::DrawFocus(CDraxelView* view) {
  if (m_nPickLeft > 0) {
    DrawPickLine(view);
    return;
  }
  if (!view) return;
  if (!m_bSelected || nDragHandle < ZONE_HIT_TOP) {
    CVokDrawObj::DrawFocus(view);
    return;
  }
  if (nDragHandle > ZONE_HIT_GROUP) return;
  CRect band = m_DragRect;
  band.NormalizeRect();
  band = ToDrawing(band);
  const CRect page = PageRect();
  const bool interline = nDragHandle == ZONE_HIT_BODY && CurrentInterline();
  using corvane::list_drag::Line;
  const Line acrossPage{true, page.left, page.right};
  const Line overBand{true, band.left, band.right};
  Line top, bottom;
  // The dragged edge runs across the page, so it can be set against any
  // other object; an interlayer moved whole shows both of its edges so.
  if (interline) {
    top = acrossPage;
    bottom = acrossPage;
  } else if (nDragHandle == ZONE_HIT_TOP) {
    top = acrossPage;
    bottom = overBand;
  } else if (nDragHandle == ZONE_HIT_BOTTOM) {
    top = overBand;
    bottom = acrossPage;
  }
  corvane::list_drag::DrawXorBand(view, ParentWell(), band, top, bottom);
}

void CResultObj::DrawPickLine(CDraxelView* view) {
  if (!view) return;
  std::unique_ptr<CClientDC> dc = view->GetPlotDC();
  if (!dc) return;
  dc->SetROP2(R2_XORPEN);
  {
    CPen pen(PS_SOLID, kPickWidth, kPickColour);
    CSelectGuard<CPen> guard(*dc, &pen);
    // All curves at one depth: a horizontal line; one curve: a vertical one.
    if (m_bPickAll == 1) {
      dc->MoveTo(m_PickRect.left, m_PickPoint.y);
      dc->LineTo(m_PickRect.right, m_PickPoint.y);
    } else {
      dc->MoveTo(m_PickPoint.x, m_PickRect.top);
      dc->LineTo(m_PickPoint.x, m_PickRect.bottom);
    }
  }
  dc->SetROP2(R2_COPYPEN);
}
