#pragma once
// Shared set-up for the plot-view tests: a plot opened for a data file from
// a one-well template, its view, and small objects placed in its tracks.
#include <string>

#include "module/annotations/zones/DepthZoneObj.h"
#include "module/curves/CurveObj.h"
#include "module/objects/track/TrackObj.h"
#include "tests/module/shell/document/DocumentTestSupport.h"

class ViewTest : public DocumentTest {
 protected:
  ViewTest();
  ~ViewTest() override;

  // Another plot for another data file, with its view.
  CCorvaneDoc* OpenPlot(const std::string& name, double top, double bottom);
  CWellObj* FirstWell(CCorvaneDoc* plot) const { return plot->Wells().empty() ? nullptr : plot->Wells()[0]; }
  // A track added to the parent through the view's command (the parent becomes selected first).
  CTrackObj* AddChildTrack(CCorvaneView* on, CTrackObj* parent);
  // A curve added to the track through the view's command (the track becomes selected first).
  CCurveObj* AddCurve(CTrackObj* track);
  // The last child of the given class, or nullptr.
  template <typename T>
  static T* LastChild(CDrawObj* parent) {
    T* found = nullptr;
    POSITION pos = parent->GetObjList().GetHeadPosition();
    while (pos)
      if (auto* obj = dynamic_cast<T*>(parent->GetObjList().GetNextObj(pos))) found = obj;
    return found;
  }
  // A zone list in the track, put there without a sheet.
  CDepthZoneObj* AddZone(CTrackObj* track);
  // Plot units to the view's client pixels (96 dpi, not scrolled).
  static CPoint Client(int x, int y) { return CPoint(x * 96 / 100, y * 96 / 100); }

  CCorvaneDoc* doc = nullptr;
  CCorvaneView* view = nullptr;
  CWellObj* well = nullptr;
};
