#pragma once
// Files of one folder whose names match a wildcard ('*' and '?', ASCII case
// ignored as the file search of the suite does). Folders and names that
// begin with '.' are left out; the names come back sorted.
#include <string>
#include <vector>

// folder may end with '/' or '\'; '\' separators are accepted.
std::vector<std::string> ListDirectory(const std::string& folder, const std::string& pattern);
// "folder/pattern" in one string, as the file search takes it.
std::vector<std::string> ListDirectory(const std::string& folderAndPattern);
bool MatchWildcard(const std::string& pattern, const std::string& name);
