/*
 * Builds, draws and stores the background grid of a track. CreateVerLine turns the rectangle,
 * scale type and divisors into signed x positions that DrawVertLine reads later, while depth lines
 * and the small grid are worked out from m_TopDepth and m_DepC at each draw. The drawing methods
 * first cut the grid to the visible part through DrawingArea. Code that changes a field the
 * positions depend on must call CreateVerLine before the next draw, as SetRect and the loading
 * half of Serialize do.
 */
#include "module/objects/grid/GridObj.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "module/objects/track/TrackObj.h"
#include "module/objects/well/WellLines.h"
#include "module/objects/well/WellObj.h"
#include "platform/core/Archive.h"
#include "platform/core/DrawingLimits.h"
#include "platform/core/VersionTag.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SelectGuard.h"
#include "suite/drawres/FillFunctions.h"
#include "suite/drawres/LogRecordArchive.h"
#include "suite/plotbase/DraxelDoc.h"

IMPLEMENT_SERIAL(CGridObj, CObject, 0)

const char CGridObj::kVersion[] = "1.0   ";

namespace {
int Truncated(double value) { return static_cast<int>(std::trunc(value)); }

// Null without a track, or when the track's parent is not a CWellObj. The line helpers are then
// handed a null well and DrawVertLine takes the bend offsets as 0.
CWellObj* WellOf(CTrackObj* track) { return track ? dynamic_cast<CWellObj*>(track->GetParentWell()) : nullptr; }

using corvane::well_lines::HorizontalLine;
using corvane::well_lines::VerticalLine;

// Marks closer than a device pixel (a small image, a page zoomed out) kept
// once a pixel: a pixel shows one of them either way, and the cost is the
// pixels the area covers. scale is device units per logical unit.
std::vector<int> OnePerPixel(std::vector<int> at, double scale) {
  const double unitsPerPixel = 1 / std::fabs(scale);
  // At one device pixel or more per unit nothing can coincide and the list goes back untouched.
  if (!(unitsPerPixel > 1) || at.size() < 2) return at;
  std::sort(at.begin(), at.end());
  // With 4 units to a pixel, 0 1 3 4 9 is thinned to 0 4 9. The loop meets the first value again,
  // but its distance of 0 is below a pixel, so it isn't kept twice. The distance test relies on
  // the sort above.
  std::vector<int> kept{at.front()};
  for (const int v : at)
    if (v - kept.back() >= unitsPerPixel) kept.push_back(v);
  return kept;
}
}  // namespace

// Leaves the position list empty, since Serialize builds it once the rectangle and scale are read.
// Mark size and small-grid pen colour differ from those of the other constructor, which keeps a
// mark size of 1 and a black pen.
CGridObj::CGridObj()
    : m_ThinPen(SolidLogPen(0xC0C0C0, 1)),
      m_MediumPen(SolidLogPen(0x808080, 1)),
      m_ThickPen(SolidLogPen(0x000000, 1)),
      m_MinorPen(SolidLogPen(0xC0C0C0, 1)),
      m_MajorPen(SolidLogPen(0x000000, 2)),
      m_SmallGridPen(SolidLogPen(0xC4C4C4, 1)) {
  m_nMarkSize = 10;
}

CGridObj::CGridObj(const CRect& rect, double top, double bottom, int scaleType)
    : m_GridRect(rect),
      m_TopDepth(top),
      m_BottomDepth(bottom),
      m_nScaleType(scaleType),
      m_ThinPen(SolidLogPen(0xC0C0C0, 1)),
      m_MediumPen(SolidLogPen(0x808080, 1)),
      m_ThickPen(SolidLogPen(0x000000, 1)),
      m_MinorPen(SolidLogPen(0xC0C0C0, 1)),
      m_MajorPen(SolidLogPen(0x000000, 2)),
      m_SmallGridPen(SolidLogPen(0x000000, 1)) {
  // The dip scale runs over 0 to 90 degrees, so the header's default edges of 1 and 100 are
  // replaced before the line values are computed from them.
  if (scaleType == GRID_SCALE_DIP) {
    m_LeftValue = 0.0;
    m_RightValue = 90.0;
  }
  CreateVerLine();
}

