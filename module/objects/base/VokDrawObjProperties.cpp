#include "module/objects/base/SheetDepthRange.h"
#include "module/objects/base/VokBasePage.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/track/TrackObj.h"
#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "suite/drawres/BitmapFillListPage.h"
#include "suite/drawres/CSPropertySheet.h"
#include "suite/drawres/LineListPage.h"
#include "suite/drawres/LocationPage.h"
#include "suite/drawres/MinFontPage.h"
#include "suite/drawres/PlotDepthDialog.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/EditStep.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {
// White behind the head text in the font page.
constexpr COLORREF kFontBackground = 0xFFFFFF;
}  // namespace

int CVokDrawObj::Properties(CDraxelView* view) {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CString title;
  AfxFormatString1(title, IDS_VOK_PROPERTIES_TITLE, m_AliasName);
  CCSPropertySheet sheet(title, nullptr);

  const auto* track = dynamic_cast<const CTrackObj*>(m_pParentObj);
  const BOOL freeLeft = track && track->m_HoriVokHoriArrangle == 0 && track->m_HoriVokHoriAlign == 0;
  const BOOL freeWidth = track && !(track->m_HoriVokHoriAlign == 3 && m_nDrawDirect == VOK_DRAW_HORIZONTAL);
  CVokBasePage dataPage(this);
  CLocationPage locationPage(m_Rect, freeLeft, freeWidth);
  CLineListPage linePage;
  CBitmapFillListPage fillPage;
  CMinFontPage fontPage;
  sheet.AddPage(&dataPage);
  sheet.AddPage(&locationPage);
  if (m_nParentType != PARENT_TYPE_LAYOUT || m_nDrawDirect == VOK_DRAW_VERTICAL) {
    linePage.AddLine(m_HeadPen, IDS_HEAD_PEN_LABEL);
    fillPage.AddFill(m_HeadFill, IDS_HEAD_FILL_LABEL);
    sheet.AddPage(&linePage);
    sheet.AddPage(&fillPage);
  }
  const CString aliasBefore = m_AliasName;
  fontPage.AddFont(IDS_HEAD_FONT_LABEL, m_AliasName, m_HeadFont, m_HeadTextColor, 1, kFontBackground);
  sheet.AddPage(&fontPage);

  const SheetStart start = BeginSheet();
  if (sheet.DoModal() != IDOK) return 0;

  m_HeadTextColor = fontPage.GetColor(0);
  m_HeadFont = fontPage.GetLogFont(0);
  // The alias is edited on the data page and on the font page; an
  // unchanged font-page text must not undo the data page's edit.
  if (fontPage.GetText(0) != aliasBefore) m_AliasName = fontPage.GetText(0);
  if (m_nDrawDirect == VOK_DRAW_HORIZONTAL) m_HeadFont.lfEscapement = 0;
  ApplySheet(view, start, locationPage.GetRect(), GetMaxRect());
  return 1;
}

CVokDrawObj::SheetStart CVokDrawObj::BeginSheet() const { return SheetStart{m_TopDepth, m_BottomDepth, m_nDrawDirect}; }

void CVokDrawObj::ApplySheet(CDraxelView* view, const SheetStart& start, const CRect& placed, CRect area) {
  // One undo step for what the sheet changed; none while the object is being created.
  CEditStep step(m_pDocument, IDS_UNDO_PROPERTIES);
  // An object that its track lays out keeps the range as the data page wrote it.
  if (m_nParentType != PARENT_TYPE_LAYOUT && ApplySheetDepthRange(*this, start.top, start.bottom)) {
    if (m_Rect.bottom > area.bottom) area.bottom = m_Rect.bottom;
  }
  if (placed != m_Rect && m_nDrawDirect == start.direction) {
    SetRect(CRect(placed.left, m_Rect.top, placed.right, m_Rect.bottom));
    NotifyParent(&CDrawObj::OnChildWidthChange, HINT_OBJECT_RESIZED);
    if (m_pDocument) m_pDocument->UpdateAllViews(nullptr);
  }
  MarkModified();
  InvalidateRect(area, view);
  if (m_nParentType != PARENT_TYPE_CREATING) step.Commit();
}

void CVokDrawObj::OnSetDepth() {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CPlotDepthDialog dialog(m_TopDepth, m_BottomDepth);
  if (dialog.DoModal() != IDOK) return;
  SetDepth(dialog.m_TopDepth, dialog.m_BottomDepth);
  if (m_pDocument) m_pDocument->UpdateAllViews(nullptr);
}
