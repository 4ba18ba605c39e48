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
