#pragma once
// Plug-in libraries: load by path, find an export, free. Loading runs the
// library's static initialisers, which register its run-time classes.
#include <string>

struct HMODULE__;
using HMODULE = HMODULE__*;
using FARPROC = void (*)();

// nullptr when the library cannot be loaded (the reason: DynamicLibraryError).
HMODULE LoadLibrary(const char* path);
FARPROC GetProcAddress(HMODULE library, const char* name);
bool FreeLibrary(HMODULE library);
std::string DynamicLibraryError();

// Owns a loaded library; Release keeps it loaded for the rest of the process.
class CDynamicLibrary {
 public:
  CDynamicLibrary() = default;
  explicit CDynamicLibrary(const std::string& path) { Load(path); }
  ~CDynamicLibrary() { Free(); }
  CDynamicLibrary(const CDynamicLibrary&) = delete;
  CDynamicLibrary& operator=(const CDynamicLibrary&) = delete;

  bool Load(const std::string& path);
  bool IsLoaded() const { return m_handle != nullptr; }
  template <typename Fn>
  Fn Symbol(const char* name) const {
    return reinterpret_cast<Fn>(GetProcAddress(m_handle, name));
  }
  void Free();
  HMODULE Release();

 private:
  HMODULE m_handle = nullptr;
};
