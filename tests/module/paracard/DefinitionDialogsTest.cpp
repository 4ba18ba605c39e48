// The definition dialogs on their own: presets, the enabling of OK and of
// the option field, and what an empty name or alias does.
#include "CardTestSupport.h"
#include "module/paracard/AddParaDlg.h"
#include "module/paracard/CurvePropertyDlg.h"
#include "module/paracard/ParaCardIds.h"
#include "module/paracard/ParaPropertyDlg.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"

namespace {

using DefinitionDialogsTest = CardTest;

// GetDlgItem's result is used without a null check, so the id must name a control that the dialog
// has.
bool Enabled(CWnd& dialog, UINT id) { return dialog.GetDlgItem(static_cast<int>(id))->IsWindowEnabled() != FALSE; }

TEST_F(DefinitionDialogsTest, TheParameterDialogSplitsEnumTypesAndEnablesOptionsForThemOnly) {
  // The scripted steps push into this by reference while DoModal runs, so it has to outlive that
  // call.
  std::vector<std::pair<bool, bool>> seen;  // options enabled, OK enabled
  // Scripts are queued before DoModal, which plays them. The first Ok comes while the name is
  // empty and leaves the dialog open. If it closed the dialog, the steps that set K2 and ENUMN
  // would never run.
  AfxScriptedDialogRunner().Script(IDD_PARA_PROPERTY, DialogScript()
                                                          .Do([&](CWnd& d) { seen.push_back({Enabled(d, IDC_PARA_PROP_OPTIONS), Enabled(d, IDOK)}); })
                                                          .ChooseText(IDC_PARA_PROP_TYPE, "INT")
                                                          .Text(IDC_PARA_PROP_NAME, "")
                                                          .Do([&](CWnd& d) { seen.push_back({Enabled(d, IDC_PARA_PROP_OPTIONS), Enabled(d, IDOK)}); })
                                                          .Ok()
                                                          .Text(IDC_PARA_PROP_NAME, "K2")
                                                          .ChooseText(IDC_PARA_PROP_TYPE, "ENUMN")
                                                          .Do([&](CWnd& d) { seen.push_back({Enabled(d, IDC_PARA_PROP_OPTIONS), Enabled(d, IDOK)}); })
                                                          .Ok());
  CParaPropertyDlg dialog;
  dialog.m_strName = "K";
  // Lower case and a double space are given on purpose. The keyword is shown as ENUMN, the three
  // options are shown one to a line, and OK joins them again with single spaces as "ENUMN A1 B2
  // C3".
  dialog.m_strType = "enumn A1 B2  C3";
  ASSERT_EQ(dialog.DoModal(), IDOK);
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_PARA_PROPERTY);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->caption, "参数特性");
  EXPECT_EQ(shown->Control(IDC_PARA_PROP_TYPE)->text, "ENUMN");
  EXPECT_EQ(shown->Control(IDC_PARA_PROP_OPTIONS)->text, "A1\r\nB2\r\nC3");
  // The pairs follow the three Do steps: on opening there is an enum type and the name K, then INT
  // with an empty name, then ENUMN with K2. Options follow the type, and OK follows the name.
  EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}, {true, true}}))
      << "OK with an empty name did nothing";
  EXPECT_EQ(dialog.m_strName, CString("K2"));
  EXPECT_EQ(dialog.m_strAlias, CString("K2")) << "an empty alias becomes the name";
  // The script types no options, so this also shows that changing to INT and back does not lose
  // them.
  EXPECT_EQ(dialog.m_strType, CString("ENUMN A1 B2 C3"));
}

TEST_F(DefinitionDialogsTest, ATypeTheListLacksStaysWhatItWas) {
  // The script only presses OK, so a difference in the result could come only from the trip
  // through the controls.
  AfxScriptedDialogRunner().Script(IDD_PARA_PROPERTY, DialogScript().Ok());
  CParaPropertyDlg dialog;
  dialog.m_strName = "C";
  dialog.m_strAlias = "Letter";
  dialog.m_strType = "CHAR";
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_strType, CString("CHAR"));
  EXPECT_EQ(dialog.m_strAlias, CString("Letter"));
}

TEST_F(DefinitionDialogsTest, TheCurveDialogStartsOnTheFirstCurveAndNeedsAName) {
  // As in the parameter dialog, OK with an empty name must leave the dialog open, or DEN and the
  // description could not be entered.
  AfxScriptedDialogRunner().Script(IDD_CURVE_PROPERTY, DialogScript()
                                                           .Text(IDC_PARA_PROP_NAME, "")
                                                           .Ok()
                                                           .Text(IDC_PARA_PROP_NAME, "DEN")
                                                           .Text(IDC_PARA_PROP_DESC, "density")
                                                           .Ok());
  CCurvePropertyDlg dialog;
  ASSERT_EQ(dialog.DoModal(), IDOK);
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_CURVE_PROPERTY);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->caption, "曲线特性");
  // The script later replaces the name, yet GR is found here: ShownDialog holds the controls as
  // they were on opening. No name was set beforehand, so GR comes from the head of the list.
  EXPECT_EQ(shown->Control(IDC_PARA_PROP_NAME)->text, "GR");
  EXPECT_EQ(shown->Control(IDC_PARA_PROP_NAME)->items, (std::vector<std::string>{"GR", "SP", "CNL", "RT", "SH", "POR"}));
  // DEN is not among the six items, so a typed name need not come from the list.
  EXPECT_EQ(dialog.m_strName, CString("DEN"));
  EXPECT_EQ(dialog.m_strAlias, CString("DEN"));
  EXPECT_EQ(dialog.m_strDesc, CString("density"));
}

TEST_F(DefinitionDialogsTest, TheAddDialogOffersTheNamesInOrderAndGivesTheChosenPositions) {
  // The first Ok comes with nothing selected and must not end the dialog, since the selection is
  // made in the step after it.
  AfxScriptedDialogRunner().Script(IDD_ADD_PARA, DialogScript().Ok().Do([](CWnd& d) {
    auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(IDC_ADD_PARA_LIST));
    // Position 2 is selected before 0, but the result below is {0, 2}: positions come in list
    // order, not in the order of selection.
    list->SetSel(2);
    list->SetSel(0);
    // Selecting from code sends no notification, so the change is announced by hand, as a click
    // would do it.
    list->NotifyParent(LBN_SELCHANGE);
  }).Ok());
  CAddParaDlg dialog;
  for (const char* name : {"Zeta", "Alpha", "Mid"}) dialog.m_Names.Add(name);
  ASSERT_EQ(dialog.DoModal(), IDOK);
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_ADD_PARA);
  // Zeta stays ahead of Alpha. A sorted list would break the match between a position in the list
  // and an index into m_Names.
  EXPECT_EQ(shown->Control(IDC_ADD_PARA_LIST)->items, (std::vector<std::string>{"Zeta", "Alpha", "Mid"}));
  EXPECT_EQ(dialog.m_Selected, (std::vector<int>{0, 2}));
}

}  // namespace
