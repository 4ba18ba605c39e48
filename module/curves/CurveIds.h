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
constexpr UINT IDC_CURVE_BROWSE = 6852;
constexpr UINT IDC_CURVE_NAME = 6533;
constexpr UINT IDC_CURVE_ALIAS = 6853;
constexpr UINT IDC_CURVE_UNIT = 6857;
constexpr UINT IDC_CURVE_DEPTH_SLIDER = 6860;
constexpr UINT IDC_CURVE_HAND_EDIT = 6702;
constexpr UINT IDC_CURVE_VALUE_METHOD = 6722;
constexpr UINT IDC_CURVE_SHOW_HEAD = 6721;
constexpr UINT IDC_CURVE_FORMAT_DIGITS = 6773;
constexpr UINT IDC_CURVE_FORMAT_DECIMALS = 6774;
constexpr UINT IDC_CURVE_FORMAT_DIGITS_SPIN = 6775;
constexpr UINT IDC_CURVE_FORMAT_DECIMALS_SPIN = 6776;
constexpr UINT IDS_CURVE_NAME_EMPTY = 7202;  // "曲线别名不能为空"
constexpr UINT IDS_CURVE_ALIAS_USED = 7203;  // "曲线别名%1已经被使用"

// ---- controls of the style page (4601)
constexpr UINT IDC_CURVE_LEFT_VALUE = 6673;
constexpr UINT IDC_CURVE_RIGHT_VALUE = 6674;
constexpr UINT IDC_CURVE_SCALE_TYPE = 6672;
constexpr UINT IDC_CURVE_SECOND_SCALE = 6670;
constexpr UINT IDC_CURVE_OPERATION = 6701;
constexpr UINT IDC_CURVE_HEAD_STYLE = 6703;
constexpr UINT IDC_CURVE_LINE_WIDTH = 6669;
constexpr UINT IDC_CURVE_LINE_WIDTH_SPIN = 6668;
constexpr UINT IDC_CURVE_LINE_COLOR = 6607;
constexpr UINT IDC_CURVE_LINE_STYLE = 6671;
constexpr UINT IDC_CURVE_SYMBOL_TYPE = 6720;
constexpr UINT IDC_CURVE_SYMBOL_RADIUS = 6695;
constexpr UINT IDC_CURVE_SYMBOL_RADIUS_SPIN = 6696;
constexpr UINT IDC_CURVE_SYMBOL_PEN_WIDTH = 6675;
constexpr UINT IDC_CURVE_SYMBOL_PEN_WIDTH_SPIN = 6676;
constexpr UINT IDC_CURVE_SYMBOL_PEN_COLOR = 6730;
constexpr UINT IDC_CURVE_SYMBOL_FILL_COLOR = 6731;
constexpr UINT IDC_CURVE_DRAW_LINE = 6717;
constexpr UINT IDC_CURVE_DRAW_STICK = 6718;
constexpr UINT IDC_CURVE_DRAW_POINTS = 6719;
constexpr UINT IDC_CURVE_SCALE_IN_FILL = 6723;
constexpr UINT IDC_CURVE_PREVIEW = 6518;

// ---- controls of the fill page (4602)
constexpr UINT IDC_CURVE_FILL_CANDIDATES = 6679;
constexpr UINT IDC_CURVE_FILL_CHOSEN = 6676;
constexpr UINT IDC_CURVE_FILL_ADD = 6709;
constexpr UINT IDC_CURVE_FILL_DELETE = 6707;
constexpr UINT IDC_CURVE_FILL_SOURCE = 6678;
constexpr UINT IDC_CURVE_FILL_TARGET = 6677;
constexpr UINT IDC_CURVE_FILL_PATTERN = 6680;
constexpr UINT IDC_CURVE_FILL_FORE_COLOR = 6604;
constexpr UINT IDC_CURVE_FILL_BACK_COLOR = 6606;
constexpr UINT IDC_CURVE_FILL_SIDE_LEFT = 6514;
constexpr UINT IDC_CURVE_FILL_SIDE_RIGHT = 6517;
constexpr UINT IDC_CURVE_FILL_SIDE_BOTH = 6664;
constexpr UINT IDC_CURVE_FILL_TRANSPARENT = 6713;
constexpr UINT IDC_CURVE_FILL_OPAQUE = 6400;
constexpr UINT IDC_CURVE_FILL_PATTERN_CURVE = 6737;
constexpr UINT IDC_CURVE_FILL_DESCRIPTION = 6681;
constexpr UINT IDC_CURVE_FILL_IN_HEAD = 6704;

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

// ---- the channel data editor (5613)
constexpr UINT IDR_CURVE_EDIT_TOOLBAR = 5614;
constexpr UINT IDC_CURVE_EDIT_TABS = 6809;
constexpr UINT IDC_CURVE_EDIT_NAME = 6806;
constexpr UINT IDC_CURVE_EDIT_ALIAS = 6853;
constexpr UINT IDC_CURVE_EDIT_UNIT = 6810;
constexpr UINT IDC_CURVE_EDIT_UNIT_ALIAS = 6811;
constexpr UINT IDC_CURVE_EDIT_TYPE = 6807;
constexpr UINT IDC_CURVE_EDIT_SAMPLES = 6812;
constexpr UINT IDC_CURVE_EDIT_DIMENSIONS = 6808;
constexpr UINT IDC_CURVE_EDIT_AXIS_NAME = 6533;
constexpr UINT IDC_CURVE_EDIT_AXIS_UNIT = 6857;
constexpr UINT IDC_CURVE_EDIT_START = 6814;
constexpr UINT IDC_CURVE_EDIT_STEP = 6815;
constexpr UINT IDC_CURVE_EDIT_MAXIMUM = 6816;
constexpr UINT IDC_CURVE_EDIT_POINTS = 6818;
constexpr UINT IDC_CURVE_EDIT_MAX_POINTS = 6817;
constexpr UINT IDC_CURVE_EDIT_TOOLBAR_POS = 6771;
constexpr UINT IDC_CURVE_EDIT_PREVIEW = 6804;
constexpr UINT IDC_CURVE_EDIT_GRID = 6765;
constexpr UINT IDC_CURVE_EDIT_SLIDER = 6819;
constexpr UINT IDC_CURVE_EDIT_ZOOM_IN = 6820;
constexpr UINT IDC_CURVE_EDIT_ZOOM_OUT = 6821;
constexpr UINT IDC_CURVE_EDIT_DEPTH = 6813;
constexpr UINT IDC_CURVE_EDIT_FIRST_DEPTH = 6553;
constexpr UINT IDC_CURVE_EDIT_LAST_DEPTH = 6554;
constexpr UINT IDS_CURVE_EDIT_TAB_2D = 7236;  // "二维"
constexpr UINT IDS_CURVE_EDIT_TAB_3D = 7237;  // "三维"
constexpr UINT IDS_CURVE_EDIT_TAB_4D = 7238;  // "四维"
constexpr UINT IDS_CURVE_EDIT_SAVE_QUESTION = 7252;  // "保存当前修改吗?"
constexpr UINT IDS_CURVE_EDIT_SAVE_FAILED = 7291;    // a save that wrote nothing
