// The curves of the plot and the values picked for the zones: held by the
// zone and stored in its "ATTRIBUTE" record.
#include <algorithm>
#include <cmath>

#include "module/annotations/results/AttributeTable.h"
#include "module/annotations/results/ResultObj.h"
#include "module/annotations/results/ResultResourceIds.h"
#include "module/curves/CurveFile.h"
#include "module/curves/CurveObj.h"
#include "module/objects/base/DepthStep.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/objects/well/WellObj.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ToolTipCtrl.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WinMessages.h"
#include "suite/datalib/VokRecords.h"
#include "suite/plotbase/ClipRectObj.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"

// Lets the user pick curve values for the current zone with a line dragged over the plot, and
// keeps them both in the zone and in its attribute record. PickupCurveData lists the curves,
// confines the pointer and takes the capture; MovePickLine follows the mouse, TakePick stores what
// lies under the line, and NextPick goes on to the next curve or ends through FinishPickup. A
// positive m_nPickLeft marks a running pick-up. The first failure waits in m_nPickFailure until
// FinishPickup reports it, so the steps between do not interrupt the user.
int CResultObj::IsCurveExist(CCurveObj* curve) {
  if (!curve) return 0;
  return CCurveFile(curve->m_WellName, curve->m_VokObjName, VOK_OPEN_READ_DENYWRITE).IsOpen() ? 1 : 0;
}

// Walks the object tree depth first, so a curve comes before the curves nested in it. The file
// test stands last in the condition because it opens the curve's file. The list only borrows the
// pointers.
void CResultObj::ListAllCurves(CDrawObj* object, CObList& list, int onlyPicked) {
  if (!object) return;
  auto* curve = dynamic_cast<CCurveObj*>(object);
  if (curve && (!onlyPicked || curve->m_ValueMethod == CCurveObj::kPickValueMethod) && IsCurveExist(curve))
    list.AddTail(curve);
  POSITION pos = object->GetObjList().GetHeadPosition();
  while (pos) ListAllCurves(object->GetObjList().GetNextObj(pos), list, onlyPicked);
}

// Matches the name without regard to case and returns the zone's own entry, not a copy, so
// HoldPick can overwrite its value in place; nullptr when nothing was picked for that curve.
PICKUP_VALUE* CResultObj::PickedValue(const RESULT_DATA& zone, const CString& curveName) {
  for (void* entry : zone.PickValues) {
    auto* pick = static_cast<PICKUP_VALUE*>(entry);
    if (corvane::EqualsNoCase(pick->strCurveName.str(), curveName.str())) return pick;
  }
  return nullptr;
}

// Returns a negative number when there is no record to write to. The key is built from the zone's
// name and m_nCurZone, so the zone passed in must be the current one.
int CResultObj::LoadZoneRecord(CAttributeTable& attributes, const RESULT_DATA& zone) {
  const CAttributeTable::Status status = attributes.Load();
  if (status != CAttributeTable::Status::Ready) {
    if (!m_nPickFailure) m_nPickFailure = CAttributeTable::FailureMessage(status);
    return -1;
  }
  return attributes.Record(CAttributeTable::ZoneKey(zone.Name(), m_nCurZone), m_nLayerSystem);
}

// The zone takes the value before the table is loaded, so the pick stays in memory even when the
// record cannot be read or saved.
void CResultObj::PickUp(CCurveObj* curve) {
  RESULT_DATA* zone = CurrentZone();
  if (!curve || !zone) return;
  HoldPick(*zone, curve->m_VokObjName, m_dPickValue);
  CAttributeTable attributes(m_WellName, m_AttrNames);
  const int record = LoadZoneRecord(attributes, *zone);
  if (record < 0) return;
  const int field = attributes.Field(curve->m_VokObjName);
  if (field >= 0) attributes.SetValue(record, field, static_cast<float>(m_dPickValue));
  if (!attributes.Save() && !m_nPickFailure)
    m_nPickFailure = CAttributeTable::FailureMessage(CAttributeTable::Status::NoFile);
}

// ---- the pick-up --------------------------------------------------------------------------

