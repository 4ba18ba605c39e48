#include "module/objects/track/TrackBasePage.h"
#include "module/objects/track/TrackLookPages.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "suite/drawres/CSPropertySheet.h"
#include "suite/drawres/LocationPage.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/Undo.h"

int CTrackObj::Properties(CDraxelView* view) {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CCSPropertySheet sheet(LoadModuleString(IDS_TRACK_PROPERTIES_TITLE), nullptr);

  const auto* parent = dynamic_cast<const CTrackObj*>(m_pParentObj);
  const BOOL freeLeft = parent && parent->m_TrackHoriArrangle == 0 && parent->m_HoriVokHoriAlign == 0;
  const BOOL freeWidth = parent && parent->m_TrackHoriArrangle != 5;
  CTrackBasePage basePage(this);
  CLocationPage locationPage(m_Rect, freeLeft, freeWidth);
  CTrackLookPages lookPages(*this, IDS_TRACK_TITLE_FONT);
  sheet.AddPage(&basePage);
  sheet.AddPage(&locationPage);
  lookPages.AddTo(sheet);

  const double topBefore = m_TopDepth;
  const double bottomBefore = m_BottomDepth;
  if (sheet.DoModal() != IDOK) return 0;

  CRect area = GetMaxRect();
  lookPages.Apply(true);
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
