// The well's context menus (the zone band, a zone, the well while graphics
// editing is on, the well's data), the zone tools of their submenus and the
// visual editing of the card in the well's parameter pane.
#include <memory>
#include <vector>

#include "module/objects/base/PlotContext.h"
#include "module/objects/base/ZoneToolFolders.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/objects/well/WellObj.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/paracard/ParaCardBar.h"
#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "platform/core/PathUtil.h"
#include "platform/core/PtrArray.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowStyles.h"
#include "suite/chartframe/ZoneRange.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"

namespace {
// The parameter pane: a child pane aligned right that floats with others.
constexpr DWORD kParaPaneStyle =
    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT | CBRS_FLOAT_MULTI;
constexpr UINT kParaPaneId = 1;
const CRect kParaPaneRect(0, 0, 200, 200);

bool IsZoneCode(int code) { return code >= WELL_HIT_ZONE_TOP && code <= WELL_HIT_ZONE_INSIDE; }


CMDIChildWnd* ActiveChildFrame() {
  auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
  return main ? main->MDIGetActive() : nullptr;
}
}  // namespace

void CWellObj::OnRButtonDown(CDraxelView* view, UINT flags, const CPoint& point) {
  const int code = HitTest(view, point);
  nDragHandle = code;
  m_nMenuCode = code;
  m_nMenuY = point.y;
  CPoint screen = point;
  if (view) {
    screen = view->PlotToClient(ToDrawing(CRect(point, point))).TopLeft();
    view->ClientToScreen(&screen);
  }
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  if (IsZoneCode(code) && GetZone(m_nCurZone)) {
    OpenZoneMenu(view, flags, screen);
    return;
  }
  UINT id = IDR_WELL_BAND_MENU;
  if (code != WELL_HIT_ZONE_BAND) id = EditingEnabled() ? IDR_WELL_EDIT_MENU : IDR_OBJECT_DATA_MENU;
  CMenu menu;
  if (!menu.LoadMenu(id)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  if (id == IDR_OBJECT_DATA_MENU) RebuildZoneToolMenus(popup);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, view);
  CFileListMenu::DetachPopups(&menu, m_CrossMenu.Handle(), m_ScriptMenu.Handle());
}

void CWellObj::RebuildZoneToolMenus(CMenu* menu) { corvane::zone_tools::RebuildMenus(menu, m_CrossMenu, m_ScriptMenu); }

// ---- zone tools ---------------------------------------------------------------------

void CWellObj::CollectZoneRanges(CWordArray& ids, CPtrArray& zones) {
  // From the title band there is no zone to speak of.
  if (m_nMenuCode == TRACK_HIT_TITLE_VIEW) return;
  for (int i = 0; i < GetZoneCount(); ++i) {
    auto* range = new ZONE_RANGE;
    range->m_Key.Format("%d", i);
    range->m_Top = GetZone(i)->top;
    range->m_Bottom = GetZone(i)->bottom;
    zones.Add(range);
  }
  ids.Append(m_SelZones);
}

void CWellObj::RunZoneTool(bool cross, UINT id) {
  corvane::zone_tools::Run(m_pDocument, cross, cross ? m_CrossMenu : m_ScriptMenu, id, m_WellName,
                           [this](CWordArray& ids, CPtrArray& zones) { CollectZoneRanges(ids, zones); });
}

void CWellObj::OnZoneCross(UINT id) { RunZoneTool(true, id); }
void CWellObj::OnZoneScript(UINT id) { RunZoneTool(false, id); }

// ---- the card's visual editing --------------------------------------------------------

void CWellObj::OnParaVisualEdit() {
  if (CPlotContext* plot = PlotContextOf(m_pDocument)) {
    CPtrArray layers;
    GetLayers(layers);
    // The document may take the editing over.
    if (plot->DoZoneParaEdit(m_WellName, CardName(), m_SelZones, layers)) return;
  }
  CMDIChildWnd* child = ActiveChildFrame();
  if (!m_pParaBar) {
    if (!child) return;
    auto bar = std::make_unique<CParaCardBar>(&m_ParaCard, m_nCurZone);
    const CString caption = LoadModuleString(IDS_PARA_PANE_CAPTION) + " - " + CardName();
    // A pane without a window is dropped at once, so it is never shown as if it existed.
    if (!bar->Create(caption, child, kParaPaneRect, TRUE, kParaPaneId, kParaPaneStyle, CBRS_BCGP_REGULAR_TABS,
                     dwDefaultBCGDockingBarStyle))
      return;
    CRect place;
    child->GetClientRect(&place);
    place.left = place.right - place.Width() / 4;
    place.top = place.bottom - place.Height() / 2;
    child->ClientToScreen(&place);
    child->FloatControlBar(bar.get(), place);
    m_pParaBar = bar.release();
  }
  if (child) child->ShowControlBar(m_pParaBar, TRUE, FALSE, TRUE);
  m_pParaBar->ShowLayer(m_nCurZone);
}

void CWellObj::OnUpdateParaVisualEdit(CCmdUI* pCmdUI) { pCmdUI->Enable(m_SelZones.GetSize() == 1); }
