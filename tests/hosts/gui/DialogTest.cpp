// Dialogs built from templates run in real windows: what the user types
// and clicks reaches the same dialog classes and data exchange as the
// scripted runner; property sheets are tabbed dialogs.
#include <utility>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "HostTestSupport.h"
#include "hosts/gui/host/GuiDialogRunner.h"
#include "hosts/gui/host/ScreenCapture.h"
#include "hosts/gui/host/SheetWindow.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/Button.h"
#include "platform/gdi/Brush.h"
#include "platform/ui/ControlFactory.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/WindowDC.h"

namespace hosttest {
namespace {

// Drives template dialogs and a tabbed sheet through live toolkit widgets. The fixture registers
// the templates before each test, and its runner starts a modal call together with a script that
// acts from inside the modal loop. Scripts look up widgets by control id, so the ids below join
// three places: the templates, the data exchange of the dialog classes and the lookups. Most
// expectations on the members come after the modal call returns, since only then has the exchange
// finished.
constexpr UINT IDD_DEPTH = 400;
constexpr UINT IDD_SCALE_PAGE = 401;
constexpr UINT IDD_NAME_PAGE = 402;
constexpr UINT IDD_SWATCH = 403;
constexpr UINT IDC_SWATCH = 1005;
constexpr UINT IDC_DEPTH = 1001;
constexpr UINT IDC_SHOW = 1002;
constexpr UINT IDC_SCALE = 1003;
constexpr UINT IDC_NAME = 1004;

// Adds WS_VISIBLE to whatever style is passed, so the templates below list only the styles in
// which their controls differ.
DialogControlTemplate Control(const char* cls, const char* text, UINT id, DWORD style, CRect rect) {
  return DialogControlTemplate{cls, text, id, style | WS_VISIBLE, rect, 0};
}

// A control of the module's own class: the framework paints it.
class CSwatch : public CWnd {
 protected:
  // Fills the whole client area, so the centre pixel that the capture test samples reads red 220
  // and green 0.
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    CBrush red;
    red.CreateSolidBrush(RGB(220, 0, 0));
    CRect client;
    GetClientRect(&client);
    dc.FillRect(&client, &red);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSwatch, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

void RegisterDialogs() {
  ResourceRegistry& registry = ResourceRegistry::Instance();
  // The class name here must match the one in the swatch template's control, as that string is the
  // only link between the template and this factory.
  AfxRegisterControlClass("CorvaneSwatch", [] { return static_cast<CWnd*>(new CSwatch); });
  DialogTemplate swatch;
  swatch.caption = "Colour";
  swatch.rect = CRect(0, 0, 120, 80);
  swatch.controls = {Control("CorvaneSwatch", "", IDC_SWATCH, 0, CRect(8, 8, 60, 40)),
                     Control("Button", "OK", IDOK, BS_DEFPUSHBUTTON, CRect(64, 60, 112, 74))};
  registry.Add(0, ResourceType::Dialog, IDD_SWATCH, swatch);
  DialogTemplate depth;
  depth.caption = "Depth";
  depth.rect = CRect(0, 0, 220, 90);
  // The label carries 0xFFFF because nothing looks it up; the other controls have ids that the
  // exchange or the scripts use.
  depth.controls = {
      Control("Static", "Depth (m):", 0xFFFF, 0, CRect(8, 10, 60, 22)),
      Control("Edit", "", IDC_DEPTH, WS_TABSTOP | ES_AUTOHSCROLL, CRect(64, 8, 210, 22)),
      Control("Button", "Show depth", IDC_SHOW, WS_TABSTOP | BS_AUTOCHECKBOX, CRect(64, 30, 210, 42)),
      Control("Button", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, CRect(100, 64, 150, 80)),
      Control("Button", "Cancel", IDCANCEL, WS_TABSTOP, CRect(158, 64, 210, 80)),
  };
  registry.Add(0, ResourceType::Dialog, IDD_DEPTH, depth);
  DialogTemplate scale;
  scale.caption = "Scale";
  scale.rect = CRect(0, 0, 200, 60);
  // The page templates have no OK or Cancel of their own: the sheet around them supplies those
  // buttons.
  scale.controls = {Control("Edit", "", IDC_SCALE, WS_TABSTOP, CRect(8, 8, 120, 22))};
  registry.Add(0, ResourceType::Dialog, IDD_SCALE_PAGE, scale);
  DialogTemplate name;
  name.caption = "Name";
  name.rect = CRect(0, 0, 200, 60);
  name.controls = {Control("Edit", "", IDC_NAME, WS_TABSTOP, CRect(8, 8, 190, 22))};
  registry.Add(0, ResourceType::Dialog, IDD_NAME_PAGE, name);
}

class CDepthDialog : public CDialog {
 public:
  explicit CDepthDialog(CWnd* parent = nullptr) : CDialog(IDD_DEPTH, parent) {}
  // The edit shows this start value as "100", and the Escape test expects it to survive a
  // cancelled edit.
  double m_depth = 100.0;
  int m_show = 0;

