#pragma once
// Resource and command ids of the interpretation result (dialogs, bitmap,
// strings, controls, commands).
#include "module/annotations/zones/ZoneResourceIds.h"

// ---- dialogs (property pages)
constexpr UINT IDD_RESULT_PAGE = 4612;       // "结论": placing and labelling the column
constexpr UINT IDD_RESULT_ZONE_PAGE = 4620;  // "层": one zone, read-only
constexpr UINT IDD_DATA_LIST_PAGE = 4621;    // "数据表": the zone data tables' settings

// ---- menus
constexpr UINT IDR_RESULT_MENU = 3612;       // on a zone: "_编辑层位_"
constexpr UINT IDR_RESULT_DATA_MENU = 3613;  // in the head while editing is off: "数据操作(&D)"

// ---- bitmaps
constexpr UINT IDB_UP_DOWN = 5608;  // the up and down arrows, 14 units wide each

// ---- strings
constexpr UINT IDS_UP_DOWN_UP_TIP = 7160;
constexpr UINT IDS_UP_DOWN_DOWN_TIP = 7161;
constexpr UINT IDS_RESULT_ZONE_SHEET = 7219;   // "结论特性"
constexpr UINT IDS_RESULT_ALIAS = 7230;        // "解释结论" (the application's group text)
constexpr UINT IDS_RESULT_FILL_LABEL = 7249;   // "填充"
constexpr UINT IDS_RESULT_SHEET = 7257;        // "结论数据对象特性"
constexpr UINT IDS_INTERLINE_LABEL = 7258;     // "夹层"
// Titles of the table items and of the interlayer grid.
constexpr UINT IDS_TITLE_LAYER_NUMBER = 7259;  // "层号"
constexpr UINT IDS_TITLE_TOP = 7260;           // "顶部深度"
constexpr UINT IDS_TITLE_BOTTOM = 7261;        // "底部深度"
constexpr UINT IDS_TITLE_INTERLINE_NAME = 7262;  // "夹层名称"
constexpr UINT IDS_TITLE_CURVE_VALUE = 7270;   // "曲线值"
constexpr UINT IDS_TITLE_DEPTH_VALUE = 7271;   // "深度值"
constexpr UINT IDS_TITLE_THICKNESS = 7272;     // "层厚"
constexpr UINT IDS_TITLE_EFFECTIVE = 7273;     // "有效厚度"
constexpr UINT IDS_TITLE_LAYER_NAME = 7274;    // "层名称"
// The curve statistics, in the order of the statistic switches.
constexpr UINT IDS_STAT_MAXIMUM = 7263;        // "极大值"
constexpr UINT IDS_STAT_MINIMUM = 7264;        // "极小值"
constexpr UINT IDS_STAT_MEAN = 7265;           // "平均值"
constexpr UINT IDS_STAT_AREA_MEAN = 7266;      // "面积平均值"
constexpr UINT IDS_STAT_THIRD = 7267;          // "1/3幅点"
constexpr UINT IDS_STAT_HALF = 7268;           // "半幅点"
constexpr UINT IDS_STAT_TWO_THIRDS = 7269;     // "2/3幅点"
constexpr UINT IDS_STAT_CURVE_VALUE = 7275;    // "曲线值"
constexpr UINT IDS_STAT_WEIGHTED = 7276;       // "加权平均值"
constexpr UINT IDS_RESULT_PICK_STATUS = 7278;  // "提取曲线特征值..."
// Messages.
constexpr UINT IDS_RESULT_TABLE_NOT_RESULTS = 7395;  // "%1": a table of another record length
constexpr UINT IDS_RESULT_INTERLINES_FULL = 7396;    // the zone's interlayer text has no room left
constexpr UINT IDS_ATTRIBUTE_NOT_STORED = 7397;      // "%1": the curve values could not be written
constexpr UINT IDS_ATTRIBUTE_OTHER_LENGTH = 7398;    // "%1": records of another length than the fields give

// ---- commands
constexpr UINT ID_RESULT_INSERT_INTERLINE = 42718;  // 添加夹层
constexpr UINT ID_RESULT_DELETE_INTERLINE = 42719;  // 删除夹层
constexpr UINT ID_RESULT_PICKUP_CURVE = 42720;      // 交互提取曲线值
constexpr UINT ID_RESULT_COPY_ZONE_DATA = 42721;    // 产生层数据表
constexpr UINT ID_RESULT_COPY_RESULT_DATA = 42722;  // 产生解释成果表
constexpr UINT ID_RESULT_ZONE_PROPERTIES = 42723;   // 层特性
constexpr UINT ID_RESULT_TABLE_PROPERTIES = 42724;  // 表特性
constexpr UINT ID_RESULT_PICKUP_CURVES = 42727;     // 交互提取某一深度所有曲线值
constexpr UINT ID_RESULT_CREATE_CARD = 42740;       // 自动产生处理参数卡
constexpr UINT ID_RESULT_SPLIT_INTERLINE = 42747;   // 切分夹层
constexpr UINT ID_RESULT_CHANGE_INTERLINE = 42748;  // 修改夹层深度

// The plot view's tool tip, which the pick-up places and fills.
constexpr UINT ID_PLOT_VIEW_TOOLTIP = 42693;

// ---- controls of the result page (4612)
constexpr UINT IDC_RESULT_LEFT = 6514;      // position radios: 左边, 右边, 中间
constexpr UINT IDC_RESULT_RIGHT = 6728;
constexpr UINT IDC_RESULT_CENTRE = 6729;
constexpr UINT IDC_RESULT_WIDTH = 6436;
constexpr UINT IDC_RESULT_SLIDER = 6727;
constexpr UINT IDC_RESULT_SHOW_ORDER = 6732;  // label radios: 显示序号, 显示层号
constexpr UINT IDC_RESULT_SHOW_NAME = 6733;

// ---- controls of the zone page (4620)
constexpr UINT IDC_ZONE_PAGE_NAME = 6533;
constexpr UINT IDC_ZONE_PAGE_NUMBER = 6777;
constexpr UINT IDC_ZONE_PAGE_DATA_GRID = 6778;
constexpr UINT IDC_ZONE_PAGE_INTERLINE_GRID = 6779;
constexpr UINT IDC_ZONE_PAGE_TOP = 6780;
constexpr UINT IDC_ZONE_PAGE_BOTTOM = 6781;
constexpr UINT IDC_ZONE_PAGE_THICKNESS = 6782;
constexpr UINT IDC_ZONE_PAGE_EFFECTIVE = 6788;

// ---- controls of the data-table page (4621)
constexpr UINT IDC_DATA_LIST_UP_DOWN = 6582;     // the "表项设置" frame with its two buttons
constexpr UINT IDC_DATA_LIST_INTEGERS = 6773;
constexpr UINT IDC_DATA_LIST_DECIMALS = 6774;
constexpr UINT IDC_DATA_LIST_INTEGERS_SPIN = 6775;
constexpr UINT IDC_DATA_LIST_DECIMALS_SPIN = 6776;
constexpr UINT IDC_DATA_LIST_ITEMS = 6783;
constexpr UINT IDC_DATA_LIST_AVERAGE = 6784;
constexpr UINT IDC_DATA_LIST_INTERVAL = 6785;
constexpr UINT IDC_DATA_LIST_STATISTICS = 6786;
constexpr UINT IDC_DATA_LIST_USE_LIST = 6787;

// ---- the up/down frame's buttons
constexpr UINT IDC_UP_DOWN_UP = 6574;
constexpr UINT IDC_UP_DOWN_DOWN = 6575;
