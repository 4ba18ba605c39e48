// The result's property sheet: the data and location pages, the result
// page, its fills, pens and fonts.
#include "module/annotations/results/ResultObj.h"
#include "module/annotations/results/ResultPage.h"
#include "module/annotations/results/ResultResourceIds.h"
#include "module/objects/base/VokBasePage.h"
#include "module/objects/base/VokSheetPages.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "suite/drawres/BitmapFillListPage.h"
#include "suite/drawres/CSPropertySheet.h"
#include "suite/drawres/DrawResIds.h"
#include "suite/drawres/LineListPage.h"
#include "suite/drawres/LocationPage.h"
#include "suite/drawres/MinFontPage.h"

namespace {
// Shows the result's settings in a modal property sheet and takes them over on OK. The pages are
// filled from the object's fields, the sheet runs, and the fonts, colour, width, position and
// order flag are then read back before ApplySheet gets the new rectangle.
constexpr COLORREF kFontBackground = 0xFFFFFF;
constexpr const char kLabelSample[] = "123";
}  // namespace

// Returns 1 after OK and 0 otherwise; on any other answer it leaves before the read-back and
// ApplySheet.
int CResultObj::Properties(CDraxelView* view) {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CCSPropertySheet sheet(LoadModuleString(IDS_RESULT_SHEET), nullptr);

  const bool horizontal = m_nDrawDirect == VOK_DRAW_HORIZONTAL;
  const auto* track = dynamic_cast<const CTrackObj*>(m_pParentObj);
  // Without a parent track both flags are false. In a track, the left edge is free only for a
  // horizontal result with arrangement 0, and the width is free unless the result is horizontal
  // and the alignment is 3.
  const BOOL freeLeft = track && track->m_HoriVokHoriArrangle == 0 && horizontal;
  const BOOL freeWidth = track && !(track->m_HoriVokHoriAlign == 3 && horizontal);
  CVokBasePage dataPage(this);
  CLocationPage locationPage(m_Rect, freeLeft, freeWidth, FALSE, FALSE);
  CResultPage resultPage;
  resultPage.m_nResultPos = m_nResultPos;
  resultPage.m_nResultWidth = m_nResultWidth;
  // The page holds the flag inverted, so it is negated here and again on reading back.
  resultPage.m_nShowOrder = !m_bShowOrder;
  CBitmapFillListPage fillPage;
  CLineListPage linePage;
  // The font page with the head's record as the object base keeps it.
  CVokSheetPages basePages(*this);
  CMinFontPage& fontPage = basePages.Fonts();
  // A horizontal result gets no head fill or pen entry unless it is just being created.
  const bool headToo = m_nParentType == PARENT_TYPE_CREATING || !horizontal;
  if (headToo) fillPage.AddFill(m_HeadFill, IDS_HEAD_FILL_LABEL);
  fillPage.AddFill(m_ResultFill, IDS_RESULT_FILL_LABEL);
  if (headToo) linePage.AddLine(m_HeadPen, IDS_HEAD_PEN_LABEL);
  linePage.AddLine(m_ResultPen, IDS_HEAD_PEN_LABEL);
  linePage.AddLine(m_InterlinePen, IDS_INTERLINE_LABEL);
  linePage.AddLine(m_SymbolPen, IDS_LABEL_SYMBOL);
  basePages.AddHeadFont(IDS_HEAD_FONT_LABEL);
  fontPage.AddFont(IDS_HEAD_FONT_LABEL, kLabelSample, m_LabelFont, m_LabelColor, 1, kFontBackground);
  // The sheet receives pointers to local pages, which must live until DoModal returns.
  sheet.AddPage(&dataPage);
  sheet.AddPage(&locationPage);
  sheet.AddPage(&resultPage);
  sheet.AddPage(&fillPage);
  sheet.AddPage(&linePage);
  sheet.AddPage(&fontPage);

  // Taken before the dialog runs, because ApplySheet needs the state from before the changes.
  const SheetStart start = BeginSheet();
  if (sheet.DoModal() != IDOK) return 0;

  basePages.TakeHeadFont();
  // The label font is read back by number 1, the head font through TakeHeadFont; keep this in step
  // with how the fonts were added.
  m_LabelColor = fontPage.GetColor(1);
  m_LabelFont = fontPage.GetLogFont(1);
  m_nResultWidth = static_cast<short>(resultPage.m_nResultWidth);
  m_nResultPos = static_cast<short>(resultPage.m_nResultPos);
  m_bShowOrder = !resultPage.m_nShowOrder;
  ApplySheet(view, start, locationPage.GetRect(), GetMaxRect());
  return 1;
}
