// The curve's property sheet: data, place, style and fills (or, while the
// curve is being created, its body fill and style), pens and fonts.
#include "module/curves/CurveBasePage.h"
#include "module/curves/CurveFillPage.h"
#include "module/curves/CurveIds.h"
#include "module/curves/CurveObj.h"
#include "module/curves/CurvePage.h"
#include "module/objects/track/TrackObj.h"
#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "suite/drawres/BitmapFillListPage.h"
#include "suite/drawres/CSPropertySheet.h"
#include "suite/drawres/DrawResIds.h"
#include "suite/drawres/LineListPage.h"
#include "suite/drawres/LocationPage.h"
#include "suite/drawres/MinFontPage.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/Undo.h"

namespace {
// White behind the sample texts of the font page.
constexpr COLORREF kFontBackground = 0xFFFFFF;
const char kFontSample[] = "012345";
}  // namespace

int CCurveObj::Properties(CDraxelView* view) {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CString title;
  title.LoadString(IDS_CURVE_PROPERTIES_TITLE);
  CCSPropertySheet sheet(title, nullptr);

  // A parent that is not a track gives null here, and both flags below are then false. Arrangement
  // 0 with alignment 0 frees left and width, alignment 1 frees the width alone, and alignment 3
  // frees neither.
  const auto* track = dynamic_cast<const CTrackObj*>(m_pParentObj);
  const BOOL freeLeft = track && track->m_HoriVokHoriArrangle == 0 && track->m_HoriVokHoriAlign == 0;
  const BOOL freeWidth = track && track->m_HoriVokHoriAlign != 3;
  const bool creating = m_nParentType != PARENT_TYPE_LAYOUT;
  // The sheet is given pointers to these locals, so they must stay in scope until DoModal returns;
  // the font and location pages are read even after that.
  CCurveBasePage dataPage(this);
  CLocationPage locationPage(m_Rect, freeLeft, freeWidth, FALSE, FALSE);
  CBitmapFillListPage bodyFillPage;
  CCurvePage stylePage(this);
  CCurveFillPage fillPage(this);
  CLineListPage linePage;
  CMinFontPage fontPage;
  sheet.AddPage(&dataPage);
  sheet.AddPage(&locationPage);
  if (creating) {
    bodyFillPage.AddFill(m_HeadFill, IDS_HEAD_FILL_LABEL);
    sheet.AddPage(&bodyFillPage);
    sheet.AddPage(&stylePage);
  } else {
    sheet.AddPage(&stylePage);
    sheet.AddPage(&fillPage);
  }
  linePage.AddLine(m_HeadPen, IDS_HEAD_PEN_LABEL);
  linePage.AddLine(m_FillPen, IDS_CURVE_FILL_LABEL);
  sheet.AddPage(&linePage);
  // The order of these calls is the index used after OK: 0 head, 1 scale, 2 unit, 3 fill. The
  // fonts array below has to list the members in the same order.
  fontPage.AddFont(IDS_HEAD_FONT_LABEL, GetDisplayName(), m_HeadFont, m_HeadTextColor, 1, kFontBackground);
  fontPage.AddFont(IDS_CURVE_SCALE_LABEL, kFontSample, m_ScaleFont, m_HeadTextColor, 1, kFontBackground);
  fontPage.AddFont(IDS_LABEL_UNIT, kFontSample, m_UnitFont, m_HeadTextColor, 1, kFontBackground);
  fontPage.AddFont(IDS_CURVE_FILL_LABEL, kFontSample, m_FillFont, m_HeadTextColor, 1, kFontBackground);
  sheet.AddPage(&fontPage);

  // Both are taken before the pages can write to the curve: start goes on to ApplySheet, and the
  // old head flag shows after OK whether the head was switched.
  const SheetStart start = BeginSheet();
  const int showHeadBefore = m_bShowHead;
  if (sheet.DoModal() != IDOK) return 0;

  fontPage.OnOK();
  LOGFONT* fonts[] = {&m_HeadFont, &m_ScaleFont, &m_UnitFont, &m_FillFont};
  for (int i = 0; i < 4; ++i) {
    *fonts[i] = fontPage.GetLogFont(i);
    // Escapement 0 keeps the baseline horizontal, whatever angle the picked font carried.
    fonts[i]->lfEscapement = 0;
  }
  // Measured before InitVokObject and the head change run, since ApplySheet needs this area and
  // not the one they leave behind.
  CRect area = GetMaxRect();
  area.top = GetHeadRect().top;
  InitVokObject();
  if (m_bShowHead != showHeadBefore) OnHeadShowChange();
  if (m_pDocument) m_pDocument->OnObjectChange(this, HINT_OBJECT_RESIZED);
  // The place is the curve's own only while it is being created; its track lays it out otherwise.
  ApplySheet(view, start, creating ? locationPage.GetRect() : m_Rect, area);
  return 1;
}