 protected:
  // One function serves both directions: members to controls at the start, controls to members on
  // OK. The range check follows the transfer of the same field because it judges the value just
  // read: 2750.5 passes, while 99999 is above 10000 and is refused.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, IDC_DEPTH, m_depth);
    DDV_MinMaxDouble(pDX, m_depth, 0.0, 10000.0);
    DDX_Check(pDX, IDC_SHOW, m_show);
  }
};

class CScalePage : public CPropertyPage {
 public:
  CScalePage() : CPropertyPage(IDD_SCALE_PAGE) {}
  int m_scale = 200;

 protected:
  // The lower bound of 1 is what makes a typed 0 invalid, which the sheet test uses to hold the
  // user on this page.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, IDC_SCALE, m_scale);
    DDV_MinMaxInt(pDX, m_scale, 1, 100000);
  }
};

class CNamePage : public CPropertyPage {
 public:
  CNamePage() : CPropertyPage(IDD_NAME_PAGE) {}
  CString m_name = "well";

 protected:
  // There is no check after the transfer, so this page sets no limit of its own on the text.
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_NAME, m_name); }
};

class DialogTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // tested here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    // Registration happens per test, not once, so tests sharing a process add the same ids again.
    RegisterDialogs();
  }

  // Runs the dialog; the script runs inside its modal loop once it shows.
  INT_PTR RunWithScript(const std::function<INT_PTR()>& run, const std::function<void(wxDialog&)>& script) {
    // The modal result comes out through the capture because RunScripted itself reports only
    // whether the script ran. If the call never delivers one, 0 remains, which is neither IDOK nor
    // IDCANCEL.
    INT_PTR result = 0;
    const bool scripted = RunScripted([&] { result = run(); },
                                      [&] {
                                        // Pending events are handled first. Running() is then
                                        // dereferenced unchecked, so a dialog must be running when
                                        // the script starts.
                                        Pump(100);
                                        script(*CGuiDialogRunner::Instance()->Running());
                                      });
    // This has to be an EXPECT: the fatal ASSERT macros return without a value and do not compile
    // in a function that returns one.
    EXPECT_TRUE(scripted) << "the dialog never showed";
    return result;
  }

  // Goes from the control id to the framework's control and from there to its toolkit widget. The
  // cast yields null when the widget is of another kind, so most callers assert the result before
  // use. Taking a CWnd lets it serve property pages as well as dialogs.
  template <typename T>
  T* Widget(CWnd& dialog, UINT id) {
    return dynamic_cast<T*>(WidgetOf(dialog.GetDlgItem(static_cast<int>(id))));
  }

  // Selecting everything first makes the written text replace the old contents, so "100" becomes
  // "2750.5" and not a mixture of both.
  static void Type(wxTextCtrl* text, const char* value) {
    text->SetFocus();
    text->SelectAll();
    text->WriteText(value);
  }

  // Hands the event straight to the button's handlers without using the mouse. Handling is
  // synchronous, so its effects have begun by the time this returns; the event object tells
  // handlers which button sent it.
  static void Click(wxButton* button) {
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
  }

  // Setting the value from code raises no event, so the box is flipped first and the event sent by
  // hand afterwards. That order matters because the event carries the new state.
  static void Tick(wxCheckBox* box) {
    box->SetValue(!box->GetValue());
    wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
    click.SetEventObject(box);
    click.SetInt(box->GetValue());
    box->ProcessWindowEvent(click);
  }
};

