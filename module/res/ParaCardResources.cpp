// Resources of the processing parameter card and its pane: the messages,
// the section titles of the property list, the pane's toolbar with its
// pictures, its icon and editor keys, the list's context menu and the
// definition dialogs.
#include "module/paracard/ParaCardIds.h"
#include "module/res/DialogControls.h"
#include "module/res/MenuItems.h"
#include "module/res/ModuleResources.h"
#include "platform/core/MessageBox.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/PixelArt.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/ToolbarResource.h"
#include "platform/ui/WindowStyles.h"

namespace {
using namespace corvane::menus;
using namespace corvane::controls;

// A 0 is a separator and uses no picture. The seven command ids therefore pair with the seven
// pictures of the strip in order: ID_PARA_SAVE is the sixth entry here but the fourth button, and
// takes the fourth picture, kSave. Inserting or moving a button means doing the same in the strip.
ToolbarResource PaneToolBar() {
  return ToolbarResource{16, 16,
                         {ID_PARA_SORT_CATEGORY, ID_PARA_SORT_ALPHABETIC, 0, ID_PARA_SHOW_ALIAS, 0, ID_PARA_SAVE, 0,
                          ID_PARA_SAVE_DEFAULT, 0, ID_PARA_PROCESS_LAYER, ID_PARA_PROCESS_ALL}};
}

// The editing keys of the text editor.
AcceleratorResource EditorKeys() {
  // Being constants, the combined flags fit the BYTE field inside braces without a cast.
  constexpr BYTE ctrl = FVIRTKEY | FCONTROL;
  constexpr BYTE shift = FVIRTKEY | FSHIFT;
  // Copy, paste and cut each have two keys, the Ctrl letter and the older Insert or Delete
  // combination. Modifiers must match exactly, so Shift+Delete cuts while Delete alone clears,
  // although both name VK_DELETE.
  return AcceleratorResource{{{ctrl, 'C', ID_EDIT_COPY},
                              {ctrl, VK_INSERT, ID_EDIT_COPY},
                              {ctrl, 'V', ID_EDIT_PASTE},
                              {shift, VK_INSERT, ID_EDIT_PASTE},
                              {ctrl, 'X', ID_EDIT_CUT},
                              {shift, VK_DELETE, ID_EDIT_CUT},
                              {ctrl, 'Z', ID_EDIT_UNDO},
                              {FVIRTKEY, VK_DELETE, ID_EDIT_CLEAR}}};
}

// The pane's icon: a card with three value lines.
const PixelRows kCardIcon = {
    "................", "..kkkkkkkkkkkk..", "..kwwwwwwwwwwk..", "..kwbbbbbbbbwk..", "..kwwwwwwwwwwk..",
    "..kwbbbbbwwwwk..", "..kwwwwwwwwwwk..", "..kwbbbbbbbwwk..", "..kwwwwwwwwwwk..", "..kwbbbbwwwwwk..",
    "..kwwwwwwwwwwk..", "..kwbbbbbbwwwk..", "..kwwwwwwwwwwk..", "..kkkkkkkkkkkk..", "................",
    "................"};
// The toolbar's pictures, 16 by 16, in the order of its buttons.
const PixelRows kByCategory = {
    "................", "kkkkkkkkkkkkkkkk", "kGGGGGGGGGGGGGGk", "kkkkkkkkkkkkkkkk", "k..kwwwwwwwwwwwk",
    "k..kwwwwwwwwwwwk", "kkkkkkkkkkkkkkkk", "kGGGGGGGGGGGGGGk", "kkkkkkkkkkkkkkkk", "k..kwwwwwwwwwwwk",
    "k..kwwwwwwwwwwwk", "k..kwwwwwwwwwwwk", "kkkkkkkkkkkkkkkk", "................", "................",
    "................"};
// An A above a Z, with an arrow pointing down beside them. As in the other pictures, each string
// is one row and each character one pixel, so an edit has to keep 16 rows of 16 characters.
const PixelRows kByName = {
    "................", "..kk........b...", ".k..k.......b...", ".k..k.......b...", ".kkkk.......b...",
    ".k..k.......b...", ".k..k.......b...", "............b...", ".kkkk.......b...", "....k.......b...",
    "...k.......bbb..", "..k........bbb..", ".kkkk.......b...", "................", "................",
    "................"};
// A tag lying at a slant; the single k inside its fourth and fifth rows' outline, at the fifth
// column, is the hole.
const PixelRows kNameOrAlias = {
    "................", "................", "..kkkkkkkk......", ".kyyyyyyyyk.....", "kyyykyyyyyyk....",
    "kyyyyyyyyyyyk...", ".kyyyyyyyyyyyk..", "..kyyyyyyyyyyyk.", "...kyyyyyyyyyk..", "....kyyyyyyyk...",
    ".....kyyyyyk....", "......kkkkk.....", "................", "................", "................",
    "................"};
// A diskette 15 columns wide and 12 rows high; the rows below are filled up with dots to reach 16.
const PixelRows kSave = {
    "kkkkkkkkkkkkkkk.", "kbkwwwwwwwwwkbk.", "kbkwwwwwwwwwkbk.", "kbkwwwwwwwwwkbk.", "kbkwwwwwwwwwkbk.",
    "kbbkkkkkkkkkbbk.", "kbbbbbbbbbbbbbk.", "kbbkkkkkkkkkbbk.", "kbbkGGkwwwwkbbk.", "kbbkGGkwwwwkbbk.",
    "kbbkGGkwwwwkbbk.", ".kkkkkkkkkkkkkk.", "................", "................", "................",
    "................"};
// The diskette again, narrowed to 13 columns and 10 rows, which frees the lower right corner for a
// star that sets this button apart from plain saving.
const PixelRows kSaveDefault = {
    "kkkkkkkkkkkkk...", "kbkwwwwwwwkbk...", "kbkwwwwwwwkbk...", "kbkwwwwwwwkbk...", "kbbkkkkkkkbbk...",
    "kbbbbbbbbbbbk...", "kbbkkkkkkkbbk...", "kbbkGkwwwkbbk...", "kbbkGkwwwkbbk...", ".kkkkkkkkkkk.y..",
    "..........y.yyy.", "...........yyyyy", "...........yyy..", "..........y...y.", "................",
    "................"};
// A column of layers with an arrow to its right. One thick band, rows 5 to 9, is filled with a
// single letter: the one layer to be processed.
const PixelRows kProcessLayer = {
    "................", "kkkkkkkkkk......", "kwwwwwwwwk......", "kkkkkkkkkk......", "kggggggggk..g...",
    "kggggggggk..gg..", "kggggggggk..ggg.", "kggggggggk..gggg", "kggggggggk..ggg.", "kkkkkkkkkk..gg..",
    "kwwwwwwwwk..g...", "kkkkkkkkkk......", "................", "................", "................",
    "................"};
// The same column and arrow as in kProcessLayer, but with five thin bands in five different
// letters, for all layers. The arrows occupy the same pixels, so redraw both pictures together.
const PixelRows kProcessAll = {
    "................", "kkkkkkkkkk......", "koooooooook......", "kkkkkkkkkk......", "kggggggggk..g...",
    "kkkkkkkkkk..gg..", "kbbbbbbbbk..ggg.", "kkkkkkkkkk..gggg", "kyyyyyyyyk..ggg.", "kkkkkkkkkk..gg..",
    "krrrrrrrrk..g...", "kkkkkkkkkk......", "................", "................", "................",
    "................"};

// As a context menu this needs its first submenu shown: the commands are wrapped in one popup
// entry, not listed at the top level. Items on single parameters come first, those on groups after
// them, and saving the configuration last.
MenuResource ListMenu() {
  MenuResource menu;
  menu.items.push_back(Popup("", {Item("添加参数(&P)...", ID_PARA_ADD), Item("取消参数(&R)...", ID_PARA_REMOVE),
                                  Item("修改参数(&C)...", ID_PARA_CHANGE), Item("上移参数(&T)", ID_PARA_UP),
                                  Item("下移参数(&B)", ID_PARA_DOWN),
                                  Item("增加参数组(&A)", ID_PARA_ADD_GROUP), Item("删除参数组(&D)", ID_PARA_DELETE_GROUP),
                                  Item("修改参数组名称(&N)", ID_PARA_RENAME_GROUP), Item("上移参数组(&U)", ID_PARA_GROUP_UP),
                                  Item("下移参数组(&D)", ID_PARA_GROUP_DOWN),
                                  Item("保存可视编辑配置文件(&S)", ID_PARA_SAVE_CONFIG)}));
  return menu;
}

// Gives the dialogs below their common frame: a popup window with caption and close box, and one
// font. The control list is taken by value and moved into the template, so a caller's braced list
// is not copied a second time here.
DialogTemplate Dialog(const char* caption, CRect rect, std::vector<DialogControlTemplate> controls) {
  DialogTemplate t;
  t.caption = caption;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.rect = rect;
  t.fontName = "宋体";
  t.controls = std::move(controls);
  return t;
}

// The margin is 8 on both sides: the field runs from 8 to 178 in a width of 186. The buttons are
// 48 wide with a gap of 8, from 74 to 122 and from 130 to 178, so the second ends flush with the
// field.
DialogTemplate GroupNameDialog() {
  return Dialog("输入参数组名称", CRect(0, 0, 186, 62),
                {Label("参数组名称", CRect(8, 8, 120, 18)), Edit(IDC_PARA_GROUP_NAME, CRect(8, 20, 178, 34)),
                 OkButton(CRect(74, 42, 122, 56)), CancelButton(CRect(130, 42, 178, 56))});
}

// LBS_EXTENDEDSEL lets several parameters be chosen with Shift and Ctrl before confirming. Code
// reading the list has to ask for the set of selected items, as the current-selection call reports
// only the focused one in such a list. LBS_NOTIFY makes the list report selection changes and
// double clicks to the dialog.
DialogTemplate AddParaDialog() {
  return Dialog("添加参数", CRect(0, 0, 160, 170),
                {Label("参数名称", CRect(8, 6, 100, 16)),
                 Control("ListBox", "", IDC_ADD_PARA_LIST,
                         LBS_EXTENDEDSEL | LBS_NOTIFY | LBS_HASSTRINGS | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
                         CRect(8, 18, 152, 142)),
                 OkButton(CRect(48, 150, 96, 164)), CancelButton(CRect(104, 150, 152, 164))});
}

DialogTemplate ParaPropertyDialog() {
  // ES_WANTRETURN makes Enter start a new line; without it Enter would press the default button
  // and close the dialog. Edit also adds ES_AUTOHSCROLL, so long lines scroll sideways and are not
  // wrapped: line breaks in the text are those that were entered.
  const DWORD multiLine = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
  // The type box only offers its list (CBS_DROPDOWNLIST), and its height, 118 to 200, covers the
  // opened list, which is why it exceeds the dialog's 184. The options field fills the right-hand
  // column from 160 to 242 and has no label.
  return Dialog("参数特性", CRect(0, 0, 250, 184),
                {Label("参数名称", CRect(8, 10, 50, 20)), Edit(IDC_PARA_PROP_NAME, CRect(54, 8, 150, 22)),
                 Label("缺省值", CRect(8, 30, 50, 40)), Edit(IDC_PARA_PROP_DEFAULT, CRect(54, 28, 150, 42)),
                 Label("参数别名", CRect(8, 50, 50, 60)), Edit(IDC_PARA_PROP_ALIAS, CRect(54, 48, 150, 62)),
                 Label("描述", CRect(8, 70, 50, 80)), Edit(IDC_PARA_PROP_DESC, CRect(54, 68, 150, 110), multiLine),
                 Label("参数类型", CRect(8, 120, 50, 130)),
                 Control("ComboBox", "", IDC_PARA_PROP_TYPE, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                         CRect(54, 118, 150, 200)),
                 Edit(IDC_PARA_PROP_OPTIONS, CRect(160, 8, 242, 160), multiLine),
                 OkButton(CRect(54, 164, 102, 178)), CancelButton(CRect(110, 164, 158, 178))});
}

// Reuses the name, alias and description ids of ParaPropertyDialog, which works because ids need
// to be unique only within one dialog. The name is a combo box here but an edit field there, so
// shared code may read its text but must not send it edit-only messages. CBS_DROPDOWN allows a
// name that is not in the list to be typed.
DialogTemplate CurvePropertyDialog() {
  return Dialog("曲线特性", CRect(0, 0, 170, 136),
                {Label("曲线名称", CRect(8, 10, 50, 20)),
                 Control("ComboBox", "", IDC_PARA_PROP_NAME, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP,
                         CRect(54, 8, 162, 90)),
                 Label("曲线别名", CRect(8, 30, 50, 40)), Edit(IDC_PARA_PROP_ALIAS, CRect(54, 28, 162, 42)),
                 Label("描述", CRect(8, 50, 50, 60)),
                 Edit(IDC_PARA_PROP_DESC, CRect(54, 48, 162, 108), ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL),
                 OkButton(CRect(58, 116, 106, 130)), CancelButton(CRect(114, 116, 162, 130))});
}

// Fills the registry with the texts first, then the toolbar, keys, pictures, menu and dialogs
// built above. In the messages %1 stands for the name or path concerned and has to be kept when
// they are reworded.
void RegisterParaCardResources(ResourceRegistry& registry, HINSTANCE module) {
  registry.AddString(module, IDS_CARD_WRITE_FAILED, "产生参数文件失败!\n%1");
  registry.AddString(module, IDS_CARD_GENERAL_GROUP, "普通参数");
  registry.AddString(module, IDS_CARD_SAVE_QUESTION, "%1\n\n处理参数卡已被修改，保存吗?");
  registry.AddString(module, IDS_CARD_BAD_DEPTHS, "%1\n错误深度段！");
  registry.AddString(module, IDS_CARD_BAD_CONFIG, "%1\n错误的可视编辑配置文件！");
  registry.AddString(module, IDS_CARD_BAD_PARA_NAME, "%1\n错误的参数名称。该参数被忽略！");
  registry.AddString(module, IDS_CARD_CONFIG_FAILED, "%1\n产生可视编辑配置文件失败！");
  registry.AddString(module, IDS_CARD_OVERWRITE, "%1\n参数卡已经存在！覆盖吗?");
  registry.AddString(module, IDS_CARD_READ_ERROR, "文件读错误");

  // Unlike its neighbours this is a printf-style format. Its %s are filled by position, with the
  // parameter's name second and its default value third, so a translation can't reorder them
  // without changing the caller.
  registry.AddString(module, IDS_PARA_DESCRIPTION, "%s\n参数名: %s\n缺省值: %s");
  registry.AddString(module, IDS_PARA_IN_CURVES, "输入曲线重定向");
  registry.AddString(module, IDS_PARA_OUT_CURVES, "输出曲线重定向");
  registry.AddString(module, IDS_PARA_OTHER_GROUP, "其它参数");
  registry.AddString(module, IDS_PARA_DELETE_GROUP, "%1\n肯定要删除该参数组吗？");
  registry.AddString(module, IDS_PARA_EXISTS, "参数%1已经存在");
  registry.AddString(module, IDS_CURVE_EXISTS, "曲线%1已经存在");
  registry.AddString(module, IDS_PARA_REMOVE, "%1\n肯定要删除该参数吗？");
  registry.AddString(module, IDS_PANE_VISUAL_MODE, "可视编辑");
  registry.AddString(module, IDS_PANE_TEXT_MODE, "文本编辑");

  // Prompts of the toolbar's buttons: the part after the line break is the tip.
  registry.AddString(module, ID_PARA_SORT_CATEGORY, "按分类顺序\n按分类顺序");
  // Each prompt has its button's command id, so moving a button needs no change here. Both halves
  // read the same, so a new wording has to be entered twice.
  registry.AddString(module, ID_PARA_SORT_ALPHABETIC, "按字母顺序\n按字母顺序");
  registry.AddString(module, ID_PARA_SHOW_ALIAS, "显示参数名称或别名\n显示参数名称或别名");
  registry.AddString(module, ID_PARA_SAVE, "参数保存\n参数保存");
  registry.AddString(module, ID_PARA_SAVE_DEFAULT, "保存为缺省参数\n保存为缺省参数");
  registry.AddString(module, ID_PARA_PROCESS_LAYER, "对该层进行处理\n对该层进行处理");
  registry.AddString(module, ID_PARA_PROCESS_ALL, "对所有层进行处理\n对所有层进行处理");

  // The toolbar and its bitmap below share IDR_PARA_TOOLBAR, since a toolbar loads its pictures by
  // its own id; the resource type tells the two apart.
  registry.Add(module, ResourceType::Toolbar, IDR_PARA_TOOLBAR, PaneToolBar());
  registry.Add(module, ResourceType::Accelerator, IDR_PARA_ACCELERATORS, EditorKeys());
  // Position alone links a picture to its button, so this order must follow the non-zero ids in
  // PaneToolBar.
  registry.Add(module, ResourceType::Bitmap, IDR_PARA_TOOLBAR,
               PixelArtStrip({&kByCategory, &kByName, &kNameOrAlias, &kSave, &kSaveDefault, &kProcessLayer,
                              &kProcessAll}));
  registry.Add(module, ResourceType::Icon, IDI_PARA_PANE, PixelArt(kCardIcon));
  registry.Add(module, ResourceType::Menu, IDR_PARA_LIST_MENU, ListMenu());
  registry.Add(module, ResourceType::Dialog, IDD_PARA_GROUP_NAME, GroupNameDialog());
  registry.Add(module, ResourceType::Dialog, IDD_ADD_PARA, AddParaDialog());
  registry.Add(module, ResourceType::Dialog, IDD_PARA_PROPERTY, ParaPropertyDialog());
  registry.Add(module, ResourceType::Dialog, IDD_CURVE_PROPERTY, CurvePropertyDialog());
}

// Has to stay at namespace scope: its construction during static initialisation is what gets these
// resources registered.
[[maybe_unused]] const CModuleResourceContributor contributor(RegisterParaCardResources);

}  // namespace
