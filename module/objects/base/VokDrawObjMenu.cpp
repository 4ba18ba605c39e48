#include "module/objects/base/VokDrawObj.h"
#include "module/res/ResourceIds.h"
#include "module/shell/document/CorvaneDoc.h"
#include "platform/core/PathUtil.h"
#include "platform/core/PtrArray.h"
#include "platform/core/WordArray.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/wellbase/WellBase.h"

namespace {
const char kCrossFolder[] = "cross";
const char kCrossPattern[] = "*.sbt";
const char kScriptFolder[] = "Script";
const char kScriptSubFolder[] = "CalForm";
const char kScriptPattern[] = "*.cvb";

bool HasItem(CMenu* menu, UINT id) { return menu->GetMenuState(id, MF_BYCOMMAND) != kMenuError; }

// The item becomes a popup of the file menu (which stays the object's).
void AttachPopup(CMenu* menu, UINT id, CFileListMenu& files, UINT textId) {
  CString text;
  text.LoadString(textId);
  menu->ModifyMenu(id, MF_BYCOMMAND | MF_POPUP, reinterpret_cast<UINT_PTR>(files.Handle()), text);
}

// Takes the object's popups out of a menu that is about to go, so they outlive it.
void DetachPopups(CMenu* menu, HMENU keep1, HMENU keep2) {
  for (int i = static_cast<int>(menu->GetMenuItemCount()) - 1; i >= 0; --i) {
    CMenu* popup = menu->GetSubMenu(i);
    if (!popup) continue;
    if (popup->m_hMenu == keep1 || popup->m_hMenu == keep2) menu->RemoveMenu(static_cast<UINT>(i), MF_BYPOSITION);
    else DetachPopups(popup, keep1, keep2);
  }
}
}  // namespace

void CVokDrawObj::RebuildFileMenus(CMenu* menu) {
  CString templateDir;
  if (!GetOstranTemplateDir(templateDir)) return;
  const std::string crossDir = corvane::WithTrailingSeparator(corvane::JoinPath(templateDir.str(), kCrossFolder));
  m_CrossMenu.Rebuild(crossDir, kCrossPattern, ID_ZONE_CROSS_FIRST);
  AttachPopup(menu, ID_OBJECT_ZONE_CROSS, m_CrossMenu, IDS_CROSS_MENU_TEXT);
  CString binDir;
  if (!GetOstranBinDir(binDir)) return;
  const std::string scriptDir = corvane::WithTrailingSeparator(
      corvane::JoinPath(corvane::JoinPath(binDir.str(), kScriptFolder), kScriptSubFolder));
  m_ScriptMenu.Rebuild(scriptDir, kScriptPattern, ID_ZONE_SCRIPT_FIRST);
  AttachPopup(menu, ID_OBJECT_ZONE_SCRIPT, m_ScriptMenu, IDS_SCRIPT_MENU_TEXT);
}

void CVokDrawObj::OnRButtonDown(CDraxelView* view, UINT, const CPoint& point) {
  nDragHandle = HitTest(view, point);
  CPoint screen = point;
  if (view) {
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
  DetachPopups(&menu, m_CrossMenu.Handle(), m_ScriptMenu.Handle());
}

void CVokDrawObj::OnZoneCross(UINT id) {
  const std::string* path = m_CrossMenu.PathFor(id);
  CCorvaneDoc* doc = GetCorvaneDoc();
  if (!path || !doc) return;
  CWordArray ids;
  CPtrArray zones;
  doc->DoZoneCross(m_WellName, CString(*path), ids, zones);
}

void CVokDrawObj::OnZoneScript(UINT id) {
  const std::string* path = m_ScriptMenu.PathFor(id);
  CCorvaneDoc* doc = GetCorvaneDoc();
  if (!path || !doc) return;
  CWordArray ids;
  CPtrArray zones;
  doc->DoZoneScript(m_WellName, CString(corvane::FileName(*path)), ids, zones);
}
