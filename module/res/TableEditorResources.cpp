// Resources of the table data editor: its dialog, toolbar and strings.
#include "module/objects/tableedit/TableDataEditIds.h"
#include "module/res/DialogControls.h"
#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/ToolbarResource.h"
#include "platform/ui/WindowStyles.h"
#include "suite/gridctrl/GridCtrl.h"

namespace {
using namespace corvane::controls;

// WS_THICKFRAME lets the user resize the window, so these rectangles are only the opening layout.
// The empty static with an id of its own reserves 7 to 160 by 4 to 18 for the toolbar. The frame
// static is one unit high and so appears as a dividing line.
DialogTemplate TableEditDialog() {
  DialogTemplate t;
  t.caption = "数据表编辑";
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
  t.rect = CRect(0, 0, 420, 260);
  t.fontName = "宋体";
  t.controls = {
      Control("Static", "", IDC_TABLE_EDIT_TOOLBAR_POS, 0, CRect(7, 4, 160, 18)),
      Control("Static", "表名:", 0xFFFF, 0, CRect(168, 7, 190, 17)),
      Control("Edit", "", IDC_TABLE_EDIT_NAME, ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP,
              CRect(192, 4, 270, 17)),
      Control("Static", "别名:", 0xFFFF, 0, CRect(276, 7, 298, 17)),
      Control("Edit", "", IDC_TABLE_EDIT_ALIAS, ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP,
              CRect(300, 4, 413, 17)),
      Control("Static", "", 0xFFFF, SS_BLACKFRAME, CRect(7, 20, 413, 21)),
      Control(GRIDCTRL_CLASSNAME, "", IDC_TABLE_EDIT_GRID, WS_BORDER | WS_TABSTOP, CRect(7, 24, 413, 234)),
      OkButton(CRect(300, 240, 350, 254)),
      CancelButton(CRect(360, 240, 410, 254)),
  };
  return t;
}

ToolbarResource TableEditToolBar() {
  // A 0 is a separator and uses no picture. ID_EDIT_COPY is entry 3 of this list but picture 2 of
  // the strip registered under the same id in ToolbarImages.cpp. Adding, removing or moving a
  // command means changing that strip in the same way.
  return ToolbarResource{16, 15,
                         {ID_TABLE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0, ID_TABLE_INSERT_ROW,
                          ID_TABLE_ADD_ROW, ID_TABLE_DELETE_ROW}};
}

void RegisterTableEditorResources(ResourceRegistry& registry, HINSTANCE module) {
  // The command strings hold the status bar text, then \n, then the tooltip.
  registry.AddString(module, ID_TABLE_SAVE, "保存表数据\n保存表数据");
  registry.AddString(module, ID_TABLE_INSERT_ROW, "插入行\n插入行");
  registry.AddString(module, ID_TABLE_ADD_ROW, "添加行\n添加行");
  registry.AddString(module, ID_TABLE_DELETE_ROW, "删除行\n删除行");
  registry.AddString(module, IDS_TABLE_SAVE_QUESTION, "保存当前修改吗?");
  registry.AddString(module, IDS_TABLE_SAVE_FAILED, "表数据没有保存: 数据文件不能写入, 或表的结构与其定义不符.");
  registry.Add(module, ResourceType::Dialog, IDD_TABLE_DATA_EDIT, TableEditDialog());
  registry.Add(module, ResourceType::Toolbar, IDR_TABLE_EDIT_TOOLBAR, TableEditToolBar());
}

// The name repeats in other resource files without a clash because each one is in an unnamed
// namespace.
[[maybe_unused]] const CModuleResourceContributor contributor(RegisterTableEditorResources);
}  // namespace
