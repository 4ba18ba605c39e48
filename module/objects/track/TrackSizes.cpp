// The size dialogs of the track's heads, of its child tracks and of the
// track itself. Sizes are shown as whole millimetres: heads at 0.127 mm per
// plot unit, tracks and titles at 0.254 mm.
#include <algorithm>
#include <cmath>

#include "module/objects/track/TrackChildren.h"
#include "module/objects/track/dialogs/SetHeightDlg.h"
#include "module/objects/track/dialogs/WidthSetDlg.h"
#include "module/res/ModuleResources.h"
#include "suite/plotbase/DraxelDoc.h"

using namespace track_children;

namespace {
// The factors of each pair are reciprocals, 1 / 0.254 being 3.937. Thus 10 mm is 39.37 units for a
// track but 78.74 for a head.
constexpr double kTrackMmPerUnit = 0.254;
constexpr double kTrackUnitsPerMm = 3.937007874015748;
constexpr double kHeadMmPerUnit = 0.127;
constexpr double kHeadUnitsPerMm = 7.874015748031496;
constexpr int kMaxHeadHeightUnits = 200;
constexpr int kMaxHeightMm = 25;
constexpr int kDefaultHeadHeightMm = 5;

int Trunc(double value) { return static_cast<int>(std::trunc(value)); }

// Whole millimetres may round below the minimum they were shown from.
int AtLeast(int units, int minimum) { return std::max(units, minimum); }

// [left, left + w), put flush against the right edge when it would pass it.
void FlushWidth(int& left, int& right, int w, int rightEdge) {
  // With left 80, w 30 and the edge at 100, right would be 110; it becomes 100 and left moves to
  // 70, so the width is kept.
  right = left + w;
  if (right > rightEdge) {
    right = rightEdge;
    left = right - w;
  }
}
}  // namespace

// With a symmetric head the area also reaches below the client area by the height of the bands
// above it. For a track top of 0 and a client area from 100 to 900, bottom is at least 1000.
CRect CTrackObj::SizingArea() {
  CRect area = GetMaxRect();
  if (SymmetricHead()) area.bottom = std::max<int>(area.bottom, m_ClientRect.bottom + m_ClientRect.top - m_Rect.top);
  return area;
}

// Gives the voks of one direction a common width, no smaller than the largest of their minimum
// widths unless the track itself is narrower.
void CTrackObj::SetVokWidth(int dir) {
  const std::vector<CVokDrawObj*> voks = Voks(m_ObjList, dir);
  int m = 0;
  for (CVokDrawObj* vok : voks) m = std::max(m, vok->GetMinWidth());
  m = std::min<int>(m, m_Rect.Width());
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  // Halving the units before applying the track factor gives the head scale of 0.127. A minimum of
  // 61 units is shown as 7 mm, since 30 * 0.254 is 7.62.
  CWidthSetDlg dialog(0, Trunc((m / 2) * kTrackMmPerUnit), Trunc((m_Rect.Width() / 2) * kTrackMmPerUnit));
  if (dialog.DoModal() != IDOK) return;
  // Bands that shrink leave their old place, the bottom copy's too, to repaint.
  const CRect before = SizingArea();
  // Typing that 7 mm gives only 55 units, so AtLeast lifts the result back to 61.
  const int w = AtLeast(Trunc(dialog.m_nValue * kHeadUnitsPerMm), m);
  {
    NotifyOff off(*this);
    for (CVokDrawObj* vok : voks) {
      CRect head = vok->GetHeadRect();
      int left = head.left;
      int right = head.right;
      FlushWidth(left, right, w, m_Rect.right);
      const CRect body = vok->GetRect();
      // Body and head get the same left and right edges; the body's top and bottom stay.
      vok->SetRect(CRect(left, body.top, right, body.bottom));
      vok->m_HeadRect.left = left;
      vok->m_HeadRect.right = right;
    }
    if (m_bAutoArrangle) SetClientRect(m_ClientRect);
  }
  InvalidateRect(before | SizingArea());
}

void CTrackObj::SetVokHeight(int dir) {
  const std::vector<CVokDrawObj*> voks = Voks(m_ObjList, dir);
  int m = 0;
  for (CVokDrawObj* vok : voks) m = std::max(m, vok->GetMinHeight());
  // 200 units are 25.4 mm, shown as 25, so the minimum offered cannot pass the dialog's maximum of
  // 25.
  m = std::min(m, kMaxHeadHeightUnits);
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CSetHeightDlg dialog(kDefaultHeadHeightMm, Trunc(m * kHeadMmPerUnit), kMaxHeightMm);
  if (dialog.DoModal() != IDOK) return;
  const CRect before = SizingArea();
  const int h = AtLeast(Trunc(dialog.m_nValue * kHeadUnitsPerMm), m);
  {
    NotifyOff off(*this);
    // The bottom edge stays and the head grows or shrinks at its top.
    for (CVokDrawObj* vok : voks) vok->m_HeadRect.top = vok->m_HeadRect.bottom - h;
    if (m_bAutoArrangle) DoVertArrangle();
  }
  InvalidateRect(before | SizingArea());
}

