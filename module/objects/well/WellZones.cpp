// The well's depth zones (the layers of its parameter card): the zone
// band, snapping, drawing and the insert, split, delete and change-depth
// commands.
#include <algorithm>
#include <memory>

#include "module/annotations/zones/ChangeDepthDlg.h"
#include "module/objects/base/DepthStep.h"
#include "module/objects/base/PlotContext.h"
#include "module/objects/well/WellObj.h"
#include "module/paracard/ParaCardBar.h"
#include "module/res/ModuleResources.h"
#include "platform/core/PtrArray.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SelectGuard.h"
#include "platform/ui/CmdUI.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/wellbase/WellBase.h"

namespace {
// A COLORREF keeps blue in its high byte, so 0xFFA082 is red 130, green 160, blue 255: a light
// blue.
constexpr COLORREF kZoneColour = 0xC0C0C0;
constexpr COLORREF kSelectedZoneColour = 0xFFA082;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;

// Left half from the colour to white, right half back (the right one unit wider when asked).
void MirroredGradient(CDC* dc, const CRect& r, COLORREF colour, int rightExtra) {
  // Both halves share this edge, so no gap opens between them; an odd width gives the spare unit
  // to the right half (0 to 11 splits into 5 and 6).
  const int middle = (r.left + r.right) / 2;
  dc->GradientFillRect(CRect(r.left, r.top, middle, r.bottom), colour, kWhite, true);
  dc->GradientFillRect(CRect(middle, r.top, r.right + rightExtra, r.bottom), kWhite, colour, true);
}
}  // namespace

// ---- the band and snapping ----------------------------------------------------------

CRect CWellObj::GetZoneBand() const {
  CRect band = m_DepthRect;
  // A fifth is cut from each side, leaving about three fifths: a width of 50 gives an inset of 10
  // and a band of 30. Below a width of 5 the inset is 0.
  const int inset = band.Width() / 5;
  band.left += inset;
  band.right -= inset;
  return band;
}

double CWellObj::SnapToZoneStep(double depth) const { return corvane::depth_step::SnapToStep(depth, m_ZoneStep); }

double CWellObj::RoundToZoneStep(double depth) const { return corvane::depth_step::RoundToStep(depth, m_ZoneStep); }

double CWellObj::SnappedDepthAt(int y) { return SnapToZoneStep(YCoorToDepth(y)); }

void CWellObj::GetLayers(CPtrArray& layers) const {
  // Appends without emptying the array first, so callers pass a fresh one. The pointers are
  // borrowed and go stale once their zone is removed.
  for (int i = 0; i < GetZoneCount(); ++i) layers.Add(GetZone(i));
}

int CWellObj::IsSelectedDepthZone(int zone) const {
  // The selection holds zone indexes, not pointers, which is why DeleteDepthZone has to renumber
  // it.
  for (INT_PTR i = 0; i < m_SelZones.GetSize(); ++i)
    if (m_SelZones[i] == zone) return 1;
  return 0;
}

// ---- drawing ------------------------------------------------------------------------

void CWellObj::DrawDepth(CDraxelView* view, CDC* dc) {
  // Zones go first so that the base class draws its depth column over them.
  DrawZones(dc);
  CTrackObj::DrawDepth(view, dc);
}

void CWellObj::DrawZones(CDC* dc) {
  if (m_DepthRect.IsRectEmpty() || GetZoneCount() == 0) return;
  // Declared before its guard, so the guard ends first and the pen outlives it.
  CPen pen(PS_SOLID, 1, kBlack);
  CSelectGuard<CPen> penGuard(*dc, &pen);
  // With the null brush, the Rectangle call in DrawZone draws only an outline and leaves the
  // gradient visible.
  CSelectGuard<CBrush> brushGuard(*dc, static_cast<CBrush*>(GetStockObject(NULL_BRUSH)));
  const CRect band = GetZoneBand();
  for (int i = 0; i < GetZoneCount(); ++i) DrawZone(dc, band, i);
}

