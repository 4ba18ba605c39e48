// The segment written into this curve's data-file curve over the segment's
// current depth range (the command "曲线粘贴"): a missing curve is created,
// one too short is widened. At the file's own step the working values go in
// unchanged, value k at the range's first sample + k steps; at another step
// they are resampled with the ends aligned.
#include <algorithm>
#include <cmath>
#include <vector>

#include "module/curves/CurveObj.h"
#include "module/curves/CurveSamples.h"
#include "module/curves/CurveWriter.h"
#include "platform/core/MessageBox.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {
// A new curve's step.
constexpr double kNewCurveStep = 0.125;
// Steps this close are the same.
constexpr double kSameStep = 1e-4;

void ReportPasteError() { AfxMessageBox("Paste Curve Error!", MB_OK); }
}  // namespace

void CCurveObj::OnCurvePaste() {
  if (!m_pSegValues || m_nSegValues <= 0 || m_SelectRect.IsRectEmpty()) return;
  double d1 = std::max(YCoorToDepth(m_SelectRect.top), m_TopDepth);
  double d2 = std::min(YCoorToDepth(m_SelectRect.bottom), m_BottomDepth);
  if (d1 >= d2) return;
  CCurveWriter writer(m_pDocument, IDS_UNDO_DATA, m_WellName, m_VokObjName);
  // A file that cannot be opened for writing is left alone.
  if (!writer.FileOpen()) return;
  double step = kNewCurveStep;
  if (writer.CurveOpen()) {
    d1 = writer.OnGrid(d1);
    d2 = writer.OnGrid(d2);
    step = writer.Info().step;
  }
  const int count = corvane::curves::SampleCount(d1, d2, step);
  if (count <= 0) return;
  bool ready = false;
  if (writer.CurveOpen()) {
    ready = writer.Cover(d1, d2);
  } else {
    tagVOK_CURVE record{};
    corvane::CopyToField(record.name, sizeof record.name, m_VokObjName.str());
    corvane::CopyToField(record.alias, sizeof record.alias, m_VokObjName.str());
    record.dataCode = VOK_TYPE_FLOAT;
    record.sampleBytes = 4;
    record.minimum = m_LeftValue;
    record.maximum = m_RightValue;
    record.top = static_cast<float>(d1);
    record.bottom = static_cast<float>(d2);
    record.step = static_cast<float>(kNewCurveStep);
    // The document's depth unit, or the new curve would never be drawn here.
    const bool feet = m_pDocument && m_pDocument->m_nDepthUnit == DEPTH_UNIT_FEET;
    corvane::CopyToField(record.depthUnit, sizeof record.depthUnit, feet ? "FEET" : "M");
    ready = writer.Create(record);
  }
  if (!ready) {
    ReportPasteError();
    return;
  }
  const bool sameStep = std::fabs(m_SegStep - step) <= step * kSameStep;
  const std::vector<float> values =
      sameStep ? std::vector<float>(m_pSegValues.get(), m_pSegValues.get() + std::min(count, m_nSegValues))
               : corvane::curves::Resample(m_pSegValues.get(), m_nSegValues, count);
  if (writer.Write(d1, values.data(), static_cast<int>(values.size())) <= 0) ReportPasteError();
}
