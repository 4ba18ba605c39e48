/*
 * Keeps resources in maps keyed by module, type and id or name, with strings in a map of their
 * own. A module handle is the module's index in m_moduleNames, and 0 is the application. Look-ups
 * walk SearchOrder and stop at the first module that has the entry, so the current module
 * overrides the others. The Afx functions and CString::LoadString work on the one shared instance.
 */
#include "platform/core/ResourceRegistry.h"

#include <algorithm>

#include "platform/core/String.h"

ResourceRegistry& ResourceRegistry::Instance() {
  // Built on first use, so static initialisers in other files can already register resources.
  static ResourceRegistry registry;
  return registry;
}

ResourceRegistry::ResourceRegistry() { Reset(); }

// Handles of registered modules and pointers from Find must not be used after a reset.
void ResourceRegistry::Reset() {
  m_moduleNames = {"application"};
  m_chain = {0};
  m_current = 0;
  m_items.clear();
  m_named.clear();
  m_strings.clear();
}

HINSTANCE ResourceRegistry::RegisterModule(const std::string& name) {
  // A known name gets its old handle back and does not join the chain twice.
  const HINSTANCE existing = FindModule(name);
  if (existing >= 0) return existing;
  const auto h = static_cast<HINSTANCE>(m_moduleNames.size());
  m_moduleNames.push_back(name);
  m_chain.push_back(h);
  return h;
}

HINSTANCE ResourceRegistry::FindModule(const std::string& name) const {
  for (size_t i = 0; i < m_moduleNames.size(); ++i) {
    if (m_moduleNames[i] == name) return static_cast<HINSTANCE>(i);
  }
  return -1;
}

std::vector<HINSTANCE> ResourceRegistry::SearchOrder() const {
  // With module 2 current and the chain 0, 1, 2, the order is 2, 0, 1.
  std::vector<HINSTANCE> order{m_current};
  for (HINSTANCE h : m_chain) {
    if (h != m_current) order.push_back(h);
  }
  return order;
}

HINSTANCE ResourceRegistry::FindResourceHandle(UINT id, ResourceType type) const {
  for (HINSTANCE h : SearchOrder()) {
    const bool found = type == ResourceType::String ? m_strings.count({h, id}) != 0
                                                    : m_items.count(Key{h, type, id}) != 0;
    if (found) return h;
  }
  return -1;
}

void ResourceRegistry::AddString(HINSTANCE module, UINT id, std::string text) {
  m_strings[{module, id}] = std::move(text);
}

// When nothing is found, text keeps its old value.
bool ResourceRegistry::LookupString(UINT id, std::string& text) const {
  for (HINSTANCE h : SearchOrder()) {
    const auto it = m_strings.find({h, id});
    if (it != m_strings.end()) {
      text = it->second;
      return true;
    }
  }
  return false;
}

const std::any* ResourceRegistry::FindAny(ResourceType type, UINT id) const {
  for (HINSTANCE h : SearchOrder()) {
    const auto it = m_items.find(Key{h, type, id});
    if (it != m_items.end()) return it->second.get();
  }
  return nullptr;
}

const std::any* ResourceRegistry::FindNamedAny(ResourceType type, const std::string& name) const {
  for (HINSTANCE h : SearchOrder()) {
    const auto it = m_named.find(NamedKey{h, type, name});
    if (it != m_named.end()) return it->second.get();
  }
  return nullptr;
}

HINSTANCE AfxGetResourceHandle() { return ResourceRegistry::Instance().GetResourceHandle(); }
void AfxSetResourceHandle(HINSTANCE h) { ResourceRegistry::Instance().SetResourceHandle(h); }
HINSTANCE AfxFindResourceHandle(UINT id, ResourceType type) {
  return ResourceRegistry::Instance().FindResourceHandle(id, type);
}

BOOL CString::LoadString(UINT id) {
  std::string text;
  if (!ResourceRegistry::Instance().LookupString(id, text)) {
    Empty();
    return FALSE;
  }
  *this = text;
  return TRUE;
}

void AfxFormatString1(CString& out, UINT id, const char* arg) {
  CString format;
  // A missing id leaves format empty, so out becomes empty too.
  format.LoadString(id);
  out = FormatPercent1(format, arg);
}

std::vector<UINT> ResourceRegistry::Ids(ResourceType type) const {
  std::vector<UINT> ids;
  for (const auto& [key, item] : m_items)
    if (std::get<1>(key) == type) ids.push_back(std::get<2>(key));
  // The map sorts by module before id, so ids 5 and 9 in module 0 and 5 in module 1 arrive as 5,
  // 9, 5. unique drops only neighbours, hence the sort.
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}
