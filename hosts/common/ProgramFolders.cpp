/*
 * Settles where the program's shipped folders are, through the settings store for an installed
 * program and through environment variables for a build tree. The installed step comes first, so
 * the build tree fills only what still cannot be resolved.
 */
#include "hosts/common/ProgramFolders.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/os/SettingsStore.h"
#include "suite/wellbase/WellBase.h"

#ifndef CORVANE_BUILD_SHARE_DIR
#define CORVANE_BUILD_SHARE_DIR ""
#endif

void CProgramFolders::UseBuildTreeFolders() {
  struct Folder {
    BOOL (*resolve)(CString&);
    const char* env;
    const char* leaf;
  };
  const Folder folders[] = {{GetOstranTemplateDir, "CORVANE_TEMPLATE_DIR", "template"},
                            {GetOstranSystemDir, "CORVANE_SYSTEM_DIR", "system"}};
  const std::string share = CORVANE_BUILD_SHARE_DIR;
  if (share.empty()) return;
  for (const Folder& folder : folders) {
    CString dir;
    // A folder that already resolves is left alone.
    if (folder.resolve(dir)) continue;
    const std::string candidate = share + "/" + folder.leaf;
    std::error_code ec;
    // The final 1 replaces an existing variable, which at this point did not lead to a usable
    // folder.
    if (std::filesystem::is_directory(candidate, ec)) setenv(folder.env, candidate.c_str(), 1);
  }
}

void CProgramFolders::RecordInstalledFolders() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return;
  const std::filesystem::path bin = program.parent_path();
  const std::filesystem::path share = bin.parent_path() / "share" / "corvane";
  // For /opt/x/bin/host the share folder is /opt/x/share/corvane; any other layout records
  // nothing.
  if (bin.filename() != "bin" || !std::filesystem::is_directory(share / "template", ec)) return;
  const struct {
    const char* name;
    std::filesystem::path folder;
  } folders[] = {{"TemplateDir", share / "template"}, {"SystemDir", share / "system"}, {"BinDir", bin}};
  CSettingsStore& store = CSettingsStore::Instance();
  const std::string key = std::string(kOstranProductKey) + "\\" + kOstranDirectoriesSubKey;
  for (const auto& entry : folders) {
    if (!std::filesystem::is_directory(entry.folder, ec)) continue;
    const auto stored = store.ReadString(key, entry.name);
    // A stored folder that still exists wins, so a user's own choice survives each start.
    if (stored && std::filesystem::is_directory(*stored, ec)) continue;
    store.WriteString(key, entry.name, entry.folder.string());
  }
}