void CGridObj::SetRect(const CRect& rect) {
  if (rect == m_GridRect) return;
  m_GridRect.top = rect.top;
  m_GridRect.bottom = rect.bottom;
  // Line positions hold x only, so a move of top or bottom alone leaves them valid and skips the
  // rebuild.
  if (rect.left == m_GridRect.left && rect.right == m_GridRect.right) return;
  m_GridRect.left = rect.left;
  m_GridRect.right = rect.right;
  CreateVerLine();
}

void CGridObj::SetDepth(double top, double bottom) {
  m_TopDepth = top;
  m_BottomDepth = bottom;
}

// m_DepC is depth per plot unit. With the top at y 0 and depth 100 and m_DepC 0.127, depth 110
// goes to y 79 in DepthToYCoor, and y 79 comes back here as about 110.03, so a round trip isn't
// exact.
double CGridObj::YCoorToDepth(int y) const { return (y - m_GridRect.top) * m_DepC + m_TopDepth; }

// Depths far off the plot (or a depth per unit of 0) land at the drawing range's edge.
int CGridObj::DepthToYCoor(double depth) const {
  return corvane::ClampToDrawingRange(std::trunc((depth - m_TopDepth) / m_DepC + m_GridRect.top + 0.5));
}

// Writes the raised values back into the fields. They are public and also come from records, so
// the methods that divide by them call this first; a 0 would otherwise end in an integer division
// by zero.
void CGridObj::KeepDivisorsPositive() {
  for (int* divisor : {&m_nThinInterval, &m_nMediumInterval, &m_nThickInterval, &m_nPartCount, &m_nMajorPart,
                       &m_nSubRows, &m_nSubColumns})
    *divisor = std::max(*divisor, 1);
}

// ---- vertical line positions -------------------------------------------------

void CGridObj::CreateVerLine() {
  // Must precede the builders, which divide by m_nPartCount and m_nMajorPart. Values are filled in
  // for the dip scale only; the clear keeps those of an earlier dip scale from surviving a change
  // of type.
  KeepDivisorsPositive();
  m_pLinePos.clear();
  m_pLineValue.clear();
  if (m_nScaleType == GRID_SCALE_LOG) CreateLogLines();
  else if (m_nScaleType == GRID_SCALE_DIP) CreateDipLines();
  else CreateLinearLines();
  m_nLineCount = static_cast<int>(m_pLinePos.size());
}

void CGridObj::CreateLinearLines() {
  const int left = m_GridRect.left;
  const int right = m_GridRect.right;
  const int n = m_nPartCount;
  m_pLinePos.push_back(-left);
  for (int i = 1; i < n; ++i) {
    // Each x is computed from the left edge rather than from the previous line, so rounding
    // doesn't add up. With left 0, right 100, 10 parts and a major line every 5, the list reads
    // 10, 20, 30, 40, -50, 60 and so on.
    const int x = left + Truncated(static_cast<double>(right - left) / n * i + 0.5);
    m_pLinePos.push_back(i % m_nMajorPart == 0 ? -x : x);
  }
  m_pLinePos.push_back(-right);
}

