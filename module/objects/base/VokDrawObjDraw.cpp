/*
 * Paints the object in layers. Draw works out how far the well shifts the bottom head, then
 * DrawParts paints the head, the body fill, a second head below the body when the plot asks for
 * symmetric heads, the frame and at last the base class's part. Rectangles are kept in plot units
 * and pass through ToDrawing just before they reach the device. The same members serve the
 * selection tracker, the repaint area and the dotted outline of a drag, so a change to m_HeadRect
 * or m_HeadPen shows in all of them.
 */
#include <algorithm>
#include <memory>

#include "module/objects/base/FocusCopy.h"
#include "module/objects/base/PlotContext.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/well/WellLines.h"
#include "module/objects/well/WellObj.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SelectGuard.h"
#include "platform/ui/WindowDC.h"
#include "suite/drawres/BitmapBrush.h"
#include "suite/drawres/FillFunctions.h"
#include "suite/plotbase/ClipRectObj.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/wellbase/WellBase.h"

namespace {
using corvane::well_lines::HorizontalLine;
using corvane::well_lines::VerticalLine;
}  // namespace

// Polyline does not close a shape, so the first corner is repeated as the fifth point.
void CVokDrawObj::DrawOutline(CDC* dc, const CRect& r) {
  const CPoint corners[5] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
  dc->Polyline(corners, 5);
}

// An unselected horizontal object laid out by its parent has no frame; selecting it brings the
// frame back, provided the head pen is at least 1 wide.
bool CVokDrawObj::FrameShown() const {
  if (!m_bSelected && m_nDrawDirect == VOK_DRAW_HORIZONTAL && m_pParentObj && m_nParentType == PARENT_TYPE_LAYOUT)
    return false;
  return m_HeadPen.lopnWidth.x >= 1;
}

bool CVokDrawObj::EditingEnabled() const { return !m_pDocument || m_pDocument->m_bEditEnable; }

// Without a plot context the object counts as editable, while SymmetricHead answers false in the
// same case.
bool CVokDrawObj::TemplateEditing() const {
  const CPlotContext* plot = PlotContextOf(m_pDocument);
  return !plot || plot->IsEditTemplate();
}

bool CVokDrawObj::SymmetricHead() const {
  const CPlotContext* plot = PlotContextOf(m_pDocument);
  return plot && plot->IsSymmetricHead();
}

CRect CVokDrawObj::PageRect() const {
  if (m_pDocument) return m_pDocument->GetRect();
  return CRect(0, 0, 2147483647, 2147483647);
}

// Mirrors the head to the other end of the body, keeping the gap. With the head at 0..8 and the
// body at 10..100 the shift is 10 + 100 - 8 - 0 = 102, which puts the second head at 102..110.
int CVokDrawObj::BottomHeadShift() const {
  return m_Rect.top + m_Rect.bottom - m_HeadRect.bottom - m_HeadRect.top;
}

CRect CVokDrawObj::ToDrawing(CRect r) const {
  if (WNT == 0 && m_pDocument) m_pDocument->LPtoPP(&r);
  return r;
}

// With the trace shown, the well's offset can put drawn parts beside m_Rect, so the visibility
// test takes the page's full width.
CRect CVokDrawObj::AreaAlongHole(CRect r) {
  CWellObj* well = ParentWell();
  if (well && well->m_bShowTrace) {
    const CRect page = PageRect();
    r.left = page.left;
    r.right = page.right;
  }
  return ToDrawing(r);
}

void CVokDrawObj::Draw(CDraxelView* view, CDC* dc) {
  CWellObj* well = ParentWell();
  DrawParts(view, dc, well ? well->GetOffsetX(m_BottomDepth) : 0);
}

void CVokDrawObj::DrawParts(CDraxelView* view, CDC* dc, int bottomHeadDx) {
  DrawHead(dc);
  DrawClient(dc);
  if (SymmetricHead()) {
    // DrawHead reads m_HeadRect, so the member itself is moved for the second head. It must be
    // back in place before DrawFrame, which works out the bottom head from the unmoved rectangle.
    const CRect saved = m_HeadRect;
    m_HeadRect.OffsetRect(bottomHeadDx, BottomHeadShift());
    DrawHead(dc);
    m_HeadRect = saved;
  }
  DrawFrame(dc);
  CDrawObj::Draw(view, dc);
}

void CVokDrawObj::DrawHead(CDC* dc) {
  if (!m_bShowHead || !dc) return;
  const CRect head = ToDrawing(m_HeadRect);
  if (!dc->RectVisible(head)) return;
  CBitmapBrush brush(m_HeadFill, dc);
  FillBox(head.left, head.top, head.right, head.bottom, &brush, dc);
  // An empty alias ends the work after the fill: neither the text nor the line under the head
  // follows.
  if (m_AliasName.IsEmpty()) return;
  PlotText(dc, m_AliasName, head, m_HeadFont, m_HeadTextColor);
  if (m_nDrawDirect != VOK_DRAW_HORIZONTAL || m_HeadPen.lopnWidth.x < 1) return;
  CPen pen;
  MakeFlatPen(pen, m_HeadPen);
  CSelectGuard<CPen> guard(*dc, &pen);
  dc->MoveTo(head.left, head.bottom);
  dc->LineTo(head.right, head.bottom);
}

