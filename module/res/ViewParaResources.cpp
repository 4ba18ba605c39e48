// Resources of the viewing-parameter dialog: its template and its message.
#include "module/res/DialogControls.h"
#include "module/res/ModuleResources.h"
#include "module/shell/dialogs/DialogIds.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/WindowStyles.h"

namespace {
using namespace corvane::controls;

DialogTemplate ViewParaDialog() {
  DialogTemplate t;
  t.caption = "设置观察参数";
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.rect = CRect(0, 0, 200, 150);
  t.fontName = "宋体";
  // The radio rows are 12 units high and start 16 apart. The trackbar's WS_GROUP begins a new
  // group and so ends the one the radio buttons before it belong to. The scale box reaches down to
  // 200, past the dialog's height of 150, because the height of a drop-down combo box includes its
  // open list.
  t.controls = {
      Control("Button", "观察方向", 0xFFFF, BS_GROUPBOX, CRect(7, 7, 120, 110)),
      Radio("东西", IDC_VIEW_EAST_WEST, CRect(14, 20, 60, 32), true),
      Radio("南北", IDC_VIEW_NORTH_SOUTH, CRect(14, 36, 60, 48), false),
      Radio("水平", IDC_VIEW_HORIZONTAL, CRect(14, 52, 60, 64), false),
      Radio("自定义", IDC_VIEW_CUSTOM, CRect(14, 68, 60, 80), false),
      Control("msctls_trackbar32", "", IDC_VIEW_ANGLE, WS_GROUP | WS_TABSTOP, CRect(64, 20, 114, 70)),
      Control("Button", "横向比例尺(&S)", 0xFFFF, BS_GROUPBOX, CRect(7, 114, 120, 143)),
      Control("ComboBox", "", IDC_VIEW_SCALE, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, CRect(14, 125, 112, 200)),
      OkButton(CRect(135, 10, 190, 24)),
      CancelButton(CRect(135, 30, 190, 44)),
  };
  return t;
}

void RegisterViewParaResources(ResourceRegistry& registry, HINSTANCE module) {
  registry.Add(module, ResourceType::Dialog, IDD_VIEW_PARA, ViewParaDialog());
  // CBS_DROPDOWN lets the user type a scale as well as pick one, so this text has to state the
  // form: 1:500 fits it, 1:0 does not.
  registry.AddString(module, IDS_VIEW_SCALE_INVALID, "横向比例尺应为 1:N，N 是大于 0 的整数。");
}

// Constructed during static initialisation, this object hands over the function above, which no
// other file can name because of the unnamed namespace.
[[maybe_unused]] const CModuleResourceContributor contributor(RegisterViewParaResources);
}  // namespace
