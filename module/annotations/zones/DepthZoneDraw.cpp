// Drawing a zone list: its selected zones inverted (bent along the hole when
// the well shows its trajectory), the current zone's outline on the tracker
// and the band of a drag. Outside a well everything is drawn straight.
#include <algorithm>

#include "module/annotations/zones/DepthZoneObj.h"
#include "module/annotations/zones/ListDrag.h"
#include "module/objects/well/WellLines.h"
#include "module/objects/well/WellObj.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Rgn.h"
#include "platform/gdi/SelectGuard.h"
#include "suite/wellbase/WellBase.h"
#include "suite/plotbase/DraxelDoc.h"

namespace {
// The tracker's outline is drawn where it meets the visible area grown by this.
constexpr int kTrackerReach = 2;
}  // namespace

void CDepthZoneObj::DrawClient(CDC* dc) {
  if (!dc) return;
  CWellObj* well = ParentWell();
  const bool bent = well && well->m_bShowTrace;
  for (WORD index : m_SelZoneIndex) {
    if (!Zone(index)) continue;
    const int top = TopY(index);
    const int bottom = BottomY(index);
    if (!bent) {
      const CRect band = ToDrawing(CRect(m_Rect.left, top, m_Rect.right, bottom));
      if (dc->RectVisible(band)) dc->InvertRect(band);
      continue;
    }
    // The sides move with the hole between the band's top and bottom.
    const int topShift = well->GetOffsetX(well->YCoorToDepth(top));
    const int bottomShift = well->GetOffsetX(well->YCoorToDepth(bottom));
    CPoint corners[4] = {{m_Rect.left + topShift, top},
                         {m_Rect.right + topShift, top},
                         {m_Rect.right + bottomShift, bottom},
                         {m_Rect.left + bottomShift, bottom}};
    if (WNT == 0 && m_pDocument) m_pDocument->LPtoPP(corners, 4);
    CRgn region;
    if (!region.CreatePolygonRgn(corners, 4, ALTERNATE)) continue;
    CRect box;
    region.GetRgnBox(&box);
    if (dc->RectVisible(box)) dc->InvertRgn(&region);
  }
}

void CDepthZoneObj::DrawTracker(CDraxelView* view, CDC* dc, TrackerState state) {
  CVokDrawObj::DrawTracker(view, dc, state);
  if (!dc || !m_bSelected || !Zone(m_nCurZone)) return;
  const CRect zone = ToDrawing(CRect(m_Rect.left, TopY(m_nCurZone), m_Rect.right, BottomY(m_nCurZone)));
  CRect visible;
  if (dc->IsPrintPreview()) {
    visible = ToDrawing(m_Rect);
  } else {
    dc->GetClipBox(&visible);
    visible.InflateRect(kTrackerReach, kTrackerReach);
  }
  // A zone of no height still has an outline to show.
  CRect area = zone;
  area.InflateRect(0, 0, 0, zone.Height() == 0 ? 1 : 0);
  CRect common;
  if (!common.IntersectRect(area, visible)) return;
  CWellObj* well = ParentWell();
  CPen pen(PS_DOT, 1, RGB(0, 0, 0));
  CSelectGuard<CPen> guard(*dc, &pen);
  const int top = std::max(zone.top, common.top);
  const int bottom = std::min(zone.bottom, common.bottom);
  corvane::well_lines::VerticalLine(well, dc, zone.left, top, bottom);
  corvane::well_lines::VerticalLine(well, dc, zone.right, top, bottom);
  corvane::well_lines::HorizontalLine(well, dc, zone.left, zone.right, zone.top);
  corvane::well_lines::HorizontalLine(well, dc, zone.left, zone.right, zone.bottom);
}

void CDepthZoneObj::DrawFocus(CDraxelView* view) {
  if (!m_bSelected || nDragHandle < ZONE_HIT_TOP) {
    CVokDrawObj::DrawFocus(view);
    return;
  }
  if (nDragHandle > ZONE_HIT_GROUP) return;
  if (!view) view = ActiveView();
  CRect band = m_DragRect;
  band.NormalizeRect();
  band = ToDrawing(band);
  const CRect page = PageRect();
  using corvane::list_drag::Line;
  Line top, bottom;
  // The dragged edge runs across the page, so it can be set against any other object.
  if (nDragHandle == ZONE_HIT_TOP) {
    top = {true, page.left, page.right};
    bottom = {true, band.left, band.right};
  } else if (nDragHandle == ZONE_HIT_BOTTOM) {
    top = {true, band.left, band.right};
    bottom = {true, page.left, page.right};
  }
  corvane::list_drag::DrawXorBand(view, ParentWell(), band, top, bottom);
}
