#pragma once
// Where the zone tools of the data menus are found: the cross-plot
// templates below the suite's template folder, the processing scripts below
// its program folder.
#include <functional>
#include <string>

#include "platform/core/WinTypes.h"

class CDocument;
class CFileListMenu;
class CMenu;
class CPtrArray;
class CString;
class CWordArray;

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

// Hands the zones that collect gives (ZONE_RANGE records it allocates, and
// the ids of those to use) with the file of item id of the submenu to the
// plot document's cross-plot (a template goes by its full path) or script
// tool (a script by its file name alone); the records are freed afterwards.
// Nothing happens without a plot document or a file for the id.
void Run(CDocument* doc, bool cross, const CFileListMenu& menu, UINT id, const CString& wellFile,
         const std::function<void(CWordArray& ids, CPtrArray& zones)>& collect);

}  // namespace corvane::zone_tools
