// Resources of the track and its grid: the strings of its sheet, its
// status texts and its messages.
#include "module/res/ModuleResources.h"
#include "module/objects/track/TrackResourceIds.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowStyles.h"
#include "suite/plotbase/PlotBaseIds.h"

CString LoadModuleString(UINT id) {
  RegisterModuleResources();
  CString text;
  text.LoadString(id);
  return text;
}

namespace {
DialogControlTemplate Control(const char* cls, const char* text, UINT id, DWORD style, CRect rect) {
  return DialogControlTemplate{cls, text, id, style | WS_CHILD | WS_VISIBLE, rect, 0};
}

DialogControlTemplate Button(const char* text, UINT id, DWORD style, CRect rect) {
  return Control("Button", text, id, style | WS_TABSTOP, rect);
}

DialogTemplate TrackBasePage() {
  DialogTemplate t;
  t.caption = "基本";
  t.style = WS_CHILD;
  t.rect = CRect(0, 0, 250, 150);
  t.fontName = "宋体";
  t.controls = {
      Button("显示抬头(&T)", IDC_TRACK_SHOW_TITLE, BS_AUTOCHECKBOX, CRect(14, 12, 110, 24)),
      Button("显示深度(&D)", IDC_TRACK_SHOW_DEPTH, BS_AUTOCHECKBOX, CRect(130, 12, 230, 24)),
      Control("Button", "深度区位置", 0xFFFF, BS_GROUPBOX, CRect(7, 32, 243, 60)),
      Button("左边(&L)", IDC_TRACK_DEPTH_LEFT, BS_AUTORADIOBUTTON | WS_GROUP, CRect(14, 44, 80, 56)),
      Button("右边(&R)", IDC_TRACK_DEPTH_RIGHT, BS_AUTORADIOBUTTON, CRect(90, 44, 156, 56)),
      Button("中间(&C)", IDC_TRACK_DEPTH_CENTRE, BS_AUTORADIOBUTTON, CRect(166, 44, 232, 56)),
      Control("Button", "深度范围", 0xFFFF, BS_GROUPBOX | WS_GROUP, CRect(7, 68, 243, 140)),
      Control("Static", "", IDC_DEPTH_SLIDER, WS_TABSTOP, CRect(14, 82, 236, 132)),
  };
  return t;
}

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
  registry.Add(module, ResourceType::Dialog, IDD_TRACK_BASE_PAGE, TrackBasePage());
}

[[maybe_unused]] const CModuleResourceContributor contributor(RegisterTrackResources);
}  // namespace
