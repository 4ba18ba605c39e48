// Resources of the well: its strings, the data page, the change-depth
// dialog of zones, its context menus and the zone-edge cursor.
#include "module/objects/well/WellResourceIds.h"
#include "module/res/DialogControls.h"
#include "module/res/MenuItems.h"
#include "module/res/ResourceIds.h"
#include "module/shell/document/DocumentIds.h"
#include "module/res/ModuleResources.h"
#include "module/res/TrackSubObjectMenu.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuResource.h"
#include "platform/ui/WindowStyles.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {
using namespace corvane::menus;
using namespace corvane::controls;

// A modal-style popup with caption and system menu. It takes a start and an end depth, with two
// further edits for the range of depths below them.
DialogTemplate ChangeDepthDialog() {
  DialogTemplate t;
  t.caption = "修改深度";
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.rect = CRect(0, 0, 200, 110);
  t.fontName = "宋体";
  // The group box and the two range edits come after the start and end edits, so the Tab key
  // reaches the depths to be changed first. The group box spans 50 to 102 and encloses both range
  // edits, at 64 to 78 and 82 to 96; moving one means moving the other. Its id 0xFFFF is shared
  // with the group boxes of the other dialogs, so it cannot serve to find this one box.
  t.controls = {
      Label("开始深度值(&S):", CRect(10, 12, 70, 24)),
      Edit(IDC_CHANGE_DEPTH_START, CRect(72, 10, 140, 24)),
      Label("结束深度值(&E):", CRect(10, 32, 70, 44)),
      Edit(IDC_CHANGE_DEPTH_END, CRect(72, 30, 140, 44)),
      Control("Button", "深度选择范围", 0xFFFF, BS_GROUPBOX, CRect(6, 50, 146, 102)),
      Edit(IDC_CHANGE_DEPTH_MIN, CRect(14, 64, 138, 78)),
      Edit(IDC_CHANGE_DEPTH_MAX, CRect(14, 82, 138, 96)),
      OkButton(CRect(150, 10, 194, 24)),
      CancelButton(CRect(150, 30, 194, 44)),
  };
  return t;
}

// WS_CHILD without a caption bar or a border makes this a page to be placed in a parent window,
// which is why it has no OK or Cancel button, unlike the change-depth dialog.
DialogTemplate WellDataPage() {
  DialogTemplate t;
  t.caption = "数据";
  t.style = WS_CHILD;
  t.rect = CRect(0, 0, 250, 236);
  t.fontName = "宋体";
  // The well path is an edit and can be typed, while the template name is a Static that only shows
  // text; SS_NOTIFY is needed for it to report clicks to its parent. The two sets of three radio
  // buttons, depth position and title alignment, each begin with the one button passed true, so a
  // button added to a set belongs after that one. The scale box spans 44 to 120 and overlaps the
  // rows below because the span includes its open list. The depth slider's Static has no text and
  // reserves an area of 222 by 44 units inside the last group box.
  t.controls = {
      Label("井文件名(&W):", CRect(7, 10, 60, 22)),
      Edit(IDC_WELL_PATH, CRect(62, 8, 200, 22)),
      Control("Button", "浏览", IDC_WELL_BROWSE_PATH, BS_PUSHBUTTON | WS_TABSTOP, CRect(204, 8, 243, 22)),
      Label("绘图模板名(&T):", CRect(7, 28, 60, 40)),
      Control("Static", "", IDC_WELL_TEMPLATE, SS_NOTIFY, CRect(62, 26, 200, 40)),
      Control("Button", "浏览", IDC_WELL_BROWSE_TEMPLATE, BS_PUSHBUTTON | WS_TABSTOP, CRect(204, 26, 243, 40)),
      Label("深度比例(&S):", CRect(7, 46, 60, 58)),
      Control("ComboBox", "", IDC_WELL_SCALE, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, CRect(62, 44, 130, 120)),
      Check("显示抬头", IDC_WELL_SHOW_TITLE, CRect(7, 64, 80, 76)),
      Check("显示深度", IDC_WELL_SHOW_DEPTH, CRect(90, 64, 160, 76)),
      Control("Button", "深度区位置", 0xFFFF, BS_GROUPBOX, CRect(7, 80, 243, 104)),
      Radio("左", IDC_WELL_DEPTH_LEFT, CRect(14, 90, 60, 102), true),
      Radio("右", IDC_WELL_DEPTH_RIGHT, CRect(70, 90, 116, 102), false),
      Radio("中", IDC_WELL_DEPTH_CENTRE, CRect(126, 90, 172, 102), false),
      Check("沿井眼轨迹绘图", IDC_WELL_SHOW_TRACE, CRect(7, 110, 120, 122)),
      Check("显示精细解释层段条", IDC_WELL_SHOW_ZONE_BAR, CRect(126, 110, 243, 122)),
      Label("别名", CRect(7, 130, 40, 142)),
      Edit(IDC_WELL_TITLE, CRect(42, 128, 243, 142)),
      Radio("左对齐", IDC_WELL_ALIGN_LEFT, CRect(14, 148, 70, 160), true),
      Radio("居中", IDC_WELL_ALIGN_CENTRE, CRect(80, 148, 136, 160), false),
      Radio("右对齐", IDC_WELL_ALIGN_RIGHT, CRect(146, 148, 202, 160), false),
      Control("Button", "深度范围", 0xFFFF, BS_GROUPBOX, CRect(7, 166, 243, 228)),
      Control("Static", "", IDC_DEPTH_SLIDER, WS_TABSTOP, CRect(14, 178, 236, 222)),
  };
  return t;
}

