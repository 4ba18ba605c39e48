/*
 * Mouse-drag arithmetic and selection bookkeeping for lists of vertical items, as free functions
 * that keep no state. GroupLimits turns the items and the selection into a range, MoveEdge and
 * MoveBand hold a mouse step to such a range, and DrawXorBand shows the band. Remap, given a map
 * such as InsertionMap's, leaves the selection ascending, the order GroupLimits needs when it
 * compares neighbouring entries.
 */
#include "module/annotations/zones/ListDrag.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "module/objects/well/WellLines.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SelectGuard.h"
#include "platform/ui/WindowDC.h"
#include "suite/plotbase/DraxelView.h"

namespace corvane::list_drag {

// The smallest gap found at a selected item limits the whole group. With spans 10-20, 20-30 and
// 50-60 in a body 0-100 and items 0 and 2 selected, the room is min(10, 20) = 10 upwards and
// min(0, 40) = 0 downwards, so yMin is 0 and yMax 60.
void GroupLimits(const std::vector<Span>& items, const CWordArray& selected, int bodyTop, int bodyBottom, int& yMin,
                 int& yMax) {
  yMin = bodyTop;
  yMax = bodyBottom;
  const INT_PTR count = selected.GetSize();
  if (count == 0) return;
  const int last = static_cast<int>(items.size()) - 1;
  int above = INT_MAX;
  int below = INT_MAX;
  for (INT_PTR k = 0; k < count; ++k) {
    const int s = selected[k];
    if (s < 0 || s > last) continue;
    // A selected neighbour moves along, so only the gaps at the ends of a run of selected indices
    // count.
    if (s == 0) above = std::min(above, items[0].top - bodyTop);
    else if (k == 0 || selected[k - 1] != s - 1) above = std::min(above, items[s].top - items[s - 1].bottom);
    if (s == last) below = std::min(below, bodyBottom - items[s].bottom);
    else if (k == count - 1 || selected[k + 1] != s + 1) below = std::min(below, items[s + 1].top - items[s].bottom);
  }
  const int first = selected[0];
  const int end = selected[count - 1];
  if (above != INT_MAX && first <= last) yMin = items[first].top - above;
  if (below != INT_MAX && end <= last) yMax = items[end].bottom + below;
}

void MoveEdge(LONG& edge, int dy, int yMin, int yMax) {
  if (dy < 0 && edge > yMin) edge = std::max<LONG>(edge + dy, yMin);
  if (dy > 0 && edge < yMax) edge = std::min<LONG>(edge + dy, yMax);
}

// Cutting dy instead of the edges keeps the band's height: a band 40-60 with yMax 65 and dy 10
// moves by 5.
void MoveBand(CRect& band, int dy, int yMin, int yMax) {
  if (dy < 0) dy = band.top > yMin ? std::max<int>(dy, yMin - band.top) : 0;
  if (dy > 0) dy = band.bottom < yMax ? std::min<int>(dy, yMax - band.bottom) : 0;
  band.OffsetRect(0, dy);
}

void DrawXorBand(CDraxelView* view, CWellObj* well, const CRect& band, const Line& top, const Line& bottom) {
  if (!view) return;
  std::unique_ptr<CClientDC> dc = view->GetPlotDC();
  if (!dc) return;
  dc->SetROP2(R2_XORPEN);
  {
    CPen pen(PS_DOT, 1, RGB(0, 0, 0));
    // Declared after the pen, the guard is destroyed before it.
    CSelectGuard<CPen> guard(*dc, &pen);
    well_lines::VerticalLine(well, dc.get(), band.left, band.top, band.bottom);
    well_lines::VerticalLine(well, dc.get(), band.right, band.top, band.bottom);
    if (top.shown) well_lines::HorizontalLine(well, dc.get(), top.left, top.right, band.top);
    if (bottom.shown) well_lines::HorizontalLine(well, dc.get(), bottom.left, bottom.right, band.bottom);
  }
  dc->SetROP2(R2_COPYPEN);
}

CPoint ToScreen(CDraxelView* view, const CPoint& drawing) {
  if (!view) return drawing;
  CPoint screen = view->PlotToClient(CRect(drawing, drawing)).TopLeft();
  view->ClientToScreen(&screen);
  return screen;
}

void Remap(CWordArray& selected, const std::vector<int>& newIndex) {
  CWordArray kept;
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
    const int old = selected[i];
    if (old < 0 || old >= static_cast<int>(newIndex.size()) || newIndex[old] < 0) continue;
    kept.Add(static_cast<WORD>(newIndex[old]));
  }
  SortUnique(kept);
  selected.Copy(kept);
}

// For count 3 and index 1 the map is 0, 2, 3; the new item has no entry, so Remap does not select
// it.
std::vector<int> InsertionMap(int count, int index) {
  std::vector<int> map(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) map[static_cast<size_t>(i)] = i < index ? i : i + 1;
  return map;
}

bool Contains(const CWordArray& selected, int index) {
  // Without the sign test, -1 would become the WORD 65535.
  return index >= 0 && std::find(selected.begin(), selected.end(), static_cast<WORD>(index)) != selected.end();
}

void SortUnique(CWordArray& selected) {
  std::vector<WORD>& items = selected.Items();
  // std::unique drops only adjacent duplicates, so the sort comes first.
  std::sort(items.begin(), items.end());
  items.erase(std::unique(items.begin(), items.end()), items.end());
}

}  // namespace corvane::list_drag
