/*
 * Sets up and tears down the fixture behind the track tests and picks recorded drawing operations
 * by kind. Tracks made without a parent go on the owned list, which the destructor deletes before
 * the module teardown.
 */
#include "TrackTestSupport.h"

TrackTest::TrackTest() {
  SetUpModuleTest(temp);
  doc.SetRect(CRect(0, 0, 2000, 3000));
}

TrackTest::~TrackTest() {
  for (CDrawObj* obj : owned) delete obj;
  TearDownModuleTest(temp);
}

CTrackObj* TrackTest::NewTrack(const CRect& rect, double top, double bottom, CDrawObj* parent) {
  auto* track = new CTrackObj;
  track->OnChangeDepC(0.127, 0);
  track->CreateObj(rect, parent, &doc, top, bottom);
  // A track with a parent stays off the list, so the destructor does not delete it directly.
  if (!parent) owned.push_back(track);
  return track;
}

namespace {
std::vector<const RecordedOp*> OfKinds(const CRecordingDC& dc, std::initializer_list<DrawKind> kinds) {
  std::vector<const RecordedOp*> found;
  for (const RecordedOp& op : dc.Ops())
    for (DrawKind kind : kinds)
      if (op.kind == kind) found.push_back(&op);
  return found;
}
}  // namespace

std::vector<const RecordedOp*> Fills(const CRecordingDC& dc) { return OfKinds(dc, {DrawKind::FillRect}); }
std::vector<const RecordedOp*> Texts(const CRecordingDC& dc) { return OfKinds(dc, {DrawKind::TextOut}); }
std::vector<const RecordedOp*> Lines(const CRecordingDC& dc) { return OfKinds(dc, {DrawKind::LineTo, DrawKind::Polyline}); }
