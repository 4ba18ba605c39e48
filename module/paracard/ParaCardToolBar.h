#pragma once
// CParaCardToolBar: the parameter pane's toolbar (resource 3616). It takes
// its update requests from its owner, the pane, instead of the frame, so
// that the pane's list and editor say which buttons are enabled.
#include "platform/ui/BCGPToolBar.h"

class CParaCardToolBar : public CBCGPToolBar {
  DECLARE_DYNAMIC(CParaCardToolBar)

 public:
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
};
