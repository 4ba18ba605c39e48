// The well layout engine of the plot document: horizontal arrangement in
// eight modes, vertical alignment by depth, elevation or head, the union
// depth range, the move to the page top and the head heights.
#include <algorithm>
#include <functional>

#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/document/LayoutNotifyOff.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinApp.h"
#include "suite/datalib/ConstIO.h"
#include "suite/datalib/VokIO.h"

namespace {
// Look-ups search within these bounds.
constexpr int kSearchMax = 20000;
// Largest starts from this bound and accepts only values above it, so a list whose values are all
// zero or negative gives nullptr.
constexpr int kSearchMin = 0;
// Depths have their own, higher starting bound, because a top depth can well exceed the 20000 used
// for coordinates.
constexpr double kDepthSearchMax = 100000.0;

using WellList = std::vector<CWellObj*>;
using WellValue = std::function<int(const CWellObj*)>;

int LeftOf(const CWellObj* w) { return w->GetRect().left; }
int RightOf(const CWellObj* w) { return w->GetRect().right; }
int WidthOf(const CWellObj* w) { return w->GetRect().Width(); }
// From the well's top to the bottom of its head: where its depth area begins.
int HeadHeightOf(const CWellObj* w) { return w->GetHeadRect().bottom - w->GetRect().top; }

// The first well whose value is below every earlier one (starting from the bound).
CWellObj* Smallest(const WellList& wells, const WellValue& value) {
  // Stays nullptr for an empty list, and also when no value is below 20000, so callers must test
  // the result even when there are wells.
  CWellObj* found = nullptr;
  int best = kSearchMax;
  for (CWellObj* w : wells)
    if (value(w) < best) best = value(w), found = w;
  return found;
}

// The counterpart of Smallest. The comparison is strict here too, so of two equal wells the
// earlier one in the list wins.
CWellObj* Largest(const WellList& wells, const WellValue& value) {
  CWellObj* found = nullptr;
  int best = kSearchMin;
  for (CWellObj* w : wells)
    if (value(w) > best) best = value(w), found = w;
  return found;
}

// Takes the well out of the remaining ones; nullptr stays nullptr.
CWellObj* Take(WellList& remaining, CWellObj* well) {
  // The well must come from this very list: erasing the end iterator that a failed find returns
  // would be undefined behaviour.
  if (well) remaining.erase(std::find(remaining.begin(), remaining.end(), well));
  return well;
}

// The selection's first well in the main window's active plot view.
CWellObj* SelectedReferenceWell() {
  CCorvaneView* view = CCorvaneDoc::ActivePlotView();
  if (!view) return nullptr;
  POSITION pos = view->GetSelection().GetHeadPosition();
  while (pos) {
    if (auto* well = dynamic_cast<CWellObj*>(view->GetSelection().GetNextObj(pos))) return well;
  }
  return nullptr;
}
}  // namespace

// ---- look-ups -------------------------------------------------------------------------

CWellObj* CCorvaneDoc::GetLeftWellObj() { return Smallest(Wells(), LeftOf); }
CWellObj* CCorvaneDoc::GetRightWellObj() { return Largest(Wells(), RightOf); }
CWellObj* CCorvaneDoc::GetMaxLeftWellObj() { return Largest(Wells(), LeftOf); }
CWellObj* CCorvaneDoc::GetMinRightWellObj() { return Smallest(Wells(), RightOf); }
CWellObj* CCorvaneDoc::GetMaxWidthWellObj() { return Largest(Wells(), WidthOf); }
CWellObj* CCorvaneDoc::GetMinWidthWellObj() { return Smallest(Wells(), WidthOf); }
// Height here means the head height, not the height of the whole well. SetDepC relies on this when
// it takes its anchor from the well with the tallest head.
CWellObj* CCorvaneDoc::GetMaxHeightWellObj() { return Largest(Wells(), HeadHeightOf); }
CWellObj* CCorvaneDoc::GetMinHeightWellObj() { return Smallest(Wells(), HeadHeightOf); }

int CCorvaneDoc::GetWellTotalWidth() {
  int total = 0;
  for (CWellObj* w : Wells()) total += WidthOf(w);
  return total;
}

