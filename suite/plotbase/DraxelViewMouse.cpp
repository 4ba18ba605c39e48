/*
 * Turns the view's mouse and key input into gestures on the selected objects. A press picks the
 * object under the pointer, or starts the rubber band on an empty page; moves and the release then
 * go to the selection, and the release closes the undo step that the press began. The gesture's
 * state (c_down, c_last, m_SelectMode, c_ToolShape) lives in statics of CDrawObj, so the views
 * share a single gesture. The object set by SetCaptureObj is looked for first and shuts out the
 * selection while it is held.
 */
#include <algorithm>

#include "platform/gdi/DC.h"
#include "platform/gdi/SelectGuard.h"
#include "platform/ui/Cursor.h"
#include "suite/plotbase/DrawObj.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/Undo.h"

namespace {
// Hit codes from 10 up (a head or title while editing is off, a well's zone
// band) start no drag of their own.
constexpr int kFirstInertHitCode = 10;

CRect Normalized(const CPoint& a, const CPoint& b) {
  CRect r(a.x, a.y, b.x, b.y);
  r.NormalizeRect();
  return r;
}
}  // namespace

CRect CDraxelView::GetRubberBand() const { return Normalized(CDrawObj::c_down, CDrawObj::c_last); }

// DrawFocusRect inverts the pixels, so drawing the same rectangle a second time erases it. A band
// on the screen must therefore be drawn once more with the same corners before c_last changes.
void CDraxelView::DrawRubberBand(const CPoint& from, const CPoint& to) {
  std::unique_ptr<CClientDC> dc = GetPlotDC();
  CRect r = Normalized(from, to);
  dc->DrawFocusRect(&r);
}

void CDraxelView::SelectInRubberBand(const CRect& band, BOOL add) {
  CDraxelDoc* doc = GetDocument();
  if (!doc) return;
  if (!add) DeSelectObj(nullptr);
  const CQndObList& objects = doc->GetObjList();
  POSITION pos = objects.GetHeadPosition();
  while (pos) {
    CDrawObj* obj = objects.GetNextObj(pos);
    // SelectObj with add TRUE would deselect an object that is already selected, so such objects
    // are skipped and a band drawn with Shift only adds.
    if (obj->Intersects(band) && !IsSelected(obj)) SelectObj(obj, TRUE);
  }
}

CDrawObj* CDraxelView::SelectedHandleAt(const CPoint& plot) {
  const std::vector<CDrawObj*> selected = SelectedObjects();
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
    const int code = (*it)->HitTest(this, plot);
    if (code > 0 && code < kFirstInertHitCode) return *it;
  }
  return nullptr;
}

void CDraxelView::SetCaptureObj(CDrawObj* obj) {
  m_pCaptureObj = obj;
  if (obj) {
    SetCapture();
  } else if (CWnd::GetCapture() == this) {
    // Released only when this view has the capture, so that ending a hold leaves another window's
    // capture alone.
    ReleaseCapture();
  }
}

void CDraxelView::OnLButtonDown(UINT nFlags, CPoint point) {
  CDraxelDoc* doc = GetDocument();
  if (!m_bTracking || !doc) return;
  const CPoint plot = ClientToPlot(point);
  // A held object gets the press without a hit test, a selection change or an undo step.
  if (m_pCaptureObj) {
    CDrawObj::c_down = CDrawObj::c_last = plot;
    m_pCaptureObj->OnLButtonDown(this, nFlags, plot);
    return;
  }
  CDrawObj::ResetGesture();
  CDrawObj::c_down = CDrawObj::c_last = plot;
  // An edge of the selected object wins over the neighbour it borders.
  CDrawObj* hit = SelectedHandleAt(plot);
  if (!hit) hit = doc->ObjectAt(this, plot);
  // The capture keeps the moves and the release coming to this view when the pointer leaves the
  // window.
  SetCapture();
  m_bCaptured = TRUE;
  if (!hit) {
    // Empty page: the rubber band.
    if (!(nFlags & MK_SHIFT)) DeSelectObj(nullptr);
    CDrawObj::m_SelectMode = SELECT_RUBBER_BAND;
    DrawRubberBand(plot, plot);
    return;
  }
  // A press on an object already selected keeps the selection, so several objects can be dragged
  // together. Otherwise Shift adds the object and a plain press replaces the selection.
  if (!IsSelected(hit)) SelectObj(hit, (nFlags & MK_SHIFT) ? TRUE : FALSE);
  // What the selection did is no part of the gesture's step.
  m_bModifiedBeforeGesture = doc->IsModified();
  if (auto* undo = dynamic_cast<CUndo*>(doc)) {
    undo->BeginChange();
    m_bGestureStep = TRUE;
  }
  // SelectedObjects returns a separate vector, so a handler that changes the selection does not
  // upset this loop.
  for (CDrawObj* obj : SelectedObjects()) obj->OnLButtonDown(this, nFlags, plot);
}

