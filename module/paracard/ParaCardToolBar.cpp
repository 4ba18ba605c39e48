/*
 * Ignores the frame it is given and hands the base class the owner as update target.
 */
#include "module/paracard/ParaCardToolBar.h"

IMPLEMENT_DYNAMIC(CParaCardToolBar, CBCGPToolBar)

void CParaCardToolBar::OnUpdateCmdUI(CFrameWnd*, BOOL bDisableIfNoHndler) {
  CBCGPToolBar::OnUpdateCmdUI(AfxAsUpdateFrame(GetOwner()), bDisableIfNoHndler);
}
