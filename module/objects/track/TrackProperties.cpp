#include "module/objects/grid/GridObj.h"
#include <memory>

#include "module/objects/grid/GridPage.h"
#include "module/objects/track/DepthPage.h"
#include "module/objects/track/TrackBasePage.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "suite/drawres/BitmapFillListPage.h"
#include "suite/drawres/CSPropertySheet.h"
#include "suite/drawres/LineListPage.h"
#include "suite/drawres/LocationPage.h"
#include "suite/drawres/MinFontPage.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/Undo.h"

namespace {
constexpr COLORREF kFontBackground = 0xFFFFFF;
// The label sample of the depth-label font.
const char kDepthLabelSample[] = "1234";

// Records of the font page, in order.
enum FontRecord { kTitleRecord = 0, kDepthTitleRecord = 1, kDepthLabelRecord = 2 };
}  // namespace

int CTrackObj::Properties(CDraxelView* view) {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CCSPropertySheet sheet(LoadModuleString(IDS_TRACK_PROPERTIES_TITLE), nullptr);

  const auto* parent = dynamic_cast<const CTrackObj*>(m_pParentObj);
  const BOOL freeLeft = parent && parent->m_TrackHoriArrangle == 0 && parent->m_HoriVokHoriAlign == 0;
  const BOOL freeWidth = parent && parent->m_TrackHoriArrangle != 5;
  CTrackBasePage basePage(this);
  CLocationPage locationPage(m_Rect, freeLeft, freeWidth);
  CLineListPage linePage;
  linePage.AddLine(m_FramePen, IDS_HEAD_PEN_LABEL);
  CBitmapFillListPage fillPage;
  fillPage.AddFill(m_TitleFill, IDS_TRACK_TITLE_FILL);
  fillPage.AddFill(m_HeadFill, IDS_TRACK_HEAD_FILL);
  fillPage.AddFill(m_ClientFill, IDS_TRACK_CLIENT_FILL);
  fillPage.AddFill(m_DepthFill, IDS_TRACK_DEPTH_AREA);
  CMinFontPage fontPage;
  fontPage.AddFont(IDS_TRACK_TITLE_FONT, m_Title, m_TitleFont, m_TitleTextColor, 1, kFontBackground);
  fontPage.AddFont(IDS_TRACK_DEPTH_TITLE_FONT, m_DepthTitle, m_DepthTitleFont, m_DepthTitleColor, 1, kFontBackground);
  fontPage.AddFont(IDS_TRACK_DEPTH_LABEL_FONT, kDepthLabelSample, m_DepthLabelFont, m_DepthLabelColor, 1,
                   kFontBackground);
  sheet.AddPage(&basePage);
  sheet.AddPage(&locationPage);
  sheet.AddPage(&linePage);
  sheet.AddPage(&fillPage);
  sheet.AddPage(&fontPage);
  CDepthPage depthPage(this);
  sheet.AddPage(&depthPage);
  std::unique_ptr<CGridPage> gridPage;
  if (m_pGridObj) {
    gridPage = std::make_unique<CGridPage>(m_pGridObj);
    sheet.AddPage(gridPage.get());
  }

  const double topBefore = m_TopDepth;
  const double bottomBefore = m_BottomDepth;
  if (sheet.DoModal() != IDOK) return 0;

  fontPage.OnOK();
  if (m_pGridObj) m_nGridDepthStep = static_cast<WORD>(m_pGridObj->m_nThickInterval);
  CRect area = GetMaxRect();
  m_Title = fontPage.GetText(kTitleRecord);
  m_TitleTextColor = fontPage.GetColor(kTitleRecord);
  m_TitleFont = fontPage.GetLogFont(kTitleRecord);
  m_TitleFont.lfEscapement = 0;
  m_DepthTitle = fontPage.GetText(kDepthTitleRecord);
  m_DepthTitleColor = fontPage.GetColor(kDepthTitleRecord);
  m_DepthTitleFont = fontPage.GetLogFont(kDepthTitleRecord);
  m_DepthLabelColor = fontPage.GetColor(kDepthLabelRecord);
  m_DepthLabelFont = fontPage.GetLogFont(kDepthLabelRecord);
  OnShowDepth(basePage.m_bShowDepth);
  OnDepthTrackPosition(basePage.m_nDepthTrackPos);
  OnShowTitle(basePage.m_bShowTitle);
  if (m_TopDepth != topBefore || m_BottomDepth != bottomBefore) {
    const double top = m_TopDepth;
    const double bottom = m_BottomDepth;
    m_TopDepth = topBefore;
    m_BottomDepth = bottomBefore;
    SetDepth(top, bottom);
  }
  const CRect placed = locationPage.GetRect();
  if (placed != m_Rect) {
    SetRect(CRect(placed.left, m_Rect.top, placed.right, m_Rect.bottom));
    if (m_pParentObj) m_pParentObj->OnChildWidthChange(this);
    else if (m_pDocument) m_pDocument->OnChildWidthChange(this);
    if (m_pDocument) m_pDocument->UpdateAllViews(nullptr);
  }
  area.UnionRect(area, GetMaxRect());
  MarkModified();
  InvalidateRect(area, view);
  if (m_nParentType != PARENT_TYPE_CREATING) {
    if (auto* undo = dynamic_cast<CUndo*>(m_pDocument)) undo->CheckPoint(IDS_UNDO_PROPERTIES);
  }
  return 1;
}
