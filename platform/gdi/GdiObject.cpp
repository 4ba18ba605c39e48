/*
 * Keeps one process-wide count of created objects in step with each object's own created flag.
 */
#include "platform/gdi/GdiObject.h"

#include <atomic>

namespace {
std::atomic<long> g_liveObjects{0};
}

CGdiObject::~CGdiObject() {
  if (m_created && m_counted) g_liveObjects.fetch_sub(1);
}

BOOL CGdiObject::DeleteObject() {
  if (!m_created) return FALSE;
  ReleaseContents();
  m_created = false;
  if (m_counted) g_liveObjects.fetch_sub(1);
  return TRUE;
}

long CGdiObject::LiveCount() { return g_liveObjects.load(); }

void CGdiObject::MarkCreated() {
  // Creating again over a live object must not count it twice.
  if (!m_created) g_liveObjects.fetch_add(1);
  m_created = true;
  m_counted = true;
}

// Takes back the one that MarkCreated added earlier in MarkStock.
void CGdiObject::UncountStock() { g_liveObjects.fetch_sub(1); }
