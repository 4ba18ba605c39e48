/*
 * Converts a caller's points on construction and back on destruction; WNT is read once, so both
 * steps agree even if the flag changes meanwhile.
 */
#include "module/curves/PageUnitPoints.h"

#include "suite/plotbase/DraxelDoc.h"
#include "suite/wellbase/WellBase.h"

CPageUnitPoints::CPageUnitPoints(const CDraxelDoc* doc, CPoint* points, int count)
    : m_doc(WNT == 0 ? doc : nullptr), m_points(points), m_count(count) {
  if (m_doc && m_points) m_doc->LPtoPP(m_points, m_count);
}

CPageUnitPoints::~CPageUnitPoints() {
  if (m_doc && m_points) m_doc->PPtoLP(m_points, m_count);
}
