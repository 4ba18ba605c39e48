/*
 * Creates, styles and places a dialog's tool bar, stopping with FALSE when the bar or its resource
 * cannot be made.
 */
#include "module/objects/base/DialogToolBar.h"

#include "platform/ui/ToolBar.h"
#include "platform/ui/WindowStyles.h"

BOOL CreateDialogToolBar(CToolBar& bar, CWnd& dialog, CWnd& marker, UINT toolbarId) {
  if (!bar.CreateEx(&dialog, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP) ||
      !bar.LoadToolBar(toolbarId, TRUE)) {
    return FALSE;
  }
  bar.SetBarStyle((bar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY) & ~(CBRS_GRIPPER | CBRS_BORDER_ANY));
  bar.SetOwner(&dialog);
  const CSize size = bar.CalcFixedLayout(FALSE, TRUE);
  CRect place;
  marker.GetWindowRect(&place);
  // The marker's rectangle comes in screen coordinates, but a child window is placed in its
  // parent's client coordinates.
  dialog.ScreenToClient(&place);
  bar.SetWindowPos(&CWnd::wndTop, place.left, place.top, size.cx, size.cy, SWP_NOACTIVATE);
  return TRUE;
}
