#pragma once
// The fixture of the segment-editing tests: a plot made through the
// module's template with its view and the main frame's status bar, tracks
// and curves placed in it without the layout, fixture data files, and the
// gestures and commands a user gives.
//
// Geometry: a track's body starts at y 100 at 1000 m and runs at 1 m = 8
// units (DepC 0.125, one sample a unit at the usual step) to 1100 m at y
// 900; its column runs from x 100 to 300. The file's curve GR holds d - 1000
// at depth d, so on the scale 0 to 100 the sample at d lies at
// (100 + 2 (d - 1000), YOf(d)).
#include <functional>
#include <string>
#include <vector>

#include "module/curves/CurveObj.h"
#include "module/objects/track/TrackObj.h"
#include "suite/datalib/VokUpdateHub.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "tests/support/PlotFixture.h"

class CurveEditTest : public PlotFixture {
 protected:
  CurveEditTest();
  ~CurveEditTest() override;

  static constexpr double kTop = 1000;
  static constexpr double kBottom = 1100;
  static constexpr double kDepC = 0.125;
  static constexpr int kBodyTop = 100;

  // A data file with the curve GR (d - 1000) and any further curves the caller adds.
  std::string DataFile(const std::string& name, const std::function<void(CVokFixture&)>& more = {});
  // A well of the plot on the file, drawing along the trajectory XE when bent.
  CWellObj* AddWell(const std::string& file, bool bent);
  // A track over 1000 .. 1100 m (inside the well when given).
  CTrackObj* AddTrack(const std::string& file, int left = 100, int right = 300, CWellObj* well = nullptr);
  // A curve of the track's column bound to name in the track's file, scale 0 to 100.
  CCurveObj* AddCurve(CTrackObj* track, const char* name, const char* display = nullptr);
  // Selects the curve through the view, as a click does.
  void Select(CCurveObj* curve);

  // A press, moves and a release on the object, the shared points kept as the view keeps them.
  void Press(CDrawObj* obj, CPoint point, UINT flags = 0);
  void Move(CDrawObj* obj, CPoint point, UINT flags = 0);
  void Release(CDrawObj* obj, CPoint point, UINT flags = 0);
  void Drag(CDrawObj* obj, CPoint from, const std::vector<CPoint>& moves, UINT flags = 0);
  // The line's point at a depth, as drawn.
  static CPoint LinePoint(CCurveObj* curve, double depth);
  // Chooses the segment from one depth to another by dragging along the line.
  void ChooseSegment(CCurveObj* curve, double from, double to);

  // count samples of a curve from top (nothing when it cannot be read).
  static std::vector<float> Samples(const std::string& file, const char* name, double top, int count);
  static bool HasCurve(const std::string& file, const char* name);
  static tagVOK_CURVE CurveInfo(const std::string& file, const char* name);
  CString Pane(int index) const;
  static int YOf(double depth);
  static int XOf(double value) { return 100 + static_cast<int>(value * 2); }
  // The curve's working values.
  static std::vector<float> Working(const CCurveObj* curve);

  CCorvaneDoc* doc = nullptr;
  CCorvaneView* view = nullptr;
  std::vector<VokObjectUpdate> updates;

 private:
  int m_hub = -1;
};

// The fixture with one curve GR on W.vok in its track, selected.
class SelectedCurveTest : public CurveEditTest {
 protected:
  SelectedCurveTest();
  std::string file;
  CTrackObj* track = nullptr;
  CCurveObj* curve = nullptr;
};

// count values from first, step apart.
std::vector<float> Ramp(int count, float first, float step);