// Gives the child tracks one width. The minimum is set by the most demanding child, counting its
// heads plus the depth column beside them, and is at least kMinChildWidth, but it is capped at
// this track's width.
void CTrackObj::SetChildTrackWidth() {
  const std::vector<CTrackObj*> tracks = Tracks(m_ObjList);
  int m = 0;
  for (CTrackObj* track : tracks)
    m = std::max({m, kMinChildWidth, track->GetMinHeadWidth() + track->DepthColumnWidthTaken()});
  m = std::min<int>(m, m_Rect.Width());
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CWidthSetDlg dialog(0, Trunc(m * kTrackMmPerUnit), Trunc(m_Rect.Width() * kTrackMmPerUnit));
  if (dialog.DoModal() != IDOK) return;
  const CRect before = SizingArea();
  const int w = AtLeast(Trunc(dialog.m_nValue * kTrackUnitsPerMm), m);
  {
    NotifyOff off(*this);
    for (CTrackObj* track : tracks) {
      CRect r = track->GetRect();
      int left = r.left;
      int right = r.right;
      FlushWidth(left, right, w, m_Rect.right);
      // Only the sides move; each child keeps its top and bottom.
      track->SetRect(CRect(left, r.top, right, r.bottom));
    }
    if (m_bAutoArrangle) SetClientRect(m_ClientRect);
  }
  InvalidateRect(before | SizingArea());
}

void CTrackObj::SetChildTrackTitleHeight() {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CSetHeightDlg dialog(0, 0, kMaxHeightMm);
  if (dialog.DoModal() != IDOK) return;
  const CRect before = SizingArea();
  // The fraction is dropped: 10 mm is 39.37 units and becomes 39.
  const int h = Trunc(dialog.m_nValue * kTrackUnitsPerMm);
  {
    NotifyOff off(*this);
    for (CTrackObj* track : Tracks(m_ObjList)) track->SetTitleRectHeight(h);
    // Runs whether or not m_bAutoArrangle is set, unlike the arranging after a change of head
    // height.
    DoVertArrangle();
  }
  ChangedInAllViews();
  InvalidateRect(before | SizingArea());
}

int CTrackObj::OnSetWidth(CDraxelView*) {
  // The upper limit is the parent's width, or the page's for a track without a parent.
  const int room = m_pParentObj ? m_pParentObj->GetRect().Width() : PageRect().Width();
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  // The smallest width keeps room for a depth column at a side, so the
  // client area never becomes narrower than nothing.
  CWidthSetDlg dialog(Round(m_Rect.Width() * kTrackMmPerUnit), Round(GetMinWidth() * kTrackMmPerUnit),
                      Round(room * kTrackMmPerUnit));
  if (dialog.DoModal() != IDOK) return 0;
  // Rounding can fall below the minimum: 100 units show as 25 mm, which converts back to 98, so
  // the limit is applied again in units.
  const int w = AtLeast(Round(dialog.m_nValue * kTrackUnitsPerMm), GetMinWidth());
  // An unchanged width counts as nothing done: it returns 0 and neither the parent nor the views
  // are told.
  if (w == m_Rect.Width()) return 0;
  // The left edge stays and the right one moves.
  SetRect(CRect(m_Rect.left, m_Rect.top, m_Rect.left + w, m_Rect.bottom));
  NotifyParent(&CDrawObj::OnChildWidthChange, HINT_OBJECT_RESIZED);
  if (m_pDocument) m_pDocument->UpdateAllViews(nullptr);
  return 1;
}

// Each OK sets the height and returns 1, even if the value is the same. The parent is told before
// the views are updated, so they draw what its handler leaves.
int CTrackObj::OnSetTitleHeight(CDraxelView*) {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CSetHeightDlg dialog(Round(m_TitleRect.Height() * kTrackMmPerUnit), 0, kMaxHeightMm);
  if (dialog.DoModal() != IDOK) return 0;
  SetTitleRectHeight(Round(dialog.m_nValue * kTrackUnitsPerMm));
  NotifyParent(&CDrawObj::OnChildHeightChange, HINT_OBJECT_RESIZED);
  if (m_pDocument) m_pDocument->UpdateAllViews(nullptr);
  return 1;
}
