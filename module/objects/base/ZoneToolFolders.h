#pragma once
// Where the zone tools of the data menus are found: the cross-plot
// templates below the suite's template folder, the processing scripts below
// its program folder.
#include <string>

namespace corvane::zone_tools {

inline constexpr char kCrossPattern[] = "*.sbt";
inline constexpr char kScriptPattern[] = "*.cvb";

// Both end in a separator, as the file lists expect.
std::string CrossTemplateFolder(const std::string& templateDir);
std::string ScriptFolder(const std::string& binDir);

}  // namespace corvane::zone_tools
