#pragma once
// Resource ids of the curve: its sheet's pages, title and labels, and its cursors.
#include "platform/core/WinTypes.h"

constexpr UINT IDD_CURVE_PAGE = 4601;       // "曲线": scale and drawing
constexpr UINT IDD_CURVE_FILL_PAGE = 4602;  // "岩性填充": the fills
constexpr UINT IDD_CURVE_BASE_PAGE = 4604;  // "数据": the data binding

constexpr UINT IDS_CURVE_PROPERTIES_TITLE = 7205;  // "曲线特性对话框"
constexpr UINT IDS_CURVE_SCALE_LABEL = 7222;       // "刻度"
constexpr UINT IDS_CURVE_FILL_LABEL = 7249;        // "填充"

// The curve line dragged with Shift: the module's drop cursor (shared with dragged text).
constexpr UINT IDC_CURVE_DRAG = 6642;
// Choosing a segment of the curve, and its top and bottom edges.
constexpr UINT IDC_CURVE_SEGMENT = 6789;

// ---- controls of the data page (4604)
constexpr UINT IDC_CURVE_WELLNAME = 6541;
constexpr UINT IDC_CURVE_NAME = 6533;
constexpr UINT IDC_CURVE_ALIAS = 6853;
constexpr UINT IDC_CURVE_UNIT = 6857;
constexpr UINT IDC_CURVE_SHOW_HEAD = 6721;

// ---- segment editing
// The segment's popup menu.
constexpr UINT IDR_CURVE_SEGMENT_MENU = 5621;
// The correction dialogs, shared with the channel data editor.
constexpr UINT IDD_CURVE_MOVE = 5615;        // "平移曲线"
constexpr UINT IDD_CURVE_PLUS = 5616;        // "曲线校正": a x X + b
constexpr UINT IDD_CURVE_FILT = 5617;        // "平滑滤波"
constexpr UINT IDD_CURVE_BASE_SHIFT = 5618;  // "曲线偏移校正"
constexpr UINT IDD_CURVE_DATA_EDIT = 5621;   // "曲线编辑": the segment's samples in a grid
constexpr UINT IDD_CURVE_EDIT = 5613;        // the channel data editor

// Commands of the segment (its popup menu) and the channel editor's shift.
constexpr UINT ID_CURVE_MOVE = 42735;
constexpr UINT ID_CURVE_PLUS = 42736;
constexpr UINT ID_CURVE_FILT = 42737;
constexpr UINT ID_CURVE_DATA_RESET = 42738;
constexpr UINT ID_CURVE_BASE_SHIFT = 42739;
constexpr UINT ID_CURVE_WHOLE = 42744;
constexpr UINT ID_CURVE_PASTE = 42745;
constexpr UINT ID_CURVE_EDIT = 42746;

// ---- controls of the correction dialogs and the sample grid
constexpr UINT IDC_CURVE_START_DEPTH = 6553;
constexpr UINT IDC_CURVE_END_DEPTH = 6554;
constexpr UINT IDC_CURVE_MOVE_DISTANCE = 6802;
constexpr UINT IDC_CURVE_PLUS_B = 6709;
constexpr UINT IDC_CURVE_PLUS_A = 6803;
constexpr UINT IDC_CURVE_FILT_SPIN = 6776;
constexpr UINT IDC_CURVE_FILT_WINDOW = 6822;
constexpr UINT IDC_CURVE_FILT_SMOOTH = 6823;
constexpr UINT IDC_CURVE_FILT_MEAN = 6824;
constexpr UINT IDC_CURVE_FILT_MEDIAN = 6825;
constexpr UINT IDC_CURVE_TOP_OFFSET = 6826;
constexpr UINT IDC_CURVE_BOTTOM_OFFSET = 6827;
constexpr UINT IDC_CURVE_DATA_GRID = 6765;
constexpr UINT IDC_CURVE_DATA_NAME = 6533;

// ---- strings of segment editing
constexpr UINT IDS_CURVE_GRID_DEPTH = 7228;   // "深度"
constexpr UINT IDS_CURVE_GRID_VALUE = 7275;   // "曲线值"
constexpr UINT IDS_CURVE_CHOOSING = 7314;     // "拖动鼠标选择一段曲线%1"
// The frame's option that draws a dragged curve (its label is the frame's string).
constexpr UINT IDS_CURVE_SHOW_DRAG_OPTION = 7253;
constexpr UINT IDS_CURVE_HAND_DRAWING = 7040; // "修改曲线%1": a hand-drawing gesture
constexpr UINT IDS_CURVE_VALUE = 7030;        // "曲线值: "
// Moving the selected part of an object (also the point lists').
constexpr UINT IDS_CURVE_SEGMENT_MOVE = 7079;
