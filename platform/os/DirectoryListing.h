#pragma once
// Files of one folder whose names match a wildcard ('*' and '?', ASCII case
// ignored as the file search of the suite does). Folders and names that
// begin with '.' are left out; the names come back sorted.
#include <map>
#include <string>
#include <vector>

// folder may end with '/' or '\'; '\' separators are accepted.
std::vector<std::string> ListDirectory(const std::string& folder, const std::string& pattern);
// "folder/pattern" in one string, as the file search takes it.
std::vector<std::string> ListDirectory(const std::string& folderAndPattern);
bool MatchWildcard(const std::string& pattern, const std::string& name);

// Where the listing's file names come from: the file system (sorted by name)
// unless a test installs a scripted folder content, whose order it keeps so
// that tests can check what follows the listing order.
class IDirectorySource {
 public:
  virtual ~IDirectorySource() = default;
  // The names of the folder's files (no folders), in the order to list them.
  virtual std::vector<std::string> FileNames(const std::string& folder) = 0;
};

class DirectoryListingService {
 public:
  static IDirectorySource& Source();
  static void SetSource(IDirectorySource* source);  // nullptr restores the file system
};

class CScriptedDirectory : public IDirectorySource {
 public:
  CScriptedDirectory();  // installs itself
  ~CScriptedDirectory() override;
  CScriptedDirectory(const CScriptedDirectory&) = delete;
  CScriptedDirectory& operator=(const CScriptedDirectory&) = delete;
  // folder as the callers give it ('/' or '\', with or without the last separator).
  void SetFiles(const std::string& folder, std::vector<std::string> names);
  std::vector<std::string> FileNames(const std::string& folder) override;

 private:
  IDirectorySource* m_previous;
  std::map<std::string, std::vector<std::string>> m_folders;
};
