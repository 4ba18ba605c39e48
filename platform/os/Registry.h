#pragma once
// The registry calls the module makes, over the settings store. A key handle
// names a full key path; the predefined roots are its first element.
#include <string>

#include "platform/core/WinTypes.h"

struct HKEY__;
using HKEY = HKEY__*;

HKEY RegistryRoot(const char* name);
#define HKEY_CLASSES_ROOT RegistryRoot("HKEY_CLASSES_ROOT")
#define HKEY_CURRENT_USER RegistryRoot("HKEY_CURRENT_USER")
#define HKEY_LOCAL_MACHINE RegistryRoot("HKEY_LOCAL_MACHINE")

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_NO_MORE_ITEMS = 259;
constexpr DWORD KEY_READ = 0x20019;
constexpr DWORD KEY_WRITE = 0x20006;
constexpr DWORD KEY_ALL_ACCESS = 0xF003F;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_DWORD = 4;

// The full path of an open key ("" for an unknown handle).
std::string RegistryKeyPath(HKEY key);

LONG RegOpenKeyEx(HKEY parent, const char* subKey, DWORD options, DWORD access, HKEY* result);
LONG RegCreateKeyEx(HKEY parent, const char* subKey, HKEY* result);
LONG RegCloseKey(HKEY key);
// Copies the index-th subkey name into name (size bytes, NUL included).
LONG RegEnumKey(HKEY key, DWORD index, char* name, DWORD size);
// type gets REG_SZ or REG_DWORD; data gets the text (NUL-terminated) or the
// 4-byte number; size is in and out, as the registry does.
LONG RegQueryValueEx(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LONG RegSetValueEx(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
