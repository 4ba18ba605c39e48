// Every control kind of the framework shows as its widget, and what the
// user does with each reaches the dialog's data exchange.
#include <utility>

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "HostTestSupport.h"
#include "hosts/gui/host/ComboBoxPeer.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/TabCtrl.h"

namespace hosttest {
namespace {

// Puts one dialog with a control of each kind on the screen and works its widgets by sending them
// toolkit events by hand. The template is registered first. The dialog class then fills the
// controls and ties them to its members through the data exchange. The test checks the widgets
// against the start values, changes each one and presses OK. Once the modal run has returned, it
// reads the members to see that the changes arrived.
constexpr UINT IDD_CONTROLS = 410;
enum : UINT { IDC_UNIT = 1101, IDC_CURVES, IDC_SCALE, IDC_STEP, IDC_STEP_SPIN, IDC_METRES, IDC_FEET, IDC_TABS, IDC_BOX };

// Adds WS_VISIBLE to every entry, so the table in the template names only the styles in which the
// controls differ.
DialogControlTemplate Control(const char* cls, const char* text, UINT id, DWORD style, CRect rect) {
  return DialogControlTemplate{cls, text, id, style | WS_VISIBLE, rect, 0};
}

// Must run before the dialog is shown, since CControlsDialog carries only the id IDD_CONTROLS and
// no template of its own.
void RegisterControlsDialog() {
  DialogTemplate dialog;
  dialog.caption = "Track";
  dialog.rect = CRect(0, 0, 260, 170);
  // The order matters. WS_GROUP on Metres opens the radio group and WS_GROUP on the combo box
  // closes it, so the group is Metres (0) and Feet (1). UDS_AUTOBUDDY takes the control just
  // before the spin as its buddy, so the edit must come directly ahead of it.
  dialog.controls = {
      Control("Button", "Depth unit", IDC_BOX, BS_GROUPBOX, CRect(4, 2, 120, 40)),
      Control("Button", "Metres", IDC_METRES, WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, CRect(10, 12, 110, 24)),
      Control("Button", "Feet", IDC_FEET, BS_AUTORADIOBUTTON, CRect(10, 26, 110, 38)),
      Control("ComboBox", "", IDC_UNIT, WS_GROUP | WS_TABSTOP | CBS_DROPDOWNLIST, CRect(130, 4, 250, 60)),
      Control("ListBox", "", IDC_CURVES, WS_TABSTOP | LBS_NOTIFY, CRect(4, 46, 120, 100)),
      Control("msctls_trackbar32", "", IDC_SCALE, WS_TABSTOP, CRect(130, 24, 250, 40)),
      Control("Edit", "", IDC_STEP, WS_TABSTOP, CRect(130, 46, 200, 60)),
      Control("msctls_updown32", "", IDC_STEP_SPIN, UDS_AUTOBUDDY | UDS_SETBUDDYINT, CRect(200, 46, 212, 60)),
      Control("SysTabControl32", "", IDC_TABS, WS_TABSTOP, CRect(4, 106, 250, 130)),
      Control("Button", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, CRect(150, 140, 200, 156)),
      Control("Button", "Cancel", IDCANCEL, WS_TABSTOP, CRect(204, 140, 254, 156)),
  };
  ResourceRegistry::Instance().Add(0, ResourceType::Dialog, IDD_CONTROLS, dialog);
}

class CControlsDialog : public CDialog {
 public:
  CControlsDialog() : CDialog(IDD_CONTROLS) {}
  // Each start value differs from the one the test expects at the end (scale 10 becomes 17, step 5
  // becomes 7), so a control that failed to report its change would be noticed.
  int m_unit = 0;
  int m_curve = 0;
  int m_scale = 10;
  int m_step = 5;
  int m_feet = 0;
  int m_tabChanges = 0;
  CSpinButtonCtrl m_stepSpin;  // bound by the exchange, which finds its buddy

 protected:
  // The lists, the slider range and the tabs are set up before the base call, whose exchange
  // selects an entry by index and places the slider. The spin's range has to wait until after it,
  // because m_stepSpin is bound only by that exchange.
  BOOL OnInitDialog() override {
    auto* unit = static_cast<CComboBox*>(GetDlgItem(IDC_UNIT));
    for (const char* text : {"1:200", "1:500", "1:1000"}) unit->AddString(text);
    auto* curves = static_cast<CListBox*>(GetDlgItem(IDC_CURVES));
    for (const char* text : {"GR", "SP", "RT"}) curves->AddString(text);
    static_cast<CSliderCtrl*>(GetDlgItem(IDC_SCALE))->SetRange(0, 20);
    auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(IDC_TABS));
    tabs->InsertItem(0, "Curves");
    tabs->InsertItem(1, "Grid");
    const BOOL result = CDialog::OnInitDialog();
    m_stepSpin.SetRange32(1, 9);
    return result;
  }
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, IDC_STEP_SPIN, m_stepSpin);
    DDX_Radio(pDX, IDC_METRES, m_feet);
    DDX_CBIndex(pDX, IDC_UNIT, m_unit);
    DDX_LBIndex(pDX, IDC_CURVES, m_curve);
    DDX_Slider(pDX, IDC_SCALE, m_scale);
    DDX_Text(pDX, IDC_STEP, m_step);
  }
  // Counts only selection changes from the tab control and still passes every notification on to
  // the base class.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->code == TCN_SELCHANGE && header->idFrom == IDC_TABS) ++m_tabChanges;
    return CDialog::OnNotify(wParam, lParam, pResult);
  }
};

