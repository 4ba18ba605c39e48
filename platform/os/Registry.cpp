/*
 * Offers registry-style calls on top of CSettingsStore. A handle is a number that KeyTable maps to
 * a full key path; each call turns it back into that path and passes the path to the store, which
 * holds the keys and values. Handles therefore carry no access rights or store pointers, and
 * closing one leaves the stored key alone.
 */
#include "platform/os/Registry.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "platform/os/SettingsStore.h"

namespace {

// Handles are indexes into one table of key paths; roots are never freed.
struct KeyTable {
  std::map<std::uintptr_t, std::string> paths;
  // Counting starts at 1 so that no handle equals a null HKEY, and numbers are not reused after a
  // close.
  std::uintptr_t next = 1;
  std::mutex mutex;

  HKEY Add(std::string path) {
    std::lock_guard lock(mutex);
    const std::uintptr_t h = next++;
    paths[h] = std::move(path);
    return reinterpret_cast<HKEY>(h);
  }
};

KeyTable& Keys() {
  static KeyTable table;
  return table;
}

std::string Join(HKEY parent, const char* subKey) {
  std::string path = RegistryKeyPath(parent);
  if (subKey && *subKey) {
    // One backslash joins the parts: HKEY_CURRENT_USER and "Software\App" give
    // "HKEY_CURRENT_USER\Software\App".
    if (!path.empty() && subKey[0] != '\\') path += '\\';
    path += subKey;
  }
  return path;
}

}  // namespace

HKEY RegistryRoot(const char* name) {
  static std::map<std::string, HKEY> roots;
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  auto it = roots.find(name);
  // A root is added once and then reused, because the HKEY_ macros call this at every use. The
  // table's mutex is taken while this one is held, so code holding the table's mutex must not call
  // RegistryRoot.
  if (it == roots.end()) it = roots.emplace(name, Keys().Add(name)).first;
  return it->second;
}

std::string RegistryKeyPath(HKEY key) {
  auto& table = Keys();
  std::lock_guard lock(table.mutex);
  const auto it = table.paths.find(reinterpret_cast<std::uintptr_t>(key));
  return it == table.paths.end() ? std::string() : it->second;
}

LONG RegOpenKeyEx(HKEY parent, const char* subKey, DWORD, DWORD, HKEY* result) {
  const std::string path = Join(parent, subKey);
  if (path.empty() || !CSettingsStore::Instance().KeyExists(path)) return ERROR_FILE_NOT_FOUND;
  *result = Keys().Add(path);
  return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY parent, const char* subKey, HKEY* result) {
  const std::string path = Join(parent, subKey);
  if (path.empty()) return ERROR_FILE_NOT_FOUND;
  // An existing key is left as it is, so creating it again just yields another handle.
  CSettingsStore::Instance().CreateKey(path);
  *result = Keys().Add(path);
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  auto& table = Keys();
  std::lock_guard lock(table.mutex);
  const auto it = table.paths.find(reinterpret_cast<std::uintptr_t>(key));
  if (it == table.paths.end()) return ERROR_FILE_NOT_FOUND;
  if (it->second.find('\\') != std::string::npos) table.paths.erase(it);  // roots stay
  return ERROR_SUCCESS;
}

LONG RegEnumKey(HKEY key, DWORD index, char* name, DWORD size) {
  std::string child;
  if (!CSettingsStore::Instance().EnumSubKey(RegistryKeyPath(key), static_cast<int>(index), child)) {
    return ERROR_NO_MORE_ITEMS;
  }
  // The terminating NUL counts: "abc" needs a size of 4. A buffer that is too small is left
  // untouched.
  if (child.size() + 1 > size) return ERROR_MORE_DATA;
  std::memcpy(name, child.c_str(), child.size() + 1);
  return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY key, const char* valueName, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
  const std::string path = RegistryKeyPath(key);
  const std::string name = valueName ? valueName : "";
  const auto& store = CSettingsStore::Instance();
  const auto text = store.ReadString(path, name);
  if (!text) return ERROR_FILE_NOT_FOUND;
  if (store.IsIntValue(path, name)) {
    if (type) *type = REG_DWORD;
    // With null data the call only reports type and size. The length is checked only when size is
    // given, so a caller passing data alone must provide enough room.
    if (size && data && *size < sizeof(DWORD)) {
      *size = sizeof(DWORD);
      return ERROR_MORE_DATA;
    }
    if (size) *size = sizeof(DWORD);
    if (data) {
      // Numbers are stored as signed text, so "-1" comes back as 0xFFFFFFFF; text that does not
      // parse reads as 0.
      const auto value = static_cast<DWORD>(store.ReadInt(path, name).value_or(0));
      std::memcpy(data, &value, sizeof value);
    }
    return ERROR_SUCCESS;
  }
  if (type) *type = REG_SZ;
  const auto needed = static_cast<DWORD>(text->size() + 1);
  if (size && data && *size < needed) {
    *size = needed;
    return ERROR_MORE_DATA;
  }
  if (size) *size = needed;
  if (data) std::memcpy(data, text->c_str(), needed);
  return ERROR_SUCCESS;
}

LONG RegSetValueEx(HKEY key, const char* valueName, DWORD, DWORD type, const BYTE* data, DWORD size) {
  const std::string path = RegistryKeyPath(key);
  if (path.empty()) return ERROR_FILE_NOT_FOUND;
  auto& store = CSettingsStore::Instance();
  if (type == REG_DWORD && size >= sizeof(DWORD)) {
    DWORD value = 0;
    std::memcpy(&value, data, sizeof value);
    return store.WriteInt(path, valueName ? valueName : "", static_cast<int>(value)) ? ERROR_SUCCESS : 1;
  }
  std::string text(reinterpret_cast<const char*>(data), size);
  // The size bounds the copy, so the data needs no NUL of its own: the five bytes "ab", NUL, "cd"
  // store "ab".
  text = text.c_str();  // up to the first NUL
  return store.WriteString(path, valueName ? valueName : "", text) ? ERROR_SUCCESS : 1;
}