TEST_F(DialogTest, OkTransfersTheTypedValueThroughDataExchange) {
  CDepthDialog dialog;
  std::string shownAtStart;
  const INT_PTR result = RunWithScript([&] { return dialog.DoModal(); }, [&](wxDialog& window) {
    EXPECT_EQ(window.GetTitle(), "Depth");
    auto* depth = Widget<wxTextCtrl>(dialog, IDC_DEPTH);
    auto* show = Widget<wxCheckBox>(dialog, IDC_SHOW);
    auto* ok = Widget<wxButton>(dialog, IDOK);
    // A failed ASSERT inside a script leaves only the lambda, not the test around it.
    ASSERT_TRUE(depth && show && ok);
    // Copied out before typing overwrites it, because the text is compared only after the dialog
    // has ended.
    shownAtStart = depth->GetValue().utf8_string();
    Type(depth, "2750.5");
    Tick(show);
    Click(ok);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(shownAtStart, "100");
  EXPECT_DOUBLE_EQ(dialog.m_depth, 2750.5);
  EXPECT_EQ(dialog.m_show, 1);
  EXPECT_EQ(CGuiDialogRunner::Instance()->Running(), nullptr);
}

TEST_F(DialogTest, AValueTheExchangeRefusesKeepsTheDialogOpen) {
  // Receives the message box raised by the refusal, so that it can be counted below and nobody has
  // to answer it.
  CScriptedMessageBox boxes;
  CDepthDialog dialog;
  bool openAfterRefusal = false;
  const INT_PTR result = RunWithScript([&] { return dialog.DoModal(); }, [&](wxDialog& window) {
    auto* depth = Widget<wxTextCtrl>(dialog, IDC_DEPTH);
    auto* ok = Widget<wxButton>(dialog, IDOK);
    ASSERT_TRUE(depth && ok);
    Type(depth, "99999");
    Click(ok);
    Pump(100);
    // Both sides must agree that the dialog is still open: the toolkit window is modal and the
    // runner still names it as the running one.
    openAfterRefusal = window.IsModal() && CGuiDialogRunner::Instance()->Running() == &window;
    // 12 lies within 0 to 10000, so the second OK goes through and ends the modal loop.
    Type(depth, "12");
    Click(ok);
  });
  EXPECT_TRUE(openAfterRefusal);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(result, IDOK);
  EXPECT_DOUBLE_EQ(dialog.m_depth, 12.0);
}

TEST_F(DialogTest, EscapeCancelsAndLeavesTheMembers) {
  CDepthDialog dialog;
  const INT_PTR result = RunWithScript([&] { return dialog.DoModal(); }, [&](wxDialog& window) {
    // 5 would pass the range check, so only the cancel can be what keeps it out of m_depth.
    Type(Widget<wxTextCtrl>(dialog, IDC_DEPTH), "5");
    KeyHook(&window, WXK_ESCAPE);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_DOUBLE_EQ(dialog.m_depth, 100.0);
}

TEST_F(DialogTest, PropertySheetIsATabbedDialogWhosePagesValidateWhenLeft) {
  CScriptedMessageBox boxes;
  CPropertySheet sheet("Well");
  CScalePage scale;
  CNamePage name;
  // The sheet is given the addresses of local pages, so they have to live until DoModal has
  // returned.
  sheet.AddPage(&scale);
  sheet.AddPage(&name);
  int tabsShown = 0;
  std::vector<bool> buttonLabels;
  bool keptOnBadPage = false;
  const INT_PTR result = RunWithScript([&] { return sheet.DoModal(); }, [&](wxDialog& window) {
    auto* sheetWindow = dynamic_cast<CSheetWindow*>(&window);
    ASSERT_NE(sheetWindow, nullptr);
    tabsShown = static_cast<int>(sheetWindow->Tabs()->GetPageCount());
    // The sheet's own buttons read as the framework writes them (the mnemonic's marker kept).
    for (const auto& [psbtn, label] : {std::pair<int, const char*>{PSBTN_OK, "确定"}, {PSBTN_CANCEL, "取消"},
                                       {PSBTN_APPLYNOW, "应用(&A)"}}) {
      ASSERT_NE(sheetWindow->Button(psbtn), nullptr);
      buttonLabels.push_back(sheetWindow->Button(psbtn)->GetLabel().utf8_string() == label);
    }
    Type(Widget<wxTextCtrl>(scale, IDC_SCALE), "0");
    // SetSelection raises the notebook's page-changing events, unlike ChangeSelection, so the page
    // gets its chance to refuse. The 0 just typed is below the minimum of 1.
    sheetWindow->Tabs()->SetSelection(1);
    Pump(50);
    // The framework's index and the toolkit's tab are both compared, as a refusal that reset only
    // one would leave them showing different pages.
    keptOnBadPage = sheet.GetActiveIndex() == 0 && sheetWindow->Tabs()->GetSelection() == 0;
    Type(Widget<wxTextCtrl>(scale, IDC_SCALE), "500");
    sheetWindow->Tabs()->SetSelection(1);
    Pump(50);
    Type(Widget<wxTextCtrl>(name, IDC_NAME), "W-12");
    Click(sheetWindow->Button(PSBTN_OK));
  });
  EXPECT_EQ(tabsShown, 2);
  EXPECT_EQ(buttonLabels, std::vector<bool>(3, true));
  EXPECT_TRUE(keptOnBadPage);
  // One box in all: the refused move raises it, while the second move with 500 and the final OK
  // raise none.
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(scale.m_scale, 500);
  EXPECT_EQ(name.m_name, "W-12");
}

TEST_F(DialogTest, ControlsOfTheModulesOwnClassArePaintedByTheFramework) {
  CDialog dialog(IDD_SWATCH);
  wxImage shot;
  RunWithScript([&] { return dialog.DoModal(); }, [&](wxDialog&) {
    wxWindow* swatch = WidgetOf(dialog.GetDlgItem(IDC_SWATCH));
    ASSERT_NE(swatch, nullptr);
    // Gives the swatch time to be painted before its pixels are captured.
    Pump(100);
    shot = CaptureWindow(swatch);
    Click(Widget<wxButton>(dialog, IDOK));
  });
  ASSERT_TRUE(shot.IsOk());
  const int x = shot.GetWidth() / 2, y = shot.GetHeight() / 2;
  EXPECT_EQ(shot.GetRed(x, y), 220);
  EXPECT_EQ(shot.GetGreen(x, y), 0);
}

// For a person to look at: the main frame with one view and one open dialog.
TEST_F(DialogTest, ScreenshotOfTheMainFrameWithAViewAndADialog) {
  CToolBar bar;
  ASSERT_TRUE(bar.Create(static_cast<CFrameWnd*>(m_app->m_pMainWnd)));
  const UINT buttons[] = {ID_FILE_OPEN, ID_SEPARATOR, ID_SCENE_CHECKED, ID_SCENE_PLAIN, ID_SCENE_DISABLED};
  bar.SetButtons(buttons, 5);
  CSceneView* view = OpenScene();
  ASSERT_NE(view, nullptr);
  auto* frame = wxGetTopLevelParent(WidgetOf(m_app->m_pMainWnd));
  ASSERT_NE(frame, nullptr);
  // The main window is passed as parent, so the dialog belongs to the frame being captured.
  CDepthDialog dialog(m_app->m_pMainWnd);
  wxImage shot;
  RunWithScript([&] { return dialog.DoModal(); }, [&](wxDialog&) {
    Pump(300);
    // The capture has to come before the Cancel click, while the dialog is still over the frame.
    shot = CaptureWindow(frame, false);
    Click(Widget<wxButton>(dialog, IDCANCEL));
  });
  ASSERT_TRUE(shot.IsOk());
  const std::string path = ScreenshotPath("hosts-main-frame.png");
  ASSERT_TRUE(shot.SaveFile(path, wxBITMAP_TYPE_PNG));
  // The dialog sits over the middle of the frame, which the view alone paints white.
  const int cx = shot.GetWidth() / 2, cy = shot.GetHeight() / 2;
  // Only a pixel with all three channels at 255 counts as the bare view, so any other colour at
  // the centre passes.
  EXPECT_FALSE(shot.GetRed(cx, cy) == 255 && shot.GetGreen(cx, cy) == 255 && shot.GetBlue(cx, cy) == 255);
  // The bar is a local object attached to the application's frame, so its window is taken down
  // before the object goes out of scope.
  bar.DestroyWindow();
}

}  // namespace
}  // namespace hosttest
