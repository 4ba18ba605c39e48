#pragma once
// Resource and command ids of the well (dialogs, menus, cursors, strings,
// controls, commands).
#include "module/paracard/ParaCardIds.h"
#include "platform/core/WinTypes.h"

// ---- dialogs
constexpr UINT IDD_CHANGE_DEPTH = 4600;        // a zone's start and end within a range
constexpr UINT IDD_WELL_DRAW_BASE = 4613;      // the well's data page

// ---- menus
constexpr UINT IDR_WELL_BAND_MENU = 3602;      // context menu on the zone band between zones
constexpr UINT IDR_WELL_EDIT_MENU = 3603;      // context menu while graphics editing is on
constexpr UINT IDR_WELL_ZONE_MENU = 3606;      // context menu on a depth zone

// ---- cursors
constexpr UINT IDC_WELL_ZONE_EDGE = 6710;      // over a zone's top or bottom edge

// ---- strings
constexpr UINT IDS_WELL_PROPERTIES_TITLE = 7200;  // "井对象特性"
constexpr UINT IDS_WELL_TITLE_FONT = 7215;        // "抬头"
constexpr UINT IDS_STATUS_ZONE_TOP = 7052;        // dragging a zone's top edge, "%1"
constexpr UINT IDS_STATUS_ZONE_BOTTOM = 7053;     // dragging a zone's bottom edge, "%1"
constexpr UINT IDS_STATUS_DEPTH = 7206;           // "深度"
constexpr UINT IDS_ZONE_VISUAL_EDIT_TIP = 7315;   // "双击进行参数可视编辑"
constexpr UINT IDS_INVALID_DEPTH_RANGE = 7350;    // "无效的深度范围"
constexpr UINT IDS_TEMPLATE_SAVE_TITLE = 7354;    // "保存绘图模板为"
constexpr UINT IDS_TEMPLATE_FILTER = 7356;        // "井绘图模板"
constexpr UINT IDS_TEMPLATE_OPEN_TITLE = 7357;    // "选择绘图模板"
constexpr UINT IDS_SCALE_INVALID = 7358;          // a depth scale 1:N needs N above 0
constexpr UINT IDS_VOK_MANAGER_TITLE = 7307;      // "VOK管理器"
constexpr UINT IDS_FORMAT_CONVERTER_TITLE = 7308; // "文件格式转换"
constexpr UINT IDS_PARA_PANE_CAPTION = 7310;      // "可视参数编辑"
// The framework's file messages.
constexpr UINT AFX_IDP_FAILED_TO_CREATE = 0xF100;
constexpr UINT AFX_IDP_FAILED_TO_OPEN = 0xF101;
constexpr UINT AFX_IDP_FAILED_TO_SAVE = 0xF102;

// ---- commands
constexpr UINT ID_WELL_ZONE_INSERT = 42643;
constexpr UINT ID_WELL_ZONE_DELETE = 42644;
constexpr UINT ID_WELL_ZONE_DEPTH = 42645;
constexpr UINT ID_WELL_ZONE_SPLIT = 42646;
constexpr UINT ID_WELL_PARA_VISUAL_EDIT = 42725;
constexpr UINT ID_WELL_LOAD_TEMPLATE = 43002;
constexpr UINT ID_WELL_SAVE_TEMPLATE = 43008;

// ---- controls of the change-depth dialog (4600)
constexpr UINT IDC_CHANGE_DEPTH_START = 6553;
constexpr UINT IDC_CHANGE_DEPTH_END = 6554;
constexpr UINT IDC_CHANGE_DEPTH_MIN = 6711;
constexpr UINT IDC_CHANGE_DEPTH_MAX = 6712;

// ---- controls of the well's data page (4613)
constexpr UINT IDC_WELL_PATH = 6541;
constexpr UINT IDC_WELL_BROWSE_PATH = 6601;
constexpr UINT IDC_WELL_BROWSE_TEMPLATE = 6608;
constexpr UINT IDC_WELL_SCALE = 6605;
constexpr UINT IDC_WELL_TEMPLATE = 6610;
constexpr UINT IDC_WELL_SHOW_TRACE = 6690;
constexpr UINT IDC_WELL_SHOW_ZONE_BAR = 6772;
constexpr UINT IDC_WELL_TITLE = 6853;
constexpr UINT IDC_WELL_SHOW_TITLE = 6693;
constexpr UINT IDC_WELL_SHOW_DEPTH = 6689;
constexpr UINT IDC_WELL_DEPTH_LEFT = 6686;
constexpr UINT IDC_WELL_DEPTH_RIGHT = 6687;
constexpr UINT IDC_WELL_DEPTH_CENTRE = 6688;
constexpr UINT IDC_WELL_ALIGN_LEFT = 6514;
constexpr UINT IDC_WELL_ALIGN_CENTRE = 6665;
constexpr UINT IDC_WELL_ALIGN_RIGHT = 6517;
constexpr UINT IDS_WELL_NAME_EMPTY = 7225;        // "井名不能为空!"
