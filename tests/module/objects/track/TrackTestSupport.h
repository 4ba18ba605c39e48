#pragma once
// Shared set-up for track tests: a fresh settings file, resources and
// headless services per test, a unique temp folder, a plot document and
// tracks placed on it; drawing is read through the drawing queries.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "module/objects/base/VokDrawObj.h"
#include "module/objects/track/TrackObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "platform/core/MessageBox.h"
#include "platform/gdi/RecordingDC.h"
#include "tests/support/DrawingQueries.h"
#include "tests/support/ModuleTestSetup.h"
#include "tests/support/RecordImage.h"

class TrackTest : public ::testing::Test {
 protected:
  TrackTest();
  ~TrackTest() override;

  // A track of the document at (0, 200, 300, 400) over 1000..1100 at 1:500.
  CTrackObj* NewTrack(const CRect& rect = CRect(0, 200, 300, 400), double top = 1000, double bottom = 1100,
                      CDrawObj* parent = nullptr);
  // A depth-indexed child of the track with that head, in its list but not laid out.
  CVokDrawObj* Head(CTrackObj* track, int dir, const CRect& head, WORD parentType = PARENT_TYPE_LAYOUT);
  // A child track at [left, left + width), in the list but not laid out.
  CTrackObj* Child(CTrackObj* track, int left, int width, WORD parentType = PARENT_TYPE_LAYOUT);

  TestTempDir temp{"corvane-track"};
  CScriptedMessageBox boxes;
  CCorvaneDoc doc;
  std::vector<CDrawObj*> owned;  // top-level objects the test made
};