class DialogControlsTest : public HostTest {
 protected:
  template <typename T>
  T* Widget(CWnd& dialog, UINT id) {
    // Gives null when the widget is of another class than T, so a non-null answer also proves the
    // control's kind.
    return dynamic_cast<T*>(WidgetOf(dialog.GetDlgItem(static_cast<int>(id))));
  }

  template <typename Event>
  static void Send(wxWindow* to, Event& event) {
    // An event built by hand names no source, so it is set here. The handlers run before
    // ProcessWindowEvent returns, so the caller can check the effect on its next line.
    event.SetEventObject(to);
    to->ProcessWindowEvent(event);
  }
};

TEST_F(DialogControlsTest, EveryControlKindShowsAndReachesTheDataExchange) {
  RegisterControlsDialog();
  CControlsDialog dialog;
  INT_PTR result = 0;
  const bool scripted = RunScripted([&] { result = dialog.DoModal(); }, [&] {
    EXPECT_NE(Widget<wxStaticBox>(dialog, IDC_BOX), nullptr);
    auto* feet = Widget<wxRadioButton>(dialog, IDC_FEET);
    auto* metres = Widget<wxRadioButton>(dialog, IDC_METRES);
    auto* combo = Widget<CComboBoxPeer>(dialog, IDC_UNIT);
    auto* curves = Widget<wxListBox>(dialog, IDC_CURVES);
    auto* scale = Widget<wxSlider>(dialog, IDC_SCALE);
    auto* step = Widget<wxTextCtrl>(dialog, IDC_STEP);
    auto* spin = Widget<wxSpinButtonBase>(dialog, IDC_STEP_SPIN);
    auto* tabs = Widget<wxNotebook>(dialog, IDC_TABS);
    // A failed assertion here leaves the script only, and the checks after the modal run are still
    // made.
    ASSERT_TRUE(feet && metres && combo && curves && scale && step && spin && tabs);
    auto* choice = dynamic_cast<wxChoice*>(combo->Picker());
    ASSERT_NE(choice, nullptr);
    // What OnInitDialog and the exchange put in the models shows.
    EXPECT_TRUE(metres->GetValue());
    EXPECT_EQ(choice->GetCount(), 3u);
    ASSERT_EQ(curves->GetCount(), 3u);
    EXPECT_EQ(curves->GetString(2), "RT");
    EXPECT_EQ(scale->GetValue(), 10);
    EXPECT_EQ(step->GetValue(), "5");
    EXPECT_EQ(tabs->GetPageCount(), 2u);

    // Setting a value from code raises no event in the toolkit, so each change is followed by the
    // event a user's action would send.
    feet->SetValue(true);
    wxCommandEvent radio(wxEVT_RADIOBUTTON);
    Send(feet, radio);
    EXPECT_FALSE(metres->GetValue());  // the model cleared the rest of the group
    choice->SetSelection(2);
    wxCommandEvent chosen(wxEVT_CHOICE);
    chosen.SetInt(2);
    Send(choice, chosen);
    curves->SetSelection(1);
    wxCommandEvent listed(wxEVT_LISTBOX);
    listed.SetInt(1);
    Send(curves, listed);
    scale->SetValue(17);
    wxCommandEvent slid(wxEVT_SLIDER);
    Send(scale, slid);
    wxSpinEvent up(wxEVT_SPIN_UP);
    // Two steps up take the edit from 5 to 7, inside the range 1 to 9.
    Send(spin, up);
    Send(spin, up);
    EXPECT_EQ(step->GetValue(), "7");  // the spin wrote its buddy
    // A press on the lower arrow steps down once, the upper arrow up again.
    for (const auto& [y, shown] : {std::pair{spin->GetClientSize().y - 2, "6"}, {1, "7"}}) {
      wxMouseEvent press(wxEVT_LEFT_DOWN);
      press.SetPosition(wxPoint(spin->GetClientSize().x / 2, y));
      Send(spin, press);
      wxMouseEvent release(wxEVT_LEFT_UP);
      Send(spin, release);
      EXPECT_EQ(step->GetValue(), shown);
    }
    wxBookCtrlEvent picked(wxEVT_NOTEBOOK_PAGE_CHANGED, tabs->GetId(), 1, 0);
    Send(tabs, picked);
    wxCommandEvent ok(wxEVT_BUTTON);
    Send(Widget<wxWindow>(dialog, IDOK), ok);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(scripted);
  // The exchange stores the position within the radio group, and Feet is its second button.
  EXPECT_EQ(dialog.m_feet, 1);
  EXPECT_EQ(dialog.m_unit, 2);
  EXPECT_EQ(dialog.m_curve, 1);
  EXPECT_EQ(dialog.m_scale, 17);
  EXPECT_EQ(dialog.m_step, 7);
  EXPECT_EQ(dialog.m_tabChanges, 1);
}

}  // namespace
}  // namespace hosttest
