#include "platform/core/ResourceRegistry.h"
#include "platform/ui/Cursor.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/plotbase/PlotBaseIds.h"

void RegisterPlotBaseResources() {
  ResourceRegistry& registry = ResourceRegistry::Instance();
  if (registry.FindModule("draxel") >= 0) return;
  const HINSTANCE module = registry.RegisterModule("draxel");
  registry.AddString(module, IDS_BAD_MAGIC, "文件 %1 不是有效的绘图文件。");
  registry.AddString(module, IDS_NEWER_VERSION, "文件由更新的版本生成，无法读取。");
  registry.AddString(module, IDS_UNDO_PROPERTIES, "修改对象特性");
  registry.AddString(module, IDS_UNDO_ADD_OBJECT, "加入对象");
  registry.AddString(module, IDS_UNDO_DELETE, "删除对象");
  registry.AddString(module, ID_EDIT_ENABLE, "打开或关闭图形编辑\n能够编辑图形");
  registry.AddString(module, ID_ASSIGN_PARENT, "给选中的对象指定父对象\n指定父对象");
  registry.AddString(module, IDS_UNDO_MOUSE_EDIT, "移动或改变大小");
  registry.AddString(module, IDS_UNDO_WIDTH, "修改宽度");
  registry.AddString(module, IDS_UNDO_LAYOUT, "对象排列");
  registry.AddString(module, IDS_UNDO_ADD_WELL, "加入井对象");
  registry.AddString(module, IDS_UNDO_ADD_TRACK, "加入道对象");
  registry.AddString(module, IDS_UNDO_DATA, "修改数据");
  registry.AddString(module, IDS_STATUS_POSITION, "位置(mm): ");
  registry.AddString(module, IDS_STATUS_SIZE, "大小(mm): ");
  registry.Add(module, ResourceType::Cursor, IDC_PLOT_MOVE, CursorResource{"plot-move", CPoint(8, 8)});
  registry.Add(module, ResourceType::Cursor, IDC_PLOT_MOVE_DOWN, CursorResource{"plot-move-down", CPoint(8, 8)});
}

namespace {
[[maybe_unused]] const bool registered = (RegisterPlotBaseResources(), true);
}
