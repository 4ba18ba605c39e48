#include "platform/os/DirectoryListing.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/String.h"

namespace {

std::string NativeFolder(std::string folder) {
  std::replace(folder.begin(), folder.end(), '\\', '/');
  return folder.empty() ? std::string(".") : folder;
}

}  // namespace

bool MatchWildcard(const std::string& pattern, const std::string& name) {
  // Iterative match with one back-tracking point for the last '*'.
  size_t p = 0, n = 0, star = std::string::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' ||
                               corvane::AsciiToLower(pattern[p]) == corvane::AsciiToLower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> ListDirectory(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(NativeFolder(folder), ec);
  if (ec) return names;
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    if (entry.is_directory(ec)) continue;
    if (MatchWildcard(pattern, name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ListDirectory(const std::string& folderAndPattern) {
  const size_t sep = folderAndPattern.find_last_of("/\\");
  if (sep == std::string::npos) return ListDirectory(".", folderAndPattern);
  return ListDirectory(folderAndPattern.substr(0, sep + 1), folderAndPattern.substr(sep + 1));
}
