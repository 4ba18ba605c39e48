// What a selected curve draws around its segment and while the mouse works
// on it: the segment's handles, the drag image of a moved segment (or of the
// whole curve), and the path of a hand-drawing gesture. Feedback is drawn
// in XOR into the view, so drawing it twice erases it.
#include <algorithm>
#include <memory>
#include <vector>

#include "module/curves/CurveIds.h"
#include "module/curves/CurveObj.h"
#include "module/objects/base/FocusCopy.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/SelectGuard.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowDC.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelMDIFrame.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/wellbase/WellBase.h"

namespace {
// The segment's handles: squares of this many device pixels, yellow.
constexpr int kSegmentHandlePixels = 6;
// A COLORREF holds blue, green and red from the high byte down: 0x00FFFF is full green and red,
// and the path's 0xFFFF00 is full blue and green, cyan.
constexpr COLORREF kSegmentHandleColour = 0x00FFFF;
// The hand-drawn path, drawn with XOR.
constexpr COLORREF kHandPathColour = 0xFFFF00;
constexpr COLORREF kWhite = 0xFFFFFF;
}  // namespace

// Adds two handles to the base class's tracker, at the middle of the selected segment's top and
// bottom edges. An empty segment gets none.
void CCurveObj::DrawTracker(CDraxelView* view, CDC* dc, TrackerState state) {
  CVokDrawObj::DrawTracker(view, dc, state);
  if (!dc || !m_bSelected || m_SelectRect.IsRectEmpty()) return;
  const CRect segment = ToDrawing(m_SelectRect);
  const int x = (segment.left + segment.right) / 2;
  CPoint centres[2] = {CPoint(x, segment.top), CPoint(x, segment.bottom)};
  // The squares keep their size in pixels whatever the zoom.
  dc->LPtoDP(centres, 2);
  // The centres are already in device units, so the mapping is reset until logical and device
  // coordinates agree; RestoreDC brings the view's own mapping back. Half of 6 is 3, so a centre
  // at 100 gives a square from 97 to 103.
  const int saved = dc->SaveDC();
  dc->SetMapMode(MM_TEXT);
  dc->SetViewportOrg(0, 0);
  dc->SetWindowOrg(0, 0);
  const int half = kSegmentHandlePixels / 2;
  for (const CPoint& c : centres)
    dc->FillSolidRect(CRect(c.x - half, c.y - half, c.x + half, c.y + half), kSegmentHandleColour);
  dc->RestoreDC(saved);
}

void CCurveObj::CreateFocusObj(CDraxelView* view) {
  corvane::focus::Create<CCurveObj>(m_pFocusObj, view, [&](CCurveObj& copy) {
    CopyShapeTo(copy);
    // A segment top of 500 and a head bottom of 200 give a shift of 300, which brings the head's
    // bottom to 500.
    if (nDragHandle == CURVE_HIT_SEGMENT) {
      // The head rides on the segment's top.
      copy.m_HeadRect.OffsetRect(0, m_SelectRect.top - m_HeadRect.bottom);
    }
    copy.m_Unit = m_Unit;
    copy.m_TopDepth = m_TopDepth;
    copy.m_BottomDepth = m_BottomDepth;
    copy.m_CurveOperation = m_CurveOperation;
    copy.m_SecondScale = m_SecondScale;
    // Both pairs of limits in the copy take the drawn ones, so they start out equal there.
    copy.m_LeftValue = copy.m_DrawLeft = m_DrawLeft;
    copy.m_RightValue = copy.m_DrawRight = m_DrawRight;
    copy.m_ScaleType = m_ScaleType;
    copy.m_DepC = m_DepC;
    copy.m_HeadFont = m_HeadFont;
    copy.m_ScaleFont = m_ScaleFont;
    copy.m_UnitFont = m_UnitFont;
    copy.m_ScaleHeadStyle = m_ScaleHeadStyle;
    copy.m_SymbolPenColor = m_SymbolPenColor;
    copy.m_SymbolFillColor = m_SymbolFillColor;
    copy.m_SelectRect = m_SelectRect;
    copy.m_pSegSource = m_pSegSource;
    copy.m_SegSourceName = m_SegSourceName;
    copy.m_SegStep = m_SegStep;
    copy.m_SegTop = m_SegTop;
    copy.m_SegBottom = m_SegBottom;
    // The array has a single owner, so the copy gets its own. Its count is set only together with
    // the array.
    if (m_pSegValues && m_nSegValues > 0) {
      copy.m_pSegValues = std::make_unique<float[]>(static_cast<size_t>(m_nSegValues));
      std::copy_n(m_pSegValues.get(), m_nSegValues, copy.m_pSegValues.get());
      copy.m_nSegValues = m_nSegValues;
    }
    // Subtracting from white inverts each channel: red, 0x0000FF, becomes 0xFFFF00.
    copy.m_LineColor = kWhite - m_LineColor;
    copy.m_HeadTextColor = kWhite - m_HeadTextColor;
    copy.m_HitPoints[1] = m_Rect.TopLeft();
  });
}