void CWellObj::DrawZone(CDC* dc, const CRect& band, int zone) {
  const DEPTHZONE* z = GetZone(zone);
  const COLORREF colour = IsSelectedDepthZone(zone) ? kSelectedZoneColour : kZoneColour;
  int top = DepthToYCoor(z->top);
  int bottom = DepthToYCoor(z->bottom);
  if (WNT == 0 && m_pDocument) {
    // Both edges move by the same offset, so the height is kept. This must come before the
    // clamping below, which compares with the client area.
    top -= m_pDocument->GetPageOffset();
    bottom -= m_pDocument->GetPageOffset();
  }
  // Clamping also sorts out zones beyond the client area: with a client area of 0 to 500, a zone
  // at 600 to 700 ends up with top 600 and bottom 500 and is skipped.
  top = std::max<int>(top, m_ClientRect.top);
  bottom = std::min<int>(bottom, m_ClientRect.bottom);
  const CRect r(band.left, top, band.right, bottom);
  if (top >= bottom || !dc->RectVisible(r)) return;
  CRect inner = r;
  inner.DeflateRect(1, 1);
  MirroredGradient(dc, inner, colour, 0);
  // The edges stand out as dark strips across the band.
  for (int edge : {top, bottom}) MirroredGradient(dc, CRect(r.left - 1, edge - 1, r.right + 1, edge + 1), kBlack, 1);
  // Drawn last, or the gradients would cover parts of the outline.
  dc->Rectangle(r);
}

// ---- commands -----------------------------------------------------------------------

void CWellObj::OnZonesChanged() {
  // Every edit of the zones ends here, after the layers and m_nCurZone have their new state,
  // because the plot and the parameter bar are handed that state at once.
  m_ParaCard.SetModified(TRUE);
  if (CPlotContext* plot = PlotContextOf(m_pDocument)) {
    CPtrArray zones;
    GetLayers(zones);
    plot->OnZoneChanged(m_WellName, CardName(), m_SelZones, zones);
  }
  if (m_pParaBar) {
    // After a delete the index passed here is -1.
    m_pParaBar->ShowLayer(m_nCurZone);
    m_pParaBar->ShowCard(FALSE, m_WellName, CardName(), this);
  }
  InvalidateWell();
}

void CWellObj::DeleteDepthZone() {
  // Kept in a local because the selection below is compared with the old index, while m_nCurZone
  // is reset at the end.
  const int zone = m_nCurZone;
  if (!GetZone(zone)) return;
  m_ParaCard.RemoveLayer(zone);
  // The other selected zones keep naming the same zones.
  CWordArray kept;
  // Indexes above the removed zone move down by one. Deleting zone 3 from the selection 1, 3, 4
  // keeps 1, drops 3 and turns 4 into 3.
  for (INT_PTR i = 0; i < m_SelZones.GetSize(); ++i) {
    const int selected = m_SelZones[i];
    if (selected == zone) continue;
    kept.Add(static_cast<WORD>(selected > zone ? selected - 1 : selected));
  }
  m_SelZones.RemoveAll();
  m_SelZones.Append(kept);
  m_nCurZone = -1;
  OnZonesChanged();
}

void CWellObj::SplitDepthZone() {
  DEPTHZONE* q = GetZone(m_nCurZone);
  if (!q) return;
  // The cut is at the stored menu position, snapped to the zone step.
  const double depth = SnappedDepthAt(m_nMenuY);
  // Both parts must keep a height, or the card would drop one with its values.
  if (!(depth > q->top && depth < q->bottom)) return;
  // The lower part gets no names or values of its own: the card searches backwards through the
  // layers for a value, so it takes on those of the upper part.
  auto r = std::make_unique<DEPTHZONE>();
  r->nZone = q->nZone;
  r->top = depth;
  // The old bottom must be copied before it is overwritten. Splitting 1000 to 1010 at 1004 gives
  // 1000 to 1004 and 1004 to 1010.
  r->bottom = q->bottom;
  q->bottom = depth;
  m_ParaCard.InsertLayer(m_nCurZone + 1, std::move(r));
  OnZonesChanged();
}

