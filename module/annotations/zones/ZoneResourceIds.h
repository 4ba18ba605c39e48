#pragma once
// Resource and command ids of the zone and point lists (dialogs, menus,
// cursors, strings, controls, commands). The zone commands, the insert menu
// 3602 and the edge cursor are those of the well's depth zones.
#include "module/objects/well/WellResourceIds.h"
#include "module/res/ResourceIds.h"

// ---- dialogs
constexpr UINT IDD_ZONE_NAME = 5610;              // naming a zone into a layering table

// ---- menus
constexpr UINT IDR_POINT_MENU = 3600;             // on a point: delete, properties
constexpr UINT IDR_ZONE_MENU = 3601;              // on a zone
constexpr UINT IDR_ZONE_INSERT_MENU = IDR_WELL_BAND_MENU;  // 3602: on no zone, only "增加(&A)"
constexpr UINT IDR_POINT_INSERT_MENU = 3611;      // on no point: add
constexpr UINT IDR_ZONE_DATA_MENU = IDR_OBJECT_DATA_MENU;  // 5611: in the head while editing is off

// ---- cursors
constexpr UINT IDC_ZONE_EDGE = IDC_WELL_ZONE_EDGE;  // 6710: over a zone's top or bottom edge
constexpr UINT IDC_ZONE_GROUP_MOVE = 6789;          // over selected zones or points that move together

// ---- strings
constexpr UINT IDS_STATUS_POINT_MOVE = 7079;      // moving what is selected (points, a curve segment)
constexpr UINT IDS_STATUS_TOP_DEPTH = 7254;       // "顶部深度: "
constexpr UINT IDS_STATUS_BOTTOM_DEPTH = 7255;    // "底部深度: "
constexpr UINT IDS_ZONE_NAME_EMPTY = 7380;        // a layer needs a name
constexpr UINT IDS_ZONE_NAME_TOO_LONG = 7381;     // a layer name over 63 bytes
constexpr UINT IDS_ZONE_KIND_TOO_LONG = 7382;     // a table kind over 31 bytes
constexpr UINT IDS_ZONE_FILE_OPEN_FAILED = 7383;  // "%1": the data file
constexpr UINT IDS_ZONE_TABLE_NOT_LAYERS = 7384;  // "%1": a table of another layout
constexpr UINT IDS_ZONE_TABLE_WRITE_FAILED = 7385;  // "%1": the table
// the sidewall cores
constexpr UINT IDS_CORE_SHEET_TITLE = 7233;       // "取心特性"
constexpr UINT IDS_CORE_SHOW = 7234;              // "油气显示"
constexpr UINT IDS_CORE_LITHOLOGY = 7235;         // "岩性"
constexpr UINT IDS_CORE_FILE_OPEN_FAILED = 7292;  // "%1": the data file
constexpr UINT IDS_CORE_TABLE_WRITE_FAILED = 7296;  // "%1": the table
constexpr UINT IDS_CORE_TABLE_NOT_CORES = 7297;   // "%1": a table of another layout

// ---- commands
constexpr UINT ID_ZONE_INSERT = ID_WELL_ZONE_INSERT;  // 42643
constexpr UINT ID_ZONE_DELETE = ID_WELL_ZONE_DELETE;  // 42644
constexpr UINT ID_ZONE_DEPTH = ID_WELL_ZONE_DEPTH;    // 42645
constexpr UINT ID_ZONE_SPLIT = ID_WELL_ZONE_SPLIT;    // 42646
constexpr UINT ID_ZONE_CONNECT = 42731;           // no handler in the module: shown disabled
constexpr UINT ID_ZONE_SET_NAME = 42733;
constexpr UINT ID_POINT_EDIT = 42691;
constexpr UINT ID_POINT_DELETE = 42712;
constexpr UINT ID_POINT_INSERT = 42713;

// ---- controls of the naming dialog (5610)
constexpr UINT IDC_ZONE_LAYER_NAME = 6766;
constexpr UINT IDC_ZONE_TABLE_KIND = 6767;
constexpr UINT IDC_ZONE_STRATA = 6800;
constexpr UINT IDC_ZONE_TABLE_NAME = 6801;
