#pragma once
// Command, control and resource ids of the plot view.
#include "platform/core/WinTypes.h"

// Objects the view creates ("图形对象(&P)").
constexpr UINT ID_ADD_WELL = 42600;         // "井对象(&W)"
constexpr UINT ID_ADD_TRACK = 42638;        // "道(T)"
constexpr UINT ID_ADD_CURVE = 42639;        // "常规曲线(C)"
constexpr UINT ID_ADD_SWALL_CORE = 42636;   // "井壁取心(S)"
constexpr UINT ID_ADD_RESULT = 42635;       // "解释结论(R)"
constexpr UINT ID_ADD_DEPTH_BAR = 42637;    // "深度棒(D)"
// Plug-in object tools of the object toolbar.
constexpr UINT ID_PLUGIN_TOOL_FIRST = 42301;
constexpr UINT ID_PLUGIN_TOOL_LAST = 42500;
// The five tool-group buttons of the object toolbar.
constexpr UINT ID_GROUP_LOG_DATA = 42624;     // a curve
constexpr UINT ID_GROUP_RESULTS = 42625;      // a result
constexpr UINT ID_GROUP_GEOLOGY = 42626;      // a sidewall core
constexpr UINT ID_GROUP_ENGINEERING = 42627;  // a depth bar
constexpr UINT ID_GROUP_OTHER = 43001;        // plug-ins only
// The frame layer's depth-scale command, enabled here.
constexpr UINT ID_DEPTH_SCALE = 42535;

// Items of the view's context menu that other parts handle.
constexpr UINT ID_PLOT_BACKGROUND = 42527;   // "背景(&B)"
constexpr UINT ID_PAGE_SETUP = 42524;        // "页面设置(&G)"
constexpr UINT ID_METHOD_PROPERTIES = 41003; // "方法特性(&P)"

// Resources.
constexpr UINT IDR_VIEW_CONTEXT_MENU = 3609;
constexpr UINT IDC_TEXT_DROP = 6642;         // cursor over a place that takes dragged text
constexpr UINT IDS_PASTE_BAD_DATA = 7394;    // the clipboard's objects cannot be read
// The view's one tooltip tool.
constexpr UINT ID_VIEW_TOOLTIP = 42693;
