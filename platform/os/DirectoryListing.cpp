/*
 * Lists the files of a folder that match a wildcard. ListDirectory asks the installed source for
 * raw names, drops empty and dot names, and keeps the matches in the order received, so sorting is
 * the source's job. The source is a process-wide pointer that falls back to the file system when
 * null and is not owned here.
 */
#include "platform/os/DirectoryListing.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/String.h"

namespace {

std::string NativeFolder(std::string folder) {
  std::replace(folder.begin(), folder.end(), '\\', '/');
  return folder.empty() ? std::string(".") : folder;
}

// One spelling per folder for the scripted source.
std::string FolderKey(const std::string& folder) {
  // "logs\" and "logs/" both become "logs", an empty folder becomes ".", and a lone "/" stays as
  // the root.
  std::string key = NativeFolder(folder);
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

class CFileSystemSource : public IDirectorySource {
 public:
  std::vector<std::string> FileNames(const std::string& folder) override {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(NativeFolder(folder), ec);
    // A folder that is missing or cannot be opened gives an empty list, not an error.
    if (ec) return names;
    for (const auto& entry : it) {
      if (!entry.is_directory(ec)) names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order. The sort compares bytes, so "B" comes before "a".
    std::sort(names.begin(), names.end());
    return names;
  }
};

IDirectorySource* g_source = nullptr;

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
      // Let the last '*' swallow one more character and retry. With "*.txt" and "a.b.txt" the
      // first '.' matches but 'b' fails against 't', so matching resumes after the star until
      // ".txt" fits the end.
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
  for (std::string& name : DirectoryListingService::Source().FileNames(folder)) {
    if (name.empty() || name[0] == '.') continue;
    if (MatchWildcard(pattern, name)) names.push_back(std::move(name));
  }
  return names;
}

std::vector<std::string> ListDirectory(const std::string& folderAndPattern) {
  const size_t sep = folderAndPattern.find_last_of("/\\");
  if (sep == std::string::npos) return ListDirectory(".", folderAndPattern);
  return ListDirectory(folderAndPattern.substr(0, sep + 1), folderAndPattern.substr(sep + 1));
}

IDirectorySource& DirectoryListingService::Source() {
  static CFileSystemSource fileSystem;
  return g_source ? *g_source : fileSystem;
}

void DirectoryListingService::SetSource(IDirectorySource* source) { g_source = source; }

// Scripted directories nest: each restores the source it replaced, so they must be destroyed in
// reverse order of creation.
CScriptedDirectory::CScriptedDirectory() : m_previous(g_source) { g_source = this; }

CScriptedDirectory::~CScriptedDirectory() { g_source = m_previous; }

void CScriptedDirectory::SetFiles(const std::string& folder, std::vector<std::string> names) {
  m_folders[FolderKey(folder)] = std::move(names);
}

std::vector<std::string> CScriptedDirectory::FileNames(const std::string& folder) {
  const auto found = m_folders.find(FolderKey(folder));
  return found == m_folders.end() ? std::vector<std::string>{} : found->second;
}