int CCorvaneDoc::GetWellCount() { return static_cast<int>(Wells().size()); }

// ---- moving ---------------------------------------------------------------------------

void CCorvaneDoc::PlaceWell(CWellObj* well, const CRect& rect) {
  // The rectangle is set before the change is announced, so whoever handles the hint already sees
  // the new position.
  well->SetRect(rect);
  OnObjectChange(well, HINT_OBJECT_MOVED);
}

// Shifts the well without resizing it; a positive dy moves it down the page.
void CCorvaneDoc::MoveWellBy(CWellObj* well, int dy) {
  CRect r = well->GetRect();
  r.OffsetRect(0, dy);
  PlaceWell(well, r);
}

// ---- horizontal ---------------------------------------------------------------------------

void CCorvaneDoc::DoHoriArrangle() { DoHoriArrangle(m_nHoriArrangle); }

void CCorvaneDoc::DoHoriArrangle(int mode) {
  // A working copy: wells are taken out of it as they are placed, while the document's own order
  // stays as it is.
  WellList remaining = Wells();
  if (mode <= HORI_ARRANGE_NONE || mode > HORI_ARRANGE_STRETCH || remaining.empty()) return;
  // Each placement announces a move. With the notifications off, OnPageSizeChange returns early
  // instead of starting a second layout inside this one.
  CLayoutNotifyOff off(*this);
  // Copied so that the edges stay fixed for the whole run, even if the page changes while the
  // wells move.
  const CRect page = m_PageRect;
  const int pageWidth = page.Width();
  const int total = GetWellTotalWidth();
  const int count = static_cast<int>(remaining.size());
  double scale = 1.0;
  // Wells are only shrunk here, never widened: a page of 1000 and a total of 1250 give 0.8, so a
  // well of 250 becomes 200. Stretch mode also widens: a total of 800 gives 1.25.
  if (pageWidth < total) scale = static_cast<double>(pageWidth) / total;
  if (mode == HORI_ARRANGE_STRETCH && total > 0) scale = static_cast<double>(pageWidth) / total;

  // Each pick removes a well from the list, and nullptr ends the placing loops. A well that the
  // search bounds exclude, such as one with its left edge at 20000 or beyond, is not picked and
  // keeps its place.
  auto leftmost = [&] { return Take(remaining, Smallest(remaining, LeftOf)); };
  auto rightmost = [&] { return Take(remaining, Largest(remaining, RightOf)); };
  auto scaled = [&](CWellObj* w) { return WidthOf(w) * scale; };
  // Only the left and right edges change; the vertical position belongs to DoVertAlign.
  auto place = [&](CWellObj* w, int left, int right) {
    PlaceWell(w, CRect(left, w->GetRect().top, right, w->GetRect().bottom));
  };
  WellList placed;  // in the order they were placed

  switch (mode) {
    case HORI_ARRANGE_LEFT:
    case HORI_ARRANGE_CENTRE:
    case HORI_ARRANGE_SPACED:
    case HORI_ARRANGE_STRETCH: {
      // The free width is split between the neighbours: a page of 1000 with three wells totalling
      // 700 gives two gaps of 150. A single well or an overfull page keeps a gap of zero.
      double gap = 0.0;
      if (mode == HORI_ARRANGE_SPACED && total < pageWidth && count > 1)
        gap = static_cast<double>(pageWidth - total) / (count - 1);
      int x = page.left;
      // With a page of 1000 and a total of 600 the row starts 200 from the left edge. A total
      // above the page width gives a start left of the page, which the loop pulls back to the
      // edge.
      if (mode == HORI_ARRANGE_CENTRE) x = page.left + (pageWidth - total) / 2;
      while (CWellObj* w = leftmost()) {
        x = std::max<int>(x, page.left);
        // Every width is rounded on its own, so the sum can exceed the page; the cap keeps the
        // right edge on it.
        const int right = std::min<int>(CDrawObj::Round(scaled(w) + x), page.right);
        place(w, x, right);
        placed.push_back(w);
        x = mode == HORI_ARRANGE_SPACED ? CDrawObj::Round(right + gap) : right;
      }
      break;
    }
    case HORI_ARRANGE_RIGHT: {
      // Fills from the right edge inwards, rightmost well first, so the wells keep their
      // left-to-right order.
      int x = page.right;
      while (CWellObj* w = rightmost()) {
        const int left = std::max<int>(CDrawObj::Round(x - scaled(w)), page.left);
        place(w, left, x);
        x = left;
      }
      break;
    }
    case HORI_ARRANGE_BOTH: {
      // The next free positions from the left (a) and from the right (b). Leftmost and rightmost
      // wells are placed in turn, so any free width ends up in the middle of the row.
      int a = page.left;
      int b = page.right;
      while (CWellObj* w = leftmost()) {
        const int right = CDrawObj::Round(scaled(w) + a);
        // A well that would cross the right edge is set flush against it instead, keeping its
        // scaled width even if it then overlaps a neighbour. The right-hand side below does the
        // same at the left edge.
        if (right > page.right) {
          place(w, CDrawObj::Round(page.right - scaled(w)), page.right);
          a = page.right;
        } else {
          place(w, a, right);
          a = right;
        }
        CWellObj* r = rightmost();
        // With an odd number of wells the last one has gone to the left side and nothing remains
        // for the right.
        if (!r) break;
        const int left = CDrawObj::Round(b - scaled(r));
        if (left < page.left) {
          place(r, page.left, CDrawObj::Round(scaled(r) + page.left));
          b = page.left;
        } else {
          place(r, left, b);
          b = left;
        }
      }
      break;
    }
    case HORI_ARRANGE_EVEN: {
      // The wells' own widths are ignored. The remainder goes to the first wells one unit each:
      // 1000 over three wells gives 334, 333 and 333.
      const int share = pageWidth / count;
      int extra = pageWidth % count;
      int x = page.left;
      while (CWellObj* w = leftmost()) {
        const int right = std::min<int>(x + share + (extra > 0 ? 1 : 0), page.right);
        if (extra > 0) --extra;
        place(w, x, right);
        x = right;
      }
      break;
    }
    default:
      break;
  }

  // Rounding leftovers: the last wells take them so that the row ends on the
  // page's right edge. The walk stops at the first well.
  if (mode == HORI_ARRANGE_SPACED && count > 1 && !placed.empty()) {
    // With r = 2 the last well moves right by 2 and the one before it by 1, while the others stay.
    // Widths are kept, so the leftover goes into the gaps.
    int r = page.right - placed.back()->GetRect().right;
    for (auto it = placed.rbegin(); it != placed.rend() && r > 0; ++it, --r) {
      const CRect old = (*it)->GetRect();
      const int right = std::min<int>(old.right + r, page.right);
      place(*it, right - old.Width(), right);
    }
  } else if (mode == HORI_ARRANGE_STRETCH) {
    int sum = 0;
    for (CWellObj* w : placed) sum += WidthOf(w);
    // Here the wells widen instead. With r = 2 the last one moves its left edge by 1 and its right
    // edge by 2, and the one before it moves only its right edge by 1, so neighbours still touch.
    int r = pageWidth - sum;
    for (auto it = placed.rbegin(); it != placed.rend() && r > 0; ++it, --r) {
      const CRect old = (*it)->GetRect();
      place(*it, old.left + r - 1, old.right + r);
    }
  }
}

