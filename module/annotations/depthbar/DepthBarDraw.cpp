// Drawing a depth bar: its head (again below the body where heads stand
// there too), its straight frame, its fill and its depth scale. The bar is
// not bent along the hole.
#include <algorithm>

#include "module/annotations/depthbar/DepthBarObj.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SelectGuard.h"
#include "suite/drawres/BitmapBrush.h"
#include "suite/drawres/FillFunctions.h"

namespace {
// The frame's sides are drawn where they meet the visible area grown by this.
constexpr int kFrameReach = 4;
}  // namespace

CRect CDepthBarObj::BottomHead() const {
  CRect head = m_HeadRect;
  // A head that ends where the body begins begins where it ends; no sideways shift.
  head.OffsetRect(0, BottomHeadShift());
  return head;
}

void CDepthBarObj::Draw(CDraxelView* view, CDC* dc) { DrawParts(view, dc, 0); }

void CDepthBarObj::DrawFrame(CDC* dc) {
  if (!dc || !FrameShown()) return;
  CPen pen;
  MakeFlatPen(pen, m_HeadPen);
  CSelectGuard<CPen> guard(*dc, &pen);
  const CRect body = ToDrawing(m_Rect);
  int top = body.top;
  int bottom = body.bottom;
  if (!dc->IsPrintPreview()) {
    CRect clip;
    dc->GetClipBox(&clip);
    clip.InflateRect(kFrameReach, kFrameReach);
    top = std::max(top, static_cast<int>(clip.top));
    bottom = std::min(bottom, static_cast<int>(clip.bottom));
  }
  dc->MoveTo(body.left, body.top);
  dc->LineTo(body.right, body.top);
  dc->MoveTo(body.left, body.bottom);
  dc->LineTo(body.right, body.bottom);
  if (top < bottom) {
    dc->MoveTo(body.left, top);
    dc->LineTo(body.left, bottom);
    dc->MoveTo(body.right, top);
    dc->LineTo(body.right, bottom);
  }
  // A hidden head has no frame either.
  if (!m_bShowHead) return;
  DrawOutline(dc, ToDrawing(m_HeadRect));
  if (SymmetricHead()) DrawOutline(dc, ToDrawing(BottomHead()));
}

void CDepthBarObj::DrawClient(CDC* dc) {
  if (!dc) return;
  CVokDrawObj::DrawClient(dc);
  DrawFrame(dc);
  const CRect column = ToDrawing(CRect(m_Rect.left, m_HeadRect.bottom, m_Rect.right, m_Rect.bottom));
  if (!dc->RectVisible(column)) return;
  CRect fill = column;
  if (!dc->IsMetafile()) {
    CRect clip;
    dc->GetClipBox(&clip);
    fill.IntersectRect(fill, clip);
  }
  CBitmapBrush brush(m_HeadFill, dc);
  FillBox(fill.left, fill.top, fill.right, fill.bottom, &brush, dc);

  DepthScaleArea area;
  area.left = column.left;
  area.right = column.right;
  area.yToDepth = [this](int y) { return YCoorToDepth(y); };
  area.depthToY = [this](double depth) { return DepthToYCoor(depth); };
  area.rangeTop = m_HeadRect.bottom;
  area.rangeBottom = m_Rect.bottom;
  area.labelTop = m_HeadRect.bottom;
  area.labelBottom = m_Rect.bottom;
  area.wellName = m_WellName;
  // Vertical depth only from a curve in the document's depth unit; its step becomes the bar's.
  area.unitOk = [this](const char* unit) { return IsDepthUnitOK(unit) != 0; };
  area.curveStep = &m_Step;
  area.document = m_pDocument;
  DrawDepthScale(dc, m_DepthScale, area);
}
