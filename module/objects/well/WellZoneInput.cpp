// Mouse work on the well's depth zones: hit codes 7 (top edge), 8 (bottom
// edge) and 9 (inside), edge drags that snap to the zone step, selection
// with Shift, tooltips, status texts and cursors. Every other code is the
// track's.
#include <cstdlib>
#include <memory>

#include "module/objects/base/FocusCopy.h"
#include "module/objects/base/PlotContext.h"
#include "module/objects/base/StatusPanes.h"
#include "module/objects/well/WellObj.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/paracard/ParaCardBar.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "platform/core/PtrArray.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Menu.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WindowDC.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/wellbase/WellBase.h"

namespace {
// A pointer this close to an edge is on it.
constexpr int kEdgeReach = 2;
// A dragged edge stops this far (in depth) short of the zone's other edge.
constexpr double kMinZoneHeight = 0.05;

// Relies on the three zone codes being consecutive, with the top edge first and the inside last.
bool IsZoneCode(int code) { return code >= WELL_HIT_ZONE_TOP && code <= WELL_HIT_ZONE_INSIDE; }
bool IsEdgeCode(int code) { return code == WELL_HIT_ZONE_TOP || code == WELL_HIT_ZONE_BOTTOM; }

using corvane::status::SetPane;
}  // namespace

// ---- hit codes and cursors ----------------------------------------------------------

int CWellObj::HitTest(CDraxelView* view, const CPoint& point) {
  // The track's own parts win over zones. HitZones also sets m_nCurZone, so that field belongs to
  // this point only when a zone code comes back; after a track code it still holds an earlier
  // result.
  const int code = CTrackObj::HitTest(view, point);
  if (code >= 0 || !m_bShowDepth) return code;
  return HitZones(point);
}

// For a zone drawn from 100 to 200, y of 99 to 101 is the top edge, 199 to 201 the bottom edge and
// 103 to 197 the inside; 102 and 198 give -1. In a zone so thin that both edges are in reach, the
// top one wins. An index without a zone gives -1 too.
int CWellObj::ZoneCodeAt(int zone, int y) {
  const DEPTHZONE* z = GetZone(zone);
  if (!z) return -1;
  const int top = DepthToYCoor(z->top);
  const int bottom = DepthToYCoor(z->bottom);
  if (std::abs(y - top) < kEdgeReach) return WELL_HIT_ZONE_TOP;
  if (std::abs(bottom - y) < kEdgeReach) return WELL_HIT_ZONE_BOTTOM;
  if (top + kEdgeReach < y && y < bottom - kEdgeReach) return WELL_HIT_ZONE_INSIDE;
  return -1;
}

int CWellObj::HitZones(const CPoint& point) {
  const CRect zoneBand = GetZoneBand();
  // Zones are hit across the zone band's width, from the top of the client area to the bottom of
  // the depth area. Outside it m_nCurZone is left unchanged.
  const CRect band(zoneBand.left, m_ClientRect.top, zoneBand.right, m_DepthRect.bottom);
  if (band.IsRectEmpty() || !band.PtInRect(point)) return -1;
  m_nCurZone = -1;
  // The selected zones answer first.
  for (INT_PTR i = 0; i < m_SelZones.GetSize(); ++i) {
    // The order matters where zones touch: if zone 1 ends where zone 2 begins and only zone 2 is
    // selected, the pointer takes the top of zone 2. Without a selection the lower index answers,
    // here the bottom of zone 1.
    const int code = ZoneCodeAt(m_SelZones[i], point.y);
    if (code >= 0) {
      m_nCurZone = m_SelZones[i];
      return code;
    }
  }
  for (int zone = 0; zone < GetZoneCount(); ++zone) {
    const int code = ZoneCodeAt(zone, point.y);
    if (code >= 0) {
      m_nCurZone = zone;
      return code;
    }
  }
  // Within the band but on no zone: m_nCurZone is -1, and OnLButtonDown ignores the press.
  return WELL_HIT_ZONE_BAND;
}

