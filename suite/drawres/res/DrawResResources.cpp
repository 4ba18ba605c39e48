/*
 * Builds the dialog templates and strings in code and puts them into the resource registry. Small
 * helpers make the single controls, one function per dialog arranges them, and
 * RegisterDrawResResources adds the results under their ids. It runs once during static
 * initialisation and may be called again at any time, since it returns early when its resources
 * are still there. The order of the controls in a template matters, because it sets the tab order
 * and ties labels and spin buttons to their neighbours.
 */
#include "suite/drawres/res/DrawResResources.h"

#include <string>

#include "platform/core/MessageBox.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowStyles.h"
#include "suite/drawres/DrawResIds.h"

namespace {

constexpr DWORD kChild = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kPage = WS_CHILD | WS_CAPTION;

// Takes a position and a size, while the template wants corners: x 160 with width 55 ends at 215.
// Every control made here is visible and a tab stop.
DialogControlTemplate Control(const char* cls, UINT id, int x, int y, int w, int h, DWORD style = 0,
                              const char* text = "") {
  return DialogControlTemplate{cls, text, id, style | kChild, CRect(x, y, x + w, y + h), 0};
}
// Built without Control, so that a label is no tab stop. It starts 2 units lower and is 10 high:
// next to an edit field at y 10, which covers 10 to 22, the label covers 12 to 22.
DialogControlTemplate Label(const char* text, int x, int y, int w = 60) {
  return DialogControlTemplate{"Static", text, static_cast<UINT>(-1), WS_VISIBLE, CRect(x, y + 2, x + w, y + 12), 0};
}
DialogControlTemplate Edit(UINT id, int x, int y, int w = 60) {
  return Control("Edit", id, x, y, w, 12, WS_BORDER | ES_AUTOHSCROLL);
}
// The height of 120 is that of the box with its list open; the closed box is only as high as its
// text needs.
DialogControlTemplate DropList(UINT id, int x, int y, int w = 100) {
  return Control("ComboBox", id, x, y, w, 120, CBS_DROPDOWNLIST | WS_VSCROLL);
}
DialogControlTemplate ColourButton(UINT id, int x, int y) { return Control("Button", id, x, y, 50, 14, BS_PUSHBUTTON); }
DialogControlTemplate Check(UINT id, const char* text, int x, int y) {
  return Control("Button", id, x, y, 80, 12, BS_AUTOCHECKBOX, text);
}

// The common frame of the property pages; the caption becomes the text of the page's tab.
DialogTemplate Page(const char* caption, int w = 220, int h = 150) {
  DialogTemplate t;
  t.caption = caption;
  t.style = kPage;
  t.rect = CRect(0, 0, w, h);
  t.fontName = "Noto Sans CJK SC";
  return t;
}

DialogTemplate LocationPage() {
  DialogTemplate t = Page("位置");
  // Each label stands directly before its field. On pages whose labels have an & letter, that
  // letter moves the focus to the next control that can take it, so the pairs must stay together.
  t.controls = {Label("左边(mm):", 10, 10), Edit(IDC_LOC_LEFT, 80, 10), Label("顶部(mm):", 10, 30),
                Edit(IDC_LOC_TOP, 80, 30), Label("宽度(mm):", 10, 50), Edit(IDC_LOC_WIDTH, 80, 50),
                Label("高度(mm):", 10, 70), Edit(IDC_LOC_HEIGHT, 80, 70)};
  return t;
}

DialogTemplate LineListPage() {
  DialogTemplate t = Page("线条");
  // The spin button must directly follow the width field, because UDS_AUTOBUDDY takes the
  // preceding control as its buddy. It also touches the field on screen: 160 plus 40 is 200.
  t.controls = {Control("ListBox", IDC_ITEM_LIST, 10, 10, 80, 120, LBS_NOTIFY | WS_BORDER | WS_VSCROLL),
                Label("颜色(&C):", 100, 10),   ColourButton(IDC_LINE_COLOR, 160, 10),
                Label("风格(&S):", 100, 32),   DropList(IDC_LINE_STYLE, 160, 32, 55),
                Label("宽度(&W):", 100, 54),   Edit(IDC_LINE_WIDTH, 160, 54, 40),
                Control("msctls_updown32", IDC_LINE_WIDTH_SPIN, 200, 54, 10, 12, UDS_SETBUDDYINT | UDS_AUTOBUDDY)};
  return t;
}

DialogTemplate FillListPage() {
  DialogTemplate t = Page("填充");
  t.controls = {Control("ListBox", IDC_ITEM_LIST, 10, 10, 80, 120, LBS_NOTIFY | WS_BORDER | WS_VSCROLL),
                Label("符号库(&G):", 100, 10),  DropList(IDC_FILL_GROUP, 160, 10, 55),
                Label("式样(&Y):", 100, 32),   DropList(IDC_FILL_PATTERN, 160, 32, 55),
                Label("前景色(&F):", 100, 54), ColourButton(IDC_FILL_FORE, 160, 54),
                Label("背景色(&B):", 100, 76), ColourButton(IDC_FILL_BACK, 160, 76),
                Check(IDC_FILL_TRANSPARENT, "透明(&T)", 100, 98)};
  return t;
}

DialogTemplate MinFontPage() {
  // Larger than the default page, since the list alone reaches down to 150.
  DialogTemplate t = Page("字体", 240, 170);
  t.controls = {Control("ListBox", IDC_ITEM_LIST, 10, 10, 70, 140, LBS_NOTIFY | WS_BORDER | WS_VSCROLL),
                Label("文字(&T):", 90, 10),   Edit(IDC_FONT_TEXT, 150, 10, 80),
                Label("字体(&F):", 90, 30),   Edit(IDC_FONT_FACE, 150, 30, 80),
                Label("字高(&H):", 90, 50),   Edit(IDC_FONT_HEIGHT, 150, 50, 40),
                Check(IDC_FONT_BOLD, "粗体(&B)", 90, 70), Check(IDC_FONT_ITALIC, "斜体(&I)", 160, 70),
                Label("颜色(&C):", 90, 90),   ColourButton(IDC_FONT_COLOR, 150, 90),
                Check(IDC_FONT_OPAQUE, "背景不透明(&O)", 90, 110),
                Label("背景色(&K):", 90, 130), ColourButton(IDC_FONT_BACK, 150, 130)};
  return t;
}

DialogTemplate SymbolListPage() {
  DialogTemplate t = Page("符号");
  // This label has an id of its own, unlike those from Label, because CSymbolListPage sets its
  // text when the page opens.
  t.controls = {Control("Static", IDC_SYMBOL_LABEL, 10, 10, 200, 12, 0),
                Control("ListBox", IDC_SYMBOL_LIST, 10, 26, 200, 110, LBS_NOTIFY | WS_BORDER | WS_VSCROLL)};
  return t;
}

DialogTemplate PlotDepthDialog() {
  DialogTemplate t;
  t.caption = "深度范围";
  // A free-standing window rather than a page, so it brings its own OK and Cancel buttons; OK is
  // the default button and answers Enter.
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.rect = CRect(0, 0, 180, 80);
  t.fontName = "Noto Sans CJK SC";
  t.controls = {Label("顶部深度:", 10, 10),  Edit(IDC_DEPTH_TOP, 70, 10, 90),
                Label("底部深度:", 10, 30),  Edit(IDC_DEPTH_BOTTOM, 70, 30, 90),
                Control("Button", IDOK, 30, 56, 50, 14, BS_DEFPUSHBUTTON, "确定"),
                Control("Button", IDCANCEL, 100, 56, 50, 14, BS_PUSHBUTTON, "取消")};
  return t;
}

}  // namespace

