/*
 * Turns mouse and keyboard input into moves and resizes of the selected object. A button press
 * fixes the shared mode, handle and limits; mouse moves then apply the step since c_last through
 * DragBy, and the release reports the result to the parent. Only objects with m_bDragsItself set
 * follow the move and release steps here. Arrow keys take a shorter way: one step, reported at
 * once.
 */
#include <algorithm>
#include <climits>

#include "platform/ui/FrameWnd.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WinApp.h"
#include "suite/plotbase/DrawObj.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/plotbase/PlotBaseIds.h"

// The view records c_down and c_last around these calls, so that every
// selected object sees the same motion.
void CDrawObj::OnLButtonDown(CDraxelView* view, UINT, const CPoint& point) {
  // The mode is shared, so the first selected object to get the press decides it and the others
  // leave it as it is.
  if (m_SelectMode != SELECT_NONE || !m_bSelected) return;
  nDragHandle = HitTest(view, point);
  // Handle 5 starts a resize; 0 starts a move, and so does -1, when the press missed this object.
  m_SelectMode = nDragHandle > 0 ? SELECT_SIZE : SELECT_MOVE;
  const CRect page = m_pDocument ? m_pDocument->GetRect() : CRect(0, 0, INT_MAX, INT_MAX);
  m_xMin = page.left;
  m_xMax = page.right;
  // Only the sides of the page limit a move; downwards there is practically no end.
  m_yMin = 0;
  m_yMax = INT_MAX;
  if (m_bDragsItself) InitStatusBar();
}

void CDrawObj::OnMouseMove(CDraxelView* view, UINT, const CPoint& point) {
  if (!m_bDragsItself || !m_bSelected) return;
  if (m_SelectMode != SELECT_MOVE && m_SelectMode != SELECT_SIZE) return;
  DragBy(view, point);
  // Scrolling comes after the move and the status text last, so the text shows the new rectangle.
  if (view) view->DoScroll(point);
  ShowStatus();
}

void CDrawObj::OnLButtonUp(CDraxelView*, UINT, const CPoint&) {
  if (!m_bDragsItself || !m_bSelected) return;
  // A click without motion, or a drag that ends where it began, reports nothing to the parent.
  const bool moved = c_last != c_down;
  const int mode = m_SelectMode;
  ReleaseStatusBar();
  if (!moved) return;
  if (mode == SELECT_MOVE) NotifyParent(&CDrawObj::OnChildPosChange, HINT_OBJECT_MOVED);
  else if (mode == SELECT_SIZE) NotifyParent(&CDrawObj::OnChildWidthChange, HINT_OBJECT_RESIZED);
}

void CDrawObj::OnLButtonDblClk(CDraxelView* view, UINT, const CPoint&) {
  if (m_pDocument && !m_pDocument->m_bEditEnable) return;
  Properties(view);
}

void CDrawObj::OnRButtonDown(CDraxelView*, UINT, const CPoint&) {}

void CDrawObj::OnKeyDown(CDraxelView* view, UINT key, UINT repeat, UINT) {
  if (!m_bSelected || (m_pDocument && !m_pDocument->m_bEditEnable)) return;
  // The repeat count is the step in plot units: 3 repeats of the left key move by -3, and a count
  // of 0 still moves by 1.
  const int step = std::max(1, static_cast<int>(repeat));
  CPoint delta;
  switch (key) {
    case VK_LEFT: delta.x = -step; break;
    case VK_RIGHT: delta.x = step; break;
    case VK_UP: delta.y = -step; break;
    case VK_DOWN: delta.y = step; break;
    default: return;
  }
  // Marked before and after the move, so that both the old and the new place are repainted.
  Invalidate(view);
  MoveHandle(view, 0, delta);
  Invalidate(view);
  NotifyParent(&CDrawObj::OnChildPosChange, HINT_OBJECT_MOVED);
}

BOOL CDrawObj::OnToolTip(CDraxelView*, CRect& rect, CString& text) {
  const CString& label = m_AliasName.IsEmpty() ? m_ObjName : m_AliasName;
  CRect body = m_Rect;
  body.NormalizeRect();
  // rect arrives holding the mouse point and leaves as the whole body, and only when there is a
  // text to show.
  if (label.IsEmpty() || !body.PtInRect(rect.TopLeft())) return FALSE;
  text = label;
  rect = body;
  return TRUE;
}

void CDrawObj::DragBy(CDraxelView* view, const CPoint& point) {
  CPoint delta(point.x - c_last.x, point.y - c_last.y);
  if (m_SelectMode == SELECT_MOVE && m_xMax > m_xMin) {
    // Keep the body inside the limits.
    CRect body = m_Rect;
    body.NormalizeRect();
    // With limits 0 to 827 and a body from 700 to 800, a step of 50 is cut to 27. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp requires; a body
    // wider than the page is held at the left limit.
    delta.x = std::clamp<LONG>(delta.x, m_xMin - body.left, std::max<LONG>(m_xMin - body.left, m_xMax - body.right));
    delta.y = std::clamp<LONG>(delta.y, m_yMin - body.top, std::max<LONG>(m_yMin - body.top, m_yMax - body.bottom));
  }
  if (delta.x == 0 && delta.y == 0) return;
  Invalidate(view);
  // A handle of -1 means the press missed the body, and the object then moves as a whole.
  MoveHandle(view, nDragHandle < 0 ? 0 : nDragHandle, delta);
  Invalidate(view);
}

// ---- status bar ---------------------------------------------------------

CStatusBar* CDrawObj::StatusBar() {
  auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
  return frame ? frame->GetMessageBar() : nullptr;
}

namespace {
// Position and size go to panes 2 and 3 when the bar has them, else pane 0.
void SetStatusPane(CStatusBar* bar, int pane, const CString& text) {
  // On a bar with three panes the position stands in pane 2 and the size falls back to pane 0.
  if (pane >= bar->GetCount()) pane = 0;
  if (bar->GetCount() > 0) bar->SetPaneText(pane, text);
}
}  // namespace

void CDrawObj::InitStatusBar() { ShowStatus(); }

void CDrawObj::ShowStatus() {
  CStatusBar* bar = StatusBar();
  if (!bar || nDragHandle < 0) return;
  // LPtoHIMM gives hundredths of a millimetre, so 0.01 turns them into millimetres: 100 plot units
  // become 2540, shown as 25.40.
  const CRect mm = LPtoHIMM(m_Rect);
  CString position, size, label;
  label.LoadString(IDS_STATUS_POSITION);
  position.Format("%s%7.2f,%7.2f", label.c_str(), mm.left * 0.01, mm.top * 0.01);
  label.LoadString(IDS_STATUS_SIZE);
  size.Format("%s%6.2f,%6.2f", label.c_str(), mm.Width() * 0.01, mm.Height() * 0.01);
  SetStatusPane(bar, 2, position);
  SetStatusPane(bar, 3, size);
}

void CDrawObj::ReleaseStatusBar() {
  CStatusBar* bar = StatusBar();
  if (!bar) return;
  // Pane 0 is cleared too, because the texts land there when the bar is short.
  for (int pane : {0, 2, 3})
    if (pane < bar->GetCount()) bar->SetPaneText(pane, "");
}
