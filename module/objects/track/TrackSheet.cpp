/*
 * Builds the property sheet around a track and, when told to, carries the pages' results over to
 * it.
 */
#include "module/objects/track/TrackSheet.h"

#include "module/objects/track/TrackObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ModuleResources.h"

// Members are initialised in their declared order, so the module's resources are in place before
// the title is loaded and the look pages are made.
CTrackSheet::CTrackSheet(CTrackObj& track, UINT titleId, UINT titleFontId, CPropertyPage& ownPage,
                         CPropertyPage& locationPage)
    : m_track(track),
      m_resources(AfxGetModuleResourceHandle()),
      m_sheet(LoadModuleString(titleId), nullptr),
      m_lookPages(track, titleFontId) {
  m_sheet.AddPage(&ownPage);
  m_sheet.AddPage(&locationPage);
  m_lookPages.AddTo(m_sheet);
}

void CTrackSheet::Apply(bool takeTitleText, int showDepth, int depthTrackPos, int showTitle) {
  m_lookPages.Apply(takeTitleText);
  m_track.OnShowDepth(showDepth);
  m_track.OnDepthTrackPosition(depthTrackPos);
  m_track.OnShowTitle(showTitle);
}
