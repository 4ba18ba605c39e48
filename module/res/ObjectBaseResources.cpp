// Resources of the depth-indexed object base: its strings, the data page,
// the data-table dialog, the data context menu and its cursor.
#include "module/res/DialogControls.h"
#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuResource.h"
#include "platform/ui/WindowStyles.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {
using namespace corvane::controls;

// Lays out the data page. WS_CHILD without a caption bar lets it sit inside a property sheet,
// where the caption text serves as the tab's title. Rectangles are left, top, right, bottom: the
// group boxes span 7 to 243 in a page 250 wide, and the lower one ends at 173 of 180, which leaves
// a margin of 7.
DialogTemplate DataPage() {
  DialogTemplate t;
  t.caption = "数据";
  t.style = WS_CHILD;
  t.rect = CRect(0, 0, 250, 180);
  t.fontName = "宋体";
  // List order is tab order, and a label's mnemonic moves the focus to the next control that can
  // take it, so each label has to stay directly before its field. The horizontal and vertical
  // radio buttons form one group, closed by WS_GROUP on the depth range box. The depth slider
  // entry is a plain Static that fixes only id, place and tab stop.
  t.controls = {
      Control("Button", "对象特性", 0xFFFF, BS_GROUPBOX, CRect(7, 7, 243, 110)),
      Label("井名(&W):", CRect(14, 20, 54, 32)),
      Edit(IDC_VOK_WELLNAME, CRect(56, 18, 196, 32)),
      Control("Button", "浏览", IDC_VOK_BROWSE, BS_PUSHBUTTON | WS_TABSTOP, CRect(200, 18, 236, 32)),
      Label("名称(&N):", CRect(14, 38, 54, 50)),
      Edit(IDC_VOK_NAME, CRect(56, 36, 236, 50)),
      Label("别名(&A):", CRect(14, 56, 54, 68)),
      Edit(IDC_VOK_ALIAS, CRect(56, 54, 140, 68)),
      Label("单位(&U):", CRect(146, 56, 180, 68)),
      Edit(IDC_VOK_UNIT, CRect(182, 54, 236, 68)),
      Control("Button", "显示刻度头(&Z)", IDC_VOK_SHOW_HEAD, BS_AUTOCHECKBOX | WS_TABSTOP, CRect(14, 74, 110, 86)),
      Control("Button", "水平对象", IDC_VOK_HORIZONTAL, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,
              CRect(14, 90, 80, 102)),
      Control("Button", "垂直对象", IDC_VOK_VERTICAL, BS_AUTORADIOBUTTON, CRect(90, 90, 156, 102)),
      Control("Button", "深度范围", 0xFFFF, BS_GROUPBOX | WS_GROUP, CRect(7, 116, 243, 173)),
      Control("Static", "", IDC_DEPTH_SLIDER, WS_TABSTOP, CRect(14, 130, 236, 166)),
  };
  return t;
}

// Lays out the data table dialog in rows 20 apart, with labels 2 lower than their fields to line
// up the text. The interval box runs from 50 to 120, past the row count field and the dialog's
// bottom at 110, because a drop-down combo box's height includes its opened list. The confirming
// button is written out since OkButton would label it "确认", not "确定".
DialogTemplate DataTableDialog() {
  DialogTemplate t;
  t.caption = "数据表特性";
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.rect = CRect(0, 0, 190, 110);
  t.fontName = "宋体";
  t.controls = {
      Label("起始深度:", CRect(10, 12, 70, 24)),
      Edit(IDC_TABLE_START_DEPTH, CRect(72, 10, 130, 24)),
      Label("结束深度:", CRect(10, 32, 70, 44)),
      Edit(IDC_TABLE_END_DEPTH, CRect(72, 30, 130, 44)),
      Label("采样间隔:", CRect(10, 52, 70, 64)),
      Control("ComboBox", "", IDC_TABLE_INTERVAL, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, CRect(72, 50, 130, 120)),
      Label("行数:", CRect(10, 72, 70, 84)),
      Edit(IDC_TABLE_ROW_COUNT, CRect(72, 70, 130, 84)),
      Control("Button", "确定", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, CRect(138, 10, 182, 24)),
      Control("Button", "取消", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, CRect(138, 30, 182, 44)),
  };
  return t;
}

// The commands sit inside one top-level entry, so a context menu has to show submenu 0 and not the
// menu itself.
MenuResource DataMenu() {
  // The braces give text, command id, flags and nested items in that order; the id is 0 because
  // the entry opens a list.
  MenuResourceItem data{"数据操作(&D)", 0, 0, {}};
  data.popup = {
      {"复制(&C)", ID_EDIT_COPY, 0, {}},
      {"产生数据表(&C)", ID_OBJECT_DATA_COPY, 0, {}},
      {"数据编辑(&E)...", ID_OBJECT_DATA_EDIT, 0, {}},
      {"数据输出(&O)", ID_OBJECT_DATA_OUTPUT, 0, {}},
      {"", 0, MF_SEPARATOR, {}},
      {"交会图分析(&C)...", ID_OBJECT_ZONE_CROSS, 0, {}},
      {"处理脚本(&S)...", ID_OBJECT_ZONE_SCRIPT, 0, {}},
  };
  MenuResource menu;
  // push_back copies the entry, so its nested items have to be filled in before this point.
  menu.items.push_back(data);
  return menu;
}

void RegisterObjectBaseResources(ResourceRegistry& registry, HINSTANCE module) {
  // Here and in the status texts below, %1 marks where a name is inserted and must survive
  // rewording.
  registry.AddString(module, IDS_VOK_PROPERTIES_TITLE, "%1特性设置");
  registry.AddString(module, IDS_HEAD_FONT_LABEL, "刻度头");
  registry.AddString(module, IDS_STATUS_SIZE_LEFT, "调整%1的左边界");
  registry.AddString(module, IDS_STATUS_SIZE_RIGHT, "调整%1的右边界");
  registry.AddString(module, IDS_STATUS_SIZE_TOP, "调整%1的高度");
  // The trailing blank keeps the label apart from a value written after it.
  registry.AddString(module, IDS_STATUS_WIDTH, "宽度(mm): ");
  registry.AddString(module, IDS_STATUS_MOVE, "移动%1");
  registry.AddString(module, IDS_STATUS_HEIGHT, "高度(mm): ");
  registry.AddString(module, IDS_VOK_FILE_FILTER, "井数据文件");
  // This id belongs to the framework, which uses it for the "all files" entry of file dialogs.
  registry.AddString(module, AFX_IDS_ALLFILTER, "所有文件");
  // This text and the next are separate from the entries written in DataMenu; changing one place
  // leaves the other as it was.
  registry.AddString(module, IDS_CROSS_MENU_TEXT, "交绘图分析(&C)...");
  registry.AddString(module, IDS_SCRIPT_MENU_TEXT, "处理脚本(&S)...");
  registry.Add(module, ResourceType::Dialog, IDD_VOK_BASE_PAGE, DataPage());
  registry.Add(module, ResourceType::Dialog, IDD_DATA_TABLE_PROP, DataTableDialog());
  registry.Add(module, ResourceType::Menu, IDR_OBJECT_DATA_MENU, DataMenu());
  registry.Add(module, ResourceType::Cursor, IDC_VOK_MOVE_HIDDEN_HEAD, CursorResource{"vok-move-hidden-head", CPoint(8, 8)});
}

// Its constructor queues the function, or runs it at once if the module is registered already.
[[maybe_unused]] const CModuleResourceContributor contributor(RegisterObjectBaseResources);
}  // namespace