void CGridObj::CreateLogLines() {
  constexpr double kSmallest = 0.0001;
  // The logarithm needs positive edges, so smaller ones are raised in the fields themselves, and a
  // later store writes the raised values.
  if (m_LeftValue < kSmallest) m_LeftValue = kSmallest;
  if (m_RightValue < kSmallest) m_RightValue = kSmallest;
  const int left = m_GridRect.left;
  const int right = m_GridRect.right;
  m_pLinePos.push_back(-left);
  const double a = std::log10(m_LeftValue);
  const double b = std::log10(m_RightValue);
  // Equal edges, or values a record cannot mean (not finite), give the edges alone.
  if (a != b && std::isfinite(a) && std::isfinite(b)) {
    const int dir = m_LeftValue > m_RightValue ? -1 : 1;
    // Start at the whole decade at or before the left edge in the direction of travel. Rising from
    // 0.05, log10 is about -1.3, truncation gives -1 and the correction -2, which is 0.01. Falling
    // from 50, 1.7 becomes 2, which is 100.
    double h = std::trunc(a);
    if (dir > 0 && a - h < 0) h -= 1;
    if (dir < 0 && a - h > 0) h += 1;
    // m is the digit within the decade, and h the logarithm of the value it stands for. Rising it
    // runs 1 to 9 and wraps to 1; falling it runs 10 down to 2 and wraps to 10, so the power of
    // ten is met once either way.
    int m = dir > 0 ? 1 : 10;
    // The closing edge needs the last place; candidates left of the left
    // edge are at most one decade's, so the search is bounded either way.
    for (int candidate = 0; candidate < 2 * kMaxLogLines && static_cast<int>(m_pLinePos.size()) < kMaxLogLines - 1;
         ++candidate) {
      // Taken as a whole number only between the edges: nearly equal values
      // put far candidates beyond any int.
      const double x = std::trunc((h - a) / (b - a) * (right - left) + left + 0.5);
      if (x >= right) break;
      // Powers of ten are the major lines. On edges 1 to 100 over 200 units from x 0, the value 2
      // lands at 30 as a minor line and 10 at 100, stored as -100. Candidates at or left of the
      // edge are skipped, as the edge is already in the list.
      if (x > left) m_pLinePos.push_back(m == 1 || m == 10 ? -static_cast<int>(x) : static_cast<int>(x));
      if (dir > 0) {
        h += std::log10(m + 1.0) - std::log10(static_cast<double>(m));
        m = m + 1 == 10 ? 1 : m + 1;
      } else {
        h -= std::log10(static_cast<double>(m)) - std::log10(m - 1.0);
        m = m - 1 == 1 ? 10 : m - 1;
      }
    }
  }
  m_pLinePos.push_back(-right);
}

void CGridObj::CreateDipLines() {
  // Cells from the left: two of weight 4 with 5 sub-lines, three of weight 2
  // and four of weight 1 with 2 sub-lines each; 18 weights in all.
  struct Cell {
    int weight;
    int subLines;
  };
  static constexpr Cell kCells[] = {{4, 5}, {4, 5}, {2, 2}, {2, 2}, {2, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}};
  constexpr double kTotalWeight = 18;
  const int left = m_GridRect.left;
  const int right = m_GridRect.right;
  // Each of the nine cells spans the same range of values whatever its width. On 0 to 90 over 180
  // units, the first cell covers 10 degrees in 40 units with a line every 2 degrees, and the last
  // covers 10 degrees in 10 units.
  const double cellValue = (m_RightValue - m_LeftValue) / 9;
  double x = left;
  double value = m_LeftValue;
  m_pLinePos.push_back(-left);
  m_pLineValue.push_back(m_LeftValue);
  for (const Cell& cell : kCells) {
    for (int s = 1; s <= cell.subLines; ++s) {
      x += cell.weight * (right - left) / kTotalWeight / cell.subLines;
      value += cellValue / cell.subLines;
      const int position = Truncated(x + 0.5);
      m_pLinePos.push_back(s == cell.subLines ? -position : position);
      m_pLineValue.push_back(value);
    }
  }
  // The running sums may miss the right edge by a rounding error, so the last position and value
  // are set to it exactly.
  m_pLinePos.back() = -right;
  m_pLineValue.back() = m_RightValue;
}

// ---- drawing -------------------------------------------------------------------

bool CGridObj::DrawingArea(CDC* dc, CRect& area) const {
  area = m_GridRect;
  // A print preview keeps the full grid rectangle and leaves the clip box out of it.
  if (!dc->IsPrintPreview()) {
    CRect clip;
    dc->GetClipBox(&clip);
    if (!area.IntersectRect(area, clip)) return false;
  }
  if (area.Width() <= 0 || area.Height() <= 0) return false;
  // The band of the page across the area must be visible in the context.
  const CDraxelDoc* doc = m_pTrack ? m_pTrack->GetDocument() : nullptr;
  if (!doc) return true;
  const CRect band(doc->GetRect().left, area.top, doc->GetRect().right, area.bottom);
  return dc->RectVisible(band) != FALSE;
}