void CDraxelView::OnMouseMove(UINT nFlags, CPoint point) {
  CDraxelDoc* doc = GetDocument();
  if (!doc) return;
  const CPoint plot = ClientToPlot(point);
  if (m_pCaptureObj) {
    m_pCaptureObj->OnMouseMove(this, nFlags, plot);
    CDrawObj::c_last = plot;
    return;
  }
  if (!m_bCaptured) {
    if (m_bTracking) OnSetCursor(this, 0, 0);
    return;
  }
  if (!m_bTracking) return;
  if (CDrawObj::m_SelectMode == SELECT_RUBBER_BAND) {
    DrawRubberBand(CDrawObj::c_down, CDrawObj::c_last);
    DrawRubberBand(CDrawObj::c_down, plot);
  } else {
    for (CDrawObj* obj : SelectedObjects()) obj->OnMouseMove(this, nFlags, plot);
  }
  // Updated last, because the erasing of the old band and the objects' handlers above still see
  // the previous point in it.
  CDrawObj::c_last = plot;
}

void CDraxelView::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_pCaptureObj) {
    m_pCaptureObj->OnLButtonUp(this, nFlags, ClientToPlot(point));
    return;
  }
  if (!m_bCaptured) return;
  const CPoint plot = ClientToPlot(point);
  m_bCaptured = FALSE;
  ReleaseCapture();
  if (CDrawObj::m_SelectMode == SELECT_RUBBER_BAND) {
    DrawRubberBand(CDrawObj::c_down, CDrawObj::c_last);
    CDrawObj::c_last = plot;
    // The press has already emptied the selection unless Shift was down, so add is TRUE here.
    SelectInRubberBand(Normalized(CDrawObj::c_down, plot), TRUE);
  } else {
    for (CDrawObj* obj : SelectedObjects()) obj->OnLButtonUp(this, nFlags, plot);
  }
  CDrawObj::ResetGesture();
  CDrawObj::c_ToolShape = TOOL_SELECT;
  // Comes after the objects' handlers, so that what they change on the release still belongs to
  // the step.
  EndGestureStep();
}

void CDraxelView::EndGestureStep() {
  // What the gesture changed is one undo step; one that changed nothing
  // leaves the document as it found it (the outline's moves mark it).
  CDraxelDoc* doc = GetDocument();
  auto* undo = dynamic_cast<CUndo*>(doc);
  if (!doc || !undo || !m_bGestureStep) return;
  m_bGestureStep = FALSE;
  // Example: a click that changes nothing in an unmodified document makes EndChange return FALSE,
  // and the modified flag is cleared again. A document that was modified before the press keeps
  // its flag.
  if (!undo->EndChange(IDS_UNDO_MOUSE_EDIT) && !m_bModifiedBeforeGesture) doc->SetModifiedFlag(FALSE);
}

void CDraxelView::OnLButtonDblClk(UINT nFlags, CPoint point) {
  CDraxelDoc* doc = GetDocument();
  if (!doc) return;
  if (m_pCaptureObj) return;
  const CPoint plot = ClientToPlot(point);
  if (CDrawObj* hit = doc->ObjectAt(this, plot)) hit->OnLButtonDblClk(this, nFlags, plot);
}

