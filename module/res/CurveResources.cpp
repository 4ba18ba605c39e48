// Resources of the curve: its sheet's title, labels and pages, and the
// cursor of its segments.
#include "module/curves/CurveIds.h"
#include "module/res/DialogControls.h"
#include "module/res/ModuleResources.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowStyles.h"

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

void RegisterCurveResources(ResourceRegistry& registry, HINSTANCE module) {
  registry.AddString(module, IDS_CURVE_PROPERTIES_TITLE, "曲线特性对话框");
  registry.AddString(module, IDS_CURVE_SCALE_LABEL, "刻度");
  registry.AddString(module, IDS_CURVE_FILL_LABEL, "填充");
  registry.Add(module, ResourceType::Dialog, IDD_CURVE_BASE_PAGE, BasePage());
  registry.Add(module, ResourceType::Dialog, IDD_CURVE_PAGE, Page("曲线"));
  registry.Add(module, ResourceType::Dialog, IDD_CURVE_FILL_PAGE, Page("岩性填充"));
  registry.Add(module, ResourceType::Cursor, IDC_CURVE_SEGMENT, CursorResource{"curve-segment", CPoint(8, 8)});
}

[[maybe_unused]] const CModuleResourceContributor contributor(RegisterCurveResources);
}  // namespace
