/*
 * Stores cursor and clip requests in memory, where callers can read them back.
 */
#include "platform/ui/headless/HeadlessCursorHost.h"

void CHeadlessCursorHost::SetCursor(HCURSOR cursor) {
  m_last = cursor;
  m_history.push_back(cursor);
}

void CHeadlessCursorHost::ClipCursor(const CRect* screenRect) {
  if (screenRect) m_clip = *screenRect;
  else m_clip.reset();
}

// Assigning a fresh object resets wait counts and position too.
void CHeadlessCursorHost::Clear() { *this = CHeadlessCursorHost(); }

CHeadlessCursorHost* AfxHeadlessCursorHost() { return dynamic_cast<CHeadlessCursorHost*>(&AfxCursorHost()); }
