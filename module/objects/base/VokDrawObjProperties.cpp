/*
 * Runs the property sheet and the depth dialog and writes their results to the object.
 * RunBaseSheet notes the depths and direction, shows the pages, and on OK takes the head font back
 * and passes the rest to ApplySheet, which adjusts depth and width, repaints and commits the undo
 * step.
 */
#include "module/objects/base/SheetDepthRange.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/base/VokSheetPages.h"
#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "suite/drawres/CSPropertySheet.h"
#include "suite/drawres/PlotDepthDialog.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/EditStep.h"
#include "suite/plotbase/PlotBaseIds.h"

int CVokDrawObj::Properties(CDraxelView* view) {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CString title;
  AfxFormatString1(title, IDS_VOK_PROPERTIES_TITLE, m_AliasName);
  return RunBaseSheet(view, title, SheetRepaint::maxRect);
}

int CVokDrawObj::RunBaseSheet(CDraxelView* view, const CString& title, SheetRepaint repaint) {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CCSPropertySheet sheet(title, nullptr);
  CVokSheetPages pages(*this);
  pages.AddLeading(sheet);
  pages.AddHeadFont(IDS_HEAD_FONT_LABEL);
  pages.AddTrailing(sheet);

  // Must be taken before DoModal, because the pages can write to the object while the sheet is
  // open.
  const SheetStart start = BeginSheet();
  if (sheet.DoModal() != IDOK) return 0;

  pages.TakeHeadFont();
  CRect area = GetMaxRect();
  if (repaint == SheetRepaint::wholeObject) {
    // The head font keeps the escapement the font page gives it.
    area = CRect(m_Rect.left, m_HeadRect.top, m_Rect.right, m_Rect.bottom);
  } else if (m_nDrawDirect == VOK_DRAW_HORIZONTAL) {
    m_HeadFont.lfEscapement = 0;
  }
  ApplySheet(view, start, pages.Placed(), area);
  return 1;
}

CVokDrawObj::SheetStart CVokDrawObj::BeginSheet() const { return SheetStart{m_TopDepth, m_BottomDepth, m_nDrawDirect}; }

void CVokDrawObj::ApplySheet(CDraxelView* view, const SheetStart& start, const CRect& placed, CRect area) {
  // One undo step for what the sheet changed; none while the object is being created.
  CEditStep step(m_pDocument, IDS_UNDO_PROPERTIES);
  // An object that its track lays out keeps the range as the data page wrote it.
  if (m_nParentType != PARENT_TYPE_LAYOUT && ApplySheetDepthRange(*this, start.top, start.bottom)) {
    // A longer depth range can push the bottom edge down; the repaint area grows with it.
    if (m_Rect.bottom > area.bottom) area.bottom = m_Rect.bottom;
  }
  // The location page's rectangle stems from the direction at the start, so it is dropped if the
  // direction changed. Just its left and right are used, as top and bottom follow from the depths.
  if (placed != m_Rect && m_nDrawDirect == start.direction) {
    SetRect(CRect(placed.left, m_Rect.top, placed.right, m_Rect.bottom));
    NotifyParent(&CDrawObj::OnChildWidthChange, HINT_OBJECT_RESIZED);
    if (m_pDocument) m_pDocument->UpdateAllViews(nullptr);
  }
  MarkModified();
  InvalidateRect(area, view);
  if (m_nParentType != PARENT_TYPE_CREATING) step.Commit();
}

// Cancelling leaves the depths alone.
void CVokDrawObj::OnSetDepth() {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CPlotDepthDialog dialog(m_TopDepth, m_BottomDepth);
  if (dialog.DoModal() != IDOK) return;
  SetDepth(dialog.m_TopDepth, dialog.m_BottomDepth);
  if (m_pDocument) m_pDocument->UpdateAllViews(nullptr);
}