namespace {
constexpr int kTipReach = 10;
// The look Highlight lends to the curve being picked; RestoreHighlight puts the curve's own back.
constexpr WORD kPickLineWidth = 2;
constexpr WORD kPickLineStyle = 1;
constexpr COLORREF kPickLineColour = 0;

// v kept between the two ends, whichever is the lower.
int Within(int v, int a, int b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

CDraxelView* ActivePlotView() {
  auto* main = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
  CFrameWnd* frame = main ? main->GetActiveFrame() : nullptr;
  return frame ? dynamic_cast<CDraxelView*>(frame->GetActiveView()) : nullptr;
}
}  // namespace

CRect CResultObj::PickArea() const {
  // The well's rectangle when the result lies in one, else its own.
  CWellObj* well = const_cast<CResultObj*>(this)->ParentWell();
  return well ? well->GetRect() : m_Rect;
}

CString CResultObj::CurveAlias(const CCurveObj& curve) { return curve.GetDisplayName(); }

// Interpolates between the curve's scale ends across its rectangle. On a logarithmic scale both
// ends are turned into exponents first and the result is raised back; a rectangle of no width
// gives the left end.
double CResultObj::ValueAtX(const CCurveObj& curve, int x) {
  const bool logarithmic = curve.m_ScaleType == 1;
  const auto end = [logarithmic](double v) { return logarithmic ? std::log10(v) : v; };
  const double left = end(curve.m_DrawLeft), right = end(curve.m_DrawRight);
  const CRect body = curve.GetRect();
  // With a body from 100 to 300 and x at 200, a linear scale of 0 to 150 gives 75; a logarithmic
  // one of 1 to 100 has ends 0 and 2, so v is 1 and the result 10.
  const double v = body.Width() != 0 ? left + (x - body.left) * (right - left) / body.Width() : left;
  return logarithmic ? std::pow(10.0, v) : v;
}

CString CResultObj::PickDepthText() {
  return LoadModuleString(IDS_STATUS_DEPTH) + dtos(corvane::depth_step::RoundToStep(YCoorToDepth(m_PickPoint.y), m_Step));
}

// There is one set of saved fields, so RestoreHighlight must run before another curve is
// highlighted, or the first curve's look is lost. The line's horizontal range shrinks to this
// curve's rectangle.
void CResultObj::Highlight(CCurveObj* curve) {
  m_pPickCurve = curve;
  m_SavedLineWidth = static_cast<short>(curve->m_LineWidth);
  m_SavedLineStyle = static_cast<short>(curve->m_LineStyle);
  m_SavedLineColor = curve->m_LineColor;
  curve->m_LineWidth = kPickLineWidth;
  curve->m_LineStyle = kPickLineStyle;
  curve->m_LineColor = kPickLineColour;
  m_xMin = curve->GetRect().left;
  m_xMax = curve->GetRect().right;
}

void CResultObj::RestoreHighlight() {
  if (!m_pPickCurve) return;
  m_pPickCurve->m_LineWidth = static_cast<WORD>(m_SavedLineWidth);
  m_pPickCurve->m_LineStyle = static_cast<WORD>(m_SavedLineStyle);
  m_pPickCurve->m_LineColor = m_SavedLineColor;
  m_pPickCurve->Invalidate();
}

// ClipCursor wants screen coordinates, so the range goes from plot to client to screen, and is put
// in order on the way. The result holds for the view's present scroll position, so it is worked
// out anew at each call.
void CResultObj::ClipToPickRange(CDraxelView* view, bool centre) {
  if (!view) return;
  CRect range = view->PlotToClient(CRect(m_xMin, m_yMin, m_xMax, m_yMax));
  range.NormalizeRect();
  view->ClientToScreen(&range);
  ClipCursor(&range);
  if (centre) SetCursorPos(range.CenterPoint().x, range.CenterPoint().y);
}

// The view and the document let go of the object before it is deleted, so neither is left with a
// dangling pointer.
void CResultObj::RemoveClipRect(CDraxelView* view) {
  CDraxelDoc* doc = m_pDocument;
  CClipRectObj* clip = doc ? doc->GetClipRectObject() : nullptr;
  if (!clip) return;
  if (view) view->DeSelectObj(clip);
  doc->RemoveObj(clip);
  clip->Invalidate();
  delete clip;
}

// Does nothing without a view, zone or document, or while a pick-up already runs. With all set,
// one pick serves every field and ends the pick-up; otherwise the curves are taken one after
// another.
void CResultObj::PickupCurveData(int all) {
  m_bPickAll = all;
  CDraxelView* view = ActivePlotView();
  const RESULT_DATA* zone = CurrentZone();
  if (!view || !zone || !m_pDocument || m_nPickLeft > 0) return;
  ListDocumentCurves(m_PickCurves, all ? 0 : 1);
  if (m_PickCurves.IsEmpty()) return;
  m_nPickLeft = static_cast<int>(m_PickCurves.GetSize());
  m_nPickFailure = 0;
  SetCursor(AfxLoadSystemCursor(IDC_ARROW));
  const CRect area = PickArea();
  // Horizontally the area of the well or result, vertically the current zone alone, so a pick
  // cannot leave the zone.
  m_PickRect = CRect(area.left, TopY(m_nCurZone), area.right, BottomY(m_nCurZone));
  RemoveClipRect(view);
  m_pDocument->AddObj(new CClipRectObj(m_PickRect));
  m_yMin = m_PickRect.top;
  m_yMax = m_PickRect.bottom;
  m_pPickCurve = nullptr;
  if (all) {
    m_xMin = area.left;
    m_xMax = area.right;
  } else {
    Highlight(static_cast<CCurveObj*>(m_PickCurves.GetHead()));
  }
  m_PickPoint = CPoint((m_xMin + m_xMax) / 2, (m_yMin + m_yMax) / 2);
  // The pointer is set to the line: moves are counted from there.
  c_last = m_PickPoint;
  // The scroll comes before ClipToPickRange, which would otherwise confine the pointer to where
  // the zone stood before scrolling.
  view->DoScroll(m_PickPoint);
  InvalidateRect(m_PickRect);
  ClipToPickRange(view, true);
  view->SetCaptureObj(this);
  InitStatusBar();
  DrawFocus(view);
}

void CResultObj::MovePickLine(CDraxelView* view, UINT flags, const CPoint& point) {
  // A capture taken away ends the pick-up as Escape would.
  if (view && CWnd::GetCapture() != view) {
    EndPickup(view);
    return;
  }
  // DrawFocus runs before the point changes and again after it; any change to m_PickPoint belongs
  // between the two calls.
  DrawFocus(view);
  // The line moves by the pointer's step, not to its position. With the line at 180, c_last at
  // 150, the pointer at 175 and a range of 100 to 200, the sum is 205 and the line stops at 200.
  m_PickPoint.x = Within(m_PickPoint.x + point.x - c_last.x, m_xMin, m_xMax);
  m_PickPoint.y = Within(m_PickPoint.y + point.y - c_last.y, m_yMin, m_yMax);
  ClipToPickRange(view, false);
  CString tip;
  if (m_bPickAll) {
    tip = PickDepthText();
  } else if (m_pPickCurve) {
    // PickUp later stores this same m_dPickValue, so the tip and the stored value agree.
    m_dPickValue = ValueAtX(*m_pPickCurve, m_PickPoint.x);
    tip = CurveAlias(*m_pPickCurve) + ": " + dtos(m_dPickValue);
  }
  if (CToolTipCtrl* toolTip = view ? view->GetToolTip() : nullptr) {
    CRect around(point, point);
    around.InflateRect(kTipReach, kTipReach);
    const CRect client = view->PlotToClient(around);
    toolTip->Activate(TRUE);
    toolTip->SetToolRect(view, ID_PLOT_VIEW_TOOLTIP, &client);
    toolTip->UpdateTipText(tip, view, ID_PLOT_VIEW_TOOLTIP);
  }
  InvalidateRect(m_PickRect);
  // Scrolled before the line is drawn again, so the line lands where the view now shows it.
  if (view) view->DoScroll(point);
  DrawFocus(view);
  ShowStatus();
  CDrawObj::OnMouseMove(view, flags, point);
}

// For a single curve the value comes from the line's position on the scale; for all curves it is
// read from each curve's file at the line's depth.
void CResultObj::TakePick(CDraxelView*) {
  if (!m_bPickAll) {
    PickUp(m_pPickCurve);
    return;
  }
  CWaitCursor wait;
  RESULT_DATA* zone = CurrentZone();
  if (!zone) return;
  const double depth = YCoorToDepth(m_PickPoint.y);
  CAttributeTable attributes(m_WellName, m_AttrNames);
  const int record = LoadZoneRecord(attributes, *zone);
  if (record < 0) return;
  // The table is built from m_AttrNames, so j serves both as the name's index and as the field
  // number.
  for (INT_PTR j = 0; j < m_AttrNames.GetSize(); ++j) {
    const CString& name = m_AttrNames[j];
    float value = 0;
    // A field whose curve the file lacks keeps its value.
    CCurveFile curve(m_WellName, name, VOK_OPEN_READ);
    if (!curve.IsOpen() || curve.Read(depth, 1, &value) != 1) continue;
    m_dPickValue = value;
    attributes.SetValue(record, static_cast<int>(j), value);
    HoldPick(*zone, name, value);
  }
  // Saved once after the loop, so all fields go out together.
  if (!attributes.Save() && !m_nPickFailure)
    m_nPickFailure = CAttributeTable::FailureMessage(CAttributeTable::Status::NoFile);
}

// Overwrites an earlier pick of the same curve, so repeated picks do not pile up entries. A new
// entry is left with the zone.
void CResultObj::HoldPick(RESULT_DATA& zone, const CString& curveName, double value) {
  PICKUP_VALUE* pick = PickedValue(zone, curveName);
  if (!pick) {
    pick = new PICKUP_VALUE;
    pick->strCurveName = curveName;
    zone.PickValues.Add(pick);
  }
  pick->dValue = value;
}

void CResultObj::NextPick(CDraxelView* view) {
  DrawFocus(view);
  if (!m_bPickAll) {
    RestoreHighlight();
    --m_nPickLeft;
    if (m_nPickLeft > 0) {
      // The count left gives the position: of 3 curves, 2 remain after the first pick, and 3 - 2
      // is index 1, the second curve.
      POSITION pos = m_PickCurves.FindIndex(m_PickCurves.GetSize() - m_nPickLeft);
      Highlight(static_cast<CCurveObj*>(m_PickCurves.GetAt(pos)));
      // The line and the pointer both go to the middle of the next curve.
      m_PickPoint.x = (m_xMin + m_xMax) / 2;
      c_last = m_PickPoint;
      InvalidateRect(m_PickRect);
      DrawFocus(view);
      ShowStatus();
      ClipToPickRange(view, true);
      return;
    }
  }
  FinishPickup(view);
}

// Does nothing when no pick-up runs, so it can be called at any time. Values already taken stay.
void CResultObj::EndPickup(CDraxelView* view) {
  if (m_nPickLeft <= 0) return;
  // Ended early: the picked curve's look comes back, the rest get nothing.
  DrawFocus(view);
  if (!m_bPickAll) RestoreHighlight();
  FinishPickup(view);
}

void CResultObj::FinishPickup(CDraxelView* view) {
  if (CToolTipCtrl* toolTip = view ? view->GetToolTip() : nullptr) toolTip->Activate(FALSE);
  m_PickCurves.RemoveAll();
  m_pPickCurve = nullptr;
  if (view && view->GetCaptureObj() == this) view->SetCaptureObj(nullptr);
  RemoveClipRect(view);
  ReleaseStatusBar();
  m_nPickLeft = 0;
  ClipCursor(nullptr);
  InvalidateRect(m_PickRect);
  // Copied and cleared first, and reported last, when the pointer is free again and the pick-up's
  // state is reset.
  const UINT failure = m_nPickFailure;
  m_nPickFailure = 0;
  CAttributeTable::Report(failure);
}

// During a pick-up every key but Escape is swallowed, so the base class cannot act on the zone
// meanwhile.
void CResultObj::OnKeyDown(CDraxelView* view, UINT key, UINT repeat, UINT flags) {
  if (m_nPickLeft > 0) {
    if (key == VK_ESCAPE) EndPickup(view);
    return;
  }
  CDepthZoneObj::OnKeyDown(view, key, repeat, flags);
}

// ---- the commands -------------------------------------------------------------------------

void CResultObj::OnPickupCurveData() { PickupCurveData(0); }
void CResultObj::OnPickupCurvesData() { PickupCurveData(1); }

void CResultObj::OnUpdatePickupCurveData(CCmdUI* pCmdUI) {
  CObList curves;
  // The flag follows PickupCurveData: 1 for the single-curve command, 0 for all curves, so each
  // command is enabled by the list it would work on.
  ListDocumentCurves(curves, pCmdUI->m_nID == ID_RESULT_PICKUP_CURVE ? 1 : 0);
  pCmdUI->Enable(!curves.IsEmpty() && m_SelZoneIndex.GetSize() <= 1);
}

// Needs a current zone with no interlayer current in it, and no more than one zone selected.
void CResultObj::OnUpdateSplitDepthZone(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_SelZoneIndex.GetSize() <= 1 && CurrentZone() && !CurrentInterline());
}