HCURSOR CWellObj::GetHandleCursor(CDraxelView* view, UINT flags, int handle) {
  if (IsEdgeCode(handle)) {
    // The module's own cursor is preferred, with a system one if it cannot be loaded.
    if (HCURSOR cursor = AfxLoadModuleCursor(IDC_WELL_ZONE_EDGE)) return cursor;
    return AfxLoadSystemCursor(IDC_SIZENS);
  }
  if (handle == WELL_HIT_ZONE_INSIDE) {
    if (HCURSOR cursor = AfxLoadModuleCursor(IDC_VOK_MOVE_HIDDEN_HEAD)) return cursor;
    return AfxLoadSystemCursor(IDC_ARROW);
  }
  if (handle >= TRACK_HIT_TITLE_VIEW) return AfxLoadSystemCursor(IDC_ARROW);
  return CTrackObj::GetHandleCursor(view, flags, handle);
}

// ---- the edge drag ------------------------------------------------------------------

void CWellObj::DrawFocus(CDraxelView* view) {
  // Draws the zone frame only during a zone gesture on a selected well. DrawFocusRect inverts
  // pixels, so a second call with the same rectangle removes the frame; callers must pair their
  // calls around each change of m_ZoneDragRect.
  if (!(m_bSelected && nDragHandle > TRACK_HIT_HEAD_TOP && IsZoneCode(nDragHandle))) {
    CTrackObj::DrawFocus(view);
    return;
  }
  if (!view) view = ActiveView();
  if (!view) return;
  std::unique_ptr<CClientDC> dc = view->GetPlotDC();
  if (!dc) return;
  // Works on a copy, since normalizing and converting m_ZoneDragRect itself would upset the drag
  // limits and the depths read from it later.
  CRect r = m_ZoneDragRect;
  r.NormalizeRect();
  if (WNT == 0 && m_pDocument) m_pDocument->LPtoPP(&r);
  dc->DrawFocusRect(r);
}

// A zone gesture starts only on a well that is already selected; the press that selects it goes to
// the track. HitTest must run first because it sets m_nCurZone.
void CWellObj::OnLButtonDown(CDraxelView* view, UINT flags, const CPoint& point) {
  const int code = HitTest(view, point);
  // The title band while graphics editing is off, and the zone band between zones, start nothing.
  if (code == TRACK_HIT_TITLE_VIEW || code == WELL_HIT_ZONE_BAND) return;
  const DEPTHZONE* zone = GetZone(m_nCurZone);
  if (!m_bSelected || !IsZoneCode(code) || !zone) {
    CTrackObj::OnLButtonDown(view, flags, point);
    return;
  }
  // Kept apart from m_nCurZone, which any later hit test, such as one for a tooltip, may overwrite
  // during the drag.
  m_nDragZone = m_nCurZone;
  CDrawObj::OnLButtonDown(view, flags, point);
  // Set after the base handler so that the zone code is what DrawFocus and InitStatusBar find
  // below.
  nDragHandle = code;
  const DEPTHZONE* previous = GetZone(m_nDragZone - 1);
  const DEPTHZONE* next = GetZone(m_nDragZone + 1);
  // An edge may travel to the neighbouring zone, or to the well's own limit if there is none, and
  // to 0.05 short of the zone's other edge. For a zone from 1000 to 1010 below one ending at 995,
  // the top can move between 995 and 1009.95. A press inside sets no limits, as only edge drags
  // use them.
  if (code == WELL_HIT_ZONE_TOP) {
    m_yMin = previous ? DepthToYCoor(previous->bottom) : m_ClientRect.top;
    m_yMax = DepthToYCoor(zone->bottom - kMinZoneHeight);
  } else if (code == WELL_HIT_ZONE_BOTTOM) {
    m_yMin = DepthToYCoor(zone->top + kMinZoneHeight);
    m_yMax = next ? DepthToYCoor(next->top) : m_Rect.bottom;
  }
  const CRect page = PageRect();
  m_ZoneDragRect = CRect(page.left, DepthToYCoor(zone->top), page.right, DepthToYCoor(zone->bottom));
  // Puts up the first frame, which the first mouse move or the button release takes away again.
  DrawFocus(view);
  InitStatusBar();
  m_SelectMode = SELECT_HAND_DRAW;
}

