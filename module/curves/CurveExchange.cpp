// A curve's samples handed to the rest of the system: as data-table rows,
// as per-interval values and statistics for result tables, and as the
// segment text on the clipboard that another segment takes back; and
// whether a change of a data-file object concerns the curve.
#include <algorithm>
#include <cmath>
#include <vector>

#include "module/annotations/results/InterliningType.h"
#include "module/curves/CurveEditDlg.h"
#include "module/curves/CurveFile.h"
#include "module/curves/CurveObj.h"
#include "module/curves/CurveSamples.h"
#include "module/curves/SegmentText.h"
#include "module/curves/ValueFormat.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/res/ModuleResources.h"
#include "platform/core/PtrArray.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/CmdUI.h"
#include "suite/datalib/VokUpdateHub.h"
#include "suite/plotbase/TextClipboard.h"

using corvane::curves::FormatValue;

namespace {
// Depths within this share of a step count as the same.
constexpr double kDepthTolerance = 1e-6;
constexpr int kStatisticCount = 8;
constexpr int kPickMethod = CCurveObj::kPickValueMethod;

// The samples of a curve between two depths, read at once.
class CSampleWindow {
 public:
  CSampleWindow(CCurveFile& curve, double top, double bottom) {
    const tagVOK_CURVE& info = curve.Info();
    m_step = info.step;
    m_curveTop = info.top;
    m_curveBottom = info.bottom;
    const double from = std::max<double>(top, info.top);
    const double to = std::min<double>(bottom, info.bottom);
    const int count = corvane::curves::SampleCount(from, to, m_step);
    if (count <= 0) return;
    m_first = FrameOf(from);
    m_values.assign(static_cast<size_t>(count), VOK_NULL_VALUE);
    m_values.resize(static_cast<size_t>(std::max(curve.Read(m_curveTop + m_first * m_step, count, m_values.data()), 0)));
  }
  // Whether the depth lies inside the curve, where a sample was read.
  bool Inside(double depth) const {
    const double tolerance = m_step * kDepthTolerance;
    if (depth < m_curveTop - tolerance || depth > m_curveBottom + tolerance) return false;
    const long long index = FrameOf(depth) - m_first;
    return index >= 0 && index < static_cast<long long>(m_values.size());
  }
  // The sample at the depth; 0 outside the curve.
  float At(double depth) const {
    return Inside(depth) ? m_values[static_cast<size_t>(FrameOf(depth) - m_first)] : 0.0f;
  }

 private:
  long long FrameOf(double depth) const {
    return static_cast<long long>(std::floor((depth - m_curveTop) / m_step + 0.5));
  }
  double m_step = 0;
  double m_curveTop = 0;
  double m_curveBottom = 0;
  long long m_first = 0;
  std::vector<float> m_values;
};
}  // namespace

// ---- what concerns the curve --------------------------------------------------------------

int CCurveObj::MatchVokObject(const char* file, const char* object, int kind) {
  if (!corvane::EqualsNoCase(file ? file : "", m_WellName.str()) || kind != m_nObjType) return 0;
  const std::string name = object ? object : "";
  if (corvane::EqualsNoCase(name, m_VokObjName.str())) return 1;
  // A pattern curve's change repaints the fills.
  for (const CCurveFill* fill : m_FillCurves)
    if (!fill->m_PatternCurve.IsEmpty() && corvane::EqualsNoCase(name, fill->m_PatternCurve.str())) return 1;
  return 0;
}

// ---- table rows ---------------------------------------------------------------------------

