#pragma once
// The toolkit's toolbar: buttons from a toolbar resource, locked or
// customisable; by default it takes its update requests from the frame it
// lives in, and its commands go to its owner.
#include "platform/ui/ToolBar.h"

class CBCGPToolBar : public CToolBar {
  DECLARE_DYNAMIC(CBCGPToolBar)

 public:
  // The toolkit's form: the cold, menu, disabled and hot images are the
  // resource's one strip here. FALSE when the resource is missing.
  virtual BOOL LoadToolBar(UINT uiResID, UINT uiColdResID, UINT uiMenuResID, BOOL bLocked = FALSE,
                           UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0, UINT uiHotResID = 0);
  BOOL LoadToolBar(UINT nIDResource, BOOL bLocked = FALSE) override { return CToolBar::LoadToolBar(nIDResource, bLocked); }

  // TRUE (the default): update requests come from the bar's frame; FALSE:
  // from its update target, else its owner.
  void SetRouteCommandsViaFrame(BOOL bValue) { m_bRouteCommandsViaFrame = bValue; }
  BOOL GetRouteCommandsViaFrame() const { return m_bRouteCommandsViaFrame; }
  CCmdTarget* GetUpdateTarget() override;

 private:
  BOOL m_bRouteCommandsViaFrame = TRUE;
};
