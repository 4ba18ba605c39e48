/*
 * Puts a track's look settings onto property pages and reads the font page back. The constructor
 * registers the pen, fills and fonts, AddTo hands the pages to a sheet, and Apply copies the font
 * records into the track once the sheet is confirmed. The track is held by reference and must
 * outlive this object.
 */
#include "module/objects/track/TrackLookPages.h"

#include "module/objects/grid/GridObj.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ResourceIds.h"

namespace {
constexpr COLORREF kFontBackground = 0xFFFFFF;
// The label sample of the depth-label font.
const char kDepthLabelSample[] = "1234";

// Records of the font page, in order.
enum FontRecord { kTitleRecord = 0, kDepthTitleRecord = 1, kDepthLabelRecord = 2 };
}  // namespace

CTrackLookPages::CTrackLookPages(CTrackObj& track, UINT titleFontId) : m_track(track), m_depthPage(&track) {
  m_linePage.AddLine(track.m_FramePen, IDS_HEAD_PEN_LABEL);
  m_fillPage.AddFill(track.m_TitleFill, IDS_TRACK_TITLE_FILL);
  m_fillPage.AddFill(track.m_HeadFill, IDS_TRACK_HEAD_FILL);
  m_fillPage.AddFill(track.m_ClientFill, IDS_TRACK_CLIENT_FILL);
  m_fillPage.AddFill(track.m_DepthFill, IDS_TRACK_DEPTH_AREA);
  m_fontPage.AddFont(titleFontId, track.m_Title, track.m_TitleFont, track.m_TitleTextColor, 1, kFontBackground);
  m_fontPage.AddFont(IDS_TRACK_DEPTH_TITLE_FONT, track.m_DepthTitle, track.m_DepthTitleFont, track.m_DepthTitleColor, 1,
                     kFontBackground);
  m_fontPage.AddFont(IDS_TRACK_DEPTH_LABEL_FONT, kDepthLabelSample, track.m_DepthLabelFont, track.m_DepthLabelColor, 1,
                     kFontBackground);
  if (track.m_pGridObj) m_gridPage = std::make_unique<CGridPage>(track.m_pGridObj);
}

// The sheet gets the addresses of members, so this object has to stay alive while the sheet uses
// its pages.
void CTrackLookPages::AddTo(CCSPropertySheet& sheet) {
  sheet.AddPage(&m_linePage);
  sheet.AddPage(&m_fillPage);
  sheet.AddPage(&m_fontPage);
  sheet.AddPage(&m_depthPage);
  if (m_gridPage) sheet.AddPage(m_gridPage.get());
}

void CTrackLookPages::Apply(bool takeTitleText) {
  m_fontPage.OnOK();
  // The track keeps its own 16-bit copy of the grid's thick interval; without a grid the old step
  // stays.
  if (m_track.m_pGridObj) m_track.m_nGridDepthStep = static_cast<WORD>(m_track.m_pGridObj->m_nThickInterval);
  if (takeTitleText) m_track.m_Title = m_fontPage.GetText(kTitleRecord);
  m_track.m_TitleTextColor = m_fontPage.GetColor(kTitleRecord);
  m_track.m_TitleFont = m_fontPage.GetLogFont(kTitleRecord);
  // An escapement of 0 keeps the title's text horizontal whatever angle the font record holds; the
  // two depth fonts keep theirs.
  m_track.m_TitleFont.lfEscapement = 0;
  m_track.m_DepthTitle = m_fontPage.GetText(kDepthTitleRecord);
  m_track.m_DepthTitleColor = m_fontPage.GetColor(kDepthTitleRecord);
  m_track.m_DepthTitleFont = m_fontPage.GetLogFont(kDepthTitleRecord);
  m_track.m_DepthLabelColor = m_fontPage.GetColor(kDepthLabelRecord);
  m_track.m_DepthLabelFont = m_fontPage.GetLogFont(kDepthLabelRecord);
}