// Wraps a popup as the single top-level entry of a menu. The parameter is taken by value and moved
// on, so a temporary passed in, with all its sub-items, is not copied again here.
MenuResource OnePopup(MenuResourceItem popup) {
  MenuResource menu;
  menu.items.push_back(std::move(popup));
  return menu;
}

// On the zone band between zones.
MenuResource ZoneBandMenu() { return OnePopup(Popup("_编辑层位_", {Item("增加(&A)", ID_WELL_ZONE_INSERT)})); }

// On a zone; the last two items become the cross-plot and script submenus.
MenuResource ZoneMenu() {
  // Deleting, splitting and the depth are commands on the zone itself and stand above the
  // separator. A new command should go in before the cross-plot item, so that the two items that
  // become submenus stay last.
  return OnePopup(Popup("_编辑层位_", {Item("删除层段(&D)", ID_WELL_ZONE_DELETE), Item("切分层段(&S)", ID_WELL_ZONE_SPLIT),
                                       Item("层段深度(&H)", ID_WELL_ZONE_DEPTH), Separator(),
                                       Item("分层精细解释(&F)...", ID_WELL_PARA_VISUAL_EDIT),
                                       Item("交会图分析(&C)...", ID_OBJECT_ZONE_CROSS),
                                       Item("处理脚本(&S)...", ID_OBJECT_ZONE_SCRIPT)}));
}

// While graphics editing is on; the view and the track handle what the well does not.
MenuResource WellEditMenu() {
  // The arrangement submenu comes from TrackSubObjectMenu, so a change to its items is made there
  // and shows up in this menu too. Several items give their command id as a plain number; such a
  // number has to stay equal to the id its handler is bound to, and the compiler cannot check that
  // by name.
  return OnePopup(Popup(
      "pupop",
      {Item("剪切(&T)\tCtrl+X", ID_EDIT_CUT), Item("复制(&C)\tCtrl+C", ID_EDIT_COPY), Item("粘贴(&P)\tCtrl+V", ID_EDIT_PASTE),
       Popup("数据操作(&D)", {Item("产生数据表(&C)", ID_OBJECT_DATA_COPY), Item("数据编辑(&E)...", ID_OBJECT_DATA_EDIT),
                              Item("数据输出(&O)", ID_OBJECT_DATA_OUTPUT)}),
       Popup("对象操作(&O)", {Item("最前(&P)\tCtrl+Plus", 42503), Item("最后(&M)\tCtrl+Minus", 42504),
                              Item("前移(&L)\tPlus", 42505), Item("后移(&I)\tMinus", 42506),
                              Item("指定父对象(&K)", 42521), Item("取消父对象(&U)", 42522)}),
       TrackSubObjectMenu("子对象排列(&T)"),
       Item("宽度设置(&S)", ID_WELL_SET_WIDTH), Item("设置抬头高度(&T)", 42615), Separator(),
       Item("保存为绘图模板(&E)...", ID_WELL_SAVE_TEMPLATE), Item("选择绘图模板(&L)...", ID_WELL_LOAD_TEMPLATE),
       Separator(), Item("特性(&P)...", 42507), Item("对象信息(&I)", 42581)}));
}

