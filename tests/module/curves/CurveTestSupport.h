#pragma once
// Shared set-up for the curve tests: a fresh settings file, resources and
// headless services per test, a unique temp folder, a plot document, and
// curves placed in a track column without the track's layout.
//
// Geometry: a curve's head spans (left, 60)-(right, 100) and its body starts
// at y 100; one plot unit is 0.125 m (the usual sampling step), so the
// sample at depth d lies at y = 100 + (d - top) / 0.125.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/curves/CurveObj.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "platform/core/MessageBox.h"
#include "platform/gdi/RecordingDC.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "tests/support/ModuleTestSetup.h"
#include "tests/support/RecordImage.h"

class CurveTest : public ::testing::Test {
 protected:
  CurveTest();
  ~CurveTest() override;

  static constexpr double kDepC = 0.125;
  static constexpr int kBodyTop = 100;

  // A track of the document (not laid out by anything) over top..bottom;
  // inside the well when one is given.
  CTrackObj* NewTrack(double top = 1000, double bottom = 1100, CWellObj* well = nullptr);
  // A curve of the track's column from left to right, bound to name in the file.
  CCurveObj* AddCurve(CTrackObj* track, const std::string& path, const char* name, const char* display = nullptr,
                      int left = 100, int right = 300);
  // A file holding one curve per call of the fixture builder the caller fills.
  std::string File(const std::string& name) const { return temp.File(name); }
  // The Y of a depth in a curve's body.
  static int YOf(const CCurveObj* curve, double depth);

  TestTempDir temp{"corvane-curves"};
  CScriptedMessageBox boxes;
  CCorvaneDoc doc;
  std::vector<CDrawObj*> owned;  // top-level objects the test made
};

// The points of the recorded polylines, joined in order.
std::vector<CPoint> PolylinePoints(const CRecordingDC& dc);
// Every LineTo's end point, in order.
std::vector<CPoint> LineEnds(const CRecordingDC& dc);
