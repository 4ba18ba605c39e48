// Resources of the curve: its sheet's title, labels and pages, the cursor
// of its segments, the segment's menu, the correction dialogs, the sample
// grid and the status texts of its gestures.
#include <string>
#include <utility>
#include <vector>

#include "module/curves/CurveIds.h"
#include "module/objects/tableedit/TableDataEditIds.h"
#include "module/res/DialogControls.h"
#include "module/res/MenuItems.h"
#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "platform/core/MessageBox.h"
#include "platform/gdi/PixelArt.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/ToolbarResource.h"
#include "platform/ui/WindowStyles.h"
#include "suite/gridctrl/GridCtrl.h"

namespace {
using namespace corvane::controls;

// The common start of the property sheet's pages: a child window without caption bar or frame,
// since the sheet hosts it. A page that needs more than 250 by 180 replaces the rectangle
// afterwards, as StylePage and FillPage do.
DialogTemplate Page(const char* caption) {
  DialogTemplate t;
  t.caption = caption;
  t.style = WS_CHILD;
  t.rect = CRect(0, 0, 250, 180);
  t.fontName = "宋体";
  return t;
}

// Group boxes share the id 0xFFFF, the 16-bit form of IDC_STATIC (-1), so a single one cannot be
// looked up by id. One that must be hidden or disabled at run time needs an id of its own.
DialogControlTemplate GroupBox(const char* text, CRect rect) {
  return Control("Button", text, 0xFFFF, BS_GROUPBOX, rect);
}

// The height of a drop-down list covers the opened list, not just the closed field. That is why
// callers pass rectangles that run over the rows beneath: the scale type's goes from 46 to 100
// although the next label starts at 64. Cutting it to the height of the field would leave no room
// for the entries.
DialogControlTemplate DropList(UINT id, CRect rect) {
  return Control("ComboBox", "", id, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, rect);
}

// UDS_AUTOBUDDY ties the spin to the control created just before it, so in a controls list the
// spin must directly follow its edit field; a label put between the two would become the buddy.
// UDS_SETBUDDYINT writes the position into that buddy, and UDS_ALIGNRIGHT puts the spin at its
// right edge.
DialogControlTemplate SpinFor(UINT id, CRect rect) {
  return Control("msctls_updown32", "", id, UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ALIGNRIGHT, rect);
}

DialogControlTemplate PushButton(const char* text, UINT id, CRect rect) {
  return Control("Button", text, id, BS_PUSHBUTTON | WS_TABSTOP, rect);
}

// The sheet's data page: which curve of which well, its unit and number format, its depth range
// and how its data may be used. It keeps the size that Page gives.
DialogTemplate BasePage() {
  DialogTemplate t = Page("数据");
  // The order of the list is also the tab order, and a label's & letter moves the focus to the
  // next control that takes it, so each label stays right before its field. The two format fields
  // are read-only and are changed by their spins. The name is a CBS_DROPDOWN combo, so a name
  // missing from its list can still be typed, and CBS_UPPERCASE turns it into capitals.
  t.controls = {
      Control("Button", "曲线", 0xFFFF, BS_GROUPBOX, CRect(7, 7, 243, 92)),
      Label("井名(&W):", CRect(14, 20, 54, 32)),
      Edit(IDC_CURVE_WELLNAME, CRect(56, 18, 200, 32)),
      PushButton("浏览", IDC_CURVE_BROWSE, CRect(202, 18, 236, 32)),
      Label("名称(&N):", CRect(14, 38, 54, 50)),
      Control("ComboBox", "", IDC_CURVE_NAME, CBS_DROPDOWN | CBS_SORT | CBS_UPPERCASE | WS_VSCROLL | WS_TABSTOP,
              CRect(56, 36, 236, 120)),
      Label("别名(&A):", CRect(14, 56, 54, 68)),
      Edit(IDC_CURVE_ALIAS, CRect(56, 54, 140, 68)),
      Label("单位(&U):", CRect(146, 56, 180, 68)),
      Edit(IDC_CURVE_UNIT, CRect(182, 54, 236, 68)),
      Label("数据格式(&F):", CRect(14, 74, 66, 86)),
      Edit(IDC_CURVE_FORMAT_DIGITS, CRect(68, 72, 92, 86), ES_READONLY),
      SpinFor(IDC_CURVE_FORMAT_DIGITS_SPIN, CRect(92, 72, 102, 86)),
      Label(".", CRect(104, 74, 108, 86)),
      Edit(IDC_CURVE_FORMAT_DECIMALS, CRect(110, 72, 134, 86), ES_READONLY),
      SpinFor(IDC_CURVE_FORMAT_DECIMALS_SPIN, CRect(134, 72, 144, 86)),
      Control("Button", "深度范围", 0xFFFF, BS_GROUPBOX, CRect(7, 96, 243, 126)),
      Control("Static", "", IDC_CURVE_DEPTH_SLIDER, WS_TABSTOP, CRect(14, 106, 236, 122)),
      Control("Button", "数据操作", 0xFFFF, BS_GROUPBOX, CRect(7, 130, 243, 174)),
      Check("能够编辑曲线数据(&E)", IDC_CURVE_HAND_EDIT, CRect(14, 142, 120, 154)),
      Check("显示刻度头(&Z)", IDC_CURVE_SHOW_HEAD, CRect(14, 158, 120, 170)),
      Label("取值方式(&D):", CRect(126, 142, 176, 154)),
      DropList(IDC_CURVE_VALUE_METHOD, CRect(178, 140, 236, 220)),
  };
  return t;
}

// The sheet's page for the look of the curve: scale and line at the left, data points, joining and
// the preview at the right.
DialogTemplate StylePage() {
  DialogTemplate t = Page("曲线");
  // The two columns need more than the default size: the right boxes end at x 293 and the preview
  // at y 194, which leaves margins of 7 and 6.
  t.rect = CRect(0, 0, 300, 200);
  // Line width, point radius and point pen width are read-only beside their spins, whereas the
  // left, right and second scale values are typed.
  t.controls = {
      GroupBox("刻度", CRect(7, 4, 150, 98)),
      Label("左刻度值(&L):", CRect(12, 16, 66, 28)),
      Edit(IDC_CURVE_LEFT_VALUE, CRect(68, 14, 144, 28)),
      Label("右刻度值(&R):", CRect(12, 32, 66, 44)),
      Edit(IDC_CURVE_RIGHT_VALUE, CRect(68, 30, 144, 44)),
      Label("刻度类型(&T):", CRect(12, 48, 66, 60)),
      DropList(IDC_CURVE_SCALE_TYPE, CRect(68, 46, 144, 100)),
      Label("第二比例(&F):", CRect(12, 64, 66, 76)),
      Edit(IDC_CURVE_SECOND_SCALE, CRect(68, 62, 144, 76)),
      Label("曲线运算(&A):", CRect(12, 80, 66, 92)),
      DropList(IDC_CURVE_OPERATION, CRect(68, 78, 144, 140)),
      Label("刻度头式样(&P):", CRect(12, 102, 66, 114)),
      DropList(IDC_CURVE_HEAD_STYLE, CRect(68, 100, 144, 150)),
      GroupBox("线", CRect(7, 118, 150, 170)),
      Label("线宽(&W):", CRect(12, 130, 46, 142)),
      Edit(IDC_CURVE_LINE_WIDTH, CRect(48, 128, 70, 142), ES_READONLY),
      SpinFor(IDC_CURVE_LINE_WIDTH_SPIN, CRect(70, 128, 80, 142)),
      Label("颜色(&C):", CRect(84, 130, 110, 142)),
      PushButton("", IDC_CURVE_LINE_COLOR, CRect(112, 128, 144, 142)),
      Label("风格(&S):", CRect(12, 148, 46, 160)),
      DropList(IDC_CURVE_LINE_STYLE, CRect(48, 146, 144, 220)),
      GroupBox("数据点", CRect(156, 4, 293, 84)),
      Label("式样(&T):", CRect(162, 16, 200, 28)),
      DropList(IDC_CURVE_SYMBOL_TYPE, CRect(202, 14, 286, 80)),
      Label("半径(&R):", CRect(162, 32, 200, 44)),
      Edit(IDC_CURVE_SYMBOL_RADIUS, CRect(202, 30, 226, 44), ES_READONLY),
      SpinFor(IDC_CURVE_SYMBOL_RADIUS_SPIN, CRect(226, 30, 236, 44)),
      Label("线宽(&E):", CRect(162, 48, 200, 60)),
      Edit(IDC_CURVE_SYMBOL_PEN_WIDTH, CRect(202, 46, 226, 60), ES_READONLY),
      SpinFor(IDC_CURVE_SYMBOL_PEN_WIDTH_SPIN, CRect(226, 46, 236, 60)),
      Label("颜色(&O):", CRect(162, 66, 190, 78)),
      PushButton("", IDC_CURVE_SYMBOL_PEN_COLOR, CRect(192, 64, 222, 78)),
      Label("填充色(&I):", CRect(224, 66, 256, 78)),
      PushButton("", IDC_CURVE_SYMBOL_FILL_COLOR, CRect(258, 64, 286, 78)),
      GroupBox("连线方式", CRect(156, 86, 293, 118)),
      Check("包罗线(&L)", IDC_CURVE_DRAW_LINE, CRect(162, 98, 204, 110)),
      Check("杆状图(&C)", IDC_CURVE_DRAW_STICK, CRect(206, 98, 248, 110)),
      Check("数据点(&D)", IDC_CURVE_DRAW_POINTS, CRect(250, 98, 292, 110)),
      Check("填充中包含刻度(&S)", IDC_CURVE_SCALE_IN_FILL, CRect(12, 176, 144, 188)),
      GroupBox("预览", CRect(156, 120, 293, 194)),
      Control("Static", "", IDC_CURVE_PREVIEW, SS_BLACKFRAME, CRect(162, 130, 287, 190)),
  };
  return t;
}

// The sheet's page for fills: the candidates and the chosen ones in two lists with the add and
// delete buttons between them, and the settings of a fill to the right and below.
DialogTemplate FillPage() {
  DialogTemplate t = Page("岩性填充");
  t.rect = CRect(0, 0, 300, 200);
  // LBS_NOTIFY makes the lists report selection changes and double clicks to the page. LBS_SORT is
  // left out, so entries stay in the order in which they are put in.
  const DWORD list = LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
  // The captions "add" and "del" are more than labels: apart from case they are the names under
  // which AddButtonImages registers the arrows. MFC's CBitmapButton::AutoLoad builds its bitmap
  // names from the caption, so caption and registered name should change together. BS_OWNERDRAW
  // leaves the drawing of these buttons to the program.
  t.controls = {
      Label("未选择(&U):", CRect(7, 6, 80, 16)),
      Control("ListBox", "", IDC_CURVE_FILL_CANDIDATES, list, CRect(7, 18, 80, 110)),
      Control("Button", "add", IDC_CURVE_FILL_ADD, BS_PUSHBUTTON | BS_OWNERDRAW | WS_TABSTOP, CRect(86, 40, 110, 56)),
      Control("Button", "del", IDC_CURVE_FILL_DELETE, BS_PUSHBUTTON | BS_OWNERDRAW | WS_TABSTOP, CRect(86, 64, 110, 80)),
      Label("已选择(&N):", CRect(116, 6, 190, 16)),
      Control("ListBox", "", IDC_CURVE_FILL_CHOSEN, list, CRect(116, 18, 190, 110)),
      Label("原始曲线(&S):", CRect(196, 8, 246, 20)),
      Edit(IDC_CURVE_FILL_SOURCE, CRect(248, 6, 293, 20), ES_READONLY),
      Label("目标曲线(&T):", CRect(196, 26, 246, 38)),
      Edit(IDC_CURVE_FILL_TARGET, CRect(248, 24, 293, 38), ES_READONLY),
      Label("式样(&Y):", CRect(196, 44, 226, 56)),
      DropList(IDC_CURVE_FILL_PATTERN, CRect(228, 42, 293, 140)),
      Label("前景(&O):", CRect(196, 62, 226, 74)),
      PushButton("", IDC_CURVE_FILL_FORE_COLOR, CRect(228, 60, 258, 74)),
      Label("背景(&B):", CRect(196, 80, 226, 92)),
      PushButton("", IDC_CURVE_FILL_BACK_COLOR, CRect(228, 78, 258, 92)),
      GroupBox("填充方式", CRect(7, 114, 150, 134)),
      Radio("左边(&L)", IDC_CURVE_FILL_SIDE_LEFT, CRect(12, 122, 52, 132), true),
      Radio("右边(&R)", IDC_CURVE_FILL_SIDE_RIGHT, CRect(56, 122, 96, 132), false),
      Radio("两边(&D)", IDC_CURVE_FILL_SIDE_BOTH, CRect(100, 122, 144, 132), false),
      GroupBox("背景方式", CRect(156, 114, 293, 134)),
      Radio("透明(&S)", IDC_CURVE_FILL_TRANSPARENT, CRect(162, 122, 220, 132), true),
      Radio("不透明(&N)", IDC_CURVE_FILL_OPAQUE, CRect(224, 122, 286, 132), false),
      Label("格式(&F):", CRect(7, 142, 50, 154)),
      Edit(IDC_CURVE_FILL_PATTERN_CURVE, CRect(52, 140, 150, 154)),
      Label("填充说明(&A):", CRect(156, 142, 206, 154)),
      Edit(IDC_CURVE_FILL_DESCRIPTION, CRect(208, 140, 293, 154)),
      Check("在刻度头中显示填充特性(&P)", IDC_CURVE_FILL_IN_HEAD, CRect(7, 162, 200, 174)),
  };
  return t;
}

// The common start of the free-standing dialogs, as Page is for the sheet's pages: a popup with a
// caption and a close box. The controls are left to the caller.
DialogTemplate Dialog(const char* caption, CRect rect) {
  DialogTemplate t;
  t.caption = caption;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.rect = rect;
  t.fontName = "宋体";
  return t;
}

// OK and Cancel at the right of a dialog, one under the other.
void AddButtons(DialogTemplate& t, int x, const char* cancel = "取消") {
  // x is the left edge of both buttons, which are 50 wide, so the caller has to leave that room:
  // 160 in a dialog 220 wide ends them at 210, and 140 in one 200 wide at 190. The cancel
  // parameter changes the caption alone; the id stays IDCANCEL, so Esc works whatever the text.
  t.controls.push_back(OkButton(CRect(x, 10, x + 50, 24)));
  t.controls.push_back(Control("Button", cancel, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, CRect(x, 30, x + 50, 44)));
}

// The start and end depths of a range, in a group box at the given top.
void AddDepthRange(DialogTemplate& t, const char* box, int top) {
  // The rows keep fixed distances from the top. With top 48 the box runs from 48 to 96, the start
  // field from 58 to 72 and the end field from 76 to 90. The two depth fields have the same ids in
  // each correction dialog, so code that reads the range need not know which dialog it serves.
  t.controls.push_back(GroupBox(box, CRect(7, top, 150, top + 48)));
  t.controls.push_back(Label("开始点：", CRect(14, top + 12, 54, top + 24)));
  t.controls.push_back(Edit(IDC_CURVE_START_DEPTH, CRect(56, top + 10, 140, top + 24)));
  t.controls.push_back(Label("结束点：", CRect(14, top + 30, 54, top + 42)));
  t.controls.push_back(Edit(IDC_CURVE_END_DEPTH, CRect(56, top + 28, 140, top + 42)));
}

// A correction dialog: its own controls above the depth range, OK and Cancel at the right.
DialogTemplate CorrectionDialog(const char* caption, int height, std::vector<DialogControlTemplate> controls,
                                const char* rangeBox, int rangeTop) {
  // The caller chooses height and rangeTop so that the range box, 48 high, starts below its own
  // controls and ends inside the dialog: 48 + 48 = 96 of 110 for the move, 74 + 48 = 122 of 130
  // for the factors, 84 + 48 = 132 of 140 for the filter and the base shift.
  DialogTemplate t = Dialog(caption, CRect(0, 0, 220, height));
  // This assignment replaces the whole list, so it must come before the two calls that append to
  // it. The resulting tab order is the dialog's own fields, the depth range, then OK and Cancel.
  t.controls = std::move(controls);
  AddDepthRange(t, rangeBox, rangeTop);
  AddButtons(t, 160);
  return t;
}

DialogTemplate MoveDialog() {
  // The hint tells the user the sign of the distance in metres: plus moves the curve down, minus
  // up. The code that applies the distance has to agree with it.
  return CorrectionDialog("平移曲线", 110,
                          {
                              Label("移动距离(米)：", CRect(14, 12, 70, 24)),
                              Edit(IDC_CURVE_MOVE_DISTANCE, CRect(72, 10, 140, 24)),
                              Label("向下移动为+, 向上移动为-", CRect(14, 28, 150, 40)),
                          },
                          "深度", 48);
}

DialogTemplate PlusDialog() {
  // The formula in the label explains the fields: the first is the factor a, the second the
  // summand b. With a = 2 and b = 5 a value of 10 becomes 25; a = 1 and b = 0 leave the values
  // unchanged.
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
  // WS_GROUP on the window length ends the set of radio buttons before it, so the arrow keys stay
  // among the three methods. ES_NUMBER lets only digits be typed; the length counts samples, not
  // metres. The spin has the styles of SpinFor but is written out because it carries a caption,
  // and it too must directly follow its edit field.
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
  // There is one offset for the top of the range and one for the bottom. The hint fixes the sign,
  // plus to the left and minus to the right, and has to match the code that applies the offsets.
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
  // Added to the style that Dialog sets, so that the frame can be dragged; the rectangle is then
  // just the initial size.
  t.style |= WS_THICKFRAME;
  // The grid is a window class of its own, not one of Windows' controls. That class has to be
  // registered before the dialog is created, because Windows fails to create a dialog that names
  // an unknown class.
  t.controls = {
      Label("曲线名称：", CRect(7, 9, 50, 21)),
      Edit(IDC_CURVE_DATA_NAME, CRect(52, 7, 130, 21)),
      Control(GRIDCTRL_CLASSNAME, "", IDC_CURVE_DATA_GRID, WS_BORDER | WS_TABSTOP, CRect(7, 26, 130, 232)),
  };
  AddButtons(t, 140, "退出");
  return t;
}

// The channel data editor: the channel and the shown dimension at the top,
// the tool bar, the grid beside its preview, the depth slider and edit.
DialogTemplate ChannelEditDialog() {
  DialogTemplate t = Dialog("曲线编辑", CRect(0, 0, 330, 330));
  const DWORD readOnly = ES_READONLY;
  // Appends a label 44 wide and, 46 to the right of x, a read-only edit of width w. With x 8 and w
  // 30 the edit spans 54 to 84, so a second field on the same row can start at 86. The lambda
  // holds t by reference, so the calls between the push_back lines keep the order of the list.
  auto field = [&](const char* label, UINT id, int x, int y, int w) {
    t.controls.push_back(Label(label, CRect(x, y + 2, x + 44, y + 12)));
    t.controls.push_back(Edit(id, CRect(x + 46, y, x + 46 + w, y + 12), readOnly));
  };
  t.controls.push_back(Control("SysTabControl32", "", IDC_CURVE_EDIT_TABS, WS_TABSTOP, CRect(4, 4, 326, 18)));
  t.controls.push_back(GroupBox("基本信息", CRect(4, 20, 164, 102)));
  field("曲线名", IDC_CURVE_EDIT_NAME, 8, 30, 110);
  field("曲线别名", IDC_CURVE_EDIT_ALIAS, 8, 44, 110);
  field("单位", IDC_CURVE_EDIT_UNIT, 8, 58, 30);
  field("单位别名", IDC_CURVE_EDIT_UNIT_ALIAS, 86, 58, 28);
  field("数据类型", IDC_CURVE_EDIT_TYPE, 8, 72, 110);
  field("每深度样点数", IDC_CURVE_EDIT_SAMPLES, 8, 86, 30);
  field("维数", IDC_CURVE_EDIT_DIMENSIONS, 86, 86, 28);
  t.controls.push_back(GroupBox("维信息", CRect(168, 20, 326, 102)));
  // The second column starts at 250 because the first ends at 172 + 46 + 30 = 248; its own edits
  // end at 250 + 46 + 28 = 324, just inside the box's right edge of 326.
  field("名称", IDC_CURVE_EDIT_AXIS_NAME, 172, 30, 30);
  field("单位", IDC_CURVE_EDIT_AXIS_UNIT, 250, 30, 28);
  field("初值", IDC_CURVE_EDIT_START, 172, 44, 30);
  field("增量", IDC_CURVE_EDIT_STEP, 250, 44, 28);
  field("最大值", IDC_CURVE_EDIT_MAXIMUM, 172, 58, 30);
  field("点数", IDC_CURVE_EDIT_POINTS, 250, 58, 28);
  field("最大点数", IDC_CURVE_EDIT_MAX_POINTS, 172, 72, 30);
  // An empty static that keeps the strip between the boxes and the grid free. The tool bar is no
  // control of this template but a resource of its own, built by ChannelEditToolBar.
  t.controls.push_back(Control("Static", "", IDC_CURVE_EDIT_TOOLBAR_POS, 0, CRect(4, 106, 200, 120)));
  t.controls.push_back(Control(GRIDCTRL_CLASSNAME, "", IDC_CURVE_EDIT_GRID, WS_BORDER | WS_TABSTOP,
                               CRect(4, 124, 160, 290)));
  t.controls.push_back(Control("Static", "", IDC_CURVE_EDIT_PREVIEW, SS_BLACKFRAME, CRect(164, 124, 300, 290)));
  t.controls.push_back(PushButton("+", IDC_CURVE_EDIT_ZOOM_IN, CRect(304, 124, 322, 138)));
  t.controls.push_back(PushButton("-", IDC_CURVE_EDIT_ZOOM_OUT, CRect(304, 142, 322, 156)));
  // The texts at both ends of the slider have ids of their own, unlike the plain captions, so they
  // can be found and replaced at run time; Sdep and Edep are just what the template starts with.
  t.controls.push_back(Control("Static", "Sdep", IDC_CURVE_EDIT_FIRST_DEPTH, 0, CRect(4, 296, 50, 306)));
  t.controls.push_back(Control("msctls_trackbar32", "", IDC_CURVE_EDIT_SLIDER, WS_TABSTOP, CRect(52, 294, 200, 308)));
  t.controls.push_back(Control("Static", "Edep", IDC_CURVE_EDIT_LAST_DEPTH, 0, CRect(202, 296, 248, 306)));
  t.controls.push_back(Edit(IDC_CURVE_EDIT_DEPTH, CRect(4, 312, 80, 324)));
  // The closing button is labelled as quitting but has the id IDOK and is the default, so Enter
  // presses it. The template holds no Cancel button, yet Windows still sends IDCANCEL for Esc and
  // the close box.
  t.controls.push_back(Control("Button", "退出", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, CRect(270, 312, 320, 326)));
  return t;
}

// The zeros part the buttons into groups: save, clipboard, corrections, reset. ID_CURVE_MOVE is
// offered here but not in SegmentMenu; the other correction commands and the reset are in both and
// share their ids.
ToolbarResource ChannelEditToolBar() {
  return ToolbarResource{16, 15,
                         {ID_TABLE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0, ID_CURVE_BASE_SHIFT,
                          ID_CURVE_MOVE, ID_CURVE_PLUS, ID_CURVE_FILT, 0, ID_CURVE_DATA_RESET}};
}

// The fill page's buttons: an arrow towards the chosen list (add) or back
// (delete), framed; pressed in blue, focused with a blue frame, disabled grey.
const char* const kArrowRight[15] = {
    "GGGGGGGGGGGGGGGG", "G..............G", "G......k.......G", "G......kk......G", "G......kkk.....G",
    "G.kkkkkkkkk....G", "G.kkkkkkkkkk...G", "G.kkkkkkkkkkk..G", "G.kkkkkkkkkk...G", "G.kkkkkkkkk....G",
    "G......kkk.....G", "G......kk......G", "G......k.......G", "G..............G", "GGGGGGGGGGGGGGGG"};

// Makes one button image from the single pattern kArrowRight. The arrow to the left comes from
// reversing each row: "G......k.......G" turns into "G.......k......G". The frame is symmetric and
// stays where it is.
BitmapPixels ArrowImage(bool right, char ink, char frame) {
  std::vector<std::string> rows;
  for (const char* row : kArrowRight) {
    std::string line(row);
    if (!right) line.assign(line.rbegin(), line.rend());
    // In the pattern k and G mark the parts, arrow and frame; here they become the letters asked
    // for, and the dots stay. With ink b and frame G the arrow turns blue inside a grey frame.
    for (char& c : line) c = c == 'k' ? ink : c == 'G' ? frame : c;
    rows.push_back(line);
  }
  // Made only when rows is complete, because a growing vector moves its strings and would
  // invalidate whatever points into them. Both have to live until PixelArt returns.
  const PixelRows views(rows.begin(), rows.end());
  return PixelArt(views);
}

// Registers four images under the name plus a suffix: "ADD" gives ADDU, ADDD, ADDF and ADDX, for
// up, down, focused and disabled, the endings that MFC's CBitmapButton uses. The arrays states and
// suffixes run in parallel and must keep the same order; each pair in states is arrow letter, then
// frame letter.
void AddButtonImages(ResourceRegistry& registry, HINSTANCE module, const char* name, bool right) {
  const char states[4][2] = {{'k', 'G'}, {'b', 'G'}, {'k', 'b'}, {'G', 'G'}};
  const char* suffixes[4] = {"U", "D", "F", "X"};
  for (int i = 0; i < 4; ++i)
    registry.AddNamed(module, ResourceType::Bitmap, std::string(name) + suffixes[i],
                      ArrowImage(right, states[i][0], states[i][1]));
}

MenuResource SegmentMenu() {
  using namespace corvane::menus;
  MenuResource menu;
  // Everything sits in one popup because Windows shows a submenu, not a menu bar, as a context
  // menu. The key names after the tab are only text: the keys themselves work through an
  // accelerator or key handling elsewhere, so a change has to be made in both places.
  menu.items = {Popup("_曲线段_", {Item("曲线粘贴(&C)", ID_CURVE_PASTE), Separator(),
                                    Item("选择全井段(&W)", ID_CURVE_WHOLE), Separator(),
                                    Item("复制数据(&A)\tCtrl+C", ID_OBJECT_DATA_COPY), Separator(),
                                    Item("撤消校正(&U)\tCtrl+Z", ID_CURVE_DATA_RESET),
                                    Item("粘贴数据(&P)\tCtrl+V", ID_OBJECT_DATA_PASTE),
                                    Item("曲线数据编辑(&E)", ID_CURVE_EDIT), Item("基线偏移校正(&B)", ID_CURVE_BASE_SHIFT),
                                    Item("曲线平滑校正(&L)", ID_CURVE_FILT), Item("乘法加法因子校正(&M)", ID_CURVE_PLUS)})};
  return menu;
}

// Puts the templates, images, menu, tool bar and texts under the given module into the registry. A
// new dialog needs its building function above and a line here, or its id leads to nothing.
void RegisterCurveResources(ResourceRegistry& registry, HINSTANCE module) {
  registry.AddString(module, IDS_CURVE_PROPERTIES_TITLE, "曲线特性对话框");
  registry.AddString(module, IDS_CURVE_SCALE_LABEL, "刻度");
  registry.AddString(module, IDS_CURVE_FILL_LABEL, "填充");
  registry.Add(module, ResourceType::Dialog, IDD_CURVE_BASE_PAGE, BasePage());
  registry.Add(module, ResourceType::Dialog, IDD_CURVE_PAGE, StylePage());
  registry.Add(module, ResourceType::Dialog, IDD_CURVE_FILL_PAGE, FillPage());
  registry.AddString(module, IDS_CURVE_NAME_EMPTY, "曲线别名不能为空");
  // The %1 marks where the alias is put in, so a reworded text must keep it; the same goes for the
  // two gesture texts below.
  registry.AddString(module, IDS_CURVE_ALIAS_USED, "曲线别名%1已经被使用");
  // The names have to match the captions of the fill page's buttons. True keeps the arrow pointing
  // right, towards the chosen list; false turns it back to the candidates.
  AddButtonImages(registry, module, "ADD", true);
  AddButtonImages(registry, module, "DEL", false);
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
  registry.Add(module, ResourceType::Toolbar, IDR_CURVE_EDIT_TOOLBAR, ChannelEditToolBar());
  // Texts registered under a command id have two parts, as MFC expects: the status bar's prompt
  // before the line break and the tool tip after it. Dropping the break would lose the tip.
  registry.AddString(module, ID_CURVE_BASE_SHIFT, "曲线基线偏移校正\n曲线基线偏移校正");
  registry.AddString(module, ID_CURVE_MOVE, "曲线移动\n曲线上下移动");
  registry.AddString(module, ID_CURVE_PLUS, "曲线加法乘法校正\n曲线加法乘法校正");
  registry.AddString(module, ID_CURVE_FILT, "曲线滤波校正\n曲线滤波校正");
  registry.AddString(module, ID_CURVE_DATA_RESET, "恢复曲线校正\n恢复曲线校正");
  registry.AddString(module, IDS_CURVE_EDIT_TAB_2D, "二维");
  registry.AddString(module, IDS_CURVE_EDIT_TAB_3D, "三维");
  registry.AddString(module, IDS_CURVE_EDIT_TAB_4D, "四维");
  registry.AddString(module, IDS_CURVE_EDIT_SAVE_FAILED, "曲线数据没有保存: 数据文件或曲线不能写入.");
}

// The functions above have internal linkage, so this object is their one way out: its constructor
// receives RegisterCurveResources during static initialization. Nothing refers to it by name,
// hence maybe_unused; in a static library the linker could leave the whole object file out for the
// same reason.
[[maybe_unused]] const CModuleResourceContributor contributor(RegisterCurveResources);
}  // namespace
