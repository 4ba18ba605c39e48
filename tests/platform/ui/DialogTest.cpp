/*
 * Plays scripted user actions against dialogs and property sheets and checks up to three records
 * of a run: the controls as they stood on opening, the members after closing, and the
 * notifications logged on the way. A test files a script under a template id and then calls
 * DoModal, which plays the steps in order. The script must be in place first, because DoModal
 * returns only when the dialog has ended. Checks on live controls therefore sit inside the script
 * as Do steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"

namespace {

enum : UINT {
  IDD_ALL = 4609, IDC_INT = 1001, IDC_SHORT, IDC_FLOAT, IDC_DOUBLE, IDC_NAME, IDC_CHECK, IDC_RADIO0, IDC_RADIO1,
  IDC_RADIO2, IDC_LIST_COMBO, IDC_EDIT_COMBO, IDC_LIST, IDC_SLIDER, IDC_SPIN_EDIT, IDC_SPIN, IDC_CHECKLIST, IDC_GROUP,
  IDC_GRID
};

DialogControlTemplate Ctl(const char* cls, UINT id, DWORD style, const char* text = "") {
  return DialogControlTemplate{cls, text, id, style | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 50, 12), 0};
}

void RegisterAllControlsDialog() {
  DialogTemplate t;
  t.caption = "宽度";
  t.rect = CRect(0, 0, 200, 200);
  // The order matters. A radio group runs from the WS_GROUP button to the next control with
  // WS_GROUP, here IDC_LIST_COMBO, which gives the radios the indexes 0, 1 and 2. IDC_SPIN_EDIT
  // has to stand directly before IDC_SPIN, since UDS_AUTOBUDDY pairs a spin with the control in
  // front of it.
  t.controls = {
      Ctl("Edit", IDC_INT, 0), Ctl("Edit", IDC_SHORT, 0), Ctl("Edit", IDC_FLOAT, 0), Ctl("Edit", IDC_DOUBLE, 0),
      Ctl("Edit", IDC_NAME, ES_MULTILINE | ES_WANTRETURN), Ctl("Button", IDC_CHECK, BS_AUTOCHECKBOX, "Check"),
      Ctl("Button", IDC_GROUP, BS_GROUPBOX, "Group"),
      Ctl("Button", IDC_RADIO0, BS_AUTORADIOBUTTON | WS_GROUP, "无"), Ctl("Button", IDC_RADIO1, BS_AUTORADIOBUTTON, "中间"),
      Ctl("Button", IDC_RADIO2, BS_AUTORADIOBUTTON, "左边"),
      Ctl("ComboBox", IDC_LIST_COMBO, CBS_DROPDOWNLIST | WS_GROUP), Ctl("ComboBox", IDC_EDIT_COMBO, CBS_DROPDOWN),
      Ctl("ListBox", IDC_LIST, LBS_NOTIFY), Ctl("msctls_trackbar32", IDC_SLIDER, 0),
      Ctl("Edit", IDC_SPIN_EDIT, ES_READONLY), Ctl("msctls_updown32", IDC_SPIN, UDS_AUTOBUDDY | UDS_SETBUDDYINT),
      Ctl("ListBox", IDC_CHECKLIST, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS), Ctl("MFCGridCtrl", IDC_GRID, 0),
      Ctl("Button", IDOK, BS_DEFPUSHBUTTON, "确定"), Ctl("Button", IDCANCEL, BS_PUSHBUTTON, "取消"),
  };
  ResourceRegistry::Instance().Add(0, ResourceType::Dialog, IDD_ALL, t);
}

// The members start with values that the scripts never type, so a test can tell a value read back
// from one that never moved.
class CAllControlsDlg : public CDialog {
 public:
  CAllControlsDlg() : CDialog(IDD_ALL) {}
  int m_nInt = 10;
  short m_nShort = -3;
  float m_fFloat = 0.5f;
  double m_dDouble = 1234.5678;
  CString m_strName = "GR";
  int m_nCheck = 1;
  int m_nRadio = 1;
  int m_nListCombo = 2;
  CString m_strEditCombo = "1:200";
  int m_nList = 0;
  int m_nSlider = 30;
  CSpinButtonCtrl m_spin;
  CCheckListBox m_checkList;
  std::vector<std::string> m_events;

  BOOL OnInitDialog() override {
    // The lists need their strings before the base call, because that call moves the members into
    // the controls: index 2 can be selected only once three strings are there, and "1:200" is
    // looked up among the items.
    auto* listCombo = static_cast<CComboBox*>(GetDlgItem(IDC_LIST_COMBO));
    for (const char* s : {"米", "英尺", "秒"}) listCombo->AddString(s);
    auto* editCombo = static_cast<CComboBox*>(GetDlgItem(IDC_EDIT_COMBO));
    for (const char* s : {"1:100", "1:200", "1:500"}) editCombo->AddString(s);
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST));
    for (const char* s : {"GR", "SP", "AC"}) list->AddString(s);
    static_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER))->SetRange(0, 359);
    CDialog::OnInitDialog();  // the exchange subclasses the spin and the check list
    m_spin.SetRange(1, 10);
    m_spin.SetPos(4);
    m_checkList.AddString("a");
    m_checkList.AddString("b");
    // Item 1 starts checked, item 0 unchecked and disabled. After a click on both, both read 0:
    // item 0 by refusal, item 1 by a real change.
    m_checkList.SetCheck(1, 1);
    m_checkList.Enable(0, FALSE);
    return TRUE;
  }
  // Runs in both directions: members to controls when the dialog opens, controls to members on OK.
  // Each DDV call stands right after the DDX_Text for the same member, since by MFC's convention a
  // failed check goes back to the control exchanged last.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, IDC_SPIN, m_spin);
    DDX_Control(pDX, IDC_CHECKLIST, m_checkList);
    DDX_Text(pDX, IDC_INT, m_nInt);
    DDV_MinMaxInt(pDX, m_nInt, 1, 100);
    DDX_Text(pDX, IDC_SHORT, m_nShort);
    DDV_MinMaxShort(pDX, m_nShort, -10, 10);
    DDX_Text(pDX, IDC_FLOAT, m_fFloat);
    DDX_Text(pDX, IDC_DOUBLE, m_dDouble);
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_Check(pDX, IDC_CHECK, m_nCheck);
    DDX_Radio(pDX, IDC_RADIO0, m_nRadio);
    DDX_CBIndex(pDX, IDC_LIST_COMBO, m_nListCombo);
    DDX_CBString(pDX, IDC_EDIT_COMBO, m_strEditCombo);
    DDX_LBIndex(pDX, IDC_LIST, m_nList);
    DDX_Slider(pDX, IDC_SLIDER, m_nSlider);
  }

 protected:
  void OnIntChange() { m_events.push_back("int changed"); }
  void OnComboSel() { m_events.push_back("combo selchange"); }
  void OnComboClose() { m_events.push_back("combo closeup"); }
  void OnComboEdit() { m_events.push_back("combo editchange"); }
  void OnRadio() { m_events.push_back("radio"); }
  // A slider reports through WM_HSCROLL and passes itself where a scroll bar would be, so the
  // pointer is cast only to compare addresses. Scroll codes other than the thumb position are not
  // logged.
  void OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
    if (reinterpret_cast<CWnd*>(bar) == GetDlgItem(IDC_SLIDER) && code == TB_THUMBPOSITION) {
      m_events.push_back("slider " + std::to_string(pos));
    }
  }
  DECLARE_MESSAGE_MAP()
};

// Only these controls write to the log; text typed into IDC_SHORT, for instance, reaches no
// handler and leaves no entry in m_events.
BEGIN_MESSAGE_MAP(CAllControlsDlg, CDialog)
  ON_EN_CHANGE(IDC_INT, OnIntChange)
  ON_CBN_SELCHANGE(IDC_LIST_COMBO, OnComboSel)
  ON_CBN_CLOSEUP(IDC_LIST_COMBO, OnComboClose)
  ON_CBN_EDITCHANGE(IDC_EDIT_COMBO, OnComboEdit)
  ON_BN_CLICKED(IDC_RADIO2, OnRadio)
  ON_WM_HSCROLL()
END_MESSAGE_MAP()

// An edit tells its parent when the focus comes and goes.
class CFocusNoticeDlg : public CAllControlsDlg {
 protected:
  void OnNameFocus() { m_events.push_back("name focus"); }
  void OnNameBlur() { m_events.push_back("name blur"); }
  DECLARE_MESSAGE_MAP()
};

// Naming CAllControlsDlg as the base map keeps its entries working; without that link "int
// changed" would be lost.
BEGIN_MESSAGE_MAP(CFocusNoticeDlg, CAllControlsDlg)
  ON_EN_SETFOCUS(IDC_NAME, OnNameFocus)
  ON_EN_KILLFOCUS(IDC_NAME, OnNameBlur)
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test {
 protected:
  // The fixture only refers to the runner and doesn't own it, so it is emptied before and after a
  // test to keep scripts and records from leaking into the next.
  void SetUp() override {
    RegisterAllControlsDialog();
    runner.Clear();
  }
  void TearDown() override { runner.Clear(); }
  UiTestEnvironment env;
  CScriptedDialogRunner& runner = AfxScriptedDialogRunner();
};

TEST_F(DialogTest, EveryControlKindExchangesBothWays) {
  CAllControlsDlg dlg;
  runner.Script(IDD_ALL, DialogScript()
                             .Text(IDC_INT, "42")
                             .Text(IDC_SHORT, "-7")
                             .Text(IDC_FLOAT, "2.25")
                             .Text(IDC_DOUBLE, "-0.125")
                             .Text(IDC_NAME, "深度\r\nTVD")
                             .Check(IDC_CHECK, 0)
                             .Click(IDC_RADIO2)
                             .Choose(IDC_LIST_COMBO, 0)
                             .Text(IDC_EDIT_COMBO, "1:1000")
                             .Choose(IDC_LIST, 2)
                             .Slide(IDC_SLIDER, 270)
                             .Spin(IDC_SPIN, 3)
                             .CheckItem(IDC_CHECKLIST, 0)  // disabled item: stays
                             .CheckItem(IDC_CHECKLIST, 1)
                             .Do([](CWnd& d) {
                               auto& dlg = static_cast<CAllControlsDlg&>(d);
                               // Three steps up from 4. UDS_SETBUDDYINT copies the result into the
                               // buddy edit as text.
                               EXPECT_EQ(dlg.m_spin.GetPos(), 7);
                               CString buddy;
                               d.GetDlgItem(IDC_SPIN_EDIT)->GetWindowText(buddy);
                               EXPECT_EQ(buddy, "7");
                               EXPECT_EQ(dlg.m_checkList.GetCheck(0), 0);
                               EXPECT_EQ(dlg.m_checkList.GetCheck(1), 0);
                             })
                             .Ok());
  ASSERT_EQ(dlg.DoModal(), IDOK);

  // The record holds the controls as they were before the first scripted step, so IDC_INT reads
  // "10" although "42" was typed. It includes what OnInitDialog did after its base call, such as
  // the spin's range.
  const ShownDialog* shown = runner.LastShown(IDD_ALL);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->caption, "宽度");
  // What OnInitDialog put into the controls.
  EXPECT_EQ(shown->Control(IDC_INT)->text, "10");
  EXPECT_EQ(shown->Control(IDC_SHORT)->text, "-3");
  EXPECT_EQ(shown->Control(IDC_FLOAT)->text, "0.5");
  EXPECT_EQ(shown->Control(IDC_DOUBLE)->text, "1234.5678");
  EXPECT_EQ(shown->Control(IDC_CHECK)->check, 1);
  EXPECT_EQ(shown->Control(IDC_RADIO1)->check, 1);
  EXPECT_EQ(shown->Control(IDC_RADIO0)->check, 0);
  EXPECT_EQ(shown->Control(IDC_LIST_COMBO)->selection, 2);
  EXPECT_EQ(shown->Control(IDC_LIST_COMBO)->text, "秒");
  EXPECT_EQ(shown->Control(IDC_EDIT_COMBO)->selection, 1);
  EXPECT_EQ(shown->Control(IDC_LIST)->selection, 0);
  EXPECT_EQ(shown->Control(IDC_SLIDER)->pos, 30);
  EXPECT_EQ(shown->Control(IDC_SPIN)->rangeMax, 10);
  EXPECT_EQ(shown->Control(IDC_GRID)->className, "MFCGridCtrl");

  // What OK read back.
  EXPECT_EQ(dlg.m_nInt, 42);
  EXPECT_EQ(dlg.m_nShort, -7);
  EXPECT_FLOAT_EQ(dlg.m_fFloat, 2.25f);
  EXPECT_DOUBLE_EQ(dlg.m_dDouble, -0.125);
  EXPECT_EQ(dlg.m_strName, "深度\r\nTVD");
  EXPECT_EQ(dlg.m_nCheck, 0);
  EXPECT_EQ(dlg.m_nRadio, 2);
  EXPECT_EQ(dlg.m_nListCombo, 0);
  EXPECT_EQ(dlg.m_strEditCombo, "1:1000");
  EXPECT_EQ(dlg.m_nList, 2);
  EXPECT_EQ(dlg.m_nSlider, 270);
  // The first "int changed" comes from filling the edit on opening, the second from the script.
  // One Choose on the drop-down list gives a selection change and then a close-up. Filling
  // IDC_EDIT_COMBO on opening logs no edit change.
  EXPECT_EQ(dlg.m_events, (std::vector<std::string>{"int changed", "int changed", "radio", "combo selchange",
                                                     "combo closeup", "combo editchange", "slider 270"}));
  EXPECT_EQ(dlg.m_hWnd, nullptr);  // taken down after the run
}

TEST_F(DialogTest, RadioIndexFollowsTabOrderAndMinusOneChecksNone) {
  CAllControlsDlg dlg;
  // The -1 has to survive the round trip: it clears the group on opening, and a group with nothing
  // checked reads back as -1.
  dlg.m_nRadio = -1;
  runner.Script(IDD_ALL, DialogScript().Ok());
  ASSERT_EQ(dlg.DoModal(), IDOK);
  const ShownDialog* shown = runner.LastShown(IDD_ALL);
  for (UINT id : {IDC_RADIO0, IDC_RADIO1, IDC_RADIO2}) EXPECT_EQ(shown->Control(id)->check, 0);
  EXPECT_EQ(dlg.m_nRadio, -1);
}

// A refused OK shows one box and leaves the dialog running, so the script can correct the text.
// "12abc" isn't a number; 500 is one but lies outside 1 to 100; 40000 doesn't fit a short, so it
// gets the plain integer message and not the one for -10 to 10. The last OK passes with 100, the
// upper limit itself, and 5.
TEST_F(DialogTest, ValidationRefusesBadNumbersAndKeepsTheDialogOpen) {
  CAllControlsDlg dlg;
  CScriptedMessageBox boxes;
  std::vector<bool> openAfterOk;
  auto recordOpen = [&](CWnd& d) { openAfterOk.push_back(static_cast<CDialog&>(d).IsModalOpen()); };
  runner.Script(IDD_ALL, DialogScript()
                             .Text(IDC_INT, "12abc")
                             .Ok()
                             .Do(recordOpen)
                             .Do([](CWnd& d) { EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_INT)); })
                             .Text(IDC_INT, "500")
                             .Ok()
                             .Do(recordOpen)
                             .Text(IDC_INT, "100")
                             .Text(IDC_SHORT, "40000")
                             .Ok()
                             .Do(recordOpen)
                             .Text(IDC_SHORT, "5")
                             .Ok());
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(openAfterOk, (std::vector<bool>{true, true, true}));
  ASSERT_EQ(boxes.Shown().size(), 3u);
  EXPECT_EQ(boxes.Shown()[0].text, "Please enter an integer.");
  EXPECT_EQ(boxes.Shown()[0].Icon(), MB_ICONEXCLAMATION);
  EXPECT_EQ(boxes.Shown()[1].text, "Please enter an integer between 1 and 100.");
  EXPECT_EQ(boxes.Shown()[2].text, "Please enter an integer.");
  EXPECT_EQ(dlg.m_nInt, 100);
  EXPECT_EQ(dlg.m_nShort, 5);
}

// Return depends on the focus: IDC_NAME has ES_WANTRETURN and keeps the key, while in IDC_INT it
// presses the default button, IDOK.
TEST_F(DialogTest, EscapeCancelsUnlessPreTranslateTakesItAndEnterPressesOk) {
  CAllControlsDlg dlg;
  runner.Script(IDD_ALL, DialogScript().Text(IDC_INT, "55").Focus(IDC_INT).Key(VK_ESCAPE));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_nInt, 10);  // Cancel writes nothing back
  runner.Script(IDD_ALL, DialogScript().Text(IDC_INT, "55").Focus(IDC_NAME).Key(VK_RETURN).Do([](CWnd& d) {
    EXPECT_TRUE(static_cast<CDialog&>(d).IsModalOpen());  // a multi-line edit that wants returns keeps it
  }).Focus(IDC_INT).Key(VK_RETURN));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_nInt, 55);
}

// Without a script the run ends with the runner's default answer. No template is registered under
// 9999, which DoModal reports as -1.
TEST_F(DialogTest, UnscriptedRunAnswersTheDefaultAndMissingTemplateFails) {
  CAllControlsDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  runner.SetDefaultAnswer(IDCANCEL);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  CDialog missing(9999);
  EXPECT_EQ(missing.DoModal(), -1);
}

// CBS_SORT puts "ac" before "sp", so the string added first is found at index 1. Index 0 is
// selected beforehand to show that the failed SetCurSel(5) also drops the earlier selection and
// its text.
TEST_F(DialogTest, ComboSetCurSelBeyondTheListSelectsNothing) {
  CComboBox combo;
  CWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, "p", 0, CRect(0, 0, 10, 10), nullptr, 0));
  ASSERT_TRUE(combo.Create("ComboBox", "", WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT | CBS_UPPERCASE, CRect(), &parent, 5));
  combo.AddString("sp");
  combo.AddString("ac");
  EXPECT_EQ(combo.FindStringExact(-1, "SP"), 1);
  EXPECT_EQ(combo.SetCurSel(0), 0);
  EXPECT_EQ(combo.SetCurSel(5), CB_ERR);
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  CString text;
  combo.GetWindowText(text);
  EXPECT_TRUE(text.IsEmpty());
}

// Check and enabled states belong to items, not positions. From a, b, c with b checked and c
// disabled, the insert gives new, a, b, c, so b is at 2 and c at 3. Deleting index 1 removes a and
// moves b to 1 and c to 2.
TEST_F(DialogTest, CheckListKeepsCheckAndEnabledStatesAcrossInsertAndDelete) {
  CWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, "p", 0, CRect(0, 0, 10, 10), nullptr, 0));
  CCheckListBox list;
  ASSERT_TRUE(list.Create("ListBox", "", WS_CHILD | WS_VISIBLE, CRect(), &parent, 7));
  for (const char* s : {"a", "b", "c"}) list.AddString(s);
  list.SetCheck(1, 1);
  list.Enable(2, FALSE);
  list.InsertString(0, "new");
  EXPECT_EQ(list.GetCheck(2), 1);
  EXPECT_FALSE(list.IsEnabled(3));
  EXPECT_EQ(list.GetCheck(0), 0);
  list.DeleteString(1);
  EXPECT_EQ(list.GetItemText(1), "b");
  EXPECT_EQ(list.GetCheck(1), 1);
  EXPECT_FALSE(list.IsEnabled(2));
  list.ClickCheck(2);  // disabled: unchanged
  EXPECT_EQ(list.GetCheck(2), 0);
}

// Property sheets.
enum : UINT { IDD_PAGE_A = 5001, IDD_PAGE_B = 5002, IDD_PAGE_C = 5003, IDC_VALUE = 2001 };

std::vector<std::string> g_pageLog;

class CLogPage : public CPropertyPage {
 public:
  CLogPage(UINT id, const char* name) : CPropertyPage(id), m_name(name) {}
  bool m_bLocked = false;
  int m_nValue = 1;
  BOOL OnInitDialog() override {
    g_pageLog.push_back(m_name + " init");
    return CPropertyPage::OnInitDialog();
  }
  BOOL OnSetActive() override {
    g_pageLog.push_back(m_name + " active");
    return TRUE;
  }
  // The entry is logged first, so refusals are recorded too. A locked page returns before the base
  // call, which is the one that reads the edit into m_nValue.
  BOOL OnKillActive() override {
    g_pageLog.push_back(m_name + " kill");
    return !m_bLocked && CPropertyPage::OnKillActive();
  }
  void OnOK() override { g_pageLog.push_back(m_name + " ok"); }
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_VALUE, m_nValue); }

 private:
  std::string m_name;
};

class PropertySheetTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    g_pageLog.clear();
    for (UINT id : {IDD_PAGE_A, IDD_PAGE_B, IDD_PAGE_C}) {
      DialogTemplate t;
      t.caption = "Page " + std::to_string(id);
      t.controls = {Ctl("Edit", IDC_VALUE, 0)};
      ResourceRegistry::Instance().Add(0, ResourceType::Dialog, id, t);
    }
  }
};

// A page is created when first shown, so Page(1) logs "A kill", "B init", "B active". Page(0) and
// the first OK both ask B, which refuses, and the active index stays 1. After the unlock the
// second OK gets a "B kill" that agrees, and then OnOK goes to A and B. C was never created and
// gets no call.
TEST_F(PropertySheetTest, SecondPageRefusesToBeLeftAndOnlyShownPagesApply) {
  CLogPage a(IDD_PAGE_A, "A"), b(IDD_PAGE_B, "B"), c(IDD_PAGE_C, "C");
  b.m_bLocked = true;
  CPropertySheet sheet("曲线属性");
  sheet.AddPage(&a);
  sheet.AddPage(&b);
  sheet.AddPage(&c);
  std::vector<int> activeSeen;
  // The runner passes in the page active at that step, although the script is filed under the
  // first page's id; this is how the unlock below reaches B.
  auto recordActive = [&](CWnd& page) { activeSeen.push_back(static_cast<CPropertyPage&>(page).GetSheet()->GetActiveIndex()); };
  runner.Script(IDD_PAGE_A, DialogScript()
                                .Page(1)
                                .Text(IDC_VALUE, "9")
                                .Page(0)
                                .Do(recordActive)
                                .Ok()
                                .Do(recordActive)
                                .Do([](CWnd& page) {
                                  EXPECT_TRUE(page.IsWindowVisible());
                                  static_cast<CLogPage&>(page).m_bLocked = false;
                                })
                                .Ok());
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(activeSeen, (std::vector<int>{1, 1}));
  EXPECT_EQ(b.m_nValue, 9);
  EXPECT_EQ(g_pageLog, (std::vector<std::string>{"A init", "A active", "A kill", "B init", "B active", "B kill",
                                                 "B kill", "B kill", "A ok", "B ok"}));
  const ShownDialog* shown = runner.LastShown(IDD_PAGE_A);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->sheet);
  EXPECT_EQ(shown->pagesShown, (std::vector<UINT>{IDD_PAGE_A, IDD_PAGE_B}));
  EXPECT_FALSE(c.IsCreated());
}

// Cancel calls neither OnKillActive nor OnOK, so the typed 5 is never read and the member keeps
// its 1.
TEST_F(PropertySheetTest, CancelAppliesNothing) {
  CLogPage a(IDD_PAGE_A, "A");
  CPropertySheet sheet("x");
  sheet.AddPage(&a);
  runner.Script(IDD_PAGE_A, DialogScript().Text(IDC_VALUE, "5").Cancel());
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(a.m_nValue, 1);
  EXPECT_EQ(g_pageLog, (std::vector<std::string>{"A init", "A active"}));
}

}  // namespace

// CPlainDlg has no exchange of its own, so nothing binds a member to the spin, and the
// dynamic_cast also checks that GetDlgItem returns a real spin object. If the spin or its buddy is
// missing, buddyId stays 0 and the comparison fails.
TEST_F(DialogTest, AutoBuddySpinTakesThePrecedingControlWithoutBeingBound) {
  struct CPlainDlg : CDialog {
    CPlainDlg() : CDialog(IDD_ALL) {}
    int buddyId = 0;  // the controls are gone once the dialog has ended
    BOOL OnInitDialog() override {
      CDialog::OnInitDialog();
      auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN));
      if (CWnd* buddy = spin ? spin->GetBuddy() : nullptr) buddyId = buddy->GetDlgCtrlID();
      return TRUE;
    }
  } dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.buddyId, static_cast<int>(IDC_SPIN_EDIT));
}

// Typing into IDC_INT moves the focus there first, so "name blur" comes before the second "int
// changed". Closing with the focus in IDC_NAME logs no further blur.
TEST_F(DialogTest, AnEditTellsItsParentWhenTheFocusComesAndGoes) {
  CFocusNoticeDlg dlg;
  runner.Script(IDD_ALL, DialogScript().Focus(IDC_NAME).Text(IDC_INT, "42").Focus(IDC_NAME).Ok());
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // The first change is the dialog filling its controls.
  EXPECT_EQ(dlg.m_events,
            (std::vector<std::string>{"int changed", "name focus", "name blur", "int changed", "name focus"}));
}
