// Resources of the main frame: the object toolbar, the menu its group
// buttons drop down, the image set that menus share, and the texts of the
// toolbar, its group items and the frame's options.
#include "module/res/ModuleResources.h"
#include "module/shell/app/AppIds.h"
#include "module/shell/document/DocumentIds.h"
#include "module/shell/view/ViewIds.h"
#include "platform/ui/MenuResource.h"
#include "platform/ui/ToolbarResource.h"

namespace {
ToolbarResource ObjectToolbar() {
  ToolbarResource bar;
  bar.buttons = {ID_ADD_WELL,          0, ID_ADD_TRACK,   0, ID_GROUP_LOG_DATA, ID_GROUP_RESULTS, ID_GROUP_GEOLOGY,
                 ID_GROUP_ENGINEERING, ID_GROUP_OTHER, 0, ID_VIEW_SET_PARA};
  return bar;
}

// The object toolbar's images, then the built-in objects' (images 8 to 11
// of the collection), so that menu items find them by command.
ToolbarResource MenuImages() {
  ToolbarResource bar;
  bar.buttons = {ID_ADD_WELL,      ID_ADD_TRACK,   ID_GROUP_LOG_DATA, ID_GROUP_RESULTS, ID_GROUP_GEOLOGY,
                 ID_GROUP_ENGINEERING, ID_GROUP_OTHER, ID_VIEW_SET_PARA, ID_ADD_CURVE, ID_ADD_RESULT,
                 ID_ADD_SWALL_CORE, ID_ADD_DEPTH_BAR};
  return bar;
}

// The group buttons' menu; each drop-down refills it for its group.
MenuResource GroupMenu() {
  MenuResource menu;
  menu.items = {{"",
                 0,
                 0,
                 {{"常规测井曲线", ID_ADD_CURVE, 0, {}},
                  {"解释结论", ID_ADD_RESULT, 0, {}},
                  {"井壁取心", ID_ADD_SWALL_CORE, 0, {}},
                  {"深度棒", ID_ADD_DEPTH_BAR, 0, {}}}}};
  return menu;
}

void RegisterAppResources(ResourceRegistry& registry, HINSTANCE module) {
  registry.Add(module, ResourceType::Toolbar, IDR_OBJECT_TOOLBAR, ObjectToolbar());
  registry.Add(module, ResourceType::Toolbar, IDR_BASIC_IMAGES, MenuImages());
  registry.Add(module, ResourceType::Menu, IDR_TOOL_GROUP_MENU, GroupMenu());
  registry.AddString(module, IDS_OBJECT_TOOLBAR_TITLE, "测井绘图工具");
  registry.AddString(module, IDS_GROUP_LOG_DATA_ITEM, "常规测井曲线");
  registry.AddString(module, IDS_GROUP_RESULTS_ITEM, "解释结论");
  registry.AddString(module, IDS_GROUP_GEOLOGY_ITEM, "井壁取心");
  registry.AddString(module, IDS_GROUP_ENGINEERING_ITEM, "深度棒");
  registry.AddString(module, IDS_TOOLBAR_CUSTOMIZE, "自定义...");
  registry.AddString(module, IDS_OPTION_SYMMETRIC_HEAD, "对称刻度头");
  registry.AddString(module, IDS_OPTION_AUTO_LENGTH, "自动长度");
  registry.AddString(module, IDS_OPTION_SHOW_DRAG_CURVE, "显示拖动曲线");
  registry.AddString(module, IDS_CROSS_PLOT_NO_TYPE, "没有交绘图文档类型，不能打开交绘图：\n%1");
  registry.AddString(module, ID_ADD_WELL, "加入井对象\n井对象");
  registry.AddString(module, ID_ADD_TRACK, "在选中的道中加入道\n道");
  registry.AddString(module, ID_VIEW_SET_PARA, "设置观察方向和横向比例尺\n设置观察参数");
  registry.AddString(module, ID_GROUP_LOG_DATA, "测井数据\n测井数据");
  registry.AddString(module, ID_GROUP_RESULTS, "解释结论\n解释结论");
  registry.AddString(module, ID_GROUP_GEOLOGY, "地质数据\n地质数据");
  registry.AddString(module, ID_GROUP_ENGINEERING, "工程数据\n工程数据");
  registry.AddString(module, ID_GROUP_OTHER, "其它数据\n其它数据");
}

[[maybe_unused]] const CModuleResourceContributor contributor(RegisterAppResources);
}  // namespace
