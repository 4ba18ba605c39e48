/*
 * Finds the program's folders and reads its settings from the settings store. Each folder getter
 * hands ResolveFolder a value name, an environment variable and a default, and gets back an
 * existing folder with a trailing separator. The other readers look up single values below the
 * same product key and return the caller's default when nothing is stored.
 */
#include "suite/wellbase/WellBase.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/core/PathUtil.h"
#include "platform/os/SettingsStore.h"

const char kOstranProductKey[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Brivo\\Quendar\\Vantor\\Chinese";
const char kOstranDirectoriesSubKey[] = "Directories";

int WNT = 1;

namespace {

// A null or empty subPath gives the product key itself, without a trailing backslash.
std::string KeyPath(const char* subPath) {
  std::string key = kOstranProductKey;
  if (subPath && *subPath) key += std::string("\\") + subPath;
  return key;
}

std::string ProgramFolder() {
  char buffer[4096];
  // readlink adds no terminating zero, so the string is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (n <= 0) return {};
  return corvane::FolderOf(std::string(buffer, static_cast<size_t>(n)));
}

// The installation root: the folder above the program's "bin" folder.
std::string InstalledShareFolder(const char* leaf) {
  // The trailing separator is removed so that FolderOf steps up one level: "/opt/app/bin/" becomes
  // "/opt/app/", and the leaf "system" gives "/opt/app/share/corvane/system/".
  std::string bin = ProgramFolder();
  if (bin.empty()) return {};
  bin.pop_back();
  return corvane::FolderOf(bin) + "share/corvane/" + leaf + "/";
}

// The stored value comes first, then a non-empty environment variable, then the fallback. The
// first source found decides: a stored folder that does not exist gives FALSE without trying the
// others. On FALSE, dir keeps its old value.
BOOL ResolveFolder(const char* valueName, const char* envName, const std::string& fallback, CString& dir) {
  std::string folder;
  if (auto stored = CSettingsStore::Instance().ReadString(KeyPath(kOstranDirectoriesSubKey), valueName)) {
    folder = *stored;
  } else if (const char* env = std::getenv(envName); env && *env) {
    folder = env;
  } else {
    folder = fallback;
  }
  folder = corvane::ToNativePath(folder);
  if (folder.empty() || !corvane::DirectoryExists(folder)) return FALSE;
  dir = corvane::WithTrailingSeparator(folder);
  return TRUE;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? corvane::WithTrailingSeparator(home) : std::string();
}

}  // namespace

BOOL GetOstranBinDir(CString& dir) { return ResolveFolder("BinDir", "CORVANE_BIN_DIR", ProgramFolder(), dir); }

BOOL GetOstranTemplateDir(CString& dir) {
  return ResolveFolder("TemplateDir", "CORVANE_TEMPLATE_DIR", InstalledShareFolder("template"), dir);
}

BOOL GetOstranSystemDir(CString& dir) {
  return ResolveFolder("SystemDir", "CORVANE_SYSTEM_DIR", InstalledShareFolder("system"), dir);
}

BOOL GetWorkspaceDir(CString& dir) { return ResolveFolder("WorkspaceDir", "CORVANE_WORKSPACE_DIR", HomeFolder(), dir); }

// A null name is looked up as the empty name.
CString GetOstranRegString(const char* subPath, const char* name, const char* defaultValue) {
  auto value = CSettingsStore::Instance().ReadString(KeyPath(subPath), name ? name : "");
  return value ? CString(*value) : CString(defaultValue);
}

int GetOstranRegInt(const char* subPath, const char* name, int defaultValue) {
  auto value = CSettingsStore::Instance().ReadInt(KeyPath(subPath), name ? name : "");
  return value ? *value : defaultValue;
}

// A null or empty path counts as no file.
BOOL FileExist(const char* path) { return path && *path && corvane::FileExists(path); }
