/*
 * Draws the depth column of a track: its fill, its title and its scale. DrawDepth turns the column
 * into drawing coordinates, has DrawDepthTitleBox paint fill and text, repeats the title band
 * below the client area for a symmetric head, and at last hands a filled DepthScaleArea to
 * DrawDepthScale. A parent well, where there is one, supplies the sideways offsets for the fill
 * and the scale.
 */
#include "module/objects/track/DepthScale.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/well/WellObj.h"
#include "platform/gdi/DC.h"
#include "suite/drawres/BitmapBrush.h"
#include "suite/drawres/FillFunctions.h"
#include "suite/plotbase/DraxelDoc.h"

void CTrackObj::DrawDepthTitleBox(CDC* dc, CWellObj* well, const CRect& box) {
  CRect fill = box;
  // The fill is cut to the clip box to save work, but not with a shown trace, where the well may
  // displace it sideways, nor in a metafile.
  if (!(well && well->m_bShowTrace) && !dc->IsMetafile()) {
    CRect clip;
    dc->GetClipBox(&clip);
    fill.IntersectRect(fill, clip);
  }
  if (!fill.IsRectEmpty()) {
    CBitmapBrush brush(m_DepthFill, dc);
    if (well) well->OffsetFillBox(dc, fill.left, fill.top, fill.right, fill.bottom, &brush);
    else FillBox(fill.left, fill.top, fill.right, fill.bottom, &brush, dc);
  }
  // The title's height is the distance from the column's top to the client area's top. With the
  // column starting at 70 and the client area at 140, the text gets the upper 70 units.
  const CRect text(box.left, box.top, box.right, box.top + (ToDrawing(m_ClientRect).top - ToDrawing(m_DepthRect).top));
  PlotText(dc, m_DepthTitle, text, m_DepthTitleFont, m_DepthTitleColor);
}

void CTrackObj::DrawDepth(CDraxelView*, CDC* dc) {
  if (!dc || m_DepthRect.IsRectEmpty()) return;
  const CRect column = ToDrawing(m_DepthRect);
  const CRect client = ToDrawing(m_ClientRect);
  CWellObj* well = ParentWell();
  const bool trace = well && well->m_bShowTrace;

  // The fill runs down the whole column; the text stands above the client area.
  DrawDepthTitleBox(dc, well, column);
  if (SymmetricHead()) {
    // The repeated band is as high as the one above the client area. With column.top 70,
    // client.top 140 and client.bottom 900 it runs from 900 to 970, shifted by the well's offset
    // at the lowest depth.
    const int above = client.top - column.top;
    CRect copy(column.left, client.bottom, column.right, client.bottom + above);
    copy.OffsetRect(well ? well->GetOffsetX(YCoorToDepth(m_ClientRect.bottom)) : 0, 0);
    CBitmapBrush brush(m_DepthFill, dc);
    if (well) well->OffsetFillBox(dc, copy.left, copy.top, copy.right, copy.bottom, &brush);
    else FillBox(copy.left, copy.top, copy.right, copy.bottom, &brush, dc);
    PlotText(dc, m_DepthTitle, copy, m_DepthTitleFont, m_DepthTitleColor);
  }
  if (!trace) {
    CRect clip;
    dc->GetClipBox(&clip);
    const CRect beside(column.left, client.top, column.right, column.bottom);
    CRect meet;
    // This leaves out the scale alone, as the title boxes are already painted. With a trace the
    // test is skipped, because the offset scale may be visible where the straight column is not.
    if (!dc->RectVisible(column) || !meet.IntersectRect(beside, clip)) return;
  }
  DepthScaleArea area;
  area.left = column.left;
  area.right = column.right;
  area.yToDepth = [this](int y) { return YCoorToDepth(y); };
  area.depthToY = [this](double depth) { return DepthToYCoor(depth); };
  // These four heights come from the track's own rectangles, whereas left and right above have
  // gone through ToDrawing. Keep the two kinds apart when changing the area.
  area.rangeTop = m_ClientRect.top;
  area.rangeBottom = m_ClientRect.bottom;
  area.labelTop = m_HeadRect.bottom;
  area.labelBottom = m_Rect.bottom;
  area.wellName = m_WellName;
  if (well) area.offsetX = [well](double depth) { return well->GetOffsetX(depth); };
  area.document = m_pDocument;
  DrawDepthScale(dc, GetDepthScale(), area);
}
