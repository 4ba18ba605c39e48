#include "module/objects/track/DepthScale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "suite/datalib/LogIO.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/wellbase/WellBase.h"

const char kVerticalDepthCurve[] = "TVD";

namespace {
constexpr COLORREF kTickColours[3] = {0xC0C0C0, 0x808080, 0x000000};
// Vertical depths beyond these are not depths.
constexpr double kDepthLimit = 9999;
constexpr double kMinCurveStep = 0.001;

// Opened once per drawing. Ticks read it one sample each, from windows of
// samples read a block at a time, so that a scale over a long well costs one
// read per block rather than one per depth.
class VerticalDepthCurve {
 public:
  explicit VerticalDepthCurve(const char* path) : m_file(path) {}
  ~VerticalDepthCurve() { Close(); }
  VerticalDepthCurve(const VerticalDepthCurve&) = delete;
  VerticalDepthCurve& operator=(const VerticalDepthCurve&) = delete;

  // Opens the curve and, once it is found usable over [top, bottom], cuts
  // that range to the curve's. Without a usable curve the range stays whole.
  bool Try(long& top, long& bottom, const DepthScaleArea& area) {
    if (!m_file.Open(VOK_OPEN_READ, 1024, 512, 0)) return false;
    tagVOK_CURVE curve;
    std::memset(&curve, 0, sizeof(curve));
    std::strncpy(curve.name, kVerticalDepthCurve, sizeof(curve.name) - 1);
    m_handle = m_file.OpenCurve(curve);
    if (m_handle < 0) return Fail();
    if (area.unitOk) {
      char unit[sizeof(curve.depthUnit) + 1] = {};
      std::memcpy(unit, curve.depthUnit, sizeof(curve.depthUnit));
      if (!area.unitOk(unit)) return Fail();
      if (area.curveStep) *area.curveStep = curve.step;
    }
    if (!(curve.step > kMinCurveStep)) return Fail();
    if (top > curve.bottom || bottom < curve.top) return Fail();
    m_top = curve.top;
    m_step = curve.step;
    const long cutTop = top < curve.top ? static_cast<long>(curve.top) : top;
    const long cutBottom = bottom > curve.bottom ? static_cast<long>(curve.bottom) : bottom;
    double atTop = 0, atBottom = 0;
    if (!Read(static_cast<double>(cutTop), atTop) || !Read(static_cast<double>(cutBottom), atBottom)) return Fail();
    if (std::fabs(atTop) > kDepthLimit || std::fabs(atBottom) > kDepthLimit) return Fail();
    top = cutTop;
    bottom = cutBottom;
    return true;
  }

  // The sample nearest the depth, as a read of one sample there gives it.
  bool Read(double depth, double& value) {
    const double index = std::floor((static_cast<float>(depth) - m_top) / m_step + 0.5);
    if (!(index >= 0 && index < kMaxFrame)) return false;
    const auto frame = static_cast<long long>(index);
    if (frame < m_first || frame >= m_first + static_cast<long long>(m_read)) {
      m_window.resize(kWindow);
      m_first = frame;
      m_read = 0;
      const double start = m_top + static_cast<double>(frame) * m_step;
      const int read = m_file.ReadCurve(m_handle, static_cast<float>(start), kWindow, m_window.data());
      if (read < 1) return false;
      m_read = static_cast<size_t>(read);
    }
    value = m_window[static_cast<size_t>(frame - m_first)];
    return true;
  }

  void Close() {
    if (m_handle >= 0) m_file.CloseCurve(m_handle);
    m_handle = -1;
    if (m_file.IsOpen()) m_file.Close();
  }

 private:
  static constexpr int kWindow = 4096;
  static constexpr double kMaxFrame = 1e15;

