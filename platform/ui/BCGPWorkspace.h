#pragma once
// The toolkit's application mix-in: it owns the context-menu manager that
// toolkit frames show their popup menus through.
#include <memory>

#include "platform/ui/ContextMenuManager.h"

class CBCGPWorkspace {
 public:
  CBCGPWorkspace() = default;
  virtual ~CBCGPWorkspace() = default;
  CBCGPWorkspace(const CBCGPWorkspace&) = delete;
  CBCGPWorkspace& operator=(const CBCGPWorkspace&) = delete;

  BOOL InitContextMenuManager();
  // nullptr until InitContextMenuManager.
  CContextMenuManager* GetContextMenuManager() const { return m_contextMenus.get(); }

 private:
  std::unique_ptr<CContextMenuManager> m_contextMenus;
};
