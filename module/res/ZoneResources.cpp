// Resources of the zone, point and core lists: the naming dialog, their
// context menus, the group-move cursor and their strings. The change-depth dialog,
// the insert menu 3602 and the edge cursor are the well's.
#include "module/annotations/zones/ZoneResourceIds.h"
#include "module/res/DialogControls.h"
#include "module/res/MenuItems.h"
#include "module/res/ModuleResources.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowStyles.h"

namespace {
using namespace corvane::menus;
using namespace corvane::controls;

// Asks for the names under which a zone is stored: a stratum picked from a list, the layer table's
// name and kind, and the layer's own name.
DialogTemplate ZoneNameDialog() {
  DialogTemplate t;
  t.caption = "命名层";
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.rect = CRect(0, 0, 220, 92);
  t.fontName = "宋体";
  // CBS_DROPDOWNLIST permits only a choice from the list, so the stratum cannot be free text,
  // while the three edits accept typing. The edits are given just an id and a rectangle, so the
  // template sets no length limit and the byte limits in the messages below have to be checked by
  // the code that reads them. The list box part of the combo reaches to 100, beyond the dialog's
  // height of 92, and shows only while open.
  t.controls = {
      Label("层系(&S):", CRect(8, 10, 82, 22)),
      Control("ComboBox", "", IDC_ZONE_STRATA, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, CRect(84, 8, 164, 100)),
      Label("分层数据表名称(&N):", CRect(8, 28, 82, 40)),
      Edit(IDC_ZONE_TABLE_NAME, CRect(84, 26, 164, 40)),
      Label("地质分层数据表(&T):", CRect(8, 46, 82, 58)),
      Edit(IDC_ZONE_TABLE_KIND, CRect(84, 44, 164, 58)),
      Label("层名称(&N):", CRect(8, 64, 82, 76)),
      Edit(IDC_ZONE_LAYER_NAME, CRect(84, 62, 164, 76)),
      OkButton(CRect(170, 8, 214, 22)),
      CancelButton(CRect(170, 26, 214, 40)),
  };
  return t;
}

// The unnamed namespace keeps this helper apart from the well's function of the same name, so the
// two can change separately without a clash at link time.
MenuResource OnePopup(MenuResourceItem popup) {
  MenuResource menu;
  menu.items.push_back(std::move(popup));
  return menu;
}

// On a zone; the last two items become the cross-plot and script submenus.
MenuResource ZoneMenu() {
  // Compared with the well's zone menu, this one adds naming and connecting and has no separator.
  // Cross-plot and script use the same command ids as there, while deleting, splitting and depth
  // have constants of their own.
  return OnePopup(Popup("_编辑层位_", {Item("删除层段(&D)", ID_ZONE_DELETE), Item("切分层段(&S)", ID_ZONE_SPLIT),
                                       Item("修改层段深度(&H)", ID_ZONE_DEPTH), Item("命名层段(&N)", ID_ZONE_SET_NAME),
                                       Item("连接当前层段(&L)", ID_ZONE_CONNECT),
                                       Item("交会图分析(&C)...", ID_OBJECT_ZONE_CROSS),
                                       Item("处理脚本(&S)...", ID_OBJECT_ZONE_SCRIPT)}));
}

// Kept apart from the insert menu below, since deleting and editing need an existing point and
// inserting does not.
MenuResource PointMenu() {
  return OnePopup(Popup("_POPUP_", {Item("删除(&D)", ID_POINT_DELETE), Item("特性(&P)", ID_POINT_EDIT)}));
}

MenuResource PointInsertMenu() { return OnePopup(Popup("_POPUP_", {Item("增加(&A)", ID_POINT_INSERT)})); }

void RegisterZoneResources(ResourceRegistry& registry, HINSTANCE module) {
  registry.AddString(module, IDS_STATUS_POINT_MOVE, "移动选中对象");
  registry.AddString(module, IDS_STATUS_TOP_DEPTH, "顶部深度: ");
  registry.AddString(module, IDS_STATUS_BOTTOM_DEPTH, "底部深度: ");
  registry.AddString(module, IDS_ZONE_NAME_EMPTY, "层名称不能为空!");
  // The limit counts bytes, not characters: where a Chinese character takes two bytes, 31 of them
  // make 62 and fit, and a 32nd makes 64 and does not.
  registry.AddString(module, IDS_ZONE_NAME_TOO_LONG, "层名称太长: 最多63个字节!");
  registry.AddString(module, IDS_ZONE_KIND_TOO_LONG, "地质分层数据表类型太长: 最多31个字节!");
  registry.AddString(module, IDS_ZONE_FILE_OPEN_FAILED, "无法打开井数据文件, 层未命名:\n%1");
  // The record size is written out in the text, here 2124 bytes and 20 in the core message below,
  // so a change to either record layout means changing its message by hand.
  registry.AddString(module, IDS_ZONE_TABLE_NOT_LAYERS, "数据表%1不是地质分层数据表(每条记录2124字节), 层未命名。");
  registry.AddString(module, IDS_ZONE_TABLE_WRITE_FAILED, "无法写入分层数据表%1, 层未命名。");
  registry.AddString(module, IDS_CORE_SHEET_TITLE, "取心特性");
  registry.AddString(module, IDS_CORE_SHOW, "油气显示");
  registry.AddString(module, IDS_CORE_LITHOLOGY, "岩性");
  registry.AddString(module, IDS_CORE_FILE_OPEN_FAILED, "无法打开井数据文件, 井壁取心没有保存:\n%1");
  registry.AddString(module, IDS_CORE_TABLE_WRITE_FAILED, "无法写入井壁取心数据表%1, 修改没有保存。");
  registry.AddString(module, IDS_CORE_TABLE_NOT_CORES, "数据表%1不是井壁取心数据表(每条记录20字节), 井壁取心没有读写。");
  registry.Add(module, ResourceType::Dialog, IDD_ZONE_NAME, ZoneNameDialog());
  registry.Add(module, ResourceType::Menu, IDR_ZONE_MENU, ZoneMenu());
  registry.Add(module, ResourceType::Menu, IDR_POINT_MENU, PointMenu());
  registry.Add(module, ResourceType::Menu, IDR_POINT_INSERT_MENU, PointInsertMenu());
  registry.Add(module, ResourceType::Cursor, IDC_ZONE_GROUP_MOVE, CursorResource{"zone-group-move", CPoint(8, 8)});
}

// The constructor runs before main when this file is linked into the program itself, so the
// function is handed over without any call from start-up code.
[[maybe_unused]] const CModuleResourceContributor contributor(RegisterZoneResources);
}  // namespace
