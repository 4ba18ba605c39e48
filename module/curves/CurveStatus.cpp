// What a curve tells the user about its segment and its line: the message
// map of its segment commands, tool tips, the status-bar texts of its
// gestures, and the segment's popup menu.
#include "module/curves/CurveIds.h"
#include "module/curves/CurveObj.h"
#include "module/objects/base/DepthStep.h"
#include "module/objects/base/StatusPanes.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "platform/ui/Menu.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WindowStyles.h"
#include "suite/plotbase/DraxelView.h"

// Only data copy, reset and paste have update handlers here. ID_CURVE_PASTE has none and checks
// for itself: without working values, or with an empty selection, OnCurvePaste returns before it
// opens the data file.
BEGIN_MESSAGE_MAP(CCurveObj, CVokDrawObj)
  ON_COMMAND(ID_CURVE_PASTE, OnCurvePaste)
  ON_COMMAND(ID_CURVE_WHOLE, OnCurveWhole)
  ON_COMMAND(ID_OBJECT_DATA_COPY, OnObjectDataCopy)
  ON_UPDATE_COMMAND_UI(ID_OBJECT_DATA_COPY, OnUpdateDataCopy)
  ON_COMMAND(ID_CURVE_DATA_RESET, OnDataReset)
  ON_UPDATE_COMMAND_UI(ID_CURVE_DATA_RESET, OnUpdateDataReset)
  ON_COMMAND(ID_OBJECT_DATA_PASTE, OnObjectDataPaste)
  ON_UPDATE_COMMAND_UI(ID_OBJECT_DATA_PASTE, OnUpdateDataPaste)
  ON_COMMAND(ID_CURVE_EDIT, OnCurveEdit)
  ON_COMMAND(ID_CURVE_BASE_SHIFT, OnCurveBaseShift)
  ON_COMMAND(ID_CURVE_FILT, OnCurveFilt)
  ON_COMMAND(ID_CURVE_PLUS, OnCurvePlus)
END_MESSAGE_MAP()

using corvane::status::SetPane;

double CCurveObj::SnappedDepth(double depth) const { return corvane::depth_step::SnapToStep(depth, m_Step); }