void CWellObj::OnMouseMove(CDraxelView* view, UINT flags, const CPoint& point) {
  if (m_SelectMode != SELECT_HAND_DRAW || !IsZoneCode(nDragHandle)) {
    CTrackObj::OnMouseMove(view, flags, point);
    return;
  }
  // Removes the frame at its old place; the call after the edge has moved draws it at the new one.
  DrawFocus(view);
  if (IsEdgeCode(nDragHandle)) {
    LONG& edge = nDragHandle == WELL_HIT_ZONE_TOP ? m_ZoneDragRect.top : m_ZoneDragRect.bottom;
    const int dy = point.y - c_last.y;
    // The edge stops at its limit instead of passing it: at 120 with m_yMin 110, a move of -15
    // gives 110, not 105. An edge already at the limit can only move back.
    if (dy < 0 && edge > m_yMin) edge = std::max<LONG>(edge + dy, m_yMin);
    if (dy > 0 && edge < m_yMax) edge = std::min<LONG>(edge + dy, m_yMax);
  }
  DrawFocus(view);
  // A drag from inside a zone moves nothing: the two calls above cancel out, and neither scrolling
  // nor the status text is needed.
  if (!IsEdgeCode(nDragHandle)) return;
  if (view) view->DoScroll(point);
  CDrawObj::OnMouseMove(view, flags, point);
  ShowStatus();
}

void CWellObj::OnLButtonUp(CDraxelView* view, UINT flags, const CPoint& point) {
  if (m_SelectMode == SELECT_MOVE && m_bSelected && m_pFocusObj && point != c_down) {
    EndMove(view, flags, point);
    return;
  }
  if (m_SelectMode != SELECT_HAND_DRAW || !IsZoneCode(nDragHandle)) {
    CTrackObj::OnLButtonUp(view, flags, point);
    return;
  }
  // Takes the last frame off the screen before the zone and the selection change.
  DrawFocus(view);
  ReleaseStatusBar();
  const int zoneIndex = m_nDragZone;
  // Hit tests during the drag may have moved m_nCurZone to another zone; the parameter bar below
  // must show the one that was dragged.
  m_nCurZone = zoneIndex;
  if (DEPTHZONE* zone = GetZone(zoneIndex)) {
    // The zone's depths are written only here, from the dragged frame and snapped to the zone
    // step. A press inside changes just the selection.
    if (nDragHandle == WELL_HIT_ZONE_TOP) zone->top = SnappedDepthAt(m_ZoneDragRect.top);
    if (nDragHandle == WELL_HIT_ZONE_BOTTOM) zone->bottom = SnappedDepthAt(m_ZoneDragRect.bottom);
    if (IsEdgeCode(nDragHandle)) m_ParaCard.SetModified(TRUE);
    // Shift adds to the selection and never takes a zone out of it.
    const bool add = (flags & MK_SHIFT) != 0;
    // Stays true unless Shift was held on a zone already selected, the one case in which the
    // selection remains as it was and the host is not told.
    bool changed = true;
    if (!add) {
      m_SelZones.RemoveAll();
      m_SelZones.Add(static_cast<WORD>(zoneIndex));
    } else if (!IsSelectedDepthZone(zoneIndex)) {
      m_SelZones.Add(static_cast<WORD>(zoneIndex));
    } else {
      changed = false;
    }
    if (changed) {
      if (CPlotContext* plot = PlotContextOf(m_pDocument)) {
        CPtrArray zones;
        GetLayers(zones);
        plot->OnZoneChanged(m_WellName, CardName(), m_SelZones, zones);
      }
    }
  }
  CDrawObj::OnLButtonUp(view, flags, point);
  // Cleared only after the base handler has finished the gesture.
  m_nDragZone = -1;
  ResetGesture();
  InvalidateWell();
  if (m_pParaBar && m_nCurZone != -1) {
    m_pParaBar->ShowLayer(m_nCurZone);
    m_pParaBar->ShowCard(FALSE, m_WellName, CardName(), this);
  }
}

