/*
 * Gives classes a common base whose virtual GetRuntimeClass reports the actual class through a
 * base pointer.
 */
#pragma once
// CObject: root of every class with a run-time class record.
#include "platform/core/RuntimeClass.h"

class CArchive;

class CObject {
 public:
  virtual ~CObject() = default;
  static const CRuntimeClass* GetThisClass();
  virtual const CRuntimeClass* GetRuntimeClass() const;
  bool IsKindOf(const CRuntimeClass* cls) const;
  bool IsSerializable() const { return GetRuntimeClass()->IsSerializable(); }
  virtual void Serialize(CArchive& ar);

 protected:
  // Protected, so outside code cannot create or copy a bare CObject.
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};
