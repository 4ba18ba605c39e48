/*
 * Fills the cross and script submenus from two folders and runs the file the user picks.
 * RebuildMenus ties files to command ids, ChosenFile turns an id back into a path, and Run gathers
 * the zones and hands them to the plot.
 */
#include "module/objects/base/ZoneToolFolders.h"

#include <filesystem>

#include "module/objects/base/FileListMenu.h"
#include "module/objects/base/PlotContext.h"
#include "module/res/ResourceIds.h"
#include "platform/core/PathUtil.h"
#include "platform/core/PtrArray.h"
#include "platform/core/WordArray.h"
#include "suite/chartframe/ZoneRange.h"
#include "suite/wellbase/WellBase.h"

namespace corvane::zone_tools {
namespace {
const char kCrossFolder[] = "cross";
const char kScriptFolder[] = "Script";
const char kScriptSubFolder[] = "CalForm";
}  // namespace

std::string CrossTemplateFolder(const std::string& templateDir) {
  return corvane::WithTrailingSeparator(corvane::JoinPath(templateDir, kCrossFolder));
}

std::string ScriptFolder(const std::string& binDir) {
  return corvane::WithTrailingSeparator(corvane::JoinPath(corvane::JoinPath(binDir, kScriptFolder), kScriptSubFolder));
}

// Both menus are emptied first, so a folder that cannot be found leaves no entries from an earlier
// build.
void RebuildMenus(CMenu* menu, CFileListMenu& cross, CFileListMenu& script) {
  cross.Destroy();
  script.Destroy();
  CString templateDir;
  if (GetOstranTemplateDir(templateDir)) {
    cross.Rebuild(CrossTemplateFolder(templateDir.str()), kCrossPattern, ID_ZONE_CROSS_FIRST);
    cross.AttachTo(menu, ID_OBJECT_ZONE_CROSS, IDS_CROSS_MENU_TEXT);
  }
  CString binDir;
  if (GetOstranBinDir(binDir)) {
    script.Rebuild(ScriptFolder(binDir.str()), kScriptPattern, ID_ZONE_SCRIPT_FIRST);
    script.AttachTo(menu, ID_OBJECT_ZONE_SCRIPT, IDS_SCRIPT_MENU_TEXT);
  }
}

const std::string* ChosenFile(const CFileListMenu& menu, UINT id) {
  const std::string* path = menu.PathFor(id);
  // With an error code is_regular_file does not throw; a missing or unreachable file simply gives
  // null.
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec) ? path : nullptr;
}

void Run(CDocument* doc, bool cross, const CFileListMenu& menu, UINT id, const CString& wellFile,
         const std::function<void(CWordArray& ids, CPtrArray& zones)>& collect) {
  const std::string* path = ChosenFile(menu, id);
  CPlotContext* plot = PlotContextOf(doc);
  // Checked before collect runs, so no zones are allocated for a command that cannot go on.
  if (!path || !plot) return;
  CWordArray ids;
  CPtrArray zones;
  collect(ids, zones);
  if (cross) plot->DoZoneCross(wellFile, CString(*path), ids, zones);
  else plot->DoZoneScript(wellFile, CString(corvane::FileName(*path)), ids, zones);
  // CPtrArray does not delete what it points to. collect must therefore supply ZONE_RANGE objects
  // made with new, and they are gone once Run returns.
  for (INT_PTR i = 0; i < zones.GetSize(); ++i) delete static_cast<ZONE_RANGE*>(zones[i]);
}

}  // namespace corvane::zone_tools
