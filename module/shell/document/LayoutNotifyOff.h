#pragma once
// Layout notifications of a document off for a batch, restored afterwards,
// so that what the wells report during the batch does not re-enter the layout.
#include "suite/plotbase/DraxelDoc.h"

class CLayoutNotifyOff {
 public:
  explicit CLayoutNotifyOff(CDraxelDoc& doc) : m_doc(doc), m_saved(doc.m_bLayoutNotify) { doc.m_bLayoutNotify = 0; }
  ~CLayoutNotifyOff() { m_doc.m_bLayoutNotify = m_saved; }
  CLayoutNotifyOff(const CLayoutNotifyOff&) = delete;
  CLayoutNotifyOff& operator=(const CLayoutNotifyOff&) = delete;

 private:
  CDraxelDoc& m_doc;
  int m_saved;
};
