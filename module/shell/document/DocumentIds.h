#pragma once
// Command and resource ids of the plot document.
#include "module/objects/track/TrackResourceIds.h"  // ID_TRACK_SET_WIDTH, shared with the track menus
#include "module/res/ResourceIds.h"                 // ID_METHOD_*, shared with the wells
#include "platform/core/WinTypes.h"

constexpr UINT IDR_CORVANE_DOC = 3610;        // the document's menu and template string
constexpr UINT ID_PLOT_SYMMETRIC_HEAD = 42690;  // "对称刻度头(&M)"
constexpr UINT ID_FILE_IMPORT_WELL = 43007;     // "引入井文件(&W)..."
constexpr UINT ID_DEPTH_UNIT_M = 42647;
constexpr UINT ID_DEPTH_UNIT_FEET = 42648;
constexpr UINT ID_ENABLE_EDIT_TEMPLATE = 42694;
constexpr UINT ID_VIEW_SET_PARA = 42709;

// Well layout commands of the plot view.
constexpr UINT ID_WELL_ARRANGE_NONE = 42622;
constexpr UINT ID_WELL_ARRANGE_LEFT = 42601;
constexpr UINT ID_WELL_ARRANGE_RIGHT = 42602;
constexpr UINT ID_WELL_ARRANGE_BOTH = 42603;
constexpr UINT ID_WELL_ARRANGE_CENTRE = 42618;
constexpr UINT ID_WELL_ARRANGE_EVEN = 42619;
constexpr UINT ID_WELL_ARRANGE_SPACED = 42728;
constexpr UINT ID_WELL_ARRANGE_STRETCH = 42730;
constexpr UINT ID_WELL_SET_WIDTH = 42607;
constexpr UINT ID_WELL_UNION_DEPTH = 42630;
constexpr UINT ID_WELL_BEGIN_TOP = 42609;
constexpr UINT ID_WELL_ALIGN_ELEVATION = 42020;
constexpr UINT ID_WELL_ALIGN_DEPTH = 42608;
constexpr UINT ID_WELL_ALIGN_HEAD = 42632;
constexpr UINT ID_WELL_ALIGN_NONE = 42633;
constexpr UINT ID_WELL_SHOW_TITLE = 42614;
constexpr UINT ID_WELL_TITLE_HEIGHT = 42615;
constexpr UINT ID_WELL_HEAD_AUTO = 42617;
constexpr UINT ID_WELL_HEAD_ALIGN_MAX = 42616;


// The calculator the zone scripts run in.
constexpr UINT IDS_CALCULATOR_TITLE = 7298;  // "测井计算器"
constexpr const char kCalculatorProgram[] = "Marlsum.exe";
// The host has no cross-plot document type of its own for the path (%1).
constexpr UINT IDS_CROSS_PLOT_NO_TYPE = 7321;
