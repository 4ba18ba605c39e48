// The track's context menu and the commands it routes to the track itself:
// the data table, the cross-plot templates and the processing scripts.
#include <filesystem>

#include "module/objects/track/TrackObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ResourceIds.h"
#include "module/shell/document/CorvaneDoc.h"
#include "platform/core/PathUtil.h"
#include "platform/core/PtrArray.h"
#include "platform/core/WordArray.h"
#include "platform/ui/CmdUI.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/wellbase/WellBase.h"

BEGIN_MESSAGE_MAP(CTrackObj, CDrawObj)
  ON_COMMAND(ID_OBJECT_DATA_COPY, OnObjectDataCopy)
  ON_UPDATE_COMMAND_UI(ID_OBJECT_DATA_COPY, OnUpdateObjectDataCopy)
  ON_COMMAND_RANGE(ID_ZONE_CROSS_FIRST, ID_ZONE_CROSS_FIRST + CFileListMenu::kMaxItems - 1, OnZoneCross)
  ON_COMMAND_RANGE(ID_ZONE_SCRIPT_FIRST, ID_ZONE_SCRIPT_FIRST + CFileListMenu::kMaxItems - 1, OnZoneScript)
END_MESSAGE_MAP()

namespace {
const char kCrossFolder[] = "cross";
const char kCrossPattern[] = "*.sbt";
const char kScriptFolder[] = "Script";
const char kScriptSubFolder[] = "CalForm";
const char kScriptPattern[] = "*.cvb";

void AttachPopup(CMenu* menu, UINT id, CFileListMenu& files, UINT textId) {
  CString text;
  text.LoadString(textId);
  menu->ModifyMenu(id, MF_BYCOMMAND | MF_POPUP, reinterpret_cast<UINT_PTR>(files.Handle()), text);
}

// Takes the track's own popups out of a menu that is about to go.
void DetachPopups(CMenu* menu, HMENU keep1, HMENU keep2) {
  for (int i = static_cast<int>(menu->GetMenuItemCount()) - 1; i >= 0; --i) {
    CMenu* popup = menu->GetSubMenu(i);
    if (!popup) continue;
    if (popup->m_hMenu == keep1 || popup->m_hMenu == keep2) menu->RemoveMenu(static_cast<UINT>(i), MF_BYPOSITION);
    else DetachPopups(popup, keep1, keep2);
  }
}

// A file chosen from a submenu that is gone since the menu was built does nothing.
bool StillThere(const std::string* path) {
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec);
}
}  // namespace

void CTrackObj::RebuildFileMenus(CMenu* menu) {
  m_CrossMenu.Destroy();
  m_ScriptMenu.Destroy();
  CString templateDir;
  if (GetOstranTemplateDir(templateDir)) {
    m_CrossMenu.Rebuild(corvane::WithTrailingSeparator(corvane::JoinPath(templateDir.str(), kCrossFolder)),
                        kCrossPattern, ID_ZONE_CROSS_FIRST);
    AttachPopup(menu, ID_OBJECT_ZONE_CROSS, m_CrossMenu, IDS_CROSS_MENU_TEXT);
  }
  CString binDir;
  if (GetOstranBinDir(binDir)) {
    m_ScriptMenu.Rebuild(corvane::WithTrailingSeparator(corvane::JoinPath(
                             corvane::JoinPath(binDir.str(), kScriptFolder), kScriptSubFolder)),
                         kScriptPattern, ID_ZONE_SCRIPT_FIRST);
    AttachPopup(menu, ID_OBJECT_ZONE_SCRIPT, m_ScriptMenu, IDS_SCRIPT_MENU_TEXT);
  }
}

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
  if (!editing) RebuildFileMenus(popup);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, view);
  DetachPopups(&menu, m_CrossMenu.Handle(), m_ScriptMenu.Handle());
}

void CTrackObj::OnUpdateObjectDataCopy(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

void CTrackObj::OnZoneCross(UINT id) {
  const std::string* path = m_CrossMenu.PathFor(id);
  auto* doc = dynamic_cast<CCorvaneDoc*>(m_pDocument);
  if (!doc || !StillThere(path)) return;
  CWordArray ids;
  CPtrArray zones;
  doc->DoZoneCross(m_WellName, CString(*path), ids, zones);
}

void CTrackObj::OnZoneScript(UINT id) {
  const std::string* path = m_ScriptMenu.PathFor(id);
  auto* doc = dynamic_cast<CCorvaneDoc*>(m_pDocument);
  if (!doc || !StillThere(path)) return;
  CWordArray ids;
  CPtrArray zones;
  doc->DoZoneScript(m_WellName, CString(corvane::FileName(*path)), ids, zones);
}
