/*
 * Holds the class records in one list, finds them by name, creates objects from them and tests
 * derivation. Registration objects made by the IMPLEMENT macros add a record when constructed and
 * remove it when destroyed. CObject supplies the root record, where the walk over base classes
 * ends.
 */
#include "platform/core/RuntimeClass.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Object.h"

namespace {

std::vector<const CRuntimeClass*>& Registry() {
  // Registration objects are statics in other files with no fixed order between them, so the list
  // is built on first use. It is complete before the first of them is, and so is destroyed after
  // them.
  static std::vector<const CRuntimeClass*> classes;
  return classes;
}

}  // namespace

// Null for a class without a factory, as with IMPLEMENT_DYNAMIC.
CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  // Records are compared by address, and a class counts as derived from itself.
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
    if (c == base) return true;
  }
  return false;
}

void CRuntimeClass::Register(const CRuntimeClass* cls) {
  auto& classes = Registry();
  if (std::find(classes.begin(), classes.end(), cls) == classes.end()) classes.push_back(cls);
}

void CRuntimeClass::Unregister(const CRuntimeClass* cls) {
  auto& classes = Registry();
  classes.erase(std::remove(classes.begin(), classes.end(), cls), classes.end());
}

const CRuntimeClass* CRuntimeClass::FromName(const char* name) {
  if (!name) return nullptr;
  // The latest registration wins, so a plug-in can stand in for a class.
  const auto& classes = Registry();
  for (auto it = classes.rbegin(); it != classes.rend(); ++it) {
    if (std::strcmp((*it)->m_lpszClassName, name) == 0) return *it;
  }
  return nullptr;
}

CObject* CRuntimeClass::CreateObject(const char* name) {
  const CRuntimeClass* cls = FromName(name);
  return cls ? cls->CreateObject() : nullptr;
}

std::vector<const CRuntimeClass*> CRuntimeClass::RegisteredClasses() { return Registry(); }

const CRuntimeClass* CObject::GetThisClass() {
  static const CRuntimeClass cls{"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};
  return &cls;
}

const CRuntimeClass* CObject::GetRuntimeClass() const { return GetThisClass(); }

bool CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

void CObject::Serialize(CArchive&) {}
