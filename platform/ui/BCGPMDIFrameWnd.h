#pragma once
// The toolkit's MDI main frame. Code asks whether the main window is one
// (to show popups through the context-menu manager) by its run-time class.
#include "platform/ui/MDIFrameWnd.h"

class CBCGPMDIFrameWnd : public CMDIFrameWnd {
  DECLARE_DYNCREATE(CBCGPMDIFrameWnd)
};
