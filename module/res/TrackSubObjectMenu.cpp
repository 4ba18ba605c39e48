/*
 * Builds a nested popup by value from literal texts and command ids. Submenus for horizontal
 * curves, vertical curves and child tracks are put together first, then joined under the caller's
 * text with three commands that stand beside them. Each call makes a new tree and keeps no state,
 * so one caller can place the result inside a larger menu without touching another's. The ids are
 * the same in each tree, so a handler cannot tell from the id alone which menu was used.
 */
#include "module/res/TrackSubObjectMenu.h"

#include "module/res/MenuItems.h"
#include "module/shell/view/TrackCommandIds.h"

using namespace corvane::menus;

MenuResourceItem TrackSubObjectMenu(const char* text) {
  // Alignment and arrangement each hold two groups of four, one for left and right and one for top
  // and bottom, and each group has its own "none" command. Both groups sit in one popup, so their
  // "none" items need different mnemonics, N and O.
  MenuResourceItem horizontal = Popup(
      "横向曲线(&H)",
      {Popup("对齐(&L)", {Item("左边(&L)", ID_HVOK_ALIGN_LEFT), Item("右边(&R)", ID_HVOK_ALIGN_RIGHT),
                          Item("左右(&J)", ID_HVOK_ALIGN_LEFT_RIGHT), Item("不对(&N)", ID_HVOK_ALIGN_HORI_NONE),
                          Item("顶部(&T)", ID_HVOK_ALIGN_TOP), Item("底部(&B)", ID_HVOK_ALIGN_BOTTOM),
                          Item("顶底(&M)", ID_HVOK_ALIGN_TOP_BOTTOM), Item("不对(&O)", ID_HVOK_ALIGN_VERT_NONE)}),
       Popup("排列(&R)", {Item("左边(&L)", ID_HVOK_ARRANGE_LEFT), Item("右边(&R)", ID_HVOK_ARRANGE_RIGHT),
                          Item("左右(&J)", ID_HVOK_ARRANGE_LEFT_RIGHT), Item("不排(&N)", ID_HVOK_ARRANGE_HORI_NONE),
                          Item("顶部(&T)", ID_HVOK_ARRANGE_TOP), Item("底部(&B)", ID_HVOK_ARRANGE_BOTTOM),
                          Item("顶底(&M)", ID_HVOK_ARRANGE_TOP_BOTTOM), Item("不排(&O)", ID_HVOK_ARRANGE_VERT_NONE)}),
       Item("宽度(&W)", ID_HVOK_WIDTH), Item("高度(&H)", ID_HVOK_HEIGHT)});
  // Here each popup covers one axis, top and bottom for alignment, left and right for arrangement,
  // so a single "none" item is enough.
  MenuResourceItem vertical = Popup(
      "纵向曲线(&V)",
      {Popup("对齐(&L)", {Item("顶部(&T)", ID_VVOK_ALIGN_TOP), Item("底部(&B)", ID_VVOK_ALIGN_BOTTOM),
                          Item("顶底(&J)", ID_VVOK_ALIGN_TOP_BOTTOM), Item("不对(&N)", ID_VVOK_ALIGN_NONE)}),
       Popup("排列(&R)", {Item("左边(&L)", ID_VVOK_ARRANGE_LEFT), Item("右边(&R)", ID_VVOK_ARRANGE_RIGHT),
                          Item("左右(&J)", ID_VVOK_ARRANGE_LEFT_RIGHT), Item("不排(&N)", ID_VVOK_ARRANGE_NONE)}),
       Item("宽度(&W)", ID_VVOK_WIDTH), Item("高度(&H)", ID_VVOK_HEIGHT)});
  MenuResourceItem children = Popup(
      "子道(&C)",
      {Popup("排列(&R)", {Item("左边(&L)", ID_CHILD_ARRANGE_LEFT), Item("右边(&R)", ID_CHILD_ARRANGE_RIGHT),
                          Item("左右(&J)", ID_CHILD_ARRANGE_LEFT_RIGHT), Item("不排(&N)", ID_CHILD_ARRANGE_NONE)}),
       Item("宽度(&W)", ID_CHILD_WIDTH),
       Popup("抬头高度(&T)", {Item("隐含所有(&H)", ID_CHILD_TITLE_HIDE), Item("显示所有(&D)", ID_CHILD_TITLE_SHOW),
                              Item("设置高度(&S)", ID_CHILD_TITLE_HEIGHT)}),
       Popup("刻度头高度(&H)", {Item("对齐最大(&M)", ID_CHILD_HEAD_ALIGN_MAX), Item("自动调整(&A)", ID_CHILD_HEAD_AUTO)})});
  // The braces copy the three submenus, so a change made to the locals after this point would not
  // reach the menu.
  return Popup(text, {horizontal, vertical, children, Item("自动缺省排列(&A)", ID_TRACK_AUTO_ARRANGE),
                      Item("缺省排列设置(&S)", ID_TRACK_ARRANGE_SETTINGS), Item("缺省排列(&F)", ID_TRACK_DEFAULT_ARRANGE)});
}
