#pragma once
// One registry of every resource, keyed by (type, id) and by the module that
// owns it. Ids are shared across types (a dialog and a menu may both be 5619).
// Look-ups search the current resource module first, then the chain of
// every registered module, as the framework's resource chain does.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/WinTypes.h"

enum class ResourceType {
  String,
  Dialog,
  Menu,
  Toolbar,
  Accelerator,
  Cursor,
  Bitmap,
  Icon,
};

// A module handle: the application (0) or a library that brought resources.
using HINSTANCE = int;

class ResourceRegistry {
 public:
  static ResourceRegistry& Instance();

  // Modules join the search chain in the order they register.
  HINSTANCE RegisterModule(const std::string& name);
  HINSTANCE FindModule(const std::string& name) const;
  const std::vector<HINSTANCE>& Chain() const { return m_chain; }

  HINSTANCE GetResourceHandle() const { return m_current; }
  void SetResourceHandle(HINSTANCE h) { m_current = h; }
  // The module that holds a resource of this type and id, -1 when none.
  HINSTANCE FindResourceHandle(UINT id, ResourceType type) const;

  // Strings.
  void AddString(HINSTANCE module, UINT id, std::string text);
  bool LookupString(UINT id, std::string& text) const;

  // Any other resource: a value of the framework's own record type.
  template <typename T>
  void Add(HINSTANCE module, ResourceType type, UINT id, T value) {
    m_items[Key{module, type, id}] = std::make_shared<const std::any>(std::move(value));
  }
  template <typename T>
  const T* Find(ResourceType type, UINT id) const {
    const std::any* item = FindAny(type, id);
    return item ? std::any_cast<T>(item) : nullptr;
  }
  // The ids of every resource of this type, in every module, once each, ascending.
  std::vector<UINT> Ids(ResourceType type) const;
  // Named resources ("ADDU" bitmaps and the like) use a name instead of an id.
  template <typename T>
  void AddNamed(HINSTANCE module, ResourceType type, const std::string& name, T value) {
    m_named[NamedKey{module, type, name}] = std::make_shared<const std::any>(std::move(value));
  }
  template <typename T>
  const T* FindNamed(ResourceType type, const std::string& name) const {
    const std::any* item = FindNamedAny(type, name);
    return item ? std::any_cast<T>(item) : nullptr;
  }

  // Removes every resource and module but the application; tests call this.
  void Reset();

 private:
  ResourceRegistry();
  using Key = std::tuple<HINSTANCE, ResourceType, UINT>;
  using NamedKey = std::tuple<HINSTANCE, ResourceType, std::string>;
  const std::any* FindAny(ResourceType type, UINT id) const;
  const std::any* FindNamedAny(ResourceType type, const std::string& name) const;
  std::vector<HINSTANCE> SearchOrder() const;

  std::vector<std::string> m_moduleNames;
  std::vector<HINSTANCE> m_chain;
  HINSTANCE m_current = 0;
  std::map<Key, std::shared_ptr<const std::any>> m_items;
  std::map<NamedKey, std::shared_ptr<const std::any>> m_named;
  std::map<std::tuple<HINSTANCE, UINT>, std::string> m_strings;
};

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE h);
HINSTANCE AfxFindResourceHandle(UINT id, ResourceType type);

// Switches the resource handle for a scope and restores it, also on failure.
class CResourceHandleScope {
 public:
  explicit CResourceHandleScope(HINSTANCE h) : m_saved(AfxGetResourceHandle()) { AfxSetResourceHandle(h); }
  ~CResourceHandleScope() { AfxSetResourceHandle(m_saved); }
  CResourceHandleScope(const CResourceHandleScope&) = delete;
  CResourceHandleScope& operator=(const CResourceHandleScope&) = delete;

 private:
  HINSTANCE m_saved;
};
