#pragma once
// Run-time class records: name, base, schema and factory, in one registry
// so that archives and plug-ins can create objects by class name.
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;  // 0xFFFF when the class is not serialisable
  CObject* (*m_pfnCreateObject)();
  const CRuntimeClass* m_pBaseClass;

  CObject* CreateObject() const;
  bool IsDerivedFrom(const CRuntimeClass* base) const;
  bool IsSerializable() const { return m_wSchema != 0xFFFF; }

  // Registry of every class whose record was registered (at static
  // initialisation, or when a plug-in library loads).
  static void Register(const CRuntimeClass* cls);
  static void Unregister(const CRuntimeClass* cls);
  static const CRuntimeClass* FromName(const char* name);
  static CObject* CreateObject(const char* name);
  static std::vector<const CRuntimeClass*> RegisteredClasses();
};

// Registers a class record for the lifetime of the program (or of the
// plug-in library that holds it).
struct CRuntimeClassRegistration {
  explicit CRuntimeClassRegistration(const CRuntimeClass* cls) : m_cls(cls) { CRuntimeClass::Register(cls); }
  ~CRuntimeClassRegistration() { CRuntimeClass::Unregister(m_cls); }
  CRuntimeClassRegistration(const CRuntimeClassRegistration&) = delete;
  CRuntimeClassRegistration& operator=(const CRuntimeClassRegistration&) = delete;
  const CRuntimeClass* m_cls;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                                        \
 public:                                                                   \
  static const CRuntimeClass* GetThisClass();                              \
  const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define CORVANE_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, factory)             \
  const CRuntimeClass* class_name::GetThisClass() {                                             \
    static const CRuntimeClass cls{#class_name, static_cast<int>(sizeof(class_name)), schema,    \
                                   factory, RUNTIME_CLASS(base_class_name)};                     \
    return &cls;                                                                                \
  }                                                                                             \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return class_name::GetThisClass(); } \
  static const CRuntimeClassRegistration corvane_registration_##class_name(class_name::GetThisClass());

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  CORVANE_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                    \
  CObject* class_name::CreateObject() { return new class_name; }            \
  CORVANE_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)               \
  CObject* class_name::CreateObject() { return new class_name; }            \
  CORVANE_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, class_name::CreateObject)
