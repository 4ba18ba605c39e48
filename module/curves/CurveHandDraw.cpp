// A hand-drawn path written back into the data file: the samples from the
// path's first depth to one step past its last, each taking the value under
// the path's X at its depth, the well's trajectory offset taken off.
#include <vector>

#include "module/curves/CurveObj.h"
#include "module/curves/CurveWriter.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/PlotBaseIds.h"

void CCurveObj::WriteHandDrawn() {
  if (m_HandPoints.size() < 2 || !(m_Step > 0)) return;
  corvane::curves::HandRange range = corvane::curves::HandDrawnRange(
      YCoorToDepth(m_HandPoints.front().y), YCoorToDepth(m_HandPoints.back().y), m_Step);
  if (range.count < 1) return;
  CCurveWriter writer(m_pDocument, IDS_UNDO_DATA, m_WellName, m_VokObjName);
  if (!writer.CurveOpen()) return;
  // The values are those of the file's own samples.
  range.top = writer.OnGrid(range.top);
  std::vector<corvane::curves::PathPoint> path;
  path.reserve(m_HandPoints.size() + 1);
  for (const CPoint& p : m_HandPoints) path.push_back({YCoorToDepth(p.y), p.x});
  // The path rejoins the curve below its end.
  const double bottom = range.top + (range.count - 1) * m_Step;
  CPoint joint;
  if (CurvePointAt(bottom, joint)) path.push_back({bottom, joint.x});
  const std::vector<float> values = corvane::curves::HandDrawnValues(
      path, range.top, m_Step, range.count, HitScale(), [this](double depth) { return OffsetAt(depth); });
  if (values.empty()) return;
  writer.Write(range.top, values.data(), static_cast<int>(values.size()));
}