// Strings go in first, then dialogs, menus and the cursor. Each template and menu is built by the
// call in its argument, so running this function again would build them all anew.
void RegisterWellResources(ResourceRegistry& registry, HINSTANCE module) {
  registry.AddString(module, IDS_WELL_PROPERTIES_TITLE, "井对象特性");
  registry.AddString(module, IDS_WELL_TITLE_FONT, "抬头");
  // %1 is a placeholder to be filled in before the text is shown: with Z1 it reads 调整Z1层段的顶界. A
  // reworded text has to keep it, or the inserted part is lost.
  registry.AddString(module, IDS_STATUS_ZONE_TOP, "调整%1层段的顶界");
  registry.AddString(module, IDS_STATUS_ZONE_BOTTOM, "调整%1层段的底界");
  registry.AddString(module, IDS_STATUS_DEPTH, "深度");
  registry.AddString(module, IDS_WELL_NAME_EMPTY, "井名不能为空!");
  registry.AddString(module, IDS_ZONE_VISUAL_EDIT_TIP, "双击进行参数可视编辑");
  registry.AddString(module, IDS_INVALID_DEPTH_RANGE, "无效的深度范围");
  registry.AddString(module, IDS_TEMPLATE_SAVE_TITLE, "保存绘图模板为");
  registry.AddString(module, IDS_TEMPLATE_FILTER, "井绘图模板");
  registry.AddString(module, IDS_TEMPLATE_OPEN_TITLE, "选择绘图模板");
  registry.AddString(module, IDS_SCALE_INVALID, "深度比例必须是大于0的数值, 如 1:500");
  registry.AddString(module, IDS_VOK_MANAGER_TITLE, "VOK管理器");
  registry.AddString(module, IDS_FORMAT_CONVERTER_TITLE, "文件格式转换");
  registry.AddString(module, IDS_PARA_PANE_CAPTION, "可视参数编辑");
  // The AFX_IDP_ ids belong to the framework's own message range and not to the well, so these
  // three texts word general file failures and name no well.
  registry.AddString(module, AFX_IDP_FAILED_TO_CREATE, "无法创建文件。");
  registry.AddString(module, AFX_IDP_FAILED_TO_OPEN, "无法打开文件。");
  registry.AddString(module, AFX_IDP_FAILED_TO_SAVE, "保存文件时出错。");
  registry.Add(module, ResourceType::Dialog, IDD_CHANGE_DEPTH, ChangeDepthDialog());
  registry.Add(module, ResourceType::Dialog, IDD_WELL_DRAW_BASE, WellDataPage());
  registry.Add(module, ResourceType::Menu, IDR_WELL_ZONE_MENU, ZoneMenu());
  registry.Add(module, ResourceType::Menu, IDR_WELL_BAND_MENU, ZoneBandMenu());
  registry.Add(module, ResourceType::Menu, IDR_WELL_EDIT_MENU, WellEditMenu());
  registry.Add(module, ResourceType::Cursor, IDC_WELL_ZONE_EDGE, CursorResource{"well-zone-edge", CPoint(8, 8)});
}

// Nothing refers to this object by name, hence maybe_unused; its constructor is what passes the
// function on, so removing it would leave the well without its strings, dialogs and menus.
[[maybe_unused]] const CModuleResourceContributor contributor(RegisterWellResources);
}  // namespace