int CCurveObj::GetDataArray(CStringArray& rows, double top, double bottom, double& step) {
  CCurveFile curve(m_WellName, m_VokObjName, VOK_OPEN_READ);
  if (!curve.IsOpen()) return 1;
  const double s = curve.Info().step;
  if (!(s > 0)) return 1;
  const double t = curve.Info().top;
  // On the curve's own grid, so that each row's depth is its sample's.
  top = std::max<double>(top, t);
  top = t + std::floor((top - t) / s + 0.5) * s;
  bottom = std::min<double>(bottom, curve.Info().bottom);
  // The interval is typed: a negative or unreadable one is the curve's own.
  if (!(step > 0) || !std::isfinite(step)) step = 0;
  const bool depthColumn = std::fabs(step - s) > s * kDepthTolerance;
  if (step == 0) step = s;
  const int count = corvane::curves::SampleCount(top, bottom, s);
  // A range beyond the curve has no rows.
  if (count <= 0) return 1;
  std::vector<float> samples(static_cast<size_t>(count), VOK_NULL_VALUE);
  const int read = std::max(curve.Read(top, count, samples.data()), 0);
  CString header;
  if (depthColumn) {
    header.LoadString(IDS_STATUS_DEPTH);
    header += "\t";
  }
  rows.Add(header + m_VokObjName);
  for (long long i = 0;; ++i) {
    const double depth = top + static_cast<double>(i) * step;
    if (depth > bottom + s * kDepthTolerance) break;
    // Each row takes the sample at its own depth.
    const long long index = static_cast<long long>(std::floor((depth - top) / s + 0.5));
    if (index >= read) break;
    const double value = samples[static_cast<size_t>(index)];
    rows.Add(depthColumn ? CString(corvane::Format("%9.4f\t%8.3f", depth, value))
                         : CString(corvane::Format("%8.3f", value)));
  }
  return 1;
}

// ---- interlayers and statistics -------------------------------------------------------------

int CCurveObj::DepthIsInInterlining(double depth, CPtrArray& interlayers) {
  // Interlayer depths are floats: compared as floats, an edge is not inside.
  const float at = static_cast<float>(depth);
  for (INT_PTR i = 0; i < interlayers.GetSize(); ++i) {
    const auto* layer = static_cast<const INTERLINING_TYPE*>(interlayers[i]);
    if (layer && at > layer->fTop && at < layer->fBottom) return 1;
  }
  return 0;
}

namespace {
struct Accumulator {
  int n = 0;
  double minimum = 9999;
  double maximum = -9999;
  double sum = 0;
  double area = 0;
  double logs = 0;

  void Add(double v, bool withArea, double step) {
    minimum = std::min(minimum, v);
    maximum = std::max(maximum, v);
    sum += v;
    if (v > 0) logs += std::log(v);
    if (withArea) area += v * step;
    ++n;
  }
};

// Whether a row's text is a number (an averaged interval without samples shows "-").
bool RowNumber(const CString& row, double& value) {
  const std::string text = row.str();
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end != text.c_str() && std::isfinite(value);
}
}  // namespace

