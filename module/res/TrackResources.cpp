// Resources of the track and its grid: the strings of its sheet, its
// status texts and its messages.
#include "module/res/ModuleResources.h"
#include "module/objects/track/TrackResourceIds.h"

CString LoadModuleString(UINT id) {
  RegisterModuleResources();
  CString text;
  text.LoadString(id);
  return text;
}

namespace {
void RegisterTrackResources(ResourceRegistry& registry, HINSTANCE module) {
  registry.AddString(module, IDS_DEPTH_SHOW_ERROR, "该道的宽度太小\n增加道宽才能显示深度\n显示深度错误");
  registry.AddString(module, IDS_TRACK_PROPERTIES_TITLE, "道特性对话框");
  registry.AddString(module, IDS_TRACK_TITLE_FILL, "抬头区");
  registry.AddString(module, IDS_TRACK_HEAD_FILL, "刻度区");
  registry.AddString(module, IDS_TRACK_CLIENT_FILL, "绘图区");
  registry.AddString(module, IDS_TRACK_TITLE_FONT, "抬头");
  registry.AddString(module, IDS_TRACK_DEPTH_TITLE_FONT, "深度头");
  registry.AddString(module, IDS_TRACK_DEPTH_LABEL_FONT, "深度值");
  registry.AddString(module, IDS_TRACK_DEPTH_AREA, "深度区");
  registry.AddString(module, IDS_TRACK_DEFAULT_TITLE, "原始曲线道");
  registry.AddString(module, IDS_STATUS_SIZE_TITLE, "调整%1的抬头高度");
}

[[maybe_unused]] const CModuleResourceContributor contributor(RegisterTrackResources);
}  // namespace