  bool Fail() {
    Close();
    return false;
  }
  CLogIO m_file;
  int m_handle = -1;
  double m_top = 0;
  double m_step = 1;
  // The window of samples read last: frames m_first and on.
  std::vector<float> m_window;
  long long m_first = 0;
  size_t m_read = 0;
};

// trunc(value / interval + 0.5) * interval
long RoundToInterval(long value, int interval) {
  return static_cast<long>(std::trunc(static_cast<double>(value) / interval + 0.5)) * interval;
}

// The level of a whole depth, -1 when it gets no tick. Depth and intervals
// are taken as unsigned numbers.
int TickLevel(long depth, const unsigned intervals[3]) {
  const auto d = static_cast<unsigned long>(depth);
  if (d % intervals[2] == 0) return 2;
  if (d % intervals[1] == 0) return 1;
  if (d % intervals[0] == 0) return 0;
  return -1;
}

int PageY(const CDraxelDoc* doc, int y) {
  if (WNT != 0 || !doc) return y;
  CPoint p(0, y);
  doc->LPtoPP(&p, 1);
  return p.y;
}

void DrawLabel(CDC* dc, const CString& text, const DEPTH_SCALE& scale, const DepthScaleArea& area, int o, int y,
               int tmHeight) {
  const bool downward = scale.lfLabelFont.lfEscapement == kDownwardEscapement;
  const int left = area.left + o;
  const int right = area.right + o;
  switch (scale.nLabelPos) {
    case DEPTH_LABEL_LEFT:
      if (downward) {
        dc->SetTextAlign(TA_CENTER | TA_BOTTOM);
        dc->TextOut(left + 2, y, text);
      } else {
        dc->SetTextAlign(TA_LEFT | TA_BOTTOM);
        dc->TextOut(left + 2, y + tmHeight / 2, text);
      }
      break;
    case DEPTH_LABEL_RIGHT:
      if (downward) {
        dc->SetTextAlign(TA_CENTER | TA_TOP);
        dc->TextOut(right - 2, y, text);
      } else {
        dc->SetTextAlign(TA_RIGHT | TA_BOTTOM);
        dc->TextOut(right - 2, y + tmHeight / 2, text);
      }
      break;
    case DEPTH_LABEL_MIDDLE:
      dc->SetTextAlign(TA_CENTER | TA_BOTTOM);
      if (downward) dc->TextOut((area.left + area.right) / 2 + o - tmHeight / 2, y, text);
      else dc->TextOut((area.left + area.right) / 2 + o, y + tmHeight / 2, text);
      break;
    default: break;
  }
}

// Whole depths are kept within this, so that no depth read from a plot
// overflows on its way to an integer.
constexpr double kWholeDepthLimit = 1e15;

long WholeDepth(double depth) {
  if (std::isnan(depth)) return 0;
  return static_cast<long>(std::trunc(std::clamp(depth, -kWholeDepthLimit, kWholeDepthLimit)));
}

// The first depth at or after from that the interval divides, depths taken
// as unsigned numbers as the level test takes them.
long FirstMultiple(long from, unsigned interval) {
  const unsigned long rest = static_cast<unsigned long>(from) % interval;
  return rest == 0 ? from : from + static_cast<long>(interval - rest);
}

// Draws one scale. Only depths whose ticks or labels can reach the
// context's clip box are visited, and ticks that fall into one device row
// are drawn once a level, so that the work follows what is shown, not the
// length of the well nor the depth each pixel covers.
class CDepthScalePainter {
 public:
  CDepthScalePainter(CDC* dc, const DEPTH_SCALE& scale, const DepthScaleArea& area)
      : m_dc(dc), m_scale(scale), m_area(area), m_curve(area.wellName) {
    for (int i = 0; i < 3; ++i) m_intervals[i] = static_cast<unsigned>(UsableInterval(scale.nTick[i]));
  }

  void Paint() {
    CFont font;
    font.CreateFontIndirect(&m_scale.lfLabelFont);
    CFont* oldFont = m_dc->SelectObject(&font);
    m_dc->GetTextMetrics(&m_tm);
    const bool downward = m_scale.lfLabelFont.lfEscapement == kDownwardEscapement;
    m_halfLabel = (downward ? m_tm.tmHeight : 4 * m_tm.tmAveCharWidth) / 2 + 2;
    m_dc->SetTextAlign(TA_CENTER | TA_BOTTOM);
    m_dc->SetTextColor(m_scale.crLabelColor);
    m_dc->SetBkMode(TRANSPARENT);
    for (int i = 0; i < 3; ++i) m_pens[i].CreatePenIndirect(&m_scale.TickPen[i]);
    CPen* oldPen = m_dc->SelectObject(&m_pens[0]);

    const int t0 = static_cast<int>(m_intervals[0]);
    long top = RoundToInterval(WholeDepth(m_area.yToDepth(m_area.rangeTop)), t0);
    long bottom = RoundToInterval(WholeDepth(m_area.yToDepth(m_area.rangeBottom)), t0);
    // Only a vertical scale needs the curve; a measured one covers its whole range.
    m_usable = m_scale.nDepthType != DEPTH_TYPE_MEASURED && m_curve.Try(top, bottom, m_area);
    m_ticksAtVerticalDepth = m_usable && m_scale.nDepthType == DEPTH_TYPE_VERTICAL;
    SetShownBand();
    if (m_ticksAtVerticalDepth) WalkEveryTick(top + t0, bottom);
    else WalkShownRows(top + t0, bottom);

    m_curve.Close();
    m_dc->SelectObject(oldPen);
    m_dc->SelectObject(oldFont);
  }