// ---- vertical -----------------------------------------------------------------------------

void CCorvaneDoc::DoVertAlign() {
  {
    CLayoutNotifyOff off(*this);
    // The order matters. The union step ends by aligning the heads, so it overrides the positions
    // set here, and the move to the page top comes last because it shifts all wells alike and
    // keeps their alignment.
    if (m_nVertAlign == VERT_ALIGN_DEPTH || m_nVertAlign == VERT_ALIGN_ELEVATION) DoVertAlignDepth();
    else if (m_nVertAlign == VERT_ALIGN_HEAD) DoVertAlignHead();
    if (m_bUnionDepth) DoVertUnionDepth();
    if (m_bBeginTop) DoVertBeginTop();
  }
  // Called after the block, once this call's notification guard has gone.
  SetSize();
}

// Writes egl only when it returns TRUE, so a caller's preset kUnsetElevation survives a missing
// file or constant.
BOOL CCorvaneDoc::ReadElevation(const char* file, float& egl) {
  if (!file || !*file) return FALSE;
  CVokIO io(file);
  if (!io.Open(VOK_OPEN_READ, 1024, 512, 0)) return FALSE;
  CConstIO constants(&io);
  float value = kUnsetElevation;
  const BOOL read = constants.Open() && constants.ReadConst("EGL", value);
  constants.Close();
  io.Close();
  // The file's own "unset" marker counts as no elevation.
  if (!read || value == kUnsetElevation) return FALSE;
  egl = value;
  return TRUE;
}

