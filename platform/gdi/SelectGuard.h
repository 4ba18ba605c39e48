#pragma once
#include "platform/gdi/DC.h"

// Selects an object for a scope and selects the previous one back at its end.
template <typename T>
class CSelectGuard {
 public:
  CSelectGuard(CDC& dc, T* object) : m_dc(dc), m_previous(dc.SelectObject(object)) {}
  CSelectGuard(const CSelectGuard&) = delete;
  CSelectGuard& operator=(const CSelectGuard&) = delete;
  ~CSelectGuard() {
    if (m_previous) m_dc.SelectObject(m_previous);
  }
  T* Previous() const { return m_previous; }

 private:
  CDC& m_dc;
  T* m_previous;
};
