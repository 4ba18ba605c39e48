#pragma once
// CPageUnitPoints: points converted to page units in place while the
// well-base flag WNT is 0 (the document's LPtoPP), and back to plot units
// when it goes; with WNT set it changes nothing.
#include "platform/core/Point.h"

class CDraxelDoc;

class CPageUnitPoints {
 public:
  CPageUnitPoints(const CDraxelDoc* doc, CPoint* points, int count);
  ~CPageUnitPoints();
  CPageUnitPoints(const CPageUnitPoints&) = delete;
  CPageUnitPoints& operator=(const CPageUnitPoints&) = delete;

 private:
  const CDraxelDoc* m_doc;
  CPoint* m_points;
  int m_count;
};
