// Resources of the plot document: its template string, its menu and the
// messages of the sibling tools it starts.
#include "module/shell/services/SiblingTool.h"
#include "module/res/MenuItems.h"
#include "module/res/ModuleResources.h"
#include "module/res/TrackSubObjectMenu.h"
#include "module/shell/document/DocumentIds.h"
#include "module/shell/view/ViewIds.h"
#include <utility>

#include "platform/ui/Accelerator.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuResource.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"

namespace {
using namespace corvane::menus;

// The keys of the document's menu items.
AcceleratorResource DocumentAccelerators() {
  // The letters stand for virtual keys, whose codes equal the uppercase ASCII letters; a lowercase
  // letter here would name a different key.
  AcceleratorResource table;
  const std::pair<WORD, UINT> control[] = {{'Z', ID_EDIT_UNDO}, {'Y', ID_PLOT_EDIT_REDO}, {'X', ID_EDIT_CUT},
                                           {'C', ID_EDIT_COPY}, {'V', ID_EDIT_PASTE}, {'W', ID_FILE_IMPORT_WELL}};
  // An accelerator carries its command in 16 bits, so ids in this table have to fit a WORD. The
  // cast is written out because command is a loop variable, which braces would refuse to narrow.
  for (const auto& [key, command] : control)
    table.entries.push_back(ACCEL{FVIRTKEY | FCONTROL, key, static_cast<WORD>(command)});
  // Without FCONTROL or FSHIFT the entry matches Delete pressed alone, so Ctrl+Delete or
  // Shift+Delete does not clear.
  table.entries.push_back(ACCEL{FVIRTKEY, VK_DELETE, static_cast<WORD>(ID_EDIT_CLEAR)});
  return table;
}

// Builds the menu bar as nested lists: Item is a command, and Popup opens a further list and has
// no command id. The text after a tab, such as Ctrl+W, is only displayed; the key itself works
// through DocumentAccelerators. A changed shortcut therefore has to be edited in both places, with
// the same command id.
MenuResource DocumentMenu() {
  MenuResource menu;
  menu.items = {
      Popup("文件(&F)", {Item("引入井文件(&W)...\tCtrl+W", ID_FILE_IMPORT_WELL)}),
      Popup("编辑(&E)", {Item("撤消(&U)\tCtrl+Z", ID_EDIT_UNDO), Item("重做(&R)\tCtrl+Y", ID_PLOT_EDIT_REDO), Separator(),
                         Item("剪切(&T)\tCtrl+X", ID_EDIT_CUT), Item("复制(&C)\tCtrl+C", ID_EDIT_COPY),
                         Item("粘贴(&P)\tCtrl+V", ID_EDIT_PASTE), Item("删除(&D)\tDel", ID_EDIT_CLEAR), Separator(),
                         Item("指定父对象(&K)", ID_ASSIGN_PARENT), Separator(),
                         Item("能够编辑图形(&E)", ID_EDIT_ENABLE), Item("能够编辑模板(&L)", ID_ENABLE_EDIT_TEMPLATE)}),
      Popup("图形对象(&P)", {Item("井对象(&W)", ID_ADD_WELL), Item("道(T)", ID_ADD_TRACK), Item("常规曲线(C)", ID_ADD_CURVE),
                             Item("井壁取心(S)", ID_ADD_SWALL_CORE), Item("解释结论(R)", ID_ADD_RESULT),
                             Item("深度棒(D)", ID_ADD_DEPTH_BAR), Separator(),
                             Popup("深度单位(&U)", {Item("米(&M)", ID_DEPTH_UNIT_M), Item("英尺(&F)", ID_DEPTH_UNIT_FEET)})}),
      Popup("排列(&A)",
            {Popup("井对象(&W)",
                   {Item("不排列(&N)", ID_WELL_ARRANGE_NONE), Item("左边排列(&L)", ID_WELL_ARRANGE_LEFT),
                    Item("右边排列(&R)", ID_WELL_ARRANGE_RIGHT), Item("两边排列(&J)", ID_WELL_ARRANGE_BOTH),
                    Item("中间排列(&C)", ID_WELL_ARRANGE_CENTRE), Item("均匀排列(&V)", ID_WELL_ARRANGE_EVEN),
                    Item("等间距排列(&E)", ID_WELL_ARRANGE_SPACED), Item("等比例伸展排列(&S)", ID_WELL_ARRANGE_STRETCH),
                    Separator(), Item("设置宽度(&W)", ID_WELL_SET_WIDTH), Separator(),
                    Item("深度一致(&U)", ID_WELL_UNION_DEPTH), Item("顶部开始(&T)", ID_WELL_BEGIN_TOP), Separator(),
                    Item("海拔深度对齐(&E)", ID_WELL_ALIGN_ELEVATION), Item("深度对齐(&D)", ID_WELL_ALIGN_DEPTH),
                    Item("刻度对齐(&H)", ID_WELL_ALIGN_HEAD), Item("不对齐(&N)", ID_WELL_ALIGN_NONE), Separator(),
                    Popup("抬头(&T)", {Item("显示所有(&D)", ID_WELL_SHOW_TITLE), Item("设置高度(&S)", ID_WELL_TITLE_HEIGHT)}),
                    Popup("刻度头(&H)",
                          {Item("自动调整(&A)", ID_WELL_HEAD_AUTO), Item("对齐最大(&M)", ID_WELL_HEAD_ALIGN_MAX)})}),
             TrackSubObjectMenu("子对象(&T)")}),
      Popup("显示(&V)", {Item("对称刻度头(&M)", ID_PLOT_SYMMETRIC_HEAD), Item("设置观察参数(&S)", ID_VIEW_SET_PARA)}),
  };
  return menu;
}

// Runs each time the module is registered, so it builds the menu and the key table afresh and
// keeps no state between calls.
void RegisterDocumentResources(ResourceRegistry& registry, HINSTANCE module) {
  // The framework splits this string at the line breaks and reads the parts by position: window
  // title, document name, name for new files, filter text, filter extension, registry type id and
  // registry type name. The leading break leaves the title empty. Adding or dropping a break
  // shifts the later parts, so .cvf would no longer be the fifth.
  registry.AddString(module, IDR_CORVANE_DOC,
                     "\nCorvane\n基本测井绘图文件\n基本测井绘图文件 (*.cvf)\n.cvf\nCorvane.Document\n基本测井绘图文件");
  // The string has the id of the menu command it describes, which is how the framework finds a
  // command's prompt.
  registry.AddString(module, ID_WELL_ALIGN_ELEVATION, "将井对象按最浅井的海拔深度进行对齐");
  registry.AddString(module, IDS_CALCULATOR_TITLE, "测井计算器");
  // The ids come from CSiblingTool, so the class and its messages can't drift apart. Keep %1 when
  // rewording; it marks where the text of the failed run goes.
  registry.AddString(module, CSiblingTool::kRunFailedMessage, "文件运行失败！\n%1");
  registry.AddString(module, CSiblingTool::kCommandTooLongMessage, "命令行超出系统允许的长度，不能运行：\n%1");
  // Menu, key table and document string share IDR_CORVANE_DOC, because a frame loads them by one
  // id. The resource type keeps them apart.
  registry.Add(module, ResourceType::Menu, IDR_CORVANE_DOC, DocumentMenu());
  registry.Add(module, ResourceType::Accelerator, IDR_CORVANE_DOC, DocumentAccelerators());
}

// Constructing this object hands the function to the registry code; nothing reads it afterwards,
// hence maybe_unused.
[[maybe_unused]] const CModuleResourceContributor contributor(RegisterDocumentResources);
}  // namespace
