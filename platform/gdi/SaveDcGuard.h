#pragma once
#include "platform/gdi/DC.h"

// SaveDC for a scope; the whole state (objects, mapping, clip) returns at its end.
class CSaveDcGuard {
 public:
  explicit CSaveDcGuard(CDC& dc) : m_dc(dc), m_level(dc.SaveDC()) {}
  CSaveDcGuard(const CSaveDcGuard&) = delete;
  CSaveDcGuard& operator=(const CSaveDcGuard&) = delete;
  ~CSaveDcGuard() { m_dc.RestoreDC(m_level); }

 private:
  CDC& m_dc;
  int m_level;
};
