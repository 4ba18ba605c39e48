/*
 * Tests and applies a new scale or depth range across all wells of a document. Check() only reads,
 * and works out the height each well would have; SetScale() and SetDepthRange() change the wells
 * first and lay the document out once at the end. SetScale() tests nothing itself, and
 * SetDepthRange() tests only for empty ranges, so the limits hold only if Check() ran before them.
 */
#include "hosts/cli/host/PlotAdjust.h"

#include <algorithm>
#include <cmath>

#include "hosts/common/ReadableNumber.h"
#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "platform/core/DrawingLimits.h"

namespace {

// A well's body stays inside the coordinates a plot computes, with room for its bands and the page.
constexpr double kMaxWellHeight = corvane::kMaxComputedCoordinate * 0.9;

// The wells are aligned before the document takes its size, and the views hear of it last, when
// both are settled.
void LayOut(CCorvaneDoc& doc) {
  doc.DoVertAlign();
  doc.SetSize();
  doc.UpdateAllViews(nullptr, HINT_OBJECT_RESIZED);
}

std::string EmptyRange(double top, double bottom) {
  return "the depth range " + ReadableValue(top) + " - " + ReadableValue(bottom) +
         " is empty (the top must lie above the bottom)";
}

}  // namespace

bool CPlotAdjust::Check(const CCorvaneDoc& doc, std::optional<double> scaleN, std::optional<double> top,
                        std::optional<double> bottom, std::string& error) {
  // Written as a negated range test so that NaN, which fails every comparison, is refused too.
  if (scaleN && !(*scaleN > 0 && *scaleN <= CDrawObj::kMaxDepthScale)) {
    error = "a scale of 1:" + ReadableValue(*scaleN) + " is beyond any plot (at most 1:" +
            ReadableValue(CDrawObj::kMaxDepthScale) + ")";
    return false;
  }
  for (const std::optional<double>& end : {top, bottom}) {
    if (end && !(std::fabs(*end) <= CDrawObj::kMaxPlotDepth)) {
      error = "a depth of " + ReadableValue(*end) + " is beyond any well (at most " +
              ReadableValue(CDrawObj::kMaxPlotDepth) + " either way)";
      return false;
    }
  }
  for (CWellObj* well : doc.Wells()) {
    // An end not given comes from the well itself, so one value can suit one well and not another:
    // a top of 1500 empties a well that runs from 1000 to 1400.
    const double t = top.value_or(well->m_TopDepth);
    const double b = bottom.value_or(well->m_BottomDepth);
    if (!(t < b)) {
      error = EmptyRange(t, b);
      return false;
    }
    const double depC = scaleN ? CDraxelDoc::DepCFor(*scaleN, doc.m_nDepthUnit) : well->GetDepC();
    // DepC is depth per plot unit: a range of 500 at 0.5 is 1000 units tall.
    const double height = (b - t) / depC;
    if (!(height <= kMaxWellHeight)) {
      // The height is capped at 1e18 for the message because a larger double may not fit the cast
      // to long long.
      error = "the depth range " + ReadableValue(t) + " - " + ReadableValue(b) + " at 1:" +
              ReadableValue(scaleN.value_or(well->m_DepthScale)) + " would be " +
              ReadableCount(static_cast<long long>(std::min(height, 1e18))) + " plot units tall, more than a plot holds (" +
              ReadableCount(static_cast<long long>(kMaxWellHeight)) +
              "); draw a shorter depth range with --top and --bottom, or at a larger --scale";
      return false;
    }
  }
  return true;
}

void CPlotAdjust::SetScale(CCorvaneDoc& doc, double scaleN) {
  const double depC = CDraxelDoc::DepCFor(scaleN, doc.m_nDepthUnit);
  for (CWellObj* well : doc.Wells()) {
    well->m_DepthScale = scaleN;
    // The well's present top edge is passed along with the new depth per unit.
    well->OnChangeDepC(depC, well->GetRect().top);
  }
  doc.m_DepthScale = scaleN;
  LayOut(doc);
}

bool CPlotAdjust::SetDepthRange(CCorvaneDoc& doc, std::optional<double> top, std::optional<double> bottom,
                                std::string& error) {
  const std::vector<CWellObj*> wells = doc.Wells();
  // All wells are tested before the first is changed, so a refusal leaves no well with a new range
  // beside others with the old one.
  for (CWellObj* well : wells) {
    const double t = top.value_or(well->m_TopDepth);
    const double b = bottom.value_or(well->m_BottomDepth);
    if (!(t < b)) {
      error = EmptyRange(t, b);
      return false;
    }
  }
  for (CWellObj* well : wells) well->SetDepth(top.value_or(well->m_TopDepth), bottom.value_or(well->m_BottomDepth));
  LayOut(doc);
  return true;
}