void CGridObj::DrawHoriLine(CDC* dc) {
  if (!dc || !m_bShowHoriLine || m_DepC <= 0) return;
  CRect area;
  if (!DrawingArea(dc, area)) return;
  KeepDivisorsPositive();
  CPen thin, medium, thick;
  MakeFlatPen(thin, m_ThinPen);
  MakeFlatPen(medium, m_MediumPen);
  MakeFlatPen(thick, m_ThickPen);
  // Remembered so that the caller's pen is selected again before the local pens are destroyed; a
  // GDI pen should not be deleted while selected.
  CPen* old = dc->GetCurrentPen();
  CWellObj* well = WellOf(m_pTrack);
  // The strongest interval that has a whole multiple among the depths.
  auto penFor = [&](auto hasMultiple) -> CPen* {
    return hasMultiple(m_nThickInterval) ? &thick : hasMultiple(m_nMediumInterval) ? &medium
           : hasMultiple(m_nThinInterval) ? &thin : nullptr;
  };
  auto draw = [&](CPen* pen, int y) {
    if (!pen || y < m_GridRect.top || y > m_GridRect.bottom) return;
    dc->SelectObject(pen);
    HorizontalLine(well, dc, m_GridRect.left, m_GridRect.right, y);
  };
  // Truncation can start at a depth just above the area, and the y test in draw drops it if it
  // falls outside the grid.
  const double first = std::trunc(YCoorToDepth(area.top));
  const double last = std::trunc(YCoorToDepth(area.bottom));
  if (last - first <= area.Height()) {
    for (double d = first; d <= last; ++d) {
      const long long depth = static_cast<long long>(d);
      // With intervals 1, 5 and 10, depth 110 takes the thick pen, 105 the medium and 103 the thin
      // one.
      draw(penFor([depth](int k) { return depth % k == 0; }), DepthToYCoor(d));
    }
  } else {
    // Whole depths closer than a plot unit: each row takes the line of the
    // depths that fall on it, so the cost is the area's height.
    for (int y = area.top; y <= area.bottom; ++y) {
      // The row stands for the half-open span of depths centred on it, so neighbouring rows share
      // none. With m_DepC 3, the row at depth 100 covers 98.5 to 101.5; the first multiple of 10
      // from 98.5 is 100, below the upper end, so the row is thick.
      const double low = YCoorToDepth(y) - m_DepC / 2;
      const double high = low + m_DepC;
      draw(penFor([low, high](int k) { return std::ceil(low / k) * k < high; }), y);
    }
  }
  if (old) dc->SelectObject(old);
}

void CGridObj::DrawVertLine(CDC* dc) {
  if (!dc || !m_bShowVertLine) return;
  CRect area;
  if (!DrawingArea(dc, area)) return;
  CPen minor, major;
  MakeFlatPen(minor, m_MinorPen);
  MakeFlatPen(major, m_MajorPen);
  CPen* old = dc->GetCurrentPen();
  CWellObj* well = WellOf(m_pTrack);
  // Only lines that can reach the area, bent along the hole or not, and each
  // unit column once a kind (positions run in order): however many parts a
  // record asks for, the cost is the area's width.
  const auto [least, most] = well ? well->GetOffsetRange() : std::pair<int, int>{0, 0};
  // Half the wider pen plus one unit, so a line whose centre lies just outside the area still gets
  // its visible part drawn.
  const long long reach = std::max(m_MinorPen.lopnWidth.x, m_MajorPen.lopnWidth.x) / 2 + 1;
  long long lastMinor = LLONG_MIN, lastMajor = LLONG_MIN;
  // The first and last positions are the grid's own edges and are not drawn here.
  for (size_t i = 1; i + 1 < m_pLinePos.size(); ++i) {
    const int position = m_pLinePos[i];
    const long long x = std::llabs(position);
    // Kept apart by kind, so a major line is still drawn on a column that already has a minor one.
    long long& last = position < 0 ? lastMajor : lastMinor;
    if (x == last || x + most + reach < area.left || x + least - reach > area.right) continue;
    last = x;
    dc->SelectObject(position < 0 ? &major : &minor);
    VerticalLine(well, dc, static_cast<int>(x), area.top, area.bottom);
  }
  if (old) dc->SelectObject(old);
}

