/*
 * Shows the object's context menu and carries out its commands. A right click picks the editing or
 * the data menu, fills the file submenus where they apply and lets the user choose. The chosen id
 * reaches OnZoneCross or OnZoneScript, which turn it back into a path through m_CrossMenu and
 * m_ScriptMenu, so these members must outlive the popup.
 */
#include "module/objects/base/PlotContext.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/base/ZoneToolFolders.h"
#include "module/res/ResourceIds.h"
#include "suite/plotbase/DraxelDoc.h"
#include "platform/core/PathUtil.h"
#include "platform/core/PtrArray.h"
#include "platform/core/WordArray.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/wellbase/WellBase.h"

BEGIN_MESSAGE_MAP(CVokDrawObj, CDrawObj)
  ON_COMMAND(ID_OBJECT_DATA_COPY, OnObjectDataCopy)
  ON_UPDATE_COMMAND_UI(ID_OBJECT_DATA_COPY, OnUpdateObjectDataCopy)
  ON_COMMAND(ID_OBJECT_DATA_PASTE, OnObjectDataPaste)
  ON_UPDATE_COMMAND_UI(ID_OBJECT_DATA_PASTE, OnUpdateObjectDataPaste)
  ON_COMMAND(ID_OBJECT_DATA_EDIT, OnObjectDataEdit)
  ON_UPDATE_COMMAND_UI(ID_OBJECT_DATA_EDIT, OnUpdateObjectDataEdit)
  ON_COMMAND_RANGE(ID_ZONE_CROSS_FIRST, ID_ZONE_CROSS_LAST, OnZoneCross)
  ON_COMMAND_RANGE(ID_ZONE_SCRIPT_FIRST, ID_ZONE_SCRIPT_LAST, OnZoneScript)
END_MESSAGE_MAP()

namespace {
bool HasItem(CMenu* menu, UINT id) { return menu->GetMenuState(id, MF_BYCOMMAND) != kMenuError; }
}  // namespace

void CVokDrawObj::RebuildFileMenus(CMenu* menu) {
  // Without the template folder neither submenu is rebuilt.
  CString templateDir;
  if (GetOstranTemplateDir(templateDir)) corvane::zone_tools::RebuildMenus(menu, m_CrossMenu, m_ScriptMenu);
}

void CVokDrawObj::OnRButtonDown(CDraxelView* view, UINT, const CPoint& point) {
  nDragHandle = HitTest(view, point);
  CPoint screen = point;
  if (view) {
    // PlotToClient works on rectangles, so the point travels as an empty one. TrackPopupMenu then
    // needs screen coordinates.
    screen = view->PlotToClient(CRect(point, point)).TopLeft();
    view->ClientToScreen(&screen);
  }
  const bool editing = EditingEnabled();
  CMenu menu;
  if (!menu.LoadMenu(editing ? IDR_OBJECT_EDIT_MENU : IDR_OBJECT_DATA_MENU)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  if (!editing && HasItem(popup, ID_OBJECT_ZONE_CROSS)) RebuildFileMenus(popup);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, view);
  // Destroying a menu destroys its attached submenus too. The two file popups belong to members,
  // so they are taken out before the local menu goes.
  CFileListMenu::DetachPopups(&menu, m_CrossMenu.Handle(), m_ScriptMenu.Handle());
}

void CVokDrawObj::OnZoneCross(UINT id) {
  // Gives null when the file has vanished since the menu was built, and the command then does
  // nothing.
  const std::string* path = corvane::zone_tools::ChosenFile(m_CrossMenu, id);
  CPlotContext* plot = PlotContextOf(m_pDocument);
  if (!path || !plot) return;
  CWordArray ids;
  CPtrArray zones;
  plot->DoZoneCross(m_WellName, CString(*path), ids, zones);
}

void CVokDrawObj::OnZoneScript(UINT id) {
  const std::string* path = corvane::zone_tools::ChosenFile(m_ScriptMenu, id);
  CPlotContext* plot = PlotContextOf(m_pDocument);
  if (!path || !plot) return;
  CWordArray ids;
  CPtrArray zones;
  // The script goes by its bare file name, whereas DoZoneCross gets the full path.
  plot->DoZoneScript(m_WellName, CString(corvane::FileName(*path)), ids, zones);
}