void CCorvaneDoc::DoVertAlignDepth() {
  const WellList wells = Wells();
  const bool elevation = m_nVertAlign == VERT_ALIGN_ELEVATION;
  CWellObj* reference = SelectedReferenceWell();
  float refEGL = kUnsetElevation;
  if (reference) {
    // If the selected well has no elevation, refEGL stays unset and the wells are aligned by plain
    // depth further down.
    if (elevation) ReadElevation(reference->m_WellName, refEGL);
  } else {
    // Each well's elevation is read afresh; the reference comes from the
    // wells that have one, else (no elevations) from all wells by depth.
    double best = kDepthSearchMax;
    double bestByDepth = kDepthSearchMax;
    CWellObj* byDepth = nullptr;
    for (CWellObj* w : wells) {
      if (w->m_TopDepth < bestByDepth) bestByDepth = w->m_TopDepth, byDepth = w;
      float egl = kUnsetElevation;
      if (!elevation || !ReadElevation(w->m_WellName, egl)) continue;
      // The elevation of the well's top: 50 - 1000 = -950 against 80 - 1000 = -920. The smallest
      // value wins, so the well whose top lies lowest becomes the reference.
      const double d = egl - w->m_TopDepth;
      if (d < best) best = d, reference = w, refEGL = egl;
    }
    if (!reference) reference = byDepth;
  }
  // Happens with no wells, or when no top depth is below the search bound.
  if (!reference) return;
  for (CWellObj* w : wells) {
    if (w == reference) continue;
    // The depth in the reference well that lies level with this well's top. With a reference
    // elevation of 50 and a well of elevation 80 and top 1000, d = 50 - (80 - 1000) = 970. Without
    // both elevations the plain top depth is used.
    double d = w->m_TopDepth;
    float egl = kUnsetElevation;
    if (elevation && refEGL != kUnsetElevation && ReadElevation(w->m_WellName, egl) && egl != kUnsetElevation)
      d = refEGL - (egl - w->m_TopDepth);
    // A well's depth area begins at the bottom of its head, so that edge is brought to the
    // matching depth on the reference, which itself stays put.
    MoveWellBy(w, reference->DepthToYCoor(d) - w->GetHeadRect().bottom);
  }
}

void CCorvaneDoc::DoVertAlignHead() {
  const WellList wells = Wells();
  if (wells.empty()) return;
  // The common line for the head bottoms starts at the highest one on the page.
  int a = kSearchMax;
  for (CWellObj* w : wells) a = std::min<int>(a, w->GetHeadRect().bottom);
  const int pageTop = m_nTopMargin;
  for (CWellObj* w : wells)
    if (w->GetRect().top + (a - w->GetHeadRect().bottom) < pageTop) a = pageTop + w->GetHeadRect().bottom - w->GetRect().top;
  for (CWellObj* w : wells) MoveWellBy(w, a - w->GetHeadRect().bottom);
}

void CCorvaneDoc::DoVertUnionDepth() {
  const WellList wells = Wells();
  double top = kDepthSearchMax;
  double bottom = 0.0;
  for (CWellObj* w : wells) {
    top = std::min(top, w->m_TopDepth);
    bottom = std::max(bottom, w->m_BottomDepth);
  }
  for (CWellObj* w : wells) w->SetDepth(top, bottom);
  // With one depth range for all wells, level heads also put equal top depths level.
  DoVertAlignHead();
}

void CCorvaneDoc::DoVertBeginTop() {
  CLayoutNotifyOff off(*this);
  // Measured once before the loop, because the union changes with every move. A union top of 120
  // and a margin of 20 move each well by -100.
  const CRect united = GetWellUnionRect();
  const int pageTop = m_nTopMargin;
  if (united.top == pageTop) return;
  for (CWellObj* w : Wells()) MoveWellBy(w, pageTop - united.top);
}