// Needs m_pFocusObj to be set, which OnLButtonUp checks before calling.
void CWellObj::EndMove(CDraxelView* view, UINT flags, const CPoint& point) {
  corvane::focus::ToChildren(*this, &CDrawObj::OnLButtonUp, view, flags, point);
  m_pFocusObj->ReleaseStatusBar();
  // The rectangle and the drop target are both taken before DeleteFocusObj, after which the focus
  // copy is gone.
  CRect moved = m_pFocusObj->GetRect();
  moved.NormalizeRect();
  // A well stays at the top level: a drop onto another object abandons the move.
  const bool dropped = DropTarget() != nullptr;
  DeleteFocusObj(view);
  if (!dropped) {
    SetRect(moved);
    if (m_nParentType != PARENT_TYPE_PROPORTIONAL && m_pDocument) m_pDocument->OnChildPosChange(this);
  }
  CDrawObj::OnLButtonUp(view, flags, point);
}

void CWellObj::OnLButtonDblClk(CDraxelView* view, UINT flags, const CPoint& point) {
  // HitTest has just set m_nCurZone to the zone under the pointer. Edges do not open the editor;
  // they go to the base handler.
  if (HitTest(view, point) == WELL_HIT_ZONE_INSIDE && GetZone(m_nCurZone)) {
    OnParaVisualEdit();
    return;
  }
  CDrawObj::OnLButtonDblClk(view, flags, point);
}

// Opening the menu on a selected zone keeps the whole selection, so several zones can be handled
// together. On an unselected one that zone replaces the selection, or joins it with Shift. Callers
// must have set m_nCurZone to a real zone first.
void CWellObj::OpenZoneMenu(CDraxelView* view, UINT flags, const CPoint& screen) {
  if (!IsSelectedDepthZone(m_nCurZone)) {
    if (!(flags & MK_SHIFT)) m_SelZones.RemoveAll();
    m_SelZones.Add(static_cast<WORD>(m_nCurZone));
  }
  if (m_pDocument) m_pDocument->UpdateAllViews(nullptr);
  CMenu menu;
  if (!menu.LoadMenu(IDR_WELL_ZONE_MENU)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  RebuildZoneToolMenus(popup);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, view);
  // Destroying a menu also destroys its submenus, so the cross and script menus, which the well
  // keeps, are detached before the local menu goes out of scope.
  CFileListMenu::DetachPopups(&menu, m_CrossMenu.Handle(), m_ScriptMenu.Handle());
}

// ---- tooltips and the status bar ----------------------------------------------------

BOOL CWellObj::OnToolTip(CDraxelView* view, CRect& rect, CString& text) {
  const CPoint point = rect.TopLeft();
  const int code = HitTest(view, point);
  if (IsEdgeCode(code)) {
    // Shows the depth under the pointer rounded to the zone step, not the depth stored in the
    // zone.
    text = dtos(RoundToZoneStep(YCoorToDepth(point.y)));
    return TRUE;
  }
  if (code == WELL_HIT_ZONE_INSIDE) {
    text = LoadModuleString(IDS_ZONE_VISUAL_EDIT_TIP);
    return TRUE;
  }
  return CDrawObj::OnToolTip(view, rect, text);
}

void CWellObj::InitStatusBar() {
  if (!IsZoneCode(nDragHandle) || m_SelectMode == SELECT_NONE) {
    CTrackObj::InitStatusBar();
    return;
  }
  CStatusBar* bar = StatusBar();
  // A press inside a zone has no status text, so the panes keep what they show.
  if (!bar || !IsEdgeCode(nDragHandle)) return;
  CString text;
  AfxFormatString1(text, nDragHandle == WELL_HIT_ZONE_TOP ? IDS_STATUS_ZONE_TOP : IDS_STATUS_ZONE_BOTTOM,
                   m_AliasName);
  SetPane(bar, 0, text);
  SetPane(bar, 2, CString());
}

void CWellObj::ShowStatus() {
  if (m_SelectMode != SELECT_HAND_DRAW || !IsZoneCode(nDragHandle)) {
    CTrackObj::ShowStatus();
    return;
  }
  CStatusBar* bar = StatusBar();
  if (!bar || !IsEdgeCode(nDragHandle)) return;
  const int y = nDragHandle == WELL_HIT_ZONE_TOP ? m_ZoneDragRect.top : m_ZoneDragRect.bottom;
  // Uses the same snapping as OnLButtonUp, so the depth shown during the drag is the one that will
  // be stored on release.
  SetPane(bar, 3, LoadModuleString(IDS_STATUS_DEPTH) + dtos(SnappedDepthAt(y)));
}
