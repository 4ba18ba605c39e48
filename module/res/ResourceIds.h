#pragma once
// Resource and command ids of the module (dialogs, menus, cursors, strings,
// controls and commands). Ids that the sibling libraries hold are named in
// their own headers.
#include "platform/core/WinTypes.h"

// ---- dialogs
constexpr UINT IDD_VOK_BASE_PAGE = 4603;       // data page of depth-indexed objects
constexpr UINT IDD_TABLE_DATA_EDIT = 4617;     // table data editor
constexpr UINT IDD_DATA_TABLE_PROP = 5612;     // table choices of a curve's copy

// ---- menus
constexpr UINT IDR_OBJECT_EDIT_MENU = 3509;    // context menu while graphics editing is on (resource chain)
constexpr UINT IDR_OBJECT_DATA_MENU = 5611;    // context menu of an object's data

// ---- cursors
constexpr UINT IDC_VOK_MOVE_HIDDEN_HEAD = 6657;  // moving an object whose head is hidden

// ---- strings
constexpr UINT IDS_VOK_PROPERTIES_TITLE = 7220;  // "%1特性设置"
constexpr UINT IDS_HEAD_PEN_LABEL = 7018;        // sibling library's
constexpr UINT IDS_HEAD_FILL_LABEL = 7019;       // sibling library's
constexpr UINT IDS_HEAD_FONT_LABEL = 7049;
constexpr UINT IDS_STATUS_SIZE_LEFT = 7024;      // sizing by the left edge, "%1"
constexpr UINT IDS_STATUS_SIZE_RIGHT = 7025;     // sizing by the right edge, "%1"
constexpr UINT IDS_STATUS_SIZE_TOP = 7026;       // sizing by the top edge, "%1"
constexpr UINT IDS_STATUS_WIDTH = 7029;
constexpr UINT IDS_STATUS_MOVE = 7038;           // moving, "%1"
constexpr UINT IDS_STATUS_HEIGHT = 7048;
constexpr UINT IDS_VOK_FILE_FILTER = 7124;       // name of the data-file filter
constexpr UINT IDS_CROSS_MENU_TEXT = 7304;       // "交绘图分析(&C)..."
constexpr UINT IDS_SCRIPT_MENU_TEXT = 7309;      // "处理脚本(&S)..."
constexpr UINT AFX_IDS_ALLFILTER = 0xF002;       // the framework's all-files filter name (61442)

// ---- commands
constexpr UINT ID_OBJECT_DATA_COPY = 41042;
constexpr UINT ID_OBJECT_DATA_PASTE = 41043;
constexpr UINT ID_OBJECT_DATA_EDIT = 41044;
constexpr UINT ID_OBJECT_DATA_OUTPUT = 42734;
constexpr UINT ID_OBJECT_ZONE_CROSS = 42726;     // the item that becomes the cross-plot submenu
constexpr UINT ID_OBJECT_ZONE_SCRIPT = 42729;    // the item that becomes the script submenu
constexpr UINT ID_ZONE_CROSS_FIRST = 41500;
constexpr UINT ID_ZONE_CROSS_LAST = 41699;
constexpr UINT ID_ZONE_SCRIPT_FIRST = 41700;
constexpr UINT ID_ZONE_SCRIPT_LAST = 41899;
// Processing: routed to the selected well first, then to the plot document.
constexpr UINT ID_METHOD_PROCESS = 41005;
constexpr UINT ID_METHOD_EDIT_INPUT = 41006;

// ---- controls of the data page (4603)
constexpr UINT IDC_VOK_ALIAS = 6853;
constexpr UINT IDC_VOK_UNIT = 6857;
constexpr UINT IDC_VOK_WELLNAME = 6541;
constexpr UINT IDC_VOK_BROWSE = 6852;
constexpr UINT IDC_VOK_NAME = 6533;
constexpr UINT IDC_VOK_SHOW_HEAD = 6721;
constexpr UINT IDC_VOK_HORIZONTAL = 6614;
constexpr UINT IDC_VOK_VERTICAL = 6734;

// ---- controls of the data-table dialog (5612)
constexpr UINT IDC_TABLE_START_DEPTH = 6553;
constexpr UINT IDC_TABLE_END_DEPTH = 6554;
constexpr UINT IDC_TABLE_INTERVAL = 6805;
constexpr UINT IDC_TABLE_ROW_COUNT = 6828;
