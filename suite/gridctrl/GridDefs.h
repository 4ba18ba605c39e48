#pragma once
// Cell states, notification codes and records of the grid control.
#include "platform/ui/WinMessages.h"

// Cell states.
constexpr UINT GVIS_FOCUSED = 0x0001;
constexpr UINT GVIS_SELECTED = 0x0002;
constexpr UINT GVIS_DROPHILITED = 0x0004;
constexpr UINT GVIS_READONLY = 0x0008;
constexpr UINT GVIS_FIXED = 0x0010;
constexpr UINT GVIS_FIXEDROW = 0x0020;
constexpr UINT GVIS_FIXEDCOL = 0x0040;
constexpr UINT GVIS_MODIFIED = 0x0080;

// Notifications to the parent (WM_NOTIFY with an NM_GRIDVIEW).
constexpr UINT GVN_SELCHANGING = static_cast<UINT>(-100);
constexpr UINT GVN_SELCHANGED = static_cast<UINT>(-101);
constexpr UINT GVN_DELETEITEM = static_cast<UINT>(-103);
constexpr UINT GVN_BEGINLABELEDIT = static_cast<UINT>(-105);  // nonzero result vetoes the edit
constexpr UINT GVN_ENDLABELEDIT = static_cast<UINT>(-106);    // negative result refuses the new text
constexpr UINT GVN_COLUMNCLICK = static_cast<UINT>(-108);
constexpr UINT GVN_ODCACHEHINT = static_cast<UINT>(-113);     // the visible rows changed

struct NM_GRIDVIEW {
  NMHDR hdr;
  int iRow = -1;
  int iColumn = -1;
};

// GVN_ODCACHEHINT carries the rows and columns now visible.
struct GV_CACHEHINT {
  NMHDR hdr;
  int minRow = -1;
  int minCol = -1;
  int maxRow = -1;
  int maxCol = -1;
};


// AutoSizeColumns flags.
constexpr UINT GVS_DEFAULT = 0;
constexpr UINT GVS_HEADER = 1;
constexpr UINT GVS_DATA = 2;
constexpr UINT GVS_BOTH = 3;
