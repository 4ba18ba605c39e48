/*
 * Runs the track's property sheet and, on OK, writes the pages' values to the track: look and
 * bands first, then the depth range, then the left and right edges. A cancelled sheet returns 0
 * before any of these steps.
 */
#include "module/objects/base/SheetDepthRange.h"
#include "module/objects/track/TrackBasePage.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/objects/track/TrackSheet.h"
#include "module/res/ResourceIds.h"
#include "suite/drawres/LocationPage.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/EditStep.h"
#include "suite/plotbase/PlotBaseIds.h"

int CTrackObj::Properties(CDraxelView* view) {
  // One undo step for what the sheet changes; none while the track is being created.
  CEditStep step(m_pDocument, IDS_UNDO_PROPERTIES);
  const auto* parent = dynamic_cast<const CTrackObj*>(m_pParentObj);
  // Without a CTrackObj parent both flags are false.
  const BOOL freeLeft = parent && parent->m_TrackHoriArrangle == 0 && parent->m_HoriVokHoriAlign == 0;
  const BOOL freeWidth = parent && parent->m_TrackHoriArrangle != 5;
  CTrackBasePage basePage(this);
  CLocationPage locationPage(m_Rect, freeLeft, freeWidth);
  CTrackSheet sheet(*this, IDS_TRACK_PROPERTIES_TITLE, IDS_TRACK_TITLE_FONT, basePage, locationPage);

  // Kept from before the sheet opens, so that ApplySheetDepthRange gets the old range.
  const double topBefore = m_TopDepth;
  const double bottomBefore = m_BottomDepth;
  if (sheet.DoModal() != IDOK) return 0;

  // Taken before the first change and united with the final extent below, so a track that shrinks
  // or moves also repaints its old place.
  CRect area = GetMaxRect();
  sheet.Apply(true, basePage.m_bShowDepth, basePage.m_nDepthTrackPos, basePage.m_bShowTitle);
  ApplySheetDepthRange(*this, topBefore, bottomBefore);
  const CRect placed = locationPage.GetRect();
  if (placed != m_Rect) {
    // Only left and right come from the page; top and bottom stay the track's own.
    SetRect(CRect(placed.left, m_Rect.top, placed.right, m_Rect.bottom));
    NotifyParent(&CDrawObj::OnChildWidthChange, HINT_OBJECT_RESIZED);
    if (m_pDocument) m_pDocument->UpdateAllViews(nullptr);
  }
  area.UnionRect(area, GetMaxRect());
  MarkModified();
  InvalidateRect(area, view);
  if (m_nParentType != PARENT_TYPE_CREATING) step.Commit();
  return 1;
}
