// The track's context menu and the commands it routes to the track itself:
// the data table, the cross-plot templates and the processing scripts.
#include "module/objects/track/TrackObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/objects/base/PlotContext.h"
#include "module/objects/base/ZoneToolFolders.h"
#include "module/res/ResourceIds.h"
#include "platform/core/PathUtil.h"
#include "platform/core/PtrArray.h"
#include "platform/core/WordArray.h"
#include "platform/ui/CmdUI.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"

// The range ends are inclusive, hence the - 1: each submenu has kMaxItems consecutive ids, and
// other commands must stay out of both ranges.
BEGIN_MESSAGE_MAP(CTrackObj, CDrawObj)
  ON_COMMAND(ID_OBJECT_DATA_COPY, OnObjectDataCopy)
  ON_UPDATE_COMMAND_UI(ID_OBJECT_DATA_COPY, OnUpdateObjectDataCopy)
  ON_COMMAND_RANGE(ID_ZONE_CROSS_FIRST, ID_ZONE_CROSS_FIRST + CFileListMenu::kMaxItems - 1, OnZoneCross)
  ON_COMMAND_RANGE(ID_ZONE_SCRIPT_FIRST, ID_ZONE_SCRIPT_FIRST + CFileListMenu::kMaxItems - 1, OnZoneScript)
END_MESSAGE_MAP()

void CTrackObj::RebuildFileMenus(CMenu* menu) { corvane::zone_tools::RebuildMenus(menu, m_CrossMenu, m_ScriptMenu); }

// TrackPopupMenu needs screen coordinates, so the point goes from plot to client to screen. It
// travels as an empty rectangle because the conversions take rectangles. Without a view it is used
// unchanged.
void CTrackObj::OnRButtonDown(CDraxelView* view, UINT, const CPoint& point) {
  CPoint screen = point;
  if (view) {
    screen = view->PlotToClient(ToDrawing(CRect(point, point))).TopLeft();
    view->ClientToScreen(&screen);
  }
  const bool editing = EditingEnabled();
  CMenu menu;
  if (!menu.LoadMenu(editing ? IDR_TRACK_EDIT_MENU : IDR_OBJECT_DATA_MENU)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  // Rebuilt at each opening of the data menu; OnZoneCross and OnZoneScript later look the chosen
  // id up in these same two lists.
  if (!editing) RebuildFileMenus(popup);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, view);
  // Destroying a menu also destroys its submenus. These two popups belong to members that the
  // destructor destroys, so they must be detached before the local menu goes out of scope.
  CFileListMenu::DetachPopups(&menu, m_CrossMenu.Handle(), m_ScriptMenu.Handle());
}

void CTrackObj::OnUpdateObjectDataCopy(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

// An id without a file, or a document without a plot context, ends the command silently. The two
// lists are passed empty.
void CTrackObj::OnZoneCross(UINT id) {
  const std::string* path = corvane::zone_tools::ChosenFile(m_CrossMenu, id);
  CPlotContext* plot = PlotContextOf(m_pDocument);
  if (!plot || !path) return;
  CWordArray ids;
  CPtrArray zones;
  plot->DoZoneCross(m_WellName, CString(*path), ids, zones);
}

// Unlike the cross-plot command, this one passes only the file name, without its folder.
void CTrackObj::OnZoneScript(UINT id) {
  const std::string* path = corvane::zone_tools::ChosenFile(m_ScriptMenu, id);
  CPlotContext* plot = PlotContextOf(m_pDocument);
  if (!plot || !path) return;
  CWordArray ids;
  CPtrArray zones;
  plot->DoZoneScript(m_WellName, CString(corvane::FileName(*path)), ids, zones);
}