// ---- titles and heads ---------------------------------------------------------------------

void CCorvaneDoc::DrawWellTitle(BOOL show) {
  {
    CLayoutNotifyOff off(*this);
    for (CWellObj* w : Wells()) w->OnShowTitle(show);
    if (m_bBeginTop) DoVertBeginTop();
    SetSize();
  }
  SetModifiedFlag(TRUE);
  UpdateAllViews(nullptr, HINT_OBJECT_CREATED);
}

void CCorvaneDoc::SetWellHeadHeightAlignMax(BOOL on) {
  // Compared as truth values, since a BOOL may hold any nonzero number for true.
  if ((on != 0) == (m_bWellHeadHeightAlignMax != 0)) return;
  m_bWellHeadHeightAlignMax = on;
  // Switching off only stores the flag; the heads keep the heights they have.
  if (!on) return;
  AlignWellHeadHeight();
  SetModifiedFlag(TRUE);
  UpdateAllViews(nullptr, HINT_OBJECT_CREATED);
}

void CCorvaneDoc::SetWellHeadHeightAuto(BOOL on) {
  if ((on != 0) == (m_bWellHeadHeightAuto != 0)) return;
  m_bWellHeadHeightAuto = on;
  CLayoutNotifyOff off(*this);
  for (CWellObj* w : Wells()) {
    // Wells already in the wanted state are skipped and keep their present head height.
    if ((w->m_bHeadHeightAuto != 0) == (on != 0)) continue;
    w->m_bHeadHeightAuto = on;
    if (on) w->SetHeadRectHeight(w->GetMinHeadHeight());
  }
  if (!on) return;
  // AlignWellHeadHeight does its own move to the page top and its own SetSize, so only the other
  // branch needs them.
  if (m_bWellHeadHeightAlignMax) {
    AlignWellHeadHeight();
  } else {
    if (m_bBeginTop) DoVertBeginTop();
    SetSize();
  }
  SetModifiedFlag(TRUE);
  UpdateAllViews(nullptr, HINT_OBJECT_CREATED);
}

void CCorvaneDoc::AutoWellHeadHeight() {
  if (!m_bWellHeadHeightAuto) return;
  CLayoutNotifyOff off(*this);
  for (CWellObj* w : Wells()) w->SetHeadRectHeight(w->GetMinHeadHeight());
}

void CCorvaneDoc::AlignWellHeadHeight() {
  if (!m_bWellHeadHeightAlignMax || m_ObjList.IsEmpty()) return;
  auto* first = dynamic_cast<CWellObj*>(m_ObjList.GetHeadObj());
  if (!first) return;
  // The first object's flag stands for all the wells: nonzero means automatic heights are
  // suspended here and switched on for every well afterwards, and -1 stops the alignment.
  const int h = first->m_bHeadHeightAuto;
  if (h == -1) return;
  const WellList wells = Wells();
  // Automatic heights would fit each head back to its content.
  if (h)
    for (CWellObj* w : wells) w->m_bHeadHeightAuto = 0;
  {
    CLayoutNotifyOff off(*this);
    // Found in a full pass before any head is changed: heads of 40, 65 and 50 all become 65.
    int tallest = 0;
    for (CWellObj* w : wells) tallest = std::max<int>(tallest, w->GetHeadRect().Height());
    for (CWellObj* w : wells) w->SetHeadRectHeight(tallest);
  }
  if (h)
    for (CWellObj* w : wells) w->m_bHeadHeightAuto = 1;
  if (m_bBeginTop) DoVertBeginTop();
  SetSize();
}

void CCorvaneDoc::FitWellHeadHeights() {
  {
    CLayoutNotifyOff off(*this);
    for (CWellObj* w : Wells()) w->SetHeadRectHeight(w->GetMinHeadHeight());
  }
  // Runs after the fitting, so the common height is that of the tallest fitted head and not of an
  // old, larger one.
  if (m_bWellHeadHeightAlignMax) AlignWellHeadHeight();
}