// Without a CDraxelMDIFrame as main window the answer is no, and DrawFocus then leaves out the
// curve's image and head.
bool CCurveObj::ShowDragCurve() {
  auto* frame = dynamic_cast<CDraxelMDIFrame*>(AfxGetMainWnd());
  if (!frame) return false;
  CString label;
  label.LoadString(IDS_CURVE_SHOW_DRAG_OPTION);
  return frame->GetOptionsInt(label, 1) != 0;
}

// The handle decides what is drawn: the hand path alone for the line, a frame with the segment's
// curve for the segment, the base class's feedback and the whole curve for another handle. Erasing
// works only if the state is the same in both calls.
void CCurveObj::DrawFocus(CDraxelView* view) {
  if (!view) view = ActiveView();
  if (!view) return;
  if (nDragHandle == CURVE_HIT_LINE) {
    if (!m_HandPoints.empty()) DrawHandPath(view);
    return;
  }
  if (nDragHandle != CURVE_HIT_SEGMENT) CVokDrawObj::DrawFocus(view);
  if (nDragHandle < 0 || !ShowDragCurve()) return;
  m_bReload = 1;
  std::unique_ptr<CClientDC> dc = view->GetPlotDC();
  if (!dc) return;
  dc->SetROP2(R2_XORPEN);
  if (nDragHandle == CURVE_HIT_SEGMENT) {
    CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
    CSelectGuard<CPen> pen(*dc, &dotted);
    CSelectGuard<CBrush> brush(*dc, static_cast<CBrush*>(GetStockObject(NULL_BRUSH)));
    const CRect segment = ToDrawing(m_SelectRect);
    // The frame reaches above the segment by the head's height; the line drawn next parts the two.
    const CRect frame = ToDrawing(CRect(m_SelectRect.left, m_SelectRect.top - m_HeadRect.Height(),
                                        m_SelectRect.right, m_SelectRect.bottom));
    dc->Rectangle(frame);
    dc->MoveTo(segment.left, segment.top);
    dc->LineTo(segment.right, segment.top);
    DrawSelect(dc.get());
  } else {
    // The selection is emptied only for the DrawClient call and must be put back, as later drawing
    // and hit handling read it.
    const CRect segment = m_SelectRect;
    m_SelectRect.SetRectEmpty();
    DrawClient(dc.get());
    m_SelectRect = segment;
  }
  dc->SetROP2(R2_COPYPEN);
  // The head as a picture of its own, inverted into the view.
  const CRect head = ToDrawing(m_HeadRect);
  if (!m_bShowHead || head.IsRectEmpty()) return;
  CRect device = head;
  // The bitmap is sized in pixels, and the conversion may flip an axis, hence the normalizing.
  dc->LPtoDP(&device);
  device.NormalizeRect();
  if (device.IsRectEmpty()) return;
  CBitmap bitmap;
  if (!bitmap.CreateCompatibleBitmap(dc.get(), device.Width(), device.Height())) return;
  std::unique_ptr<CDC> memory = dc->CreateCompatibleDC();
  if (!memory) return;
  CBitmap* old = memory->SelectObject(&bitmap);
  // Gives the bitmap the view's logical coordinates, with the head's corner at pixel 0,0. If 400
  // units span 100 pixels, a point 200 units from the left lands on pixel 50.
  memory->SetMapMode(MM_ANISOTROPIC);
  memory->SetWindowExt(head.Width(), head.Height());
  memory->SetViewportExt(device.Width(), device.Height());
  memory->SetWindowOrg(head.left, head.top);
  // XOR with black changes nothing, so only what DrawHead paints shows up in the view.
  memory->FillSolidRect(head, RGB(0, 0, 0));
  DrawHead(memory.get());
  // The pen's XOR mode does not govern BitBlt, so SRCINVERT is what lets a second draw erase the
  // head.
  dc->BitBlt(head.left, head.top, head.Width(), head.Height(), memory.get(), head.left, head.top, SRCINVERT);
  memory->SelectObject(old);
}

// The path must not be empty, since back() is read at once; DrawFocus checks that.
void CCurveObj::DrawHandPath(CDraxelView* view) {
  std::vector<CPoint> path = m_HandPoints;
  CPoint joint;
  // Ends the path on the curve one step further down, at 1000.125 for a last depth of 1000 and a
  // step of 0.125. Without a curve point there it stays open.
  if (CurvePointAt(YCoorToDepth(path.back().y) + m_Step, joint)) path.push_back(joint);
  std::unique_ptr<CClientDC> dc = view->GetPlotDC();
  if (!dc) return;
  // Converts the local copy, so m_HandPoints keeps its coordinates for WriteHandDrawn.
  if (WNT == 0 && m_pDocument) m_pDocument->LPtoPP(path.data(), static_cast<int>(path.size()));
  dc->SetROP2(R2_XORPEN);
  {
    CPen pen(PS_SOLID, 1, kHandPathColour);
    CSelectGuard<CPen> guard(*dc, &pen);
    dc->Polyline(path.data(), static_cast<int>(path.size()));
  }
  dc->SetROP2(R2_COPYPEN);
}