void CGridObj::DrawSmallGrid(CDC* dc) {
  if (!dc || !m_bSmallGrid || m_DepC <= 0) return;
  CRect area;
  if (!DrawingArea(dc, area)) return;
  KeepDivisorsPositive();
  // This ends the small grid for the vertical styles too, not just for those that use rows.
  if (m_nSubRows < 2) return;
  CPen pen;
  MakeFlatPen(pen, m_SmallGridPen);
  CSelectGuard<CPen> guard(*dc, &pen);
  const int left = m_GridRect.left;
  const int right = m_GridRect.right;
  const bool linear = m_nScaleType != GRID_SCALE_LOG && m_nScaleType != GRID_SCALE_DIP;
  const std::vector<int> columns = OnePerPixel(SmallGridColumns(area), dc->DeviceScaleX());
  const std::vector<int> rows = OnePerPixel(SmallGridRows(area), dc->DeviceScaleY());
  if (m_nSmallGridStyle == SMALL_GRID_LINE && linear && m_nSubColumns > 1) {
    for (int x : columns) {
      dc->MoveTo(x, area.top);
      dc->LineTo(x, area.bottom);
    }
  }
  // These marks start from the grid's top and bottom, not from the clipped area, so they don't
  // move when only a part is repainted. Rows aren't used.
  if (m_nSmallGridStyle == SMALL_GRID_VERTICAL_TICKS) {
    if (!linear || m_nSubColumns <= 1) return;
    for (int x : columns) {
      dc->MoveTo(x, m_GridRect.top);
      dc->LineTo(x, m_GridRect.top + m_nMarkSize);
      dc->MoveTo(x, m_GridRect.bottom);
      dc->LineTo(x, m_GridRect.bottom - m_nMarkSize);
    }
    return;
  }
  std::vector<CPoint> symbols;
  for (const int y : rows) {
    switch (m_nSmallGridStyle) {
      case SMALL_GRID_LINE:
        dc->MoveTo(area.left, y);
        dc->LineTo(area.right, y);
        break;
      case SMALL_GRID_BOTH_TICKS:
      case SMALL_GRID_LEFT_TICKS:
      case SMALL_GRID_RIGHT_TICKS:
        if (m_nSmallGridStyle != SMALL_GRID_RIGHT_TICKS) {
          dc->MoveTo(left, y);
          dc->LineTo(left + m_nMarkSize, y);
        }
        if (m_nSmallGridStyle != SMALL_GRID_LEFT_TICKS) {
          dc->MoveTo(right, y);
          dc->LineTo(right - m_nMarkSize, y);
        }
        break;
      default:
        // Styles without a case of their own end here. Each column is paired with each row on any
        // scale, and DrawSymbols later draws crosses for SMALL_GRID_CROSS and filled squares for
        // the rest.
        if (m_nSubColumns < 2) break;
        for (int x : columns) symbols.emplace_back(x, y);
        break;
    }
  }
  if (!symbols.empty()) DrawSymbols(dc, symbols);
}

