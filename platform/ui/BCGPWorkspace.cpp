/*
 * Creates the context-menu manager on the first call; a repeated call keeps the existing one, so
 * pointers already handed out stay valid.
 */
#include "platform/ui/BCGPWorkspace.h"

BOOL CBCGPWorkspace::InitContextMenuManager() {
  if (!m_contextMenus) m_contextMenus = std::make_unique<CContextMenuManager>();
  return TRUE;
}
