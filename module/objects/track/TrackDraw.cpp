/*
 * Paints a track in layers and draws its frame, its selection mark and the outline shown during a
 * drag. Draw sets the order: bands, lower grid lines, depth column, the base class's drawing,
 * upper grid lines and at last the frame, so that later layers cover earlier ones. With a
 * symmetric head the bands appear again below the client area, and the frame helpers and
 * GetMaxRect work out the same extra height. Draw and DrawFocus change members for a moment,
 * because the helpers read their geometry and pen from them, and put them back afterwards.
 */
#include <algorithm>
#include <memory>

#include "module/objects/base/FocusCopy.h"
#include "module/objects/grid/GridObj.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/well/WellLines.h"
#include "module/objects/well/WellObj.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SelectGuard.h"
#include "platform/ui/WindowDC.h"
#include "suite/drawres/BitmapBrush.h"
#include "suite/drawres/FillFunctions.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/wellbase/WellBase.h"

namespace {
// Frame lines in the frame pen; its "no colour" (-1) draws black.
void MakeFrameLinePen(CPen& pen, const LOGPEN& frame) {
  const COLORREF colour = frame.lopnColor == static_cast<COLORREF>(-1) ? 0 : frame.lopnColor;
  MakeFlatPen(pen, colour, static_cast<int>(frame.lopnWidth.x), frame.lopnStyle);
}

void Line(CDC* dc, int x1, int y1, int x2, int y2) {
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

using corvane::well_lines::HorizontalLine;
using corvane::well_lines::VerticalLine;

// A null well gives a plain box. Otherwise the well fills the area with its own offsets. The title
// and head bands pass null and so stay straight.
void FillArea(CWellObj* well, CDC* dc, const CRect& r, const LOGSYMBOL& fill) {
  CBitmapBrush brush(fill, dc);
  if (well) well->OffsetFillBox(dc, r.left, r.top, r.right, r.bottom, &brush);
  else FillBox(r.left, r.top, r.right, r.bottom, &brush, dc);
}

// Whether a part of the frame needs drawing: its rectangle, grown by 4, is visible.
bool PartVisible(CDC* dc, CRect r) {
  r.InflateRect(4, 4);
  return dc->RectVisible(r);
}

CRect ClipBox(CDC* dc) {
  CRect clip;
  dc->GetClipBox(&clip);
  return clip;
}
}  // namespace

// ---- the whole track ------------------------------------------------------------

void CTrackObj::Draw(CDraxelView* view, CDC* dc) {
  if (!dc) return;
  if (m_bSelected && c_ToolShape == TOOL_HIDE_TRACKER) return;
  if (m_bShowTitle) DrawTitle(view, dc);
  DrawHead(view, dc);
  DrawClient(view, dc);
  if (SymmetricHead()) {
    // The bands again just below the client area: first the head, then the title.
    const int x = BottomOffsetX();
    // The shift carries the head from above the client area to just below it. With the head at 100
    // to 140 and the client area at 140 to 900, y is 40 + 760 = 800 and the copy stands at 900 to
    // 940.
    const int y = m_HeadRect.Height() + m_ClientRect.Height();
    const CRect head = m_HeadRect;
    // DrawHead takes its place from m_HeadRect, so the member itself is moved and then restored.
    // An early exit between the two would leave the track with a displaced head.
    m_HeadRect.OffsetRect(x, y);
    DrawHead(view, dc);
    m_HeadRect = head;
    if (m_bShowTitle) {
      const CRect title = m_TitleRect;
      // The title goes beyond the repeated head, so the order is mirrored. A title at 70 to 100
      // with the figures above moves by 800 + 40 + 30 = 870 and lands at 940 to 970.
      m_TitleRect.OffsetRect(x, y + m_HeadRect.Height() + m_TitleRect.Height());
      DrawTitle(view, dc);
      m_TitleRect = title;
    }
  }
  // The grid is drawn at its own object's rectangle, so it must be brought in line with the track
  // before either grid pass.
  SyncGridRect();
  DrawGridUnder(dc);
  if (m_bShowDepth) DrawDepth(view, dc);
  CDrawObj::DrawFill(view, dc);
  CDrawObj::Draw(view, dc);
  DrawGridOver(dc);
  DrawFrame(view, dc);
}

void CTrackObj::SyncGridRect() {
  if (!m_pGridObj) return;
  // The grid takes its width from the area of the horizontal heads and its height from the client
  // area, so it leaves out whatever lies beside that area.
  CRect grid(m_HoriVokRect.left, m_ClientRect.top, m_HoriVokRect.right, m_ClientRect.bottom);
  if (WNT == 0 && m_pDocument) grid.OffsetRect(-m_pDocument->GetPageOrigin().x, -m_pDocument->GetPageOrigin().y);
  m_pGridObj->SetRect(grid);
}

// Together with DrawGridOver this draws each line set once: the two flags are tested the opposite
// way there. The small grid goes with the horizontal lines in both.
void CTrackObj::DrawGridUnder(CDC* dc) {
  if (!m_pGridObj) return;
  if (!m_pGridObj->m_bVertLineOver) m_pGridObj->DrawVertLine(dc);
  if (!m_pGridObj->m_bHoriLineOver) {
    m_pGridObj->DrawHoriLine(dc);
    m_pGridObj->DrawSmallGrid(dc);
  }
}

void CTrackObj::DrawGridOver(CDC* dc) {
  if (!m_pGridObj) return;
  if (m_pGridObj->m_bVertLineOver) m_pGridObj->DrawVertLine(dc);
  if (m_pGridObj->m_bHoriLineOver) {
    m_pGridObj->DrawHoriLine(dc);
    m_pGridObj->DrawSmallGrid(dc);
  }
}

// ---- bands ------------------------------------------------------------------------

void CTrackObj::DrawTitle(CDraxelView*, CDC* dc) {
  const CRect title = ToDrawing(m_TitleRect);
  if (!dc || title.IsRectEmpty() || !dc->RectVisible(title)) return;
  FillArea(nullptr, dc, title, m_TitleFill);
  PlotText(dc, m_Title, title, m_TitleFont, m_TitleTextColor);
}

void CTrackObj::DrawHead(CDraxelView*, CDC* dc) {
  const CRect head = ToDrawing(m_HeadRect);
  if (!dc || head.IsRectEmpty() || !dc->RectVisible(head)) return;
  FillArea(nullptr, dc, head, m_HeadFill);
}

void CTrackObj::DrawClient(CDraxelView*, CDC* dc) {
  CRect client = ToDrawing(m_ClientRect);
  if (!dc || client.IsRectEmpty()) return;
  CWellObj* well = ParentWell();
  // With a shown trace the fill may land beside the straight rectangle, so the whole client area
  // is passed on. Otherwise it is cut to the clip box, and an empty meeting ends the drawing. A
  // metafile also gets the whole area.
  if (!(well && well->m_bShowTrace) && !dc->IsMetafile()) {
    if (!client.IntersectRect(client, ClipBox(dc))) return;
  }
  FillArea(well, dc, client, m_ClientFill);
}

// ---- frame ---------------------------------------------------------------------------

void CTrackObj::DrawFrame(CDraxelView*, CDC* dc) {
  if (!dc) return;
  CPen pen;
  MakeFrameLinePen(pen, m_FramePen);
  CSelectGuard<CPen> guard(*dc, &pen);
  CWellObj* well = ParentWell();
  // A metafile gets practically unbounded limits, so that the min and max in the helpers leave the
  // client area's edges as they are and lines are recorded at full length.
  CRect clip = dc->IsMetafile() ? CRect(-2147483647, -2147483647, 2147483647, 2147483647) : ClipBox(dc);
  if (m_bShowDepth) DrawDepthEdges(dc, well, clip);
  if (m_bShowTitle) DrawTitleLine(dc, well);
  DrawHoriVokLines(dc, well);
  // A pen of width 0 draws no outline. DrawDepthEdges allows for this by drawing the column's
  // outer edge itself at that width.
  if (m_FramePen.lopnWidth.x > 0) DrawOutline(dc, well, clip);
}

void CTrackObj::DrawDepthEdges(CDC* dc, CWellObj* well, const CRect& clip) {
  const CRect d = ToDrawing(m_DepthRect);
  const CRect body = ToDrawing(m_Rect);
  const CRect head = ToDrawing(m_HeadRect);
  const CRect client = ToDrawing(m_ClientRect);
  if (!PartVisible(dc, d)) return;
  const bool thin = m_FramePen.lopnWidth.x == 0;
  int outer = 0, inner = 0;
  bool innerShown = false;
  if (m_nDepthTrackPos == DEPTH_TRACK_LEFT) {
    outer = d.left;
    inner = d.right;
    // The inner edge is left out when it falls on the far side of the track, which happens when
    // the column takes up the whole body.
    innerShown = inner != body.right;
  } else if (m_nDepthTrackPos == DEPTH_TRACK_RIGHT) {
    outer = d.right;
    inner = d.left;
    innerShown = inner != body.left;
  } else {
    return;
  }
  const int top = std::max<int>(client.top, clip.top);
  const int bottom = std::min<int>(client.bottom, clip.bottom);
  for (const bool outerEdge : {true, false}) {
    // The outer edge coincides with the track's side, so it is drawn here at pen width 0 alone; at
    // greater widths DrawOutline draws that side. The inner edge depends on innerShown and not on
    // the width.
    if (outerEdge ? !thin : !innerShown) continue;
    const int x = outerEdge ? outer : inner;
    Line(dc, x, head.top, x, head.bottom);
    // The part beside the head is a straight line, while the part beside the client area goes
    // through VerticalLine with the well. It is cut to the clip first, and an empty span draws
    // nothing.
    if (top < bottom) VerticalLine(well, dc, x, top, bottom);
  }
  if (SymmetricHead() && innerShown) {
    const int o = BottomOffsetX();
    const int copyHeight = m_HeadRect.Height() + (m_bShowTitle ? m_TitleRect.Height() : 0);
    Line(dc, inner + o, body.bottom, inner + o, body.bottom + copyHeight);
  }
}

void CTrackObj::DrawTitleLine(CDC* dc, CWellObj*) {
  const CRect title = ToDrawing(m_TitleRect);
  if (PartVisible(dc, title)) Line(dc, title.left, title.bottom, title.right, title.bottom);
  if (!SymmetricHead()) return;
  const int o = BottomOffsetX();
  // In the repeated bands the head comes first, so the line between head and title lies one head
  // height below the body. With the body ending at 900 and a head of 40 it is at 940, where Draw
  // starts the repeated title.
  const int y = ToDrawing(m_Rect).bottom + m_HeadRect.Height();
  Line(dc, title.left + o, y, title.right + o, y);
}

void CTrackObj::DrawHoriVokLines(CDC* dc, CWellObj*) {
  if (m_HoriVokRect.Height() == 0) return;
  const CRect head = ToDrawing(m_HeadRect);
  // Draws the edges of one area of horizontal heads. The flag picks the edge for the level line:
  // the bottom for the area in the head, the top for its mirror image.
  auto lines = [&](const CRect& area, bool bottomLine) {
    if (!PartVisible(dc, area)) return;
    // The level line is dropped in one case: the horizontal and vertical areas are the same
    // rectangle and the track has vertical heads.
    if (m_HoriVokRect != m_VertVokRect || !HasVerticalVok()) {
      const int y = bottomLine ? area.bottom : area.top;
      Line(dc, area.left, y, area.right, y);
    }
    // A side that coincides with the head's side gets no line here.
    if (area.left != head.left) Line(dc, area.left, area.top, area.left, area.bottom);
    if (area.right != head.right) Line(dc, area.right, area.top, area.right, area.bottom);
  };
  const CRect area = ToDrawing(m_HoriVokRect);
  lines(area, true);
  if (!SymmetricHead()) return;
  CRect mirrored = m_HoriVokRect;
  // The area is mirrored about the middle of the client area, so its gap to that area is kept.
  // With the client area at 140 to 900 and heads at 100 to 130, the shift is 1040 - 230 = 810 and
  // the image lies at 910 to 940, again 10 away.
  mirrored.OffsetRect(BottomOffsetX(), m_ClientRect.bottom + m_ClientRect.top - m_HoriVokRect.bottom - m_HoriVokRect.top);
  lines(ToDrawing(mirrored), false);
}

void CTrackObj::DrawOutline(CDC* dc, CWellObj* well, const CRect& clip) {
  const CRect body = ToDrawing(m_Rect);
  const CRect head = ToDrawing(m_HeadRect);
  const CRect client = ToDrawing(m_ClientRect);
  // Title and head share one box, from the top of the body to the bottom of the head. Five points
  // are needed because Polyline does not close the figure.
  const CRect upper(body.left, body.top, body.right, head.bottom);
  if (PartVisible(dc, upper)) {
    const CPoint corners[5] = {{upper.left, upper.top},
                               {upper.right, upper.top},
                               {upper.right, upper.bottom},
                               {upper.left, upper.bottom},
                               {upper.left, upper.top}};
    dc->Polyline(corners, 5);
  }
  const CRect side(body.left, client.top, body.right, client.bottom);
  if (PartVisible(dc, side)) {
    const int top = std::max<int>(client.top, clip.top);
    const int bottom = std::min<int>(client.bottom, clip.bottom);
    // The sides are cut to the clip, but the two level lines below are drawn whenever the grown
    // rectangle is visible, even if the cut span is empty.
    if (top < bottom) {
      VerticalLine(well, dc, body.left, top, bottom);
      VerticalLine(well, dc, body.right, top, bottom);
    }
    HorizontalLine(well, dc, body.left, body.right, client.top);
    HorizontalLine(well, dc, body.left, body.right, client.bottom);
  }
  if (!SymmetricHead()) return;
  const int o = BottomOffsetX();
  // The copy is as high as the repeated head, plus the title if it is shown. The three lines leave
  // its top open, as the body's bottom line already runs there.
  const int copyBottom = body.bottom + m_HeadRect.Height() + (m_bShowTitle ? m_TitleRect.Height() : 0);
  Line(dc, body.left + o, body.bottom, body.left + o, copyBottom);
  Line(dc, body.right + o, body.bottom, body.right + o, copyBottom);
  Line(dc, body.left + o, copyBottom, body.right + o, copyBottom);
}

// ---- selection, focus and repainting -----------------------------------------------------

CRect CTrackObj::GetMaxRect() {
  CRect r = CDrawObj::GetMaxRect();
  CWellObj* well = ParentWell();
  const int offset = well ? well->GetOffsetX(m_BottomDepth) : 0;
  // The rectangle grows on the side to which the well's offset at the bottom depth points: -30
  // moves the left edge out by 30, and 30 moves the right edge.
  if (offset < 0) r.left += offset;
  else r.right += offset;
  // The bands drawn again below the client area.
  if (SymmetricHead()) r.bottom = m_ClientRect.top + m_Rect.bottom - m_TitleRect.top;
  return r;
}

void CTrackObj::DrawTracker(CDraxelView* view, CDC* dc, TrackerState state) {
  if (!dc) return;
  // The red frame stands for a selected track at rest. During a move or a resize m_SelectMode
  // differs from SELECT_NONE and the frame is left out.
  if (m_bSelected && m_SelectMode == SELECT_NONE) {
    CPen pen(PS_SOLID, std::max<int>(m_FramePen.lopnWidth.x, 1), RGB(255, 0, 0));
    CSelectGuard<CPen> penGuard(*dc, &pen);
    CSelectGuard<CBrush> brushGuard(*dc, static_cast<CBrush*>(GetStockObject(NULL_BRUSH)));
    const CRect r = ToDrawing(GetMaxRect());
    dc->Rectangle(r);
    const int y = ToDrawing(m_TitleRect).bottom;
    Line(dc, r.left, y, r.right, y);
  }
  if (TemplateEditing() || dynamic_cast<CWellObj*>(this)) CDrawObj::DrawTracker(view, dc, state);
}

// Draws the outline in XOR mode, so a second call with the same geometry removes it from the
// screen. OnMouseMove relies on this, calling it once before and once after it changes the focus
// copy. Anything that alters the copy between drawing and removal leaves marks behind.
void CTrackObj::DrawFocus(CDraxelView* view) {
  if (!view) view = ActiveView();
  if (!view) return;
  std::unique_ptr<CClientDC> dc = view->GetPlotDC();
  if (!dc) return;
  const int rop = dc->SetROP2(R2_XORPEN);
  // The helpers read m_FramePen as well as the selected pen. Width 1 makes DrawDepthEdges leave
  // the outer edge to the Rectangle call below; drawing it in both places would cancel it under
  // XOR.
  const LOGPEN saved = m_FramePen;
  const CRect savedHoriVok = m_HoriVokRect;
  m_FramePen.lopnStyle = PS_DOT;
  m_FramePen.lopnWidth = CPoint(1, 0);
  m_FramePen.lopnColor = 0;
  {
    CPen pen;
    MakeFrameLinePen(pen, m_FramePen);
    CSelectGuard<CPen> penGuard(*dc, &pen);
    CSelectGuard<CBrush> brushGuard(*dc, static_cast<CBrush*>(GetStockObject(NULL_BRUSH)));
    CWellObj* well = ParentWell();
    const CRect everything(-2147483647, -2147483647, 2147483647, 2147483647);
    if (m_bShowDepth) DrawDepthEdges(dc.get(), well, everything);
    if (m_bShowTitle) DrawTitleLine(dc.get(), well);
    // The head band as one area of horizontal heads.
    m_HoriVokRect = m_HeadRect;
    DrawHoriVokLines(dc.get(), well);
    CRect outline = m_Rect;
    // The outline covers the repeated bands too, with the same height as in DrawOutline.
    if (SymmetricHead()) outline.bottom += m_HeadRect.Height() + (m_bShowTitle ? m_TitleRect.Height() : 0);
    dc->Rectangle(ToDrawing(outline));
  }
  m_HoriVokRect = savedHoriVok;
  m_FramePen = saved;
  dc->SetROP2(rop);
}

void CTrackObj::DrawFocusObj(CDraxelView* view) { corvane::focus::DrawShapes(*this, m_pFocusObj, view); }
