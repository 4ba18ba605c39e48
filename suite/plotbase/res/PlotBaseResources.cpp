/*
 * Registers the strings, the object popup menu and the cursors of the plot module under the name
 * "draxel". Registration runs during static initialisation through the constant at the end, and
 * RegisterPlotBaseResources may also be called directly. Its module check makes every call after
 * the first return at once, so nothing is added twice.
 */
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuResource.h"
#include "platform/ui/Cursor.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {

// A plain command has no flags and no children; a popup is an item with ID 0 and a child list.
MenuResourceItem Item(const char* text, UINT id) { return MenuResourceItem{text, id, 0, {}}; }
MenuResourceItem Separator() { return MenuResourceItem{"", 0, MF_SEPARATOR, {}}; }

// Its mnemonics are unique within each popup.
MenuResource ObjectMenu() {
  // The text after the tab only displays the shortcut; the key itself has to be bound elsewhere.
  // The ampersand marks the mnemonic letter.
  MenuResourceItem order{"对象操作(&O)", 0, 0,
                         {Item("最前(&P)\tCtrl+Plus", ID_OBJECT_TO_FRONT), Item("最后(&M)\tCtrl+Minus", ID_OBJECT_TO_BACK),
                          Item("前移(&L)\tPlus", ID_OBJECT_FORWARD), Item("后移(&I)\tMinus", ID_OBJECT_BACKWARD),
                          Item("指定父对象(&K)", ID_ASSIGN_PARENT)}};
  // The menu has one top-level item whose children form the popup, with the ordering commands
  // nested inside as a submenu. A new entry needs a letter not yet used among its direct
  // neighbours.
  MenuResourceItem object{"对象", 0, 0,
                          {Item("剪切(&T)\tCtrl+X", ID_EDIT_CUT), Item("复制(&C)\tCtrl+C", ID_EDIT_COPY),
                           Item("粘贴(&P)\tCtrl+V", ID_EDIT_PASTE), Item("删除(&D)\tDel", ID_EDIT_CLEAR), Separator(),
                           order, Separator(), Item("特性(&R)...", ID_OBJECT_PROPERTIES),
                           Item("对象信息(&I)", ID_OBJECT_INFO)}};
  MenuResource menu;
  menu.items.push_back(object);
  return menu;
}

}  // namespace

void RegisterPlotBaseResources() {
  ResourceRegistry& registry = ResourceRegistry::Instance();
  // The lookup must come before RegisterModule, since registering the name would make it succeed.
  if (registry.FindModule("draxel") >= 0) return;
  const HINSTANCE module = registry.RegisterModule("draxel");
  // The %1 marks where the file name goes and has to survive any change of wording.
  registry.AddString(module, IDS_BAD_MAGIC, "文件 %1 不是有效的绘图文件。");
  registry.AddString(module, IDS_NEWER_VERSION, "文件由更新的版本生成，无法读取。");
  registry.AddString(module, IDS_UNDO_PROPERTIES, "修改对象特性");
  registry.AddString(module, IDS_UNDO_ADD_OBJECT, "加入对象");
  registry.AddString(module, IDS_UNDO_DELETE, "删除对象");
  // Strings keyed by a command's own ID hold two texts split by a newline; by MFC convention the
  // first is the status bar prompt and the second the tooltip.
  registry.AddString(module, ID_EDIT_ENABLE, "打开或关闭图形编辑\n能够编辑图形");
  registry.AddString(module, ID_ASSIGN_PARENT, "给选中的对象指定父对象\n指定父对象");
  registry.AddString(module, IDS_UNDO_MOUSE_EDIT, "移动或改变大小");
  registry.AddString(module, IDS_UNDO_WIDTH, "修改宽度");
  registry.AddString(module, IDS_UNDO_LAYOUT, "对象排列");
  registry.AddString(module, IDS_UNDO_ADD_WELL, "加入井对象");
  registry.AddString(module, IDS_UNDO_ADD_TRACK, "加入道对象");
  registry.AddString(module, IDS_UNDO_DATA, "修改数据");
  registry.AddString(module, IDS_STATUS_POSITION, "位置(mm): ");
  registry.AddString(module, IDS_STATUS_SIZE, "大小(mm): ");
  registry.AddString(module, IDS_UNDO_ORDER, "对象次序");
  registry.AddString(module, IDS_OBJECT_INFO_KIND, "类型: ");
  registry.AddString(module, IDS_OBJECT_INFO_NAME, "名称: ");
  registry.AddString(module, IDS_OBJECT_INFO_ALIAS, "别名: ");
  registry.AddString(module, IDS_OBJECT_INFO_CHILDREN, "子对象个数: ");
  registry.Add(module, ResourceType::Menu, IDR_PLOT_OBJECT_MENU, ObjectMenu());
  registry.Add(module, ResourceType::Cursor, IDC_PLOT_MOVE, CursorResource{"plot-move", CPoint(8, 8)});
  registry.Add(module, ResourceType::Cursor, IDC_PLOT_MOVE_DOWN, CursorResource{"plot-move-down", CPoint(8, 8)});
}

namespace {
// The comma expression runs the void function and yields true, giving the constant a value to be
// initialised with.
[[maybe_unused]] const bool registered = (RegisterPlotBaseResources(), true);
}
