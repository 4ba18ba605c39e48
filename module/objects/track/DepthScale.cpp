#include "module/objects/track/DepthScale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

// Opened once per drawing and read one sample per tick.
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
    const long cutTop = top < curve.top ? static_cast<long>(curve.top) : top;
    const long cutBottom = bottom > curve.bottom ? static_cast<long>(curve.bottom) : bottom;
    double atTop = 0, atBottom = 0;
    if (!Read(static_cast<double>(cutTop), atTop) || !Read(static_cast<double>(cutBottom), atBottom)) return Fail();
    if (std::fabs(atTop) > kDepthLimit || std::fabs(atBottom) > kDepthLimit) return Fail();
    top = cutTop;
    bottom = cutBottom;
    return true;
  }

  bool Read(double depth, double& value) {
    float sample = 0;
    if (m_file.ReadCurve(m_handle, static_cast<float>(depth), 1, &sample) < 1) return false;
    value = sample;
    return true;
  }

  void Close() {
    if (m_handle >= 0) m_file.CloseCurve(m_handle);
    m_handle = -1;
    if (m_file.IsOpen()) m_file.Close();
  }

 private:
  bool Fail() {
    Close();
    return false;
  }
  CLogIO m_file;
  int m_handle = -1;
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
  const int t0 = UsableInterval(scale.nTick[0]);
  const unsigned intervals[3] = {static_cast<unsigned>(t0), static_cast<unsigned>(UsableInterval(scale.nTick[1])),
                                 static_cast<unsigned>(UsableInterval(scale.nTick[2]))};

  CFont font;
  font.CreateFontIndirect(&scale.lfLabelFont);
  CFont* oldFont = dc->SelectObject(&font);
  TEXTMETRIC tm;
  dc->GetTextMetrics(&tm);
  const bool downward = scale.lfLabelFont.lfEscapement == kDownwardEscapement;
  const int h = (downward ? tm.tmHeight : 4 * tm.tmAveCharWidth) / 2 + 2;
  dc->SetTextAlign(TA_CENTER | TA_BOTTOM);
  dc->SetTextColor(scale.crLabelColor);
  dc->SetBkMode(TRANSPARENT);
  CPen pens[3];
  for (int i = 0; i < 3; ++i) pens[i].CreatePenIndirect(&scale.TickPen[i]);
  CPen* oldPen = dc->SelectObject(&pens[0]);

  long top = RoundToInterval(static_cast<long>(std::trunc(area.yToDepth(area.rangeTop))), t0);
  long bottom = RoundToInterval(static_cast<long>(std::trunc(area.yToDepth(area.rangeBottom))), t0);

  // Only a vertical scale needs the curve; a measured one covers its whole range.
  VerticalDepthCurve curve(area.wellName);
  const bool usable = scale.nDepthType != DEPTH_TYPE_MEASURED && curve.Try(top, bottom, area);

  for (long d = top + t0; d <= bottom; ++d) {
    double t = static_cast<double>(d);
    if (usable && !curve.Read(static_cast<double>(d), t)) t = static_cast<double>(d);
    const double tickDepth = usable && scale.nDepthType == DEPTH_TYPE_VERTICAL ? t : static_cast<double>(d);
    const int y = PageY(area.document, area.depthToY(tickDepth));
    const int level = TickLevel(d, intervals);
    if (level < 0) continue;
    dc->SelectObject(&pens[level]);
    const int length = scale.nTickLen[level];
    const int o = area.offsetX ? area.offsetX(area.yToDepth(y)) : 0;
    if (scale.TickPen[level].lopnWidth.x != 0) {
      if (scale.nLabelPos != DEPTH_LABEL_LEFT) {
        dc->MoveTo(area.left + o, y);
        dc->LineTo(area.left + o + length, y);
      }
      if (scale.nLabelPos != DEPTH_LABEL_RIGHT) {
        dc->MoveTo(area.right + o, y);
        dc->LineTo(area.right + o - length, y);
      }
    }
    if (level != 2 || y - h < area.labelTop || y + h > area.labelBottom) continue;
    const CString text = DepthLabelText(d, t, usable && scale.nDepthType == DEPTH_TYPE_BOTH, scale.bRealDepth);
    DrawLabel(dc, text, scale, area, o, y, tm.tmHeight);
  }
  curve.Close();
  dc->SelectObject(oldPen);
  dc->SelectObject(oldFont);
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
