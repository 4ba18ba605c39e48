#include "platform/ui/BCGPToolBar.h"

#include "platform/ui/FrameWnd.h"

IMPLEMENT_DYNAMIC(CBCGPToolBar, CToolBar)

BOOL CBCGPToolBar::LoadToolBar(UINT uiResID, UINT, UINT, BOOL bLocked, UINT, UINT, UINT) {
  return CToolBar::LoadToolBar(uiResID, bLocked);
}

CCmdTarget* CBCGPToolBar::GetUpdateTarget() {
  if (!m_bRouteCommandsViaFrame) return CToolBar::GetUpdateTarget();
  for (CWnd* w = GetParent(); w; w = w->GetParent()) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(w)) return frame;
  }
  return CToolBar::GetUpdateTarget();
}
