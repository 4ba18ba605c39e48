/*
 * Paints plot objects and gets them repainted. Draw and DrawFill pass the work down the child
 * list, while the tracker and the focus outline are drawn for one object, from its handle squares
 * and its extent. Repainting starts from GetMaxRect, which takes the children in: InvalObj does it
 * at once in one view, Invalidate only marks the area, in one view or in all plot views of the
 * document.
 */
#include "platform/gdi/DC.h"
#include "platform/gdi/SelectGuard.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinApp.h"
#include "suite/plotbase/DrawObj.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"

// Children that come later in the list paint over earlier ones where they overlap.
void CDrawObj::Draw(CDraxelView* view, CDC* dc) {
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) m_ObjList.GetNextObj(pos)->Draw(view, dc);
}

void CDrawObj::DrawFill(CDraxelView* view, CDC* dc) {
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) m_ObjList.GetNextObj(pos)->DrawFill(view, dc);
}

void CDrawObj::DrawTracker(CDraxelView* view, CDC* dc, TrackerState state) {
  if (state == normal || !dc) return;
  CBrush black(RGB(0, 0, 0));
  const int count = GetHandleCount();
  for (int handle = 1; handle <= count; ++handle) {
    CRect r = GetHandleRect(view, handle);
    // An active object gets solid squares, a selected one only their outlines.
    if (state == active) dc->FillRect(&r, &black);
    else dc->FrameRect(&r, &black);
  }
}

void CDrawObj::DrawFocus(CDraxelView* view) {
  if (!view) view = ActiveView();
  if (!view || nDragHandle < 0) return;
  std::unique_ptr<CClientDC> dc = view->GetPlotDC();
  // The pen is declared before its guard, so the guard is destroyed first and the pen outlives its
  // selection into the DC.
  CPen pen(PS_DOT, 1, RGB(0, 0, 0));
  CSelectGuard<CPen> penGuard(*dc, &pen);
  CSelectGuard<CBrush> brushGuard(*dc, static_cast<CBrush*>(GetStockObject(NULL_BRUSH)));
  const int rop = dc->SetROP2(R2_XORPEN);
  CRect r = GetMaxRect();
  dc->Rectangle(&r);
  dc->SetROP2(rop);
}

void CDrawObj::DrawFocusObj(CDraxelView* view) { DrawFocus(view); }

void CDrawObj::InvalObj(CDraxelView* view) {
  if (!view) view = ActiveView();
  if (!view) return;
  CRect r = GetMaxRect();
  // The handle squares reach 3 units past the body's edges, so a margin of 4 takes them in.
  r.InflateRect(4, 4);
  view->InvalidatePlotRect(r, FALSE);
  view->UpdateWindow();
}

void CDrawObj::InvalidateRect(const CRect& rect, CDraxelView* view) {
  if (view) {
    view->InvalidatePlotRect(rect, TRUE);
    return;
  }
  if (!m_pDocument) return;
  POSITION pos = m_pDocument->GetFirstViewPosition();
  while (pos) {
    if (auto* plotView = dynamic_cast<CDraxelView*>(m_pDocument->GetNextView(pos)))
      plotView->InvalidatePlotRect(rect, TRUE);
  }
}

void CDrawObj::Invalidate(CDraxelView* view) {
  CRect r = GetMaxRect();
  r.InflateRect(4, 4);
  InvalidateRect(r, view);
}

CDraxelView* CDrawObj::ActiveView() {
  CWnd* main = AfxGetMainWnd();
  auto* frame = dynamic_cast<CFrameWnd*>(main);
  if (!frame) return nullptr;
  // In an MDI window this is the active child frame, which holds the view; a plain frame answers
  // with itself.
  CFrameWnd* active = frame->GetActiveFrame();
  return active ? dynamic_cast<CDraxelView*>(active->GetActiveView()) : nullptr;
}