namespace {
CString Loaded(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

CString DepthText(double depth) { return CString(corvane::Format("%9.4f", depth)); }
}  // namespace

// ---- tool tips ------------------------------------------------------------------------

BOOL CCurveObj::OnToolTip(CDraxelView* view, CRect& rect, CString& text) {
  // The rectangle comes in with the point to test as its top-left corner. For the line and the
  // segment's two edges it goes out 4 units larger on each side, and only those handles get a
  // depth line.
  const CPoint point = rect.TopLeft();
  const int handle = HitTest(view, point);
  CString depthLine;
  if (handle == CURVE_HIT_LINE || handle == CURVE_HIT_SEGMENT_TOP || handle == CURVE_HIT_SEGMENT_BOTTOM) {
    rect.InflateRect(4, 4);
    depthLine = Loaded(IDS_STATUS_DEPTH) + " " + dtos(corvane::depth_step::RoundToStep(YCoorToDepth(point.y), m_Step));
  }
  switch (handle) {
    case CURVE_HIT_LINE: {
      CString hint;
      // Outside CURVE_OP_NORMAL the hint stays empty, and the tip starts with the SHIFT text.
      if (m_CurveOperation == CURVE_OP_NORMAL) hint = m_bHandEdit == 1 ? "修改曲线值/按CTRL键画线/" : "选择一段曲线/";
      const CString value = IsGridCurve() ? CString("GridCurve") : dtos(m_HitValues[1]);
      text = hint + "按SHIFT键拖动曲线值\n" + depthLine + " " + GetDisplayName() + " " + value;
      return TRUE;
    }
    case CURVE_HIT_SEGMENT_TOP:
    case CURVE_HIT_SEGMENT_BOTTOM:
      text = CString("拉压曲线/按CTRL键重选/按右键打开编辑菜单\n") + depthLine;
      return TRUE;
    case CURVE_HIT_SEGMENT:
      text = "移动选择曲线/按右键打开编辑菜单\n或点击取消头选择修改曲线";
      return TRUE;
    // The handles that enlarged rect have all returned above, so the base class gets it as it came
    // in.
    default: return CVokDrawObj::OnToolTip(view, rect, text);
  }
}

// ---- status texts -----------------------------------------------------------------------

void CCurveObj::InitStatusBar() {
  CVokDrawObj::InitStatusBar();
  CStatusBar* bar = StatusBar();
  if (!bar) return;
  if (nDragHandle == CURVE_HIT_LINE) {
    CString start;
    AfxFormatString1(start, m_SelectMode == SELECT_SEGMENT ? IDS_CURVE_CHOOSING : IDS_CURVE_HAND_DRAWING,
                     GetDisplayName());
    SetPane(bar, 0, start);
    // Before the first hand-drawn point exists, the depth comes from the hit point. ShowStatus
    // leaves the panes alone in that state, so the text set here is the one that stays.
    const int y = m_HandPoints.empty() ? m_HitPoints[1].y : m_HandPoints.back().y;
    SetPane(bar, 2, Loaded(IDS_STATUS_DEPTH) + DepthText(SnappedDepth(YCoorToDepth(y))));
  } else {
    SetPane(bar, 0, Loaded(IDS_CURVE_SEGMENT_MOVE) + ": " + GetDisplayName());
  }
  ShowStatus();
}

void CCurveObj::ShowStatus() {
  CStatusBar* bar = StatusBar();
  if (!bar) return;
  // Everything but hand drawing takes this branch: the depth comes from the hit point and the
  // value pane is cleared.
  if (nDragHandle != CURVE_HIT_LINE || m_SelectMode == SELECT_SEGMENT) {
    // For a handle that is not at the mouse this becomes a difference: with m_TopDepth 1000 and a
    // snapped depth of 1002.5 the pane shows -2.5.
    double depth = SnappedDepth(YCoorToDepth(m_HitPoints[1].y));
    const bool atMouse = nDragHandle == CURVE_HIT_LINE || nDragHandle == CURVE_HIT_SEGMENT_TOP ||
                         nDragHandle == CURVE_HIT_SEGMENT_BOTTOM;
    // A moved copy shows how far it has gone.
    if (!atMouse) depth = m_TopDepth - depth;
    SetPane(bar, 2, Loaded(IDS_STATUS_DEPTH) + ": " + DepthText(depth));
    SetPane(bar, 3, "");
    return;
  }
  if (m_SelectMode != SELECT_HAND_DRAW || m_HandPoints.empty()) return;
  const CPoint& last = m_HandPoints.back();
  const double depth = YCoorToDepth(last.y);
  const corvane::curves::ColumnScale scale = HitScale();
  // The curve's offset at this depth is taken off the X before the scale turns it into a value.
  // The result is kept in m_HitValues[1], which the tool tip reads too; when the scale does not
  // map, the previous value stays and is shown again.
  if (scale.Maps()) m_HitValues[1] = static_cast<float>(scale.ValueAt(last.x - OffsetAt(depth)));
  SetPane(bar, 3, Loaded(IDS_CURVE_VALUE) + dtos(m_HitValues[1]));
  SetPane(bar, 2, Loaded(IDS_STATUS_DEPTH) + DepthText(SnappedDepth(depth)));
}

// ---- the segment's menu -------------------------------------------------------------------

void CCurveObj::OnRButtonDown(CDraxelView* view, UINT flags, const CPoint& point) {
  const int handle = HitTest(view, point);
  // Handles up to 10 are left to the base class; only higher ones open the segment's menu.
  if (handle <= 10) {
    CVokDrawObj::OnRButtonDown(view, flags, point);
    return;
  }
  // Set before the menu opens, because the status texts choose their branch by this handle.
  nDragHandle = handle;
  CPoint screen = point;
  CWnd* owner = view;
  if (view) {
    // TrackPopupMenu wants screen coordinates, so the point goes from plot to client to screen;
    // PlotToClient is given an empty rectangle at the point, and its corner is the result.
    screen = view->PlotToClient(CRect(point, point)).TopLeft();
    view->ClientToScreen(&screen);
    // A view inside a child window hands its menu to the first window that is none.
    while (owner && (owner->GetStyle() & WS_CHILD) && owner->GetParent()) owner = owner->GetParent();
  }
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CMenu menu;
  if (!menu.LoadMenu(IDR_CURVE_SEGMENT_MENU)) return;
  // A menu resource loads as a bar, so the popup to show is its first submenu. With these flags
  // the picked command is sent to owner and not returned here.
  if (CMenu* popup = menu.GetSubMenu(0)) popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, owner);
}
