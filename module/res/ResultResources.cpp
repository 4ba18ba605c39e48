// Resources of the interpretation result: its three pages, the arrows of the
// data-table page's up/down frame, and its strings.
#include <cstdint>
#include <cstdlib>

#include "module/annotations/results/ResultResourceIds.h"
#include "module/res/DialogControls.h"
#include "module/res/MenuItems.h"
#include "module/res/ResourceIds.h"
#include "platform/ui/FrameworkIds.h"
#include "module/res/ModuleResources.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowStyles.h"
#include "suite/gridctrl/GridCtrl.h"

namespace {
using namespace corvane::controls;

// The id 0xFFFF is the Win32 convention for a control that no code looks up. WS_GROUP on the box
// ends whatever radio set came before it, so arrow keys cannot run from one framed set into the
// next.
DialogControlTemplate Group(const char* text, CRect rect) {
  return Control("Button", text, 0xFFFF, BS_GROUPBOX | WS_GROUP, rect);
}

// UDS_AUTOBUDDY takes the control created just before the spin as its buddy, so a spin must follow
// its own edit directly in the control list. With another control in between, the arrows would
// attach to that one. UDS_SETBUDDYINT then writes the spin's position into the buddy as text.
DialogControlTemplate SpinFor(UINT id, CRect rect) {
  return Control("msctls_updown32", "", id, UDS_SETBUDDYINT | UDS_AUTOBUDDY, rect);
}

// A plain ListBox has no check marks. LBS_OWNERDRAWFIXED leaves the painting of the rows to a
// WM_DRAWITEM handler, and without one the rows stay blank. LBS_HASSTRINGS makes the list keep the
// row texts, so that they can still be read back from it; LBS_NOTIFY reports clicks and selection
// changes to the parent.
DialogControlTemplate CheckList(UINT id, CRect rect) {
  return Control("ListBox", "", id,
                 LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP,
                 rect);
}

// Gives the three pages their common frame and leaves the controls to the caller. WS_CHILD means
// the template needs a parent window and cannot be opened as a dialog of its own.
DialogTemplate Page(const char* caption, CRect rect) {
  DialogTemplate t;
  t.caption = caption;
  t.style = WS_CHILD | WS_CAPTION;
  t.rect = rect;
  t.fontName = "宋体";
  return t;
}

// 4612: the column's place, width and labels.
DialogTemplate ResultPage() {
  // List order is both tab order and group order. The flag at the end of Radio is true for the
  // first radio of a set and false for the rest, so a radio added to a set goes after its first
  // one and passes false. The width can be typed as digits or set with the trackbar, and the
  // template does not tie the two together, so the dialog's code has to keep them equal.
  DialogTemplate t = Page("结论", CRect(0, 0, 220, 140));
  t.controls = {
      Group("结论位置", CRect(7, 7, 213, 34)),
      Radio("左边", IDC_RESULT_LEFT, CRect(16, 18, 70, 30), true),
      Radio("右边", IDC_RESULT_RIGHT, CRect(80, 18, 134, 30), false),
      Radio("中间", IDC_RESULT_CENTRE, CRect(144, 18, 198, 30), false),
      Group("结论宽度(%)", CRect(7, 40, 213, 72)),
      Edit(IDC_RESULT_WIDTH, CRect(16, 52, 52, 66), ES_NUMBER | WS_GROUP),
      Control("msctls_trackbar32", "", IDC_RESULT_SLIDER, WS_GROUP | WS_TABSTOP, CRect(58, 50, 206, 68)),
      Group("标注", CRect(7, 78, 213, 106)),
      Radio("显示序号", IDC_RESULT_SHOW_ORDER, CRect(16, 90, 100, 102), true),
      Radio("显示层号", IDC_RESULT_SHOW_NAME, CRect(110, 90, 194, 102), false),
  };
  return t;
}

// 4620: one zone, its interlayers and its data table, read-only.
DialogTemplate ResultZonePage() {
  // Lays out six read-only fields in two rows of three, with the interlayer grid and the data grid
  // below them.
  DialogTemplate t = Page("层", CRect(0, 0, 300, 210));
  // Builds one field 96 units wide: a label of 44, a gap of 2 and an edit of 50. The label starts
  // 2 units lower than the edit so that both texts stand on about the same line.
  auto field = [](const char* label, UINT id, int x, int y) {
    return std::pair{Label(label, CRect(x, y + 2, x + 44, y + 12)),
                     Edit(id, CRect(x + 46, y, x + 96, y + 12), ES_READONLY)};
  };
  // Position in this array decides the place on the page: the first three entries fill the upper
  // row, the next three the lower one.
  const std::pair<const char*, UINT> fields[] = {
      {"层号:", IDC_ZONE_PAGE_NUMBER},      {"层名:", IDC_ZONE_PAGE_NAME},       {"顶部深度:", IDC_ZONE_PAGE_TOP},
      {"底部深度:", IDC_ZONE_PAGE_BOTTOM}, {"层厚:", IDC_ZONE_PAGE_THICKNESS}, {"有效厚度:", IDC_ZONE_PAGE_EFFECTIVE}};
  int k = 0;
  for (const auto& [label, id] : fields) {
    // k % 3 picks the column and k / 3 the row, in steps of 98 and 16. For k = 5 that is column 2,
    // row 1, so x = 203, y = 23, and the edit covers 249 to 299 by 23 to 35. A seventh field would
    // start at y = 39 and run into the grid at 42, so a third row means moving both grids down.
    const auto [text, edit] = field(label, id, 7 + (k % 3) * 98, 7 + (k / 3) * 16);
    // The label goes in ahead of its edit, since Win32 dialogs take a static as the caption of the
    // control that follows it.
    t.controls.push_back(text);
    t.controls.push_back(edit);
    ++k;
  }
  // The grid is a custom window class. Win32 refuses to open a dialog that has a control of an
  // unregistered class, so the class must be registered before this page is created.
  t.controls.push_back(Control(GRIDCTRL_CLASSNAME, "", IDC_ZONE_PAGE_INTERLINE_GRID, WS_BORDER | WS_TABSTOP,
                               CRect(7, 42, 293, 96)));
  t.controls.push_back(
      Control(GRIDCTRL_CLASSNAME, "", IDC_ZONE_PAGE_DATA_GRID, WS_BORDER | WS_TABSTOP, CRect(7, 102, 293, 203)));
  return t;
}

// 4621: the zone data tables' items, statistics, data and number format.
DialogTemplate DataListPage() {
  DialogTemplate t = Page("数据表", CRect(0, 0, 260, 196));
  // A static normally ignores the mouse; SS_NOTIFY makes the strip above the item list report
  // clicks. The interval edit has no ES_NUMBER, so a fraction such as 0.125 can be typed, while
  // the two format edits take digits only. Those two stand on either side of a "." label, and both
  // are directly followed by their spin, as SpinFor requires.
  t.controls = {
      Control("Static", "表项设置", IDC_DATA_LIST_UP_DOWN, SS_NOTIFY, CRect(7, 7, 124, 22)),
      CheckList(IDC_DATA_LIST_ITEMS, CRect(7, 24, 124, 150)),
      Label("统计项:", CRect(134, 10, 253, 20)),
      CheckList(IDC_DATA_LIST_STATISTICS, CRect(134, 24, 253, 110)),
      Check("曲线值采用平均数据(&P)", IDC_DATA_LIST_AVERAGE, CRect(134, 114, 253, 126)),
      Check("采用列表值进行统计(&L)", IDC_DATA_LIST_USE_LIST, CRect(134, 128, 253, 140)),
      Label("数据间隔(米):", CRect(7, 158, 64, 170)),
      Edit(IDC_DATA_LIST_INTERVAL, CRect(66, 156, 124, 170)),
      Group("数据格式(&F)", CRect(134, 144, 253, 176)),
      Edit(IDC_DATA_LIST_INTEGERS, CRect(142, 156, 170, 170), ES_NUMBER),
      SpinFor(IDC_DATA_LIST_INTEGERS_SPIN, CRect(170, 156, 180, 170)),
      Label(".", CRect(184, 158, 190, 170)),
      Edit(IDC_DATA_LIST_DECIMALS, CRect(192, 156, 220, 170), ES_NUMBER),
      SpinFor(IDC_DATA_LIST_DECIMALS_SPIN, CRect(220, 156, 230, 170)),
  };
  return t;
}

using namespace corvane::menus;

// 3612: on a zone; 42726 and 42729 become the cross-plot and script submenus.
MenuResource ResultMenu() {
  MenuResource menu;
  // All items sit inside one popup because Win32 shows a popup, not a menu bar, as a context menu.
  // The code that opens the menu therefore takes the first submenu.
  menu.items.push_back(Popup(
      "_编辑层位_",
      {Item("删除层段(&D)", ID_ZONE_DELETE), Item("切分层段(&S)", ID_ZONE_SPLIT), Item("修改层段深度(&H)", ID_ZONE_DEPTH),
       Separator(), Item("添加夹层(&A)", ID_RESULT_INSERT_INTERLINE), Item("删除夹层(&C)", ID_RESULT_DELETE_INTERLINE),
       Item("切分夹层(&P)", ID_RESULT_SPLIT_INTERLINE), Item("修改夹层深度(&E)", ID_RESULT_CHANGE_INTERLINE), Separator(),
       Item("交互提取曲线值(&V)...", ID_RESULT_PICKUP_CURVE),
       Item("交互提取某一深度所有曲线值(&U)...", ID_RESULT_PICKUP_CURVES),
       Item("产生层数据表(&G)", ID_RESULT_COPY_ZONE_DATA), Item("自动产生处理参数卡(&I)", ID_RESULT_CREATE_CARD),
       Separator(), Item("层特性(&P)...", ID_RESULT_ZONE_PROPERTIES), Item("命名层段(&N)", ID_ZONE_SET_NAME), Separator(),
       Item("交会图分析(&C)...", ID_OBJECT_ZONE_CROSS), Item("处理脚本(&S)...", ID_OBJECT_ZONE_SCRIPT)}));
  return menu;
}

// 3613: in the head while editing is off.
MenuResource ResultDataMenu() {
  MenuResource menu;
  // The text after \t is display only; Ctrl+C works through an accelerator table, not through this
  // item. The cross-plot, script and parameter card items carry the same command ids as in
  // ResultMenu, so one handler serves both menus.
  menu.items.push_back(Popup(
      "数据操作(&D)",
      {Item("复制(&C)\tCtrl+C", ID_EDIT_COPY), Separator(), Item("产生数据表(&C)", ID_OBJECT_DATA_COPY),
       Item("数据编辑(&E)...", ID_OBJECT_DATA_EDIT), Item("数据输出(&O)", ID_OBJECT_DATA_OUTPUT), Separator(),
       Item("交会图分析(&C)...", ID_OBJECT_ZONE_CROSS), Item("处理脚本(&S)...", ID_OBJECT_ZONE_SCRIPT), Separator(),
       Item("产生解释成果表(&R)...", ID_RESULT_COPY_RESULT_DATA), Item("自动产生处理参数卡(&I)", ID_RESULT_CREATE_CARD),
       Item("表特性(&P)...", ID_RESULT_TABLE_PROPERTIES)}));
  return menu;
}

// 5608: an up and a down arrow, 14 x 14 each, on the mask colour.
BitmapPixels UpDownArrows() {
  // Both arrows lie side by side in one 28 x 14 strip, the up arrow in columns 0 to 13 and the
  // down arrow in 14 to 27.
  constexpr int kSide = 14;
  constexpr std::uint32_t kMask = 0xFF00FF, kInk = 0x000000;
  BitmapPixels px;
  px.width = 2 * kSide;
  px.height = kSide;
  // The whole strip starts in the mask colour, so the loop below has only the ink to set.
  px.pixels.assign(static_cast<size_t>(px.width) * px.height, kMask);
  for (int row = 0; row < 5; ++row) {
    for (int dx = -row; dx <= row; ++dx) {
      const int x = kSide / 2 + dx;
      px.pixels[static_cast<size_t>(4 + row) * px.width + x] = kInk;                // up: widening downwards
      px.pixels[static_cast<size_t>(9 - row) * px.width + kSide + x] = kInk;        // down: widening upwards
    }
  }
  return px;
}

void RegisterResultResources(ResourceRegistry& registry, HINSTANCE module) {
  registry.AddString(module, IDS_UP_DOWN_UP_TIP, "上移表项");
  registry.AddString(module, IDS_UP_DOWN_DOWN_TIP, "下移表项");
  registry.AddString(module, IDS_RESULT_ZONE_SHEET, "结论特性");
  registry.AddString(module, IDS_RESULT_FILL_LABEL, "填充");
  registry.AddString(module, IDS_RESULT_SHEET, "结论数据对象特性");
  registry.AddString(module, IDS_INTERLINE_LABEL, "夹层");
  registry.AddString(module, IDS_TITLE_LAYER_NUMBER, "层号");
  registry.AddString(module, IDS_TITLE_TOP, "顶部深度");
  registry.AddString(module, IDS_TITLE_BOTTOM, "底部深度");
  registry.AddString(module, IDS_TITLE_INTERLINE_NAME, "夹层名称");
  registry.AddString(module, IDS_STAT_MAXIMUM, "极大值");
  registry.AddString(module, IDS_STAT_MINIMUM, "极小值");
  registry.AddString(module, IDS_STAT_MEAN, "平均值");
  registry.AddString(module, IDS_STAT_AREA_MEAN, "面积平均值");
  registry.AddString(module, IDS_STAT_THIRD, "1/3幅点");
  registry.AddString(module, IDS_STAT_HALF, "半幅点");
  registry.AddString(module, IDS_STAT_TWO_THIRDS, "2/3幅点");
  registry.AddString(module, IDS_TITLE_CURVE_VALUE, "曲线值");
  registry.AddString(module, IDS_TITLE_DEPTH_VALUE, "深度值");
  registry.AddString(module, IDS_TITLE_THICKNESS, "层厚");
  registry.AddString(module, IDS_TITLE_EFFECTIVE, "有效厚度");
  registry.AddString(module, IDS_TITLE_LAYER_NAME, "层名称");
  registry.AddString(module, IDS_STAT_CURVE_VALUE, "曲线值");
  registry.AddString(module, IDS_STAT_WEIGHTED, "加权平均值");
  // %1 is replaced by the table's name when the message is shown. The record length of 544 is
  // written into the text, so it has to be changed here too if the record changes.
  registry.AddString(module, IDS_RESULT_TABLE_NOT_RESULTS, "数据表%1不是解释结论表(每条记录544字节), 不能读写其中的层段。");
  registry.AddString(module, IDS_RESULT_INTERLINES_FULL, "该层的夹层已满: 数据表中再也放不下一个夹层, 夹层未添加。");
  registry.AddString(module, IDS_RESULT_PICK_STATUS, "提取曲线特征值...");
  // Strings registered under a command id follow the framework's convention: the part before \n is
  // the status bar text, the part after it the tooltip.
  registry.AddString(module, ID_RESULT_PICKUP_CURVE, "交互提取曲线值\n交互提取曲线值");
  registry.AddString(module, ID_RESULT_PICKUP_CURVES, "交互提取某一深度所有曲线值\n交互提取某一深度所有曲线值");
  registry.AddString(module, ID_RESULT_COPY_ZONE_DATA, "层数据拷贝\n层数据拷贝");
  registry.AddString(module, ID_RESULT_COPY_RESULT_DATA, "产生解释成果表\n产生解释成果表，并拷贝到剪辑板中");
  registry.AddString(module, ID_RESULT_TABLE_PROPERTIES, "表特性\n表特性");
  registry.AddString(module, ID_RESULT_CREATE_CARD, "根据解释分层自动产生处理参数卡\n根据解释分层自动产生处理参数卡");
  registry.Add(module, ResourceType::Menu, IDR_RESULT_MENU, ResultMenu());
  registry.Add(module, ResourceType::Menu, IDR_RESULT_DATA_MENU, ResultDataMenu());
  registry.AddString(module, IDS_ATTRIBUTE_NOT_STORED, "曲线值未能保存到数据表%1: 数据文件不能写入, 或数据表不能建立。");
  registry.AddString(module, IDS_ATTRIBUTE_OTHER_LENGTH, "数据表%1的记录长度与曲线值字段的定义不符, 曲线值未保存。");
  registry.Add(module, ResourceType::Dialog, IDD_RESULT_PAGE, ResultPage());
  registry.Add(module, ResourceType::Dialog, IDD_RESULT_ZONE_PAGE, ResultZonePage());
  registry.Add(module, ResourceType::Dialog, IDD_DATA_LIST_PAGE, DataListPage());
  registry.Add(module, ResourceType::Bitmap, IDB_UP_DOWN, UpDownArrows());
}

// Everything in this file has internal linkage, so this object is what connects it to the module.
// It is constructed during static initialization, whose order between source files is unspecified;
// the function must not count on another file's resources being registered first.
[[maybe_unused]] const CModuleResourceContributor contributor(RegisterResultResources);
}  // namespace