int CCurveObj::GetCurveData(int, double top, double bottom, double interval, CPtrArray& interlayers,
                            CStringArray& rows, CStringArray& stats, int average, int depthRows,
                            CString depthFormat, int useRows, double pick) {
  rows.RemoveAll();
  stats.RemoveAll();
  const std::string valueFormat = m_ValueFormat.str();
  auto value = [&](double v) { return FormatValue(valueFormat, v); };
  Accumulator acc;
  double lastDepth = top;
  double step = 0;
  {
    CCurveFile curve(m_WellName, m_VokObjName, VOK_OPEN_READ);
    step = curve.IsOpen() ? curve.Info().step : 0;
    if (step > 0) {
      const double s = step;
      // One step past the bottom: a closing row takes the sample there.
      const CSampleWindow samples(curve, top, bottom + s);
      double p = top;
      double q = top + interval;
      double intervalSum = 0;
      int intervalCount = 0;
      for (long long i = 0;; ++i) {
        const double d = top + static_cast<double>(i) * s;
        if (d > bottom + s * kDepthTolerance) break;
        lastDepth = d;
        const bool inside = samples.Inside(d);
        const float v = samples.At(d);
        // Only samples inside the curve count, interlayers left out.
        if (inside && !DepthIsInInterlining(d, interlayers)) acc.Add(v, d > top, s);
        const double next = d + s;
        if (inside && average && !depthRows) {
          intervalSum += v;
          ++intervalCount;
        }
        const bool atRow = std::fabs(next - q) < s / 2;
        if (interval == 0 || !(atRow || std::fabs(next - bottom) < s / 2)) continue;
        if (depthRows) {
          rows.Add(average ? FormatValue(depthFormat.str(), p) + " - " + FormatValue(depthFormat.str(), next)
                           : value(p));
        } else if (average) {
          rows.Add(intervalCount > 0 ? value(intervalSum / intervalCount) : CString("-"));
        } else {
          rows.Add(value(samples.At(p)));
        }
        if (!atRow && !average) rows.Add(depthRows ? value(next) : value(samples.At(next)));
        p = next;
        intervalSum = 0;
        intervalCount = 0;
        q += interval;
      }
    }
  }
  const int counted = acc.n;
  if (depthRows) return counted > 0 ? 1 : 0;
  if (useRows && interval > 0) {
    // The statistics of the listed values.
    acc = Accumulator{};
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
      double v = 0;
      if (RowNumber(rows[i], v)) acc.Add(v, lastDepth > top, step);
    }
  }
  const int n = acc.n;
  if (n < 1) {
    for (int i = 0; i < kStatisticCount; ++i) stats.Add("-");
  } else {
    const double range = acc.maximum - acc.minimum;
    stats.Add(value(acc.maximum));
    stats.Add(value(acc.minimum));
    stats.Add(value(acc.sum / n));
    stats.Add(step > 0 ? value(acc.area / (n * step)) : CString("-"));
    stats.Add(value(acc.minimum + range * 0.3333333333333333));
    stats.Add(value((acc.maximum + acc.minimum) * 0.5));
    stats.Add(value(acc.minimum + range * 0.6666666666666666));
    stats.Add(value(std::exp(acc.logs / n)));
  }
  // The statistic the result table takes; a method beyond the list takes the maximum.
  const int method = m_ValueMethod >= 0 && m_ValueMethod <= kPickMethod ? m_ValueMethod : 0;
  if (method == kPickMethod) {
    stats.Add(pick == CCurveObj::kNoPick ? stats[0] : value(pick));
  } else if (stats[method] != "-") {
    stats.Add(stats[method]);
  } else {
    stats.Add(pick == CCurveObj::kNoPick ? CString("-") : value(pick));
  }
  return n > 0 ? 1 : 0;
}

// ---- the channel editor -------------------------------------------------------------------

void CCurveObj::ObjectDataEdit() {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CCurveEditDlg dialog(m_WellName, nullptr);
  dialog.m_CurveName = m_VokObjName;
  dialog.m_pDocument = m_pDocument;
  dialog.DoModal();
}

// ---- the segment text ----------------------------------------------------------------------

void CCurveObj::OnObjectDataCopy() {
  if (nDragHandle != CURVE_HIT_SEGMENT) {
    CVokDrawObj::OnObjectDataCopy();
    return;
  }
  CTextClipboard::SetText(corvane::curves::BuildSegmentText(m_SegSourceName, m_SegTop, m_SegBottom, m_SegStep,
                                                            m_pSegValues.get(), m_nSegValues));
}

void CCurveObj::OnUpdateDataCopy(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_bObjFound || nDragHandle == CURVE_HIT_SEGMENT);
}

void CCurveObj::OnObjectDataPaste() {
  if (nDragHandle != CURVE_HIT_SEGMENT) {
    CVokDrawObj::OnObjectDataPaste();
    return;
  }
  if (CTextClipboard::GetTextLength() < static_cast<int>(corvane::curves::kSegmentTextStart.size())) return;
  std::vector<float> pasted;
  if (!corvane::curves::ParseSegmentText(CTextClipboard::GetText().str(), pasted)) return;
  if (!m_pSegValues || m_nSegValues <= 0) return;
  // The pasted depths are not used: the values spread over the segment's extent.
  const std::vector<float> spread =
      corvane::curves::Resample(pasted.data(), static_cast<int>(pasted.size()), m_nSegValues);
  std::copy(spread.begin(), spread.end(), m_pSegValues.get());
  AcceptCorrection();
  SetUpdateVokObject(m_WellName, m_VokObjName, VOK_UPDATE_CURVE);
}

void CCurveObj::OnUpdateDataPaste(CCmdUI* pCmdUI) {
  bool segmentText = false;
  if (nDragHandle == CURVE_HIT_SEGMENT &&
      CTextClipboard::GetTextLength() >= static_cast<int>(corvane::curves::kSegmentTextStart.size()))
    segmentText = corvane::curves::LooksLikeSegmentText(CTextClipboard::GetText().str());
  pCmdUI->Enable(m_bCanPaste || segmentText);
}