std::vector<int> CGridObj::SmallGridColumns(const CRect& area) const {
  // The sub-columns of each part that fall in the area; where they are
  // closer than a plot unit, every unit of the part.
  std::vector<int> columns;
  const long long left = m_GridRect.left;
  const long long width = static_cast<long long>(m_GridRect.right) - left;
  for (long long p = 0; p < m_nPartCount; ++p) {
    // Multiplying before dividing makes a part end exactly where the next begins, and 64-bit
    // arithmetic holds the product. Over 100 units from x 0 with 5 parts, part 1 starts at 20 and
    // is 20 wide; 5 sub-columns give 24, 28, 32 and 36.
    const long long x0 = p * width / m_nPartCount + left;
    const long long w = (p + 1) * width / m_nPartCount + left - x0;
    if (x0 + w < area.left || x0 > area.right) continue;
    const long long sub = std::min<long long>(m_nSubColumns, std::max<long long>(w, 1));
    // Starts at 1 and stops before sub because the part's borders are not sub-columns. A part of
    // width 0 has sub 1 and adds nothing.
    for (long long j = 1; j < sub; ++j) {
      const long long x = x0 + j * w / sub;
      if (x >= area.left && x <= area.right) columns.push_back(static_cast<int>(x));
    }
  }
  return columns;
}

std::vector<int> CGridObj::SmallGridRows(const CRect& area) const {
  // The sub-rows of each thin interval that fall in the area; where they
  // are closer than a plot unit, every row of the area.
  std::vector<int> rows;
  const int t = m_nThinInterval;
  const double unitsPerInterval = t / m_DepC;
  const auto inGrid = [this](long long y) { return y >= m_GridRect.top && y <= m_GridRect.bottom; };
  // A thin interval of 1 at m_DepC 0.127 is about 7.9 units high, too low for 10 sub-rows, so each
  // row of the area is taken; an interval of 5 has about 39 and goes on below.
  if (!(unitsPerInterval >= m_nSubRows)) {
    for (int y = area.top; y <= area.bottom; ++y)
      if (inGrid(y)) rows.push_back(y);
    return rows;
  }
  // Whole intervals around the area: depths 103 to 117 with an interval of 5 give 100 up to, but
  // not including, 120.
  const double first = t * std::trunc(std::trunc(YCoorToDepth(area.top)) / t);
  const double end = t * std::trunc((t + std::trunc(YCoorToDepth(area.bottom))) / t);
  for (double d = first; d < end; d += t) {
    const long long y0 = DepthToYCoor(d);
    const long long span = static_cast<long long>(DepthToYCoor(d + t)) - y0;
    // DepthToYCoor clamps far depths to one edge, which makes the span 0; the divisions below need
    // it positive.
    if (span <= 0) continue;
    // Only the sub-rows between the area's edges.
    const long long from = std::max<long long>(1, (area.top - y0) * m_nSubRows / span);
    // The division rounds down, so one more sub-row is tried, and the test in the loop discards
    // those outside the area.
    const long long to = std::min<long long>(m_nSubRows - 1, (area.bottom - y0) * m_nSubRows / span + 1);
    for (long long k = from; k <= to; ++k) {
      const long long y = y0 + k * span / m_nSubRows;
      if (inGrid(y) && y >= area.top && y <= area.bottom) rows.push_back(static_cast<int>(y));
    }
  }
  return rows;
}

void CGridObj::DrawSymbols(CDC* dc, std::vector<CPoint>& points) const {
  int size = std::max(m_nMarkSize, 1);
  int width = std::max<int>(m_SmallGridPen.lopnWidth.x, 1);
  // On the screen the symbols are drawn in whole pixels, whatever the mapping.
  const bool screen = dc->GetKind() == DcKind::Screen;
  int saved = 0;
  if (screen) {
    // Points and sizes must be converted before the mapping is reset below, since the conversion
    // uses the current one. The points are overwritten in place, so the caller's list holds device
    // coordinates afterwards.
    dc->LPtoDP(points.data(), static_cast<int>(points.size()));
    CSize extent(size, width);
    dc->LPtoDP(&extent);
    size = std::max<int>(std::abs(extent.cx), 1);
    width = std::max<int>(std::abs(extent.cy), 1);
    saved = dc->SaveDC();
    // With MM_TEXT and both origins at 0, a logical unit is a pixel and the converted points can
    // be drawn as they are.
    dc->SetMapMode(MM_TEXT);
    dc->SetWindowOrg(0, 0);
    dc->SetViewportOrg(0, 0);
  }
  if (m_nSmallGridStyle == SMALL_GRID_CROSS) {
    CPen pen(PS_SOLID, width, m_SmallGridPen.lopnColor);
    CSelectGuard<CPen> guard(*dc, &pen);
    for (const CPoint& p : points) {
      dc->MoveTo(p.x - size, p.y);
      // LineTo leaves out its end point, hence the extra 1: size 3 at x 50 covers 47 to 53.
      dc->LineTo(p.x + size + 1, p.y);
      dc->MoveTo(p.x, p.y - size);
      dc->LineTo(p.x, p.y + size + 1);
    }
  } else {
    for (const CPoint& p : points) dc->FillSolidRect(p.x - size / 2, p.y - size / 2, size, size, m_SmallGridPen.lopnColor);
  }
  if (screen) dc->RestoreDC(saved);
}

