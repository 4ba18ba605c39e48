/*
 * Maps Windows-style library calls onto dlopen, dlsym and dlclose, with CDynamicLibrary owning one
 * handle at a time.
 */
#include "platform/os/DynamicLibrary.h"

#include <dlfcn.h>

namespace {
// Kept per thread and not cleared by a successful load, so it is meaningful only right after
// LoadLibrary returned nullptr.
thread_local std::string t_lastError;
}

HMODULE LoadLibrary(const char* path) {
  if (!path || !*path) {
    t_lastError = "empty library path";
    return nullptr;
  }
  // RTLD_NOW makes unresolved functions fail here instead of at their first call.
  void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    t_lastError = why ? why : "cannot load library";
  }
  return static_cast<HMODULE>(handle);
}

FARPROC GetProcAddress(HMODULE library, const char* name) {
  if (!library || !name) return nullptr;
  void* symbol = dlsym(library, name);
  return reinterpret_cast<FARPROC>(symbol);
}

bool FreeLibrary(HMODULE library) { return library && dlclose(library) == 0; }

std::string DynamicLibraryError() { return t_lastError; }

bool CDynamicLibrary::Load(const std::string& path) {
  // The old library goes first, so a failed load leaves the object empty.
  Free();
  m_handle = LoadLibrary(path.c_str());
  return m_handle != nullptr;
}

void CDynamicLibrary::Free() {
  if (m_handle) FreeLibrary(m_handle);
  m_handle = nullptr;
}

HMODULE CDynamicLibrary::Release() {
  HMODULE h = m_handle;
  m_handle = nullptr;
  return h;
}
