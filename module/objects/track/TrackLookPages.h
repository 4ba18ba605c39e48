#pragma once
// The property pages a track and a well show alike after their own and
// location pages: the frame pen, the four band fills, the three fonts, the
// depth range and, when there is one, the grid; and what they read back.
#include <memory>

#include "module/objects/grid/GridPage.h"
#include "module/objects/track/DepthPage.h"
#include "suite/drawres/BitmapFillListPage.h"
#include "suite/drawres/CSPropertySheet.h"
#include "suite/drawres/LineListPage.h"
#include "suite/drawres/MinFontPage.h"

class CTrackObj;

class CTrackLookPages {
 public:
  // titleFontId labels the title's font record (a well's title is its name).
  CTrackLookPages(CTrackObj& track, UINT titleFontId);
  CTrackLookPages(const CTrackLookPages&) = delete;
  CTrackLookPages& operator=(const CTrackLookPages&) = delete;

  void AddTo(CCSPropertySheet& sheet);
  // After OK: the fonts and colours, the title's text when takeTitleText, and the grid's depth step.
  void Apply(bool takeTitleText);

 private:
  CTrackObj& m_track;
  CLineListPage m_linePage;
  CBitmapFillListPage m_fillPage;
  CMinFontPage m_fontPage;
  CDepthPage m_depthPage;
  std::unique_ptr<CGridPage> m_gridPage;
};
