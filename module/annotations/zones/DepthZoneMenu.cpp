// The zone list's commands: its context menus, the zone edits they offer,
// naming a zone into a layering table and the zone tools of their submenus.
#include <vector>

#include "module/annotations/zones/DepthZoneObj.h"
#include "module/annotations/zones/ListDrag.h"
#include "module/annotations/zones/ZoneLayering.h"
#include "module/annotations/zones/ZoneNameDlg.h"
#include "module/annotations/zones/ZoneResourceIds.h"
#include "module/annotations/zones/ZoneTable.h"
#include "module/objects/base/PlotContext.h"
#include "module/objects/base/ZoneToolFolders.h"
#include "module/res/ModuleResources.h"
#include "platform/core/MessageBox.h"
#include "platform/core/PtrArray.h"
#include "platform/ui/CmdUI.h"
#include "suite/chartframe/ZoneRange.h"
#include "suite/datalib/VokIO.h"
#include "suite/datalib/VokUpdateHub.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/plotbase/EditStep.h"
#include "suite/plotbase/PlotBaseIds.h"

// Connects the menu and its commands to the zone list's edits. A right-click is replayed as a left
// click, which settles the selection and m_nCurZone; with m_nMenuCode and m_nClickY also stored
// before the menu opens, the command handlers can work from members alone. Naming a zone goes
// through a dialog, then the well's file, then a rewrite of the chosen table inside an edit step
// that is committed only on success. The zone tools receive copies of the selected zones' depths,
// not the zones themselves.
BEGIN_MESSAGE_MAP(CDepthZoneObj, CVokDrawObj)
  ON_COMMAND(ID_ZONE_INSERT, OnAddDepthZone)
  ON_UPDATE_COMMAND_UI(ID_ZONE_INSERT, OnUpdateAddDepthZone)
  ON_COMMAND(ID_ZONE_DELETE, OnDeleteDepthZone)
  ON_UPDATE_COMMAND_UI(ID_ZONE_DELETE, OnUpdateDeleteDepthZone)
  ON_COMMAND(ID_ZONE_SPLIT, OnSplitDepthZone)
  ON_UPDATE_COMMAND_UI(ID_ZONE_SPLIT, OnUpdateSplitDepthZone)
  ON_COMMAND(ID_ZONE_DEPTH, OnChangeDepthZone)
  ON_UPDATE_COMMAND_UI(ID_ZONE_DEPTH, OnUpdateChangeDepthZone)
  ON_COMMAND(ID_ZONE_SET_NAME, OnSetZonename)
  ON_UPDATE_COMMAND_UI(ID_ZONE_SET_NAME, OnUpdateSetZonename)
  ON_COMMAND_RANGE(ID_ZONE_CROSS_FIRST, ID_ZONE_CROSS_LAST, OnZoneCross)
  ON_COMMAND_RANGE(ID_ZONE_SCRIPT_FIRST, ID_ZONE_SCRIPT_LAST, OnZoneScript)
END_MESSAGE_MAP()

// ---- the context menu -------------------------------------------------------------------

void CDepthZoneObj::OnRButtonDown(CDraxelView* view, UINT flags, const CPoint& point) {
  const int code = HitTest(view, point);
  nDragHandle = code;
  if (code < ZONE_HIT_TOP) {
    CVokDrawObj::OnRButtonDown(view, flags, point);
    return;
  }
  // On an edge the right button does nothing.
  if (code == ZONE_HIT_TOP || code == ZONE_HIT_BOTTOM) return;
  // Kept for CollectZoneRanges, which runs later from a menu command and must know whether the
  // menu was opened on the head.
  m_nMenuCode = code;
  // As a click: on a selected object the zone under the point becomes the selection.
  OnLButtonDown(view, flags, point);
  // Releasing at the press point makes this a click. On the body it selects the zone there; on a
  // group it amounts to a move of zero, so a multiple selection survives the right-click.
  OnLButtonUp(view, flags, point);
  // OnInsertZone and OnSplitZone take their depth from here.
  m_nClickY = point.y;
  // m_nCurZone is read after the replayed click, whose hit test may have refreshed it; -1 means
  // the click fell between zones, where only the insertion menu applies.
  UINT id = code == ZONE_HIT_BODY && m_nCurZone < 0 ? IDR_ZONE_INSERT_MENU : IDR_ZONE_MENU;
  if (code == ZONE_HIT_HEAD_VIEW) id = IDR_ZONE_DATA_MENU;
  TrackZoneMenu(view, point, id);
}