void CDraxelView::OnRButtonDown(UINT nFlags, CPoint point) {
  CDraxelDoc* doc = GetDocument();
  if (!doc) return;
  const CPoint plot = ClientToPlot(point);
  if (m_pCaptureObj) {
    m_pCaptureObj->OnRButtonDown(this, nFlags, plot);
    return;
  }
  CDrawObj::m_SelectMode = SELECT_NONE;
  CDrawObj* hit = doc->ObjectAt(this, plot);
  if (!hit) return;
  // A right press on one of several selected objects keeps them all selected, though only the
  // object hit gets the press.
  if (!IsSelected(hit)) SelectObj(hit, FALSE);
  hit->OnRButtonDown(this, nFlags, plot);
}

namespace {

// The scroll bar and code a key scrolls by, when it is one of the scrolling keys.
bool ScrollOfKey(UINT key, int& bar, UINT& code) {
  switch (key) {
    case VK_PRIOR: bar = SB_VERT; code = SB_PAGEUP; return true;
    case VK_NEXT: bar = SB_VERT; code = SB_PAGEDOWN; return true;
    case VK_HOME: bar = SB_VERT; code = SB_TOP; return true;
    case VK_END: bar = SB_VERT; code = SB_BOTTOM; return true;
    case VK_UP: bar = SB_VERT; code = SB_LINEUP; return true;
    case VK_DOWN: bar = SB_VERT; code = SB_LINEDOWN; return true;
    // For the horizontal bar SB_LINEUP and SB_LINEDOWN have the same values as SB_LINELEFT and
    // SB_LINERIGHT.
    case VK_LEFT: bar = SB_HORZ; code = SB_LINEUP; return true;
    case VK_RIGHT: bar = SB_HORZ; code = SB_LINEDOWN; return true;
    default: return false;
  }
}

bool IsArrow(UINT key) { return key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT; }

}  // namespace

void CDraxelView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // An object that took the mouse takes the keys too.
  if (m_pCaptureObj) {
    m_pCaptureObj->OnKeyDown(this, nChar, nRepCnt, nFlags);
    return;
  }
  // The arrows move the selected objects while they can be edited; with
  // nothing to move they scroll, as the page keys always do.
  CDraxelDoc* doc = GetDocument();
  const bool objectsTakeArrows = !m_selection.IsEmpty() && doc && doc->m_bEditEnable;
  int bar = SB_VERT;
  UINT code = 0;
  if (ScrollOfKey(nChar, bar, code) && !(IsArrow(nChar) && objectsTakeArrows)) {
    const UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    // One message can stand for several key strokes: a repeat count of 3 scrolls three times, and
    // 0 is taken as 1.
    for (UINT i = 0; i < std::max(1u, nRepCnt); ++i) SendMessage(message, MAKEWPARAM(code, 0));
    return;
  }
  for (CDrawObj* obj : SelectedObjects()) obj->OnKeyDown(this, nChar, nRepCnt, nFlags);
}

// Works from the current pointer position and not from its arguments, which is why OnMouseMove can
// call it with zeros.
BOOL CDraxelView::OnSetCursor(CWnd*, UINT, UINT) {
  CDraxelDoc* doc = GetDocument();
  CPoint screen;
  GetCursorPos(&screen);
  ScreenToClient(&screen);
  const CPoint plot = ClientToPlot(screen);
  switch (CDrawObj::c_ToolShape) {
    case TOOL_SELECT:
    case TOOL_SELECT_ASK_DOCUMENT:
      if (doc && doc->OnSetCursor(this, 0, plot)) return TRUE;
      ::SetCursor(AfxLoadSystemCursor(IDC_ARROW));
      return TRUE;
    case TOOL_UP_ARROW: ::SetCursor(AfxLoadSystemCursor(IDC_UPARROW)); return TRUE;
    default: ::SetCursor(AfxLoadSystemCursor(IDC_CROSS)); return TRUE;
  }
}