void CVokDrawObj::DrawClient(CDC* dc) {
  if (!dc) return;
  if (!dc->RectVisible(AreaAlongHole(m_Rect))) return;
  if (m_nDrawDirect == VOK_DRAW_HORIZONTAL && m_nParentType == PARENT_TYPE_LAYOUT) return;
  CRect fill = ToDrawing(m_Rect);
  // A metafile can be played later under another clip, so it gets the whole rectangle; other
  // devices fill just the part inside the clip box.
  if (!dc->IsMetafile()) {
    CRect clip;
    dc->GetClipBox(&clip);
    fill.IntersectRect(fill, clip);
  }
  CBitmapBrush brush(m_HeadFill, dc);
  corvane::well_lines::FillBox(ParentWell(), dc, fill.left, fill.top, fill.right, fill.bottom, &brush);
}

void CVokDrawObj::DrawFrame(CDC* dc) {
  if (!dc || !FrameShown()) return;
  CPen pen;
  MakeFlatPen(pen, m_HeadPen);
  CSelectGuard<CPen> guard(*dc, &pen);
  CWellObj* well = ParentWell();
  const CRect body = ToDrawing(m_Rect);
  CRect clip;
  dc->GetClipBox(&clip);
  clip.InflateRect(4, 4);
  CRect visible;
  CRect bodyArea = body;
  // IntersectRect finds nothing in an empty rectangle, so a body of zero width or height is made 1
  // unit thick for this test alone.
  bodyArea.InflateRect(0, 0, body.Width() == 0 ? 1 : 0, body.Height() == 0 ? 1 : 0);
  if (visible.IntersectRect(bodyArea, clip)) {
    const int top = std::max(body.top, clip.top);
    const int bottom = std::min(body.bottom, clip.bottom);
    VerticalLine(well, dc, body.left, top, bottom);
    VerticalLine(well, dc, body.right, top, bottom);
    HorizontalLine(well, dc, body.left, body.right, body.top);
  }
  if (m_bShowHead) DrawOutline(dc, ToDrawing(m_HeadRect));
  if (SymmetricHead()) {
    CRect bottomHead = m_HeadRect;
    bottomHead.OffsetRect(well ? well->GetOffsetX(m_BottomDepth) : 0, BottomHeadShift());
    bottomHead = ToDrawing(bottomHead);
    dc->MoveTo(bottomHead.left, bottomHead.top);
    dc->LineTo(bottomHead.left, bottomHead.bottom);
    dc->MoveTo(bottomHead.right, bottomHead.top);
    dc->LineTo(bottomHead.right, bottomHead.bottom);
  }
}

void CVokDrawObj::DrawTracker(CDraxelView* view, CDC* dc, TrackerState state) {
  if (m_bSelected && (m_SelectMode == SELECT_NONE || m_SelectMode == SELECT_HAND_DRAW)) {
    // DrawFrame builds its pen from m_HeadPen, so the red is lent to the member and taken back
    // afterwards.
    const COLORREF saved = m_HeadPen.lopnColor;
    m_HeadPen.lopnColor = RGB(255, 0, 0);
    DrawFrame(dc);
    m_HeadPen.lopnColor = saved;
  }
  if (TemplateEditing()) CDrawObj::DrawTracker(view, dc, state);
}

CRect CVokDrawObj::GetMaxRect() {
  CRect r(m_Rect.left, m_bShowHead ? m_HeadRect.top : m_Rect.top, m_Rect.right, m_Rect.bottom);
  CWellObj* well = ParentWell();
  if (!well) return r;
  // The well's offset at its bottom depth widens one side: with left at 100, an offset of -30
  // gives 70.
  const int offset = well->GetOffsetX(well->m_BottomDepth);
  if (offset < 0) r.left += offset;
  else r.right += offset;
  if (SymmetricHead()) r.bottom = m_Rect.bottom + m_Rect.top - m_HeadRect.top;
  return r;
}

void CVokDrawObj::InvalObj(CDraxelView* view) {
  if (!view) view = ActiveView();
  if (!view) return;
  if (m_pDocument) {
    if (CClipRectObj* clip = m_pDocument->GetClipRectObject()) {
      CRect r = clip->GetMaxRect();
      r.InflateRect(6, 6);
      view->InvalidatePlotRect(r, TRUE);
    }
  }
  CRect r = GetMaxRect();
  // The head's band is repainted even while the head is hidden, which GetMaxRect leaves out.
  r.top = m_HeadRect.top;
  if (SymmetricHead()) r.bottom = m_Rect.bottom + m_Rect.top - m_HeadRect.top;
  r.InflateRect(4, 4);
  view->InvalidatePlotRect(r, FALSE);
  view->UpdateWindow();
}

void CVokDrawObj::DrawFocus(CDraxelView* view) {
  if (!view) view = ActiveView();
  if (!view || nDragHandle < 0) return;
  std::unique_ptr<CClientDC> dc = view->GetPlotDC();
  if (!dc) return;
  // In XOR mode a second drawing at the same place erases the first. OnMouseMove relies on this,
  // so the shape must not change between the two calls.
  dc->SetROP2(R2_XORPEN);
  {
    CPen pen(PS_DOT, 1, RGB(0, 0, 0));
    CSelectGuard<CPen> penGuard(*dc, &pen);
    CSelectGuard<CBrush> brushGuard(*dc, static_cast<CBrush*>(GetStockObject(NULL_BRUSH)));
    if (m_bShowHead) dc->Rectangle(ToDrawing(m_HeadRect));
    dc->Rectangle(ToDrawing(GetMaxRect()));
  }
  dc->SetROP2(R2_COPYPEN);
}

void CVokDrawObj::DrawFocusObj(CDraxelView* view) { corvane::focus::DrawShapes(*this, m_pFocusObj, view); }