 private:
  // The band of tick Y (in the context's units) whose ticks or labels can
  // touch the clip box: the clip grown by the largest label and tick pen.
  void SetShownBand() {
    CRect clip;
    if (m_dc->IsMetafile() || m_dc->GetClipBox(&clip) == ERROR) return;
    static constexpr char kWidestLabel[] = "-00000.0000X";
    const CSize label = m_dc->GetTextExtent(kWidestLabel, static_cast<int>(sizeof kWidestLabel - 1));
    long pen = 0;
    for (const LOGPEN& p : m_scale.TickPen) pen = std::max<long>(pen, p.lopnWidth.x);
    const long margin = std::max<long>(label.cx, m_tm.tmHeight) + pen + 2;
    m_bandTop = static_cast<long>(clip.top) - margin;
    m_bandBottom = static_cast<long>(clip.bottom) + margin;
    m_bounded = true;
  }

  bool InBand(int y) const { return y >= m_bandTop && y <= m_bandBottom; }

  // The whole depths whose measured-depth ticks lie in the band, within [first, last].
  void CutToBand(long& first, long& last) const {
    if (!m_bounded) return;
    const long shift = PageY(m_area.document, 0);
    auto depthAt = [&](long y) {
      const long object = std::clamp<long>(y - shift, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
      return m_area.yToDepth(static_cast<int>(object));
    };
    const double a = depthAt(m_bandTop);
    const double b = depthAt(m_bandBottom);
    // A Y rounds to the nearest whole unit, so one depth more at each end.
    first = std::max(first, WholeDepth(std::floor(std::min(a, b))) - 1);
    last = std::min(last, WholeDepth(std::ceil(std::max(a, b))) + 1);
  }

  double TickDepth(long d, double t) const { return m_ticksAtVerticalDepth ? t : static_cast<double>(d); }

  // The vertical depth of d when the curve serves, else d.
  double VerticalDepth(long d) {
    double t = static_cast<double>(d);
    if (m_usable && !m_curve.Read(static_cast<double>(d), t)) t = static_cast<double>(d);
    return t;
  }

  int TickY(double tickDepth) const { return PageY(m_area.document, m_area.depthToY(tickDepth)); }

  long DeviceRow(int y) const {
    CPoint p(0, y);
    m_dc->LPtoDP(&p, 1);
    return p.y;
  }

  long NextTick(long from) const {
    long next = FirstMultiple(from, m_intervals[0]);
    for (int i = 1; i < 3; ++i) next = std::min(next, FirstMultiple(from, m_intervals[i]));
    return next;
  }

  // Ticks at measured depth: one device row after another through the
  // depths that lie in the band.
  void WalkShownRows(long first, long last) {
    CutToBand(first, last);
    for (long d = first <= last ? NextTick(first) : last + 1; d <= last;) {
      const long row = DeviceRow(TickY(static_cast<double>(d)));
      const long end = RowEnd(d, row, last);
      if (end == d) DrawTick(d, VerticalDepth(d));
      else DrawRow(d, end);
      if (end >= last) break;
      d = NextTick(end + 1);
    }
  }

  // The last depth up to last whose tick falls into the row of d's tick
  // (the rows follow the depths in order).
  long RowEnd(long d, long row, long last) const {
    auto inRow = [&](long e) { return DeviceRow(TickY(static_cast<double>(e))) == row; };
    long inside = d;
    long span = 1;
    long outside = d + 1;
    while (outside <= last && inRow(outside)) {
      inside = outside;
      span *= 2;
      outside = span > last - d ? last + 1 : d + span;
    }
    while (outside - inside > 1) {
      const long middle = inside + (outside - inside) / 2;
      (inRow(middle) ? inside : outside) = middle;
    }
    return inside;
  }

  // Many ticks in one device row. Drawn one by one, each pixel of the row
  // would show the last tick that covers it; the last tick of each level,
  // in depth order, leaves the same pixels.
  void DrawRow(long from, long to) {
    RowTicks row;
    for (unsigned interval : m_intervals) {
      // The last multiple may belong to a coarser level, the ones before it to its own.
      long m = to - static_cast<long>(static_cast<unsigned long>(to) % interval);
      for (int k = 0; k < 3 && m >= from; ++k, m -= static_cast<long>(interval)) row.Keep(m, 0, TickLevel(m, m_intervals));
    }
    row.DrawInto(*this);
  }

  // Ticks at vertical depth need the curve's value before their place is
  // known. Those outside the band are left out, and of a run of ticks in
  // one device row only the last of each level is drawn.
  void WalkEveryTick(long first, long last) {
    RowTicks row;
    for (long d = first <= last ? NextTick(first) : last + 1; d <= last; d = NextTick(d + 1)) {
      const double t = VerticalDepth(d);
      const int y = TickY(t);
      if (InBand(y)) {
        const long r = DeviceRow(y);
        if (!row.IsEmpty() && r != row.row) row.DrawInto(*this);
        row.row = r;
        row.Keep(d, t, TickLevel(d, m_intervals));
      }
      if (d >= last) break;
    }
    row.DrawInto(*this);
  }

  // The last tick of each level in a device row.
  struct RowTicks {
    long row = 0;
    long depth[3] = {0, 0, 0};
    double vertical[3] = {0, 0, 0};
    bool kept[3] = {false, false, false};

    bool IsEmpty() const { return !kept[0] && !kept[1] && !kept[2]; }
    void Keep(long d, double t, int level) {
      if (level < 0 || (kept[level] && depth[level] >= d)) return;
      depth[level] = d;
      vertical[level] = t;
      kept[level] = true;
    }
    void DrawInto(CDepthScalePainter& painter) {
      int order[3] = {0, 1, 2};
      std::sort(order, order + 3, [&](int a, int b) { return depth[a] < depth[b]; });
      for (int level : order) {
        if (!kept[level]) continue;
        painter.DrawTick(depth[level], painter.m_ticksAtVerticalDepth ? vertical[level] : painter.VerticalDepth(depth[level]));
        kept[level] = false;
      }
    }
  };

  void DrawTick(long d, double t) {
    const int level = TickLevel(d, m_intervals);
    if (level < 0) return;
    const int y = TickY(TickDepth(d, t));
    m_dc->SelectObject(&m_pens[level]);
    const int length = m_scale.nTickLen[level];
    const int o = m_area.offsetX ? m_area.offsetX(m_area.yToDepth(y)) : 0;
    if (m_scale.TickPen[level].lopnWidth.x != 0) {
      if (m_scale.nLabelPos != DEPTH_LABEL_LEFT) {
        m_dc->MoveTo(m_area.left + o, y);
        m_dc->LineTo(m_area.left + o + length, y);
      }
      if (m_scale.nLabelPos != DEPTH_LABEL_RIGHT) {
        m_dc->MoveTo(m_area.right + o, y);
        m_dc->LineTo(m_area.right + o - length, y);
      }
    }
    if (level != 2 || y - m_halfLabel < m_area.labelTop || y + m_halfLabel > m_area.labelBottom) return;
    const CString text = DepthLabelText(d, t, m_usable && m_scale.nDepthType == DEPTH_TYPE_BOTH, m_scale.bRealDepth);
    DrawLabel(m_dc, text, m_scale, m_area, o, y, m_tm.tmHeight);
  }

  CDC* m_dc;
  const DEPTH_SCALE& m_scale;
  const DepthScaleArea& m_area;
  VerticalDepthCurve m_curve;
  unsigned m_intervals[3] = {1, 1, 1};
  CPen m_pens[3];
  TEXTMETRIC m_tm;
  int m_halfLabel = 0;
  bool m_usable = false;
  bool m_ticksAtVerticalDepth = false;
  // Tick Y beyond these can not show; the whole range without a clip box.
  bool m_bounded = false;
  long m_bandTop = std::numeric_limits<long>::min();
  long m_bandBottom = std::numeric_limits<long>::max();
};

}  // namespace

DEPTH_SCALE::DEPTH_SCALE() : lfLabelFont(DefaultGuiFont()) {
  lfLabelFont.lfHeight = -10;
  lfLabelFont.lfEscapement = kDownwardEscapement;
  for (int i = 0; i < 3; ++i) TickPen[i] = SolidLogPen(kTickColours[i]);
}

int UsableInterval(int interval) { return interval < 1 ? 1 : interval; }

LOGPEN SolidLogPen(COLORREF colour, int width) {
  LOGPEN pen;
  pen.lopnStyle = PS_SOLID;
  pen.lopnWidth = CPoint(width, 0);
  pen.lopnColor = colour;
  return pen;
}

CString DepthLabelText(long depth, double verticalDepth, bool vertical, int realDepth) {
  CString text;
  if (vertical) text.Format("%10.4f", verticalDepth);
  else text.Format("%5li", depth);
  text.TrimLeft();
  if (realDepth == 0 && !text.IsEmpty()) text = "X" + text.Mid(1);
  return text;
}

void DrawDepthScale(CDC* dc, const DEPTH_SCALE& scale, const DepthScaleArea& area) {
  if (!dc || !area.yToDepth || !area.depthToY) return;
  CDepthScalePainter(dc, scale, area).Paint();
}

void DrawDepthLabel(CDC* dc, const CString& text, const DEPTH_SCALE& scale, int left, int right, int y) {
  if (!dc) return;
  CFont font;
  font.CreateFontIndirect(&scale.lfLabelFont);
  CFont* oldFont = dc->SelectObject(&font);
  TEXTMETRIC tm;
  dc->GetTextMetrics(&tm);
  dc->SetTextColor(scale.crLabelColor);
  dc->SetBkMode(TRANSPARENT);
  DepthScaleArea area;
  area.left = left;
  area.right = right;
  DrawLabel(dc, text, scale, area, 0, y, tm.tmHeight);
  dc->SelectObject(oldFont);
}
