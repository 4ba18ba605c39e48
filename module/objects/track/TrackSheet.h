#pragma once
// CTrackSheet: the property sheet of a track or a well, set up alike: the
// module's resources while it lives, the object's own page, the location
// page, then the look pages (CTrackLookPages); after OK it applies the look
// and the band switches that the own page read back.
#include "module/objects/track/TrackLookPages.h"
#include "platform/core/ResourceRegistry.h"
#include "suite/drawres/CSPropertySheet.h"

class CPropertyPage;
class CTrackObj;

class CTrackSheet {
 public:
  // titleId names the sheet, titleFontId the title's font record; the pages outlive the sheet.
  CTrackSheet(CTrackObj& track, UINT titleId, UINT titleFontId, CPropertyPage& ownPage, CPropertyPage& locationPage);
  CTrackSheet(const CTrackSheet&) = delete;
  CTrackSheet& operator=(const CTrackSheet&) = delete;

  INT_PTR DoModal() { return m_sheet.DoModal(); }
  // After OK: the look pages (the title's text too when takeTitleText),
  // then the depth column, its place and the title band, in that order.
  void Apply(bool takeTitleText, int showDepth, int depthTrackPos, int showTitle);

 private:
  CTrackObj& m_track;
  CResourceHandleScope m_resources;
  CCSPropertySheet m_sheet;
  CTrackLookPages m_lookPages;
};
