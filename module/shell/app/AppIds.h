#pragma once
// Resource and command ids of the module's application, main frame and
// object toolbar. The tool commands themselves are the view's (ViewIds.h).
#include "platform/core/WinTypes.h"

// ---- resources
constexpr UINT IDR_OBJECT_TOOLBAR = 3608;      // the object toolbar (16 x 15 images)
constexpr UINT IDR_TOOL_GROUP_MENU = 3516;     // the group buttons' drop-down menu (first popup)
constexpr UINT IDR_BASIC_IMAGES = 3614;        // toolbars whose images menus and buttons share
constexpr UINT IDR_BASIC_IMAGES_2 = 5614;

// ---- commands
constexpr UINT ID_VIEW_OBJECT_TOOLBAR = 42621;  // shows or hides the object toolbar; also its bar id
constexpr UINT ID_TOOLBAR_CUSTOMIZE = 41008;

// ---- strings
constexpr UINT IDS_OBJECT_TOOLBAR_TITLE = 7224;  // "测井绘图工具"
constexpr UINT IDS_GROUP_LOG_DATA_ITEM = 7229;   // "常规测井曲线"
constexpr UINT IDS_GROUP_RESULTS_ITEM = 7230;    // "解释结论"
constexpr UINT IDS_GROUP_GEOLOGY_ITEM = 7231;    // "井壁取心"
constexpr UINT IDS_GROUP_ENGINEERING_ITEM = 7232;  // "深度棒"
constexpr UINT IDS_TOOLBAR_CUSTOMIZE = 7181;
constexpr UINT IDS_OPTION_SYMMETRIC_HEAD = 7247;   // "对称刻度头"
constexpr UINT IDS_OPTION_AUTO_LENGTH = 7251;      // "自动长度"
constexpr UINT IDS_OPTION_SHOW_DRAG_CURVE = 7253;  // "显示拖动曲线"

// ---- plug-in tool groups ("ToolID" in the settings store)
constexpr int TOOL_GROUP_LOG_DATA = 18;
constexpr int TOOL_GROUP_RESULTS = 19;
constexpr int TOOL_GROUP_GEOLOGY = 20;
constexpr int TOOL_GROUP_ENGINEERING = 21;
constexpr int TOOL_GROUP_OTHER = 8;

// The settings key below which every plug-in tool has a subkey.
extern const char kPlugInToolsSubPath[];  // "PlugIn\WellObj", below the product key
