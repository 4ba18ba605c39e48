// The well's property sheet: its data page, location, frame pen, the four
// band fills and the three text fonts; afterwards the well applies what changed.
#include <algorithm>

#include "module/objects/base/PlotContext.h"
#include "module/objects/base/SheetDepthRange.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/objects/track/TrackSheet.h"
#include "module/objects/well/WellDrawBase.h"
#include "module/objects/well/WellObj.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/paracard/ParaCardBar.h"
#include "module/res/ResourceIds.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinApp.h"
#include "suite/chartframe/SembrinDoc.h"
#include "suite/drawres/LocationPage.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelMDIChildWnd.h"
#include "suite/plotbase/EditStep.h"
#include "suite/plotbase/PlotBaseIds.h"

int CWellObj::Properties(CDraxelView*) {
  // One undo step for what the sheet changes, for a well with a nonzero parent-type code.
  CEditStep step(m_pDocument, IDS_UNDO_PROPERTIES);
  SaveModified();
  SetParaBar(nullptr);

  const CPlotContext* plot = PlotContextOf(m_pDocument);
  CWellDrawBase wellPage(this);
  CLocationPage locationPage(m_Rect, plot && plot->GetHoriArrangle() == 0, !plot || plot->GetHoriArrangle() != 5,
                             plot && !plot->IsBeginTop(), FALSE);
  CTrackSheet sheet(*this, IDS_WELL_PROPERTIES_TITLE, IDS_WELL_TITLE_FONT, wellPage, locationPage);

  const double topBefore = m_TopDepth;
  const double bottomBefore = m_BottomDepth;
  if (m_bShowSheet) {
    if (sheet.DoModal() != IDOK) return 0;
  } else {
    wellPage.m_bShowZoneBarCheck = m_bShowZoneBar;
    wellPage.m_bShowDepthCheck = wellPage.m_bShowDepth;
    wellPage.m_bShowTitleCheck = wellPage.m_bShowTitle;
  }

  // The location stays on the page.
  CRect placed = locationPage.GetRect();
  const CRect page = m_pDocument ? m_pDocument->GetRect() : placed;
  placed.left = std::max(placed.left, page.left);
  placed.right = std::min(placed.right, page.right);
  placed.top = std::max(placed.top, page.top);
  if (!placed.IsRectEmpty() && placed != m_Rect) {
    const CRect area = GetMaxRect();
    SetRect(placed);
    InvalidateRect(area);
  }

  // The well's title is its name, not the font record's text.
  sheet.Apply(false, wellPage.m_bShowDepth, wellPage.m_nDepthTrackPos, wellPage.m_bShowTitle);

  // The card looks at the trajectory switch, so the switch comes first.
  m_bShowTrace = wellPage.m_bShowTrace;
  AttachCard();
  if (m_bShowTrace) {
    InitWellTrace();
    CTrackObj::SetWellName(wellPage.m_WellName);
    if (m_pDocument) m_pDocument->OnObjectChange(this, HINT_OBJECT_RESIZED);
  }

  // The track's SetDepth also carries the proportional children along, so they keep their depths.
  if (ApplySheetDepthRange(*this, topBefore, bottomBefore)) {
    if (auto* chart = dynamic_cast<CSembrinDoc*>(m_pDocument)) chart->SetSize();
  }

  if (wellPage.m_WellName != m_WellName) {
    CTrackObj::SetWellName(wellPage.m_WellName);
    InitWellTrace();
    AttachCard();
  }
  if (wellPage.m_TemplateName != m_TemplateName) LoadTemplate(wellPage.m_TemplateName);

  if (wellPage.m_DepthScale != m_DepthScale && wellPage.m_DepthScale > 0) {
    m_DepthScale = wellPage.m_DepthScale;
    const bool feet = m_pDocument && m_pDocument->m_nDepthUnit == DEPTH_UNIT_FEET;
    const double depC = feet ? m_DepthScale * 0.0008333333333333334 : m_DepthScale * 0.000254;
    OnChangeDepC(depC, m_Rect.top);
    m_nDepthScaleIndex = wellPage.m_nDepthScaleIndex;
    if (m_pDocument) {
      m_pDocument->m_nDepthScaleIndex = m_nDepthScaleIndex;
      m_pDocument->m_DepthScale = m_DepthScale;
    }
    if (auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd()))
      if (auto* child = dynamic_cast<CDraxelMDIChildWnd*>(main->MDIGetActive())) child->RefreshScale();
    if (auto* chart = dynamic_cast<CSembrinDoc*>(m_pDocument)) chart->SetSize();
  }

  if (m_pDocument) {
    m_pDocument->UpdateAllViews(nullptr, HINT_OBJECT_RESIZED);
    m_pDocument->SetModifiedFlag(TRUE);
    if (m_nParentType != 0) step.Commit();
  }
  return 1;
}
