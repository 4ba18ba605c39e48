/*
 * Builds the tracks and curves the curve tests draw, and reads points back out of a recording. A
 * test makes its track first and then hangs curves on it, because a curve copies its depth range
 * from the track at that moment. A track made without a well belongs to the fixture and is deleted
 * with it; one made inside a well goes into the well's list instead.
 */
#include "CurveTestSupport.h"

#include <cmath>

#include "suite/wellbase/WellBase.h"

CurveTest::CurveTest() {
  SetUpModuleTest(temp);
  doc.SetRect(CRect(0, 0, 850, 1100));
}

CurveTest::~CurveTest() {
  // The objects go while the document they were created with still exists; members are destroyed
  // only after this body.
  for (CDrawObj* obj : owned) delete obj;
  WNT = 1;
  TearDownModuleTest(temp);
}

CTrackObj* CurveTest::NewTrack(double top, double bottom, CWellObj* well) {
  auto* track = new CTrackObj;
  track->OnChangeDepC(kDepC, 0);
  track->CreateObj(CRect(100, 20, 300, kBodyTop), nullptr, &doc, top, bottom);
  if (well) {
    well->GetObjList().AddTail(track);
    track->SetParentObj(well, PARENT_TYPE_LAYOUT);
  } else {
    owned.push_back(track);
  }
  return track;
}

CCurveObj* CurveTest::AddCurve(CTrackObj* track, const std::string& path, const char* name, const char* display,
                               int left, int right) {
  auto* curve = new CCurveObj;
  curve->CreateObj(path.c_str(), display ? display : name, CRect(left, 60, left + 60, kBodyTop), nullptr, &doc);
  curve->m_VokObjName = name;
  curve->m_TopDepth = track->m_TopDepth;
  curve->m_BottomDepth = track->m_BottomDepth;
  curve->OnChangeDepC(kDepC, 0);
  curve->SetHeadRect(CRect(left, 60, right, kBodyTop));
  // Linked straight in, so that no layout moves the column the test chose.
  track->GetObjList().AddTail(curve);
  curve->SetParentObj(track, PARENT_TYPE_LAYOUT);
  curve->SetWellName(path.c_str());
  return curve;
}

int CurveTest::YOf(const CCurveObj* curve, double depth) {
  // Adding 0.5 before the floor rounds to the nearest unit: 0.3 below the top is 2.4 units, so
  // with the body at 100 the sum is 102.9 and the result 102.
  return static_cast<int>(std::floor((depth - curve->m_TopDepth) / kDepC + curve->GetRect().top + 0.5));
}

std::vector<CPoint> PolylinePoints(const CRecordingDC& dc) {
  std::vector<CPoint> points;
  for (const RecordedOp* op : dc.OpsOfKind(DrawKind::Polyline))
    points.insert(points.end(), op->points.begin(), op->points.end());
  return points;
}

std::vector<CPoint> LineEnds(const CRecordingDC& dc) {
  std::vector<CPoint> ends;
  for (const RecordedOp* op : dc.OpsOfKind(DrawKind::LineTo)) ends.push_back(op->points.back());
  return ends;
}