void RegisterDrawResResources() {
  ResourceRegistry& registry = ResourceRegistry::Instance();
  const HINSTANCE found = registry.FindModule("fennic");
  // The depth dialog is added last, so finding it means that the earlier entries were added too.
  // Keep it the last entry, or test for whichever one is. When the module or the dialog is gone,
  // everything is registered anew.
  if (found >= 0 && registry.FindResourceHandle(IDD_PLOT_DEPTH, ResourceType::Dialog) == found) return;
  const HINSTANCE module = registry.RegisterModule("fennic");
  registry.AddString(module, IDS_LABEL_LINE, "线条");
  registry.AddString(module, IDS_LABEL_FILL, "填充");
  registry.AddString(module, IDS_LABEL_SYMBOL, "符号");
  registry.AddString(module, IDS_LABEL_UNIT, "单位");
  registry.AddString(module, IDS_LABEL_NAME, "名称");
  registry.AddString(module, IDS_DEPTH_ORDER, "顶部深度必须小于底部深度。");
  registry.AddString(module, IDS_SIZE_POSITIVE, "宽度和高度必须大于0。");
  registry.Add(module, ResourceType::Dialog, IDD_LOCATION_PAGE, LocationPage());
  registry.Add(module, ResourceType::Dialog, IDD_LINE_LIST_PAGE, LineListPage());
  registry.Add(module, ResourceType::Dialog, IDD_FILL_LIST_PAGE, FillListPage());
  registry.Add(module, ResourceType::Dialog, IDD_MIN_FONT_PAGE, MinFontPage());
  registry.Add(module, ResourceType::Dialog, IDD_SYMBOL_LIST_PAGE, SymbolListPage());
  registry.Add(module, ResourceType::Dialog, IDD_PLOT_DEPTH, PlotDepthDialog());
}

namespace {
// The initialiser is there only for its side effect: it registers the resources before main
// starts.
[[maybe_unused]] const bool registered = (RegisterDrawResResources(), true);
}
