#pragma once
// The tool bar of an editing dialog: a flat bar with tool tips and fly-by
// prompts, without gripper or borders, locked, sized to its buttons and
// placed at the top-left corner of a marker control; the dialog owns it,
// so the buttons' commands come to the dialog.
#include "platform/core/WinTypes.h"

class CToolBar;
class CWnd;

BOOL CreateDialogToolBar(CToolBar& bar, CWnd& dialog, CWnd& marker, UINT toolbarId);
