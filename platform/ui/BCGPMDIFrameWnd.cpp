/*
 * Supplies the run-time class data by which the frame is recognised and created.
 */
#include "platform/ui/BCGPMDIFrameWnd.h"

IMPLEMENT_DYNCREATE(CBCGPMDIFrameWnd, CMDIFrameWnd)