// ---- record ----------------------------------------------------------------------

void CGridObj::Serialize(CArchive& ar) {
  // Order and width of the fields are the record's layout, so both halves must change together.
  // m_DepC and m_pTrack are not stored and must be set by the owner after loading.
  if (ar.IsStoring()) {
    ar << VersionTag(kVersion);
    ar << m_LeftValue << m_RightValue;
    // These go out as 16 bits, so values from 0 to 65535 come back as they were.
    for (int value : {m_nScaleType, m_bShowHoriLine, m_nThinInterval, m_nMediumInterval, m_nThickInterval,
                      m_bShowVertLine, m_nLineCount, m_nPartCount, m_nMajorPart})
      ar << static_cast<std::uint16_t>(value);
    for (LOGPEN* pen : {&m_ThinPen, &m_MediumPen, &m_ThickPen, &m_MinorPen, &m_MajorPen}) SerializeLogPen(ar, *pen);
    ar << m_TopDepth << m_BottomDepth;
    ar << m_GridRect;
    for (int value : {m_bHoriLineOver, m_bVertLineOver, m_bSmallGrid, m_nSmallGridStyle, m_nMarkSize, m_nSubRows,
                      m_nSubColumns})
      ar << static_cast<std::int32_t>(value);
    SerializeLogPen(ar, m_SmallGridPen);
    return;
  }
  // The grid's own tag is read back and not compared.
  VersionTag stored;
  ar >> stored;
  ar >> m_LeftValue >> m_RightValue;
  for (int* value : {&m_nScaleType, &m_bShowHoriLine, &m_nThinInterval, &m_nMediumInterval, &m_nThickInterval,
                     &m_bShowVertLine, &m_nLineCount, &m_nPartCount, &m_nMajorPart}) {
    std::uint16_t word = 0;
    ar >> word;
    *value = word;
  }
  for (LOGPEN* pen : {&m_ThinPen, &m_MediumPen, &m_ThickPen, &m_MinorPen, &m_MajorPen}) SerializeLogPen(ar, *pen);
  ar >> m_TopDepth >> m_BottomDepth;
  ar >> m_GridRect;
  // Checked ahead of CreateVerLine, which converts positions computed from these numbers to int.
  corvane::RequireFinite(ar, {m_LeftValue, m_RightValue});
  corvane::RequireWithin(ar, {m_TopDepth, m_BottomDepth}, CDrawObj::kMaxPlotDepth);
  corvane::RequireDrawable(ar, {m_GridRect});
  for (int* value : {&m_bHoriLineOver, &m_bVertLineOver, &m_bSmallGrid, &m_nSmallGridStyle, &m_nMarkSize,
                     &m_nSubRows, &m_nSubColumns}) {
    std::int32_t number = 0;
    ar >> number;
    *value = number;
  }
  SerializeLogPen(ar, m_SmallGridPen);
  corvane::RequireDrawable(ar, {m_nMarkSize});
  // Replaces the line count just read with the number of positions built, and raises divisors
  // stored below 1.
  CreateVerLine();
}
