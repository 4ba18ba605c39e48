/*
 * Loads the bar through the base toolbar and sends update requests to the parent frame, or to the
 * base's choice when frame routing is off or no frame is found.
 */
#include "platform/ui/BCGPToolBar.h"

#include "platform/ui/FrameWnd.h"

IMPLEMENT_DYNAMIC(CBCGPToolBar, CToolBar)

BOOL CBCGPToolBar::LoadToolBar(UINT uiResID, UINT, UINT, BOOL bLocked, UINT, UINT, UINT) {
  return CToolBar::LoadToolBar(uiResID, bLocked);
}

CCmdTarget* CBCGPToolBar::GetUpdateTarget() {
  CFrameWnd* frame = m_bRouteCommandsViaFrame ? GetParentFrame() : nullptr;
  return frame ? frame : CToolBar::GetUpdateTarget();
}
