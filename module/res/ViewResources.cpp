// Resources of the plot view: its context menu where no object is hit, the
// cursor over a place that takes dragged text, and its messages.
#include "module/res/ModuleResources.h"
#include "module/shell/document/DocumentIds.h"
#include "module/shell/view/ViewIds.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuResource.h"
#include "suite/plotbase/DraxelDoc.h"

namespace {
using Item = MenuResourceItem;
// The fields are text, command id, flags and sub-items. Objects in one file are initialised in the
// order of their definitions, so this one must stay above contributor: it is then ready even if
// the menu is built while contributor is being constructed.
const Item kSeparator{"", 0, MF_SEPARATOR, {}};

MenuResource ContextMenu() {
  // The entry carries id 0 because it opens a submenu and is no command itself. Its separators
  // split the items into three sets: eight ways to arrange the wells, two choices for depth, and
  // four alignments. Arrangement and alignment each have their own "none" command.
  const Item wellLayout{"井对象排列(&W)",
                        0,
                        0,
                        {{"不排列(&N)", ID_WELL_ARRANGE_NONE, 0, {}},
                         {"左边排列(&L)", ID_WELL_ARRANGE_LEFT, 0, {}},
                         {"右边排列(&R)", ID_WELL_ARRANGE_RIGHT, 0, {}},
                         {"两边排列(&J)", ID_WELL_ARRANGE_BOTH, 0, {}},
                         {"中间排列(&C)", ID_WELL_ARRANGE_CENTRE, 0, {}},
                         {"均匀排列(&V)", ID_WELL_ARRANGE_EVEN, 0, {}},
                         {"等间距排列(&E)", ID_WELL_ARRANGE_SPACED, 0, {}},
                         {"等比例伸展排列(&S)", ID_WELL_ARRANGE_STRETCH, 0, {}},
                         kSeparator,
                         {"深度一致(&U)", ID_WELL_UNION_DEPTH, 0, {}},
                         {"顶部开始(&T)", ID_WELL_BEGIN_TOP, 0, {}},
                         kSeparator,
                         {"海拔深度对齐(&E)", ID_WELL_ALIGN_ELEVATION, 0, {}},
                         {"深度对齐(&D)", ID_WELL_ALIGN_DEPTH, 0, {}},
                         {"刻度对齐(&H)", ID_WELL_ALIGN_HEAD, 0, {}},
                         {"不对齐(&N)", ID_WELL_ALIGN_NONE, 0, {}}}};
  MenuResource menu;
  // The whole context menu hangs below one top-level item with empty text, so the commands are its
  // sub-items and not entries of menu.items. wellLayout is copied in here and has to be complete
  // by now. The text after \t is only shown at the right of the item; it does not create the
  // Ctrl+V shortcut.
  menu.items = {Item{"",
                     0,
                     0,
                     {{"粘贴(&P)\tCtrl+V", ID_EDIT_PASTE, 0, {}},
                      {"背景(&B)", ID_PLOT_BACKGROUND, 0, {}},
                      {"页面设置(&G)", ID_PAGE_SETUP, 0, {}},
                      {"对象嵌入(&N)...", ID_OLE_INSERT_NEW, 0, {}},
                      kSeparator,
                      wellLayout,
                      kSeparator,
                      {"能够编辑图形(&E)", ID_EDIT_ENABLE, 0, {}},
                      {"方法特性(&P)", ID_METHOD_PROPERTIES, 0, {}}}}};
  return menu;
}

void RegisterViewResources(ResourceRegistry& registry, HINSTANCE module) {
  registry.Add(module, ResourceType::Menu, IDR_VIEW_CONTEXT_MENU, ContextMenu());
  registry.Add(module, ResourceType::Cursor, IDC_TEXT_DROP, CursorResource{"text-drop", CPoint(0, 0)});
  registry.AddString(module, IDS_PASTE_BAD_DATA, "剪贴板中的对象数据已损坏或不完整，无法粘贴。");
}

// The order of static initialisation across source files is not fixed, so this registration must
// not rely on another file's having run first.
[[maybe_unused]] const CModuleResourceContributor contributor(RegisterViewResources);
}  // namespace