int CWellObj::GetInsertDepthZoneData(DEPTHZONE* p) {
  p->top = SnappedDepthAt(m_nMenuY);
  const int count = GetZoneCount();
  // Finds the first zone that starts below the menu position, comparing screen coordinates; i is
  // then the index at which the new zone goes in.
  int i = 0;
  while (i < count && DepthToYCoor(GetZone(i)->top) <= m_nMenuY) ++i;
  // One depth unit high unless the next zone or the well's bottom comes sooner. With a top of 1002
  // and the next zone at 1002.5, the bottom becomes 1002.5.
  p->bottom = p->top + 1.0;
  if (i < count) {
    p->bottom = std::min(p->bottom, GetZone(i)->top);
    p->nZone = GetZone(i)->nZone - 1;
  } else {
    p->bottom = std::min(p->bottom, m_BottomDepth);
    p->nZone = count > 0 ? GetZone(count - 1)->nZone : 0;
  }
  // A new zone never overlaps the one above it.
  if (i > 0) p->top = std::max(p->top, GetZone(i - 1)->bottom);
  // Equals the zone count when no zone starts below, and InsertLayer then appends. A position
  // inside the previous zone only raises the top: 1002.5 to 1003.5 under a zone ending at 1003
  // becomes 1003 to 1003.5. The height can shrink to nothing, so the caller has to check it.
  return i;
}

void CWellObj::InsertDepthZone() {
  auto zone = std::make_unique<DEPTHZONE>();
  const int at = GetInsertDepthZoneData(zone.get());
  if (!(zone->bottom > zone->top)) return;  // no room between the neighbours
  // Set before OnZonesChanged, which shows the current zone in the parameter bar.
  m_nCurZone = at;
  m_ParaCard.InsertLayer(at, std::move(zone));
  OnZonesChanged();
}

void CWellObj::ChangeDepthZoneDepth() {
  DEPTHZONE* zone = GetZone(m_nCurZone);
  if (!zone) return;
  // The neighbours' facing edges limit the new depths; the first and last zones have the well's
  // own top and bottom as limits instead.
  const DEPTHZONE* previous = GetZone(m_nCurZone - 1);
  const DEPTHZONE* next = GetZone(m_nCurZone + 1);
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CChangeDepthDlg dialog;
  // Only the dialog's copies are rounded, so cancelling leaves the zone's exact depths as they
  // were.
  dialog.m_StartDepth = RoundToZoneStep(zone->top);
  dialog.m_EndDepth = RoundToZoneStep(zone->bottom);
  dialog.m_MinDepth = previous ? previous->bottom : m_TopDepth;
  dialog.m_MaxDepth = next ? next->top : m_BottomDepth;
  if (dialog.DoModal() != IDOK) return;
  zone->top = dialog.m_StartDepth;
  zone->bottom = dialog.m_EndDepth;
  OnZonesChanged();
}

void CWellObj::OnInsertDepthZone() { InsertDepthZone(); }
void CWellObj::OnDeleteDepthZone() { DeleteDepthZone(); }
void CWellObj::OnChangeDepthZoneDepth() { ChangeDepthZoneDepth(); }
void CWellObj::OnSplitDepthZone() { SplitDepthZone(); }

// Inserting needs no selected zone, only the visible zone bar.
void CWellObj::OnUpdateInsertDepthZone(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bShowZoneBar); }

void CWellObj::OnUpdateOneZoneCommand(CCmdUI* pCmdUI) {
  // Several selected zones disable the command, since the commands work on the single zone
  // m_nCurZone.
  pCmdUI->Enable(m_bShowZoneBar && m_SelZones.GetSize() == 1);
}
