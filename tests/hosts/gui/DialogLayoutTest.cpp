// Every dialog template of the module, built by the host: each control's
// widget needs no more room than its rectangle gives it, and no two
// controls the template keeps apart overlap on the screen.
#include <wx/dialog.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "hosts/gui/host/ComboBoxPeer.h"
#include "hosts/gui/host/GuiDialogRunner.h"
#include "hosts/gui/host/ScreenCapture.h"
#include "hosts/gui/host/WindowCanvas.h"
#include "module/res/ModuleResources.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Static.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/WindowStyles.h"

namespace hosttest {
namespace {

// Controls that hold others inside their rectangle.
bool Encloses(CWnd* control) {
  if (auto* button = dynamic_cast<CButton*>(control)) return button->GetButtonStyle() == BS_GROUPBOX;
  if (dynamic_cast<CTabCtrl*>(control)) return true;
  if (dynamic_cast<CStatic*>(control)) {
    // Filled rectangles and frames (4 to 9), and etched frames (0x10 to 0x12).
    const DWORD kind = control->GetStyle() & 0x1F;
    return (kind >= 0x4 && kind <= SS_BLACKFRAME + 2) || (kind >= 0x10 && kind <= 0x12);
  }
  return false;
}

struct Shown {
  std::string name;
  CRect planned;  // the template's rectangle in pixels
  wxRect shown;   // where the widget sits, in the dialog's client points
};

std::string Name(CWnd* control) {
  CString text;
  control->GetWindowText(text);
  std::ostringstream out;
  out << control->GetDlgCtrlID() << " \"" << text.str() << "\"";
  return out.str();
}

class DialogLayoutTest : public HostTest {
 protected:
  // Runs the template as a plain dialog and hands its problems back.
  // A child template is a property page and runs in a sheet of its own.
  std::vector<std::string> Problems(UINT id) {
    const DialogTemplate* tmpl = AfxFindDialogTemplate(id);
    if (tmpl && (tmpl->style & WS_CHILD)) {
      CPropertySheet sheet("page");
      CPropertyPage page(id);
      sheet.AddPage(&page);
      return Problems(id, [&] { sheet.DoModal(); }, page);
    }
    CDialog dialog(id);
    return Problems(id, [&] { dialog.DoModal(); }, dialog);
  }

  std::vector<std::string> Problems(UINT id, const std::function<void()>& run, CWnd& holder) {
    std::vector<std::string> problems;
    const bool looked = RunScripted(run, [&] {
      problems = Look(holder);
      // For a person to look at.
      SyncDisplay();
      CaptureWindow(CGuiDialogRunner::Instance()->Running(), false)
          .SaveFile(ScreenshotPath("hosts-dialog-" + std::to_string(id) + ".png"), wxBITMAP_TYPE_PNG);
    });
    if (!looked) problems.push_back("never showed");
    return problems;
  }

  std::vector<std::string> Look(CWnd& dialog) {
    std::vector<std::string> problems;
    std::vector<Shown> shown;
    wxWindow* top = CGuiDialogRunner::Instance()->Running();
    for (CWnd* control : dialog.Children()) {
      wxWindow* widget = WidgetOf(control);
      if (!widget || !(control->GetStyle() & WS_VISIBLE)) continue;
      // A combo's rectangle holds its open list; the closed box is what sits in the row.
      if (auto* combo = dynamic_cast<CComboBoxPeer*>(widget)) widget = combo->Picker();
      const wxSize best = widget->GetBestSize(), size = widget->GetSize();
      // Text scrolls in edits, combos and lists, and a slider's length is free: only their
      // height must hold a line or the thumb. What
      // encloses others and what the framework paints itself has no content of the toolkit's.
      const bool scrolls = dynamic_cast<CEdit*>(control) || dynamic_cast<CComboBox*>(control) ||
                           dynamic_cast<CListBox*>(control) || dynamic_cast<CSliderCtrl*>(control);
      const bool measured = !Encloses(control) && !dynamic_cast<CWindowCanvas*>(widget);
      if (measured && ((best.x > size.x && !scrolls) || best.y > size.y)) {
        std::ostringstream out;
        out << Name(control) << " needs " << best.x << "x" << best.y << ", has " << size.x << "x" << size.y;
        problems.push_back(out.str());
      }
      if (Encloses(control)) continue;
      const wxRect rect(top->ScreenToClient(widget->GetScreenPosition()), size);
      shown.push_back({Name(control), control->GetPlacement(), rect});
    }
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) {
        CRect planned;
        if (planned.IntersectRect(shown[i].planned, shown[j].planned)) continue;  // the template overlaps them itself
        if (shown[i].shown.Intersects(shown[j].shown)) problems.push_back(shown[i].name + " overlaps " + shown[j].name);
      }
    }
    return problems;
  }
};

TEST_F(DialogLayoutTest, EveryTemplatesControlsFitTheirRectanglesAndKeepApart) {
  RegisterModuleResources();
  const std::vector<UINT> ids = ResourceRegistry::Instance().Ids(ResourceType::Dialog);
  ASSERT_GT(ids.size(), 20u);
  for (UINT id : ids) {
    for (const std::string& problem : Problems(id)) ADD_FAILURE() << "dialog " << id << ": " << problem;
  }
}

}  // namespace
}  // namespace hosttest
