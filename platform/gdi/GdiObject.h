#pragma once
// Base of the pens, brushes, fonts, bitmaps and regions that a context selects.
#include "platform/core/WinTypes.h"

enum class GdiObjectType { Pen, Brush, Font, Bitmap, Region };

class CGdiObject {
 public:
  explicit CGdiObject(GdiObjectType type) : m_type(type) {}
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;
  virtual ~CGdiObject();

  GdiObjectType GetObjectType() const { return m_type; }
  // True once created and until deleted (the framework's non-null handle).
  bool IsCreated() const { return m_created; }
  explicit operator bool() const { return m_created; }
  BOOL DeleteObject();

  // Created objects not yet deleted, over the whole process: tests compare it
  // before and after drawing to find objects a routine forgot to delete.
  static long LiveCount();

 protected:
  // Called by the Create functions; re-creating an object replaces it.
  void MarkCreated();
  // Stock objects live for the whole process and are never counted.
  void MarkStock() { MarkCreated(); m_counted = false; UncountStock(); }
  virtual void ReleaseContents() {}

 private:
  GdiObjectType m_type;
  bool m_created = false;
  bool m_counted = true;
  static void UncountStock();
};