void CDepthZoneObj::TrackZoneMenu(CDraxelView* view, const CPoint& point, UINT id) {
  const CPoint screen = corvane::list_drag::ToScreen(view, ToDrawing(CRect(point, point)).TopLeft());
  // Must be in force before LoadMenu, so that the menu is looked up in the module's own resources.
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CMenu menu;
  if (!menu.LoadMenu(id)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  if (id != IDR_ZONE_INSERT_MENU) RebuildFileMenus(popup);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, view);
  // Destroying a menu also destroys the popups attached to it. The two file menus are members that
  // RunZoneTool uses later, so they have to come off before the local menu goes out of scope.
  CFileListMenu::DetachPopups(&menu, m_CrossMenu.Handle(), m_ScriptMenu.Handle());
}

// ---- the zone edits -----------------------------------------------------------------------

void CDepthZoneObj::OnAddDepthZone() { OnInsertZone(); }
void CDepthZoneObj::OnDeleteDepthZone() { OnDeleteZone(); }
void CDepthZoneObj::OnSplitDepthZone() { OnSplitZone(); }
void CDepthZoneObj::OnChangeDepthZone() { OnChangeZoneDepth(); }

// Insertion and deletion can stay enabled because their handlers cope with nothing to do:
// PlaceNewZone refuses a click without room, and DeleteZones passes over indexes that name no
// zone.
void CDepthZoneObj::OnUpdateAddDepthZone(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
void CDepthZoneObj::OnUpdateDeleteDepthZone(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
// A split acts on m_nCurZone alone, so several selected zones rule it out. An empty selection
// leaves it enabled, and OnSplitZone returns if there is no current zone either.
void CDepthZoneObj::OnUpdateSplitDepthZone(CCmdUI* pCmdUI) { pCmdUI->Enable(m_SelZoneIndex.GetSize() <= 1); }
void CDepthZoneObj::OnUpdateChangeDepthZone(CCmdUI* pCmdUI) { pCmdUI->Enable(m_SelZoneIndex.GetSize() <= 1); }

// ---- naming a zone into a layering table ---------------------------------------------------

void CDepthZoneObj::OnUpdateSetZonename(CCmdUI* pCmdUI) {
  const CPlotContext* plot = PlotContextOf(m_pDocument);
  pCmdUI->Enable(plot && plot->HasDepthZoneSelection());
}

void CDepthZoneObj::OnSetZonename() {
  if (!Zone(m_nCurZone)) return;
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CZoneNameDlg dialog;
  dialog.m_nStrata = m_nLayerSystem;
  GetZoneName(m_nCurZone, dialog.m_LayerName);
  if (dialog.DoModal() != IDOK) return;
  // The dialog runs its own message loop, during which the list may change, and NameZoneIntoTable
  // dereferences the current zone without a check.
  if (!Zone(m_nCurZone)) return;
  // The file must open before anything changes: otherwise the zones would stay undrawn.
  CVokIO file(m_WellName);
  if (!file.Open(VOK_OPEN_READWRITE, 1024, 512, 0)) {
    AfxMessageBox(IDS_ZONE_FILE_OPEN_FAILED, MB_ICONEXCLAMATION, m_WellName);
    return;
  }
  m_bNoData = 1;
  CEditStep step(m_pDocument, IDS_UNDO_DATA);
  const bool written = NameZoneIntoTable(file, step, dialog.m_TableName, dialog.m_TableKind, dialog.m_LayerName,
                                         dialog.m_nStrata);
  // Reset before the result is looked at, so that a failed write restores the flag too.
  m_bNoData = 0;
  file.Close();
  // Only a table really written is news.
  if (!written) return;
  step.Commit();
  m_bReload = 0;
  SetUpdateVokObject(m_WellName, dialog.m_TableName, VOK_UPDATE_TABLE);
}


// Expects an open file and a valid m_nCurZone. The failure paths close the table, tell the user
// and return false, so the caller has only the file left to close.
bool CDepthZoneObj::NameZoneIntoTable(CVokIO& file, CEditStep& step, const CString& table, const CString& kind,
                                      const CString& layerName, int strata) {
  bool created = false;
  const int handle = corvane::zone_table::OpenOrCreate(file, table, kind, created);
  if (handle <= 0) {
    AfxMessageBox(IDS_ZONE_TABLE_WRITE_FAILED, MB_ICONEXCLAMATION, table);
    return false;
  }
  // Records are copied at the table's own length: only layering records will do.
  if (file.GetTableRecordLength(handle) != static_cast<int>(sizeof(GEOSTRATUM))) {
    file.CloseTable(handle);
    // Only a table made by this very call is removed; one that already existed stays, whatever its
    // record length.
    if (created) file.DeleteObject(table);
    AfxMessageBox(IDS_ZONE_TABLE_NOT_LAYERS, MB_ICONEXCLAMATION, table);
    return false;
  }
  // A negative count would become a huge size once cast, so it is raised to 0 first.
  std::vector<GEOSTRATUM> records(static_cast<size_t>(std::max(file.GetTableRecordCount(handle), 0)));
  const int count = static_cast<int>(records.size());
  if (count > 0 && file.ReadTableRecord(handle, 0, count, records.data()) != count) {
    file.CloseTable(handle);
    AfxMessageBox(IDS_ZONE_TABLE_WRITE_FAILED, MB_ICONEXCLAMATION, table);
    return false;
  }
  const DEPTH_ZONE& zone = *Zone(m_nCurZone);
  GEOSTRATUM layer = corvane::layering::MakeLayer(layerName.str(), strata, zone.fTop, zone.fBottom);
  // Gives the list a chance to fill further fields, and so has to precede the copy into the
  // records; the version in this class changes nothing.
  SetZoneDefault(layerName, &layer);
  corvane::layering::InsertLayer(records, layer);
  // The backup has to hold the table as it was, so it is taken before the first write.
  step.BackupTable(m_WellName, table);
  // The records first, then the count: a failed write leaves the table as it was.
  const int total = static_cast<int>(records.size());
  // The count is set only after all records went through: if 4 records are to be written and fewer
  // are, the && stops there and the old count stands.
  const bool written =
      file.WriteTableRecord(handle, 0, total, records.data()) == total && file.SetTableRecordCount(handle, total);
  file.CloseTable(handle);
  if (!written) AfxMessageBox(IDS_ZONE_TABLE_WRITE_FAILED, MB_ICONEXCLAMATION, table);
  return written;
}

// ---- zone tools ---------------------------------------------------------------------------

void CDepthZoneObj::CollectZoneRanges(CWordArray& ids, CPtrArray& zones) {
  // From the head there is no zone to speak of.
  if (m_nMenuCode == ZONE_HIT_HEAD_VIEW) return;
  // The records are allocated here and handed over through the array; this method doesn't free
  // them.
  for (WORD index : m_SelZoneIndex) {
    const DEPTH_ZONE* zone = Zone(index);
    if (!zone) continue;
    auto* range = new ZONE_RANGE;
    // The key is the zone's index in the list, while the id added below is the record's place in
    // the array: zones 2 and 5 put into an empty array get keys "2" and "5" but ids 0 and 1.
    range->m_Key.Format("%d", static_cast<int>(index));
    range->m_Top = zone->fTop;
    range->m_Bottom = zone->fBottom;
    // Each id names its own record.
    ids.Add(static_cast<WORD>(zones.Add(range)));
  }
}

void CDepthZoneObj::RunZoneTool(bool cross, UINT id) {
  // The lambda leaves it to the runner to ask for the ranges, which are then read from the
  // selection at that moment.
  corvane::zone_tools::Run(m_pDocument, cross, cross ? m_CrossMenu : m_ScriptMenu, id, m_WellName,
                           [this](CWordArray& ids, CPtrArray& zones) { CollectZoneRanges(ids, zones); });
}

void CDepthZoneObj::OnZoneCross(UINT id) { RunZoneTool(true, id); }
void CDepthZoneObj::OnZoneScript(UINT id) { RunZoneTool(false, id); }
