#pragma once
// Resource ids of the track and its grid (strings, cursors). Ids shared with
// the depth-indexed objects are in ResourceIds.h.
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

// ---- strings
constexpr UINT IDS_DEPTH_SHOW_ERROR = 7204;       // the track is too narrow for its depth column
constexpr UINT IDS_TRACK_PROPERTIES_TITLE = 7211; // "道特性对话框"
constexpr UINT IDS_TRACK_TITLE_FILL = 7212;       // "抬头区"
constexpr UINT IDS_TRACK_HEAD_FILL = 7213;        // "刻度区"
constexpr UINT IDS_TRACK_CLIENT_FILL = 7214;      // "绘图区"
constexpr UINT IDS_TRACK_TITLE_FONT = 7216;       // "抬头"
constexpr UINT IDS_TRACK_DEPTH_TITLE_FONT = 7217; // "深度头"
constexpr UINT IDS_TRACK_DEPTH_LABEL_FONT = 7218; // "深度值"
constexpr UINT IDS_TRACK_DEPTH_AREA = 7221;       // "深度区"
constexpr UINT IDS_TRACK_DEFAULT_TITLE = 7250;    // "原始曲线道"
constexpr UINT IDS_STATUS_SIZE_TITLE = 7028;      // sizing the title band, "%1"

// A string of the module's table, registering the module's resources first.
CString LoadModuleString(UINT id);

// ---- dialogs and their controls
constexpr UINT IDD_TRACK_BASE_PAGE = 4608;        // "基本"
constexpr UINT IDC_TRACK_DEPTH_LEFT = 6686;       // radios of the column's place, in order
constexpr UINT IDC_TRACK_DEPTH_RIGHT = 6687;
constexpr UINT IDC_TRACK_DEPTH_CENTRE = 6688;
constexpr UINT IDC_TRACK_SHOW_DEPTH = 6689;
constexpr UINT IDC_TRACK_SHOW_TITLE = 6693;

constexpr UINT IDD_DEPTH_PAGE = 4614;             // "深度棒"
constexpr UINT IDC_DEPTH_COLOR = 6425;
constexpr UINT IDC_DEPTH_WIDTH = 6429;
constexpr UINT IDC_DEPTH_PREVIEW = 6518;
constexpr UINT IDC_DEPTH_LABEL_LEFT = 6612;
constexpr UINT IDC_DEPTH_LABEL_NONE = 6613;       // first of the label radios: none, middle, left, right
constexpr UINT IDC_DEPTH_TYPE_MEASURED = 6614;    // depth-type radios: measured, vertical, both
constexpr UINT IDC_DEPTH_TYPE_VERTICAL = 6615;
constexpr UINT IDC_DEPTH_TYPE_BOTH = 6616;
constexpr UINT IDC_DEPTH_LABEL_RIGHT = 6617;
constexpr UINT IDC_DEPTH_LABEL_MIDDLE = 6619;
constexpr UINT IDC_DEPTH_INTERVAL_SPIN = 6620;
constexpr UINT IDC_DEPTH_WIDTH_SPIN = 6621;
constexpr UINT IDC_DEPTH_LENGTH_SPIN = 6622;
constexpr UINT IDC_DEPTH_INTERVAL = 6623;
constexpr UINT IDC_DEPTH_LEVEL = 6624;
constexpr UINT IDC_DEPTH_LENGTH = 6625;
constexpr UINT IDC_DEPTH_REAL = 6813;

// ---- names of the three tick levels (the sibling libraries' table holds them elsewhere)
constexpr UINT IDS_DEPTH_LEVEL_THIN = 7513;
constexpr UINT IDS_DEPTH_LEVEL_MEDIUM = 7514;
constexpr UINT IDS_DEPTH_LEVEL_THICK = 7515;

// ---- size dialogs
constexpr UINT IDD_WIDTH_SET = 4609;              // "宽度设置对话框"
constexpr UINT IDC_WIDTH_VALUE = 6434;
constexpr UINT IDC_WIDTH_MIN = 6697;
constexpr UINT IDC_WIDTH_MAX = 6698;
constexpr UINT IDB_WIDTH_SET = 5601;
constexpr UINT IDD_HEIGHT_SET = 4610;             // "高度设置对话框"
constexpr UINT IDC_HEIGHT_VALUE = 6437;
constexpr UINT IDC_HEIGHT_MAX = 6699;
constexpr UINT IDC_HEIGHT_MIN = 6700;
constexpr UINT IDB_HEIGHT_SET = 5600;

// ---- arrangement dialog: one radio group per code, radios in the code's order
constexpr UINT IDD_TRACK_ARRANGLE = 4606;         // "道排列对话框"
// the child tracks' horizontal arrangement 0..7
constexpr UINT IDC_ARR_TRACK_NONE = 6653;
constexpr UINT IDC_ARR_TRACK_LEFT = 6650;
constexpr UINT IDC_ARR_TRACK_RIGHT = 6651;
constexpr UINT IDC_ARR_TRACK_BOTH = 6652;
constexpr UINT IDC_ARR_TRACK_CENTRE = 6656;
constexpr UINT IDC_ARR_TRACK_EVEN = 6655;
constexpr UINT IDC_ARR_TRACK_SPACING = 6657;
constexpr UINT IDC_ARR_TRACK_PROPORTIONAL = 6658;
// horizontal objects: horizontal arrangement 0..3 (none last by id)
constexpr UINT IDC_ARR_HH_LEFT = 6626;
constexpr UINT IDC_ARR_HH_RIGHT = 6627;
constexpr UINT IDC_ARR_HH_BOTH = 6628;
constexpr UINT IDC_ARR_HH_NONE = 6629;
// horizontal objects: horizontal alignment 0..3
constexpr UINT IDC_ALIGN_HH_LEFT = 6685;
constexpr UINT IDC_ALIGN_HH_RIGHT = 6630;
constexpr UINT IDC_ALIGN_HH_BOTH = 6631;
constexpr UINT IDC_ALIGN_HH_NONE = 6633;
// horizontal objects: vertical arrangement 0..3
constexpr UINT IDC_ARR_HV_TOP = 6634;
constexpr UINT IDC_ARR_HV_BOTTOM = 6635;
constexpr UINT IDC_ARR_HV_BOTH = 6636;
constexpr UINT IDC_ARR_HV_NONE = 6637;
// horizontal objects: vertical alignment 0..3
constexpr UINT IDC_ALIGN_HV_TOP = 6638;
constexpr UINT IDC_ALIGN_HV_BOTTOM = 6639;
constexpr UINT IDC_ALIGN_HV_BOTH = 6640;
constexpr UINT IDC_ALIGN_HV_NONE = 6641;
// vertical objects: horizontal arrangement 0..3
constexpr UINT IDC_ARR_VH_LEFT = 6642;
constexpr UINT IDC_ARR_VH_RIGHT = 6643;
constexpr UINT IDC_ARR_VH_BOTH = 6644;
constexpr UINT IDC_ARR_VH_NONE = 6645;
// vertical objects: vertical alignment 0..3
constexpr UINT IDC_ALIGN_VV_TOP = 6646;
constexpr UINT IDC_ALIGN_VV_BOTTOM = 6647;
constexpr UINT IDC_ALIGN_VV_BOTH = 6648;
constexpr UINT IDC_ALIGN_VV_NONE = 6649;

// ---- context menu while graphics editing is on; its commands are the view's
constexpr UINT IDR_TRACK_EDIT_MENU = 3604;
constexpr UINT ID_TRACK_SET_WIDTH = 42696;
constexpr UINT ID_TRACK_SET_TITLE_HEIGHT = 42615;
