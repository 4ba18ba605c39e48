// Resources of the curve: its sheet's title, labels and pages, the cursor
// of its segments, the segment's menu, the correction dialogs, the sample
// grid and the status texts of its gestures.
#include <utility>
#include <vector>

#include "module/curves/CurveIds.h"
#include "module/res/DialogControls.h"
#include "module/res/MenuItems.h"
#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowStyles.h"
#include "suite/gridctrl/GridCtrl.h"

namespace {
using namespace corvane::controls;

DialogTemplate Page(const char* caption) {
  DialogTemplate t;
  t.caption = caption;
  t.style = WS_CHILD;
  t.rect = CRect(0, 0, 250, 180);
  t.fontName = "宋体";
  return t;
}

DialogTemplate BasePage() {
  DialogTemplate t = Page("数据");
  t.controls = {
      Control("Button", "曲线", 0xFFFF, BS_GROUPBOX, CRect(7, 7, 243, 110)),
      Label("井名(&W):", CRect(14, 20, 54, 32)),
      Edit(IDC_CURVE_WELLNAME, CRect(56, 18, 236, 32)),
      Label("名称(&N):", CRect(14, 38, 54, 50)),
      Edit(IDC_CURVE_NAME, CRect(56, 36, 236, 50)),
      Label("别名(&A):", CRect(14, 56, 54, 68)),
      Edit(IDC_CURVE_ALIAS, CRect(56, 54, 140, 68)),
      Label("单位(&U):", CRect(146, 56, 180, 68)),
      Edit(IDC_CURVE_UNIT, CRect(182, 54, 236, 68)),
      Check("显示刻度头(&Z)", IDC_CURVE_SHOW_HEAD, CRect(14, 74, 110, 86)),
  };
  return t;
}

DialogTemplate Dialog(const char* caption, CRect rect) {
  DialogTemplate t;
  t.caption = caption;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.rect = rect;
  t.fontName = "宋体";
  return t;
}

DialogControlTemplate GroupBox(const char* text, CRect rect) {
  return Control("Button", text, 0xFFFF, BS_GROUPBOX, rect);
}

// OK and Cancel at the right of a dialog, one under the other.
void AddButtons(DialogTemplate& t, int x, const char* cancel = "取消") {
  t.controls.push_back(Control("Button", "确认", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, CRect(x, 10, x + 50, 24)));
  t.controls.push_back(Control("Button", cancel, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, CRect(x, 30, x + 50, 44)));
}

// The start and end depths of a range, in a group box at the given top.
void AddDepthRange(DialogTemplate& t, const char* box, int top) {
  t.controls.push_back(GroupBox(box, CRect(7, top, 150, top + 48)));
  t.controls.push_back(Label("开始点：", CRect(14, top + 12, 54, top + 24)));
  t.controls.push_back(Edit(IDC_CURVE_START_DEPTH, CRect(56, top + 10, 140, top + 24)));
  t.controls.push_back(Label("结束点：", CRect(14, top + 30, 54, top + 42)));
  t.controls.push_back(Edit(IDC_CURVE_END_DEPTH, CRect(56, top + 28, 140, top + 42)));
}

// A correction dialog: its own controls above the depth range, OK and Cancel at the right.
DialogTemplate CorrectionDialog(const char* caption, int height, std::vector<DialogControlTemplate> controls,
                                const char* rangeBox, int rangeTop) {
  DialogTemplate t = Dialog(caption, CRect(0, 0, 220, height));
  t.controls = std::move(controls);
  AddDepthRange(t, rangeBox, rangeTop);
  AddButtons(t, 160);
  return t;
}

DialogTemplate MoveDialog() {
  return CorrectionDialog("平移曲线", 110,
                          {
                              Label("移动距离(米)：", CRect(14, 12, 70, 24)),
                              Edit(IDC_CURVE_MOVE_DISTANCE, CRect(72, 10, 140, 24)),
                              Label("向下移动为+, 向上移动为-", CRect(14, 28, 150, 40)),
                          },
                          "深度", 48);
}

DialogTemplate PlusDialog() {
  return CorrectionDialog("曲线校正", 130, {
      GroupBox("校正方法", CRect(7, 4, 150, 68)),
      Label("计算公式：Y = a * X + b", CRect(14, 16, 140, 28)),
      Label("乘法因子：", CRect(14, 32, 60, 44)),
      Edit(IDC_CURVE_PLUS_A, CRect(62, 30, 140, 44)),
      Label("加法因子：", CRect(14, 50, 60, 62)),
      Edit(IDC_CURVE_PLUS_B, CRect(62, 48, 140, 62)),
  }, "范围", 74);
}

DialogTemplate FiltDialog() {
  return CorrectionDialog("平滑滤波", 140, {
      GroupBox("滤波方法", CRect(7, 4, 150, 78)),
      Radio("平滑(&S)", IDC_CURVE_FILT_SMOOTH, CRect(14, 16, 70, 28), true),
      Radio("均值(&A)", IDC_CURVE_FILT_MEAN, CRect(14, 30, 70, 42), false),
      Radio("中值(&Z)", IDC_CURVE_FILT_MEDIAN, CRect(14, 44, 70, 56), false),
      Label("窗长(点)：", CRect(14, 60, 60, 72)),
      Edit(IDC_CURVE_FILT_WINDOW, CRect(62, 58, 110, 72), ES_NUMBER | WS_GROUP),
      Control("msctls_updown32", "Spin1", IDC_CURVE_FILT_SPIN, UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ALIGNRIGHT,
              CRect(110, 58, 120, 72)),
  }, "范围", 84);
}

DialogTemplate BaseShiftDialog() {
  return CorrectionDialog("曲线偏移校正", 140, {
      GroupBox("偏移值", CRect(7, 4, 150, 78)),
      Label("顶部偏移：", CRect(14, 16, 60, 28)),
      Edit(IDC_CURVE_TOP_OFFSET, CRect(62, 14, 140, 28)),
      Label("底部偏移：", CRect(14, 34, 60, 46)),
      Edit(IDC_CURVE_BOTTOM_OFFSET, CRect(62, 32, 140, 46)),
      Label("向左偏移为+, 向右偏移为-", CRect(14, 54, 145, 66)),
  }, "范围", 84);
}

DialogTemplate DataEditDialog() {
  DialogTemplate t = Dialog("曲线编辑", CRect(0, 0, 200, 240));
  t.style |= WS_THICKFRAME;
  t.controls = {
      Label("曲线名称：", CRect(7, 9, 50, 21)),
      Edit(IDC_CURVE_DATA_NAME, CRect(52, 7, 130, 21)),
      Control(GRIDCTRL_CLASSNAME, "", IDC_CURVE_DATA_GRID, WS_BORDER | WS_TABSTOP, CRect(7, 26, 130, 232)),
  };
  AddButtons(t, 140, "退出");
  return t;
}

// The channel data editor's window; its controls come with the editor.
DialogTemplate ChannelEditDialog() {
  DialogTemplate t = Dialog("曲线编辑", CRect(0, 0, 420, 280));
  t.controls = {Control("Button", "退出", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, CRect(360, 256, 410, 270))};
  return t;
}

MenuResource SegmentMenu() {
  using namespace corvane::menus;
  MenuResource menu;
  menu.items = {Popup("_曲线段_", {Item("曲线粘贴(&C)", ID_CURVE_PASTE), Separator(),
                                    Item("选择全井段(&W)", ID_CURVE_WHOLE), Separator(),
                                    Item("复制数据(&A)\tCtrl+C", ID_OBJECT_DATA_COPY), Separator(),
                                    Item("撤消校正(&U)\tCtrl+Z", ID_CURVE_DATA_RESET),
                                    Item("粘贴数据(&P)\tCtrl+V", ID_OBJECT_DATA_PASTE),
                                    Item("曲线数据编辑(&E)", ID_CURVE_EDIT), Item("基线偏移校正(&B)", ID_CURVE_BASE_SHIFT),
                                    Item("曲线平滑校正(&L)", ID_CURVE_FILT), Item("乘法加法因子校正(&M)", ID_CURVE_PLUS)})};
  return menu;
}

void RegisterCurveResources(ResourceRegistry& registry, HINSTANCE module) {
  registry.AddString(module, IDS_CURVE_PROPERTIES_TITLE, "曲线特性对话框");
  registry.AddString(module, IDS_CURVE_SCALE_LABEL, "刻度");
  registry.AddString(module, IDS_CURVE_FILL_LABEL, "填充");
  registry.Add(module, ResourceType::Dialog, IDD_CURVE_BASE_PAGE, BasePage());
  registry.Add(module, ResourceType::Dialog, IDD_CURVE_PAGE, Page("曲线"));
  registry.Add(module, ResourceType::Dialog, IDD_CURVE_FILL_PAGE, Page("岩性填充"));
  registry.Add(module, ResourceType::Cursor, IDC_CURVE_SEGMENT, CursorResource{"curve-segment", CPoint(8, 8)});
  registry.AddString(module, IDS_CURVE_GRID_DEPTH, "深度");
  registry.AddString(module, IDS_CURVE_GRID_VALUE, "曲线值");
  registry.AddString(module, IDS_CURVE_CHOOSING, "拖动鼠标选择一段曲线%1");
  registry.AddString(module, IDS_CURVE_HAND_DRAWING, "画线修改曲线%1");
  registry.AddString(module, IDS_CURVE_VALUE, "曲线值: ");
  registry.Add(module, ResourceType::Menu, IDR_CURVE_SEGMENT_MENU, SegmentMenu());
  registry.Add(module, ResourceType::Dialog, IDD_CURVE_MOVE, MoveDialog());
  registry.Add(module, ResourceType::Dialog, IDD_CURVE_PLUS, PlusDialog());
  registry.Add(module, ResourceType::Dialog, IDD_CURVE_FILT, FiltDialog());
  registry.Add(module, ResourceType::Dialog, IDD_CURVE_BASE_SHIFT, BaseShiftDialog());
  registry.Add(module, ResourceType::Dialog, IDD_CURVE_DATA_EDIT, DataEditDialog());
  registry.Add(module, ResourceType::Dialog, IDD_CURVE_EDIT, ChannelEditDialog());
}

[[maybe_unused]] const CModuleResourceContributor contributor(RegisterCurveResources);
}  // namespace
