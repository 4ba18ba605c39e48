#pragma once
// Where the zone tools of the data menus are found: the cross-plot
// templates below the suite's template folder, the processing scripts below
// its program folder.
#include <string>

#include "platform/core/WinTypes.h"

class CFileListMenu;
class CMenu;

namespace corvane::zone_tools {

inline constexpr char kCrossPattern[] = "*.sbt";
inline constexpr char kScriptPattern[] = "*.cvb";

// Both end in a separator, as the file lists expect.
std::string CrossTemplateFolder(const std::string& templateDir);
std::string ScriptFolder(const std::string& binDir);

// The items 42726 and 42729 of menu become the cross-plot and the script
// popups, listed afresh; a folder that cannot be had leaves its item plain.
void RebuildMenus(CMenu* menu, CFileListMenu& cross, CFileListMenu& script);

// The file that item id of a submenu was built from; nullptr when the id has
// none or the file is gone since the menu was shown, so that nothing runs.
const std::string* ChosenFile(const CFileListMenu& menu, UINT id);

}  // namespace corvane::zone_tools
