// The list's definition commands: what a selection and the dialogs' answers
// do to the sections and to the card's definitions and groups, their
// enabling, the context menu, and the configuration written afterwards.
#include "PaneTestSupport.h"
#include "module/paracard/ParaCardIds.h"
#include "module/paracard/ParaGroup.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"

namespace {

// kPaneCfg with one parameter outside the groups: E (Level, ENUM LOW HIGH, default LOW).
constexpr char kDefsCfg[] =
    "PARCARD_CFG\r\n"
    "INCURVE\r\n{\r\n\tGR=Gamma\r\n\tSP=\r\n}\r\n"
    "OUTCURVE\r\n{\r\n\tPOR=Porosity\r\n}\r\n"
    "INPNAME\r\n{\r\n\tPOR=Porosity,float\r\n\tSW=Saturation,float\r\n\tRW=,float,Water resistivity\r\n"
    "\tE=Level,ENUM LOW HIGH\r\n}\r\n"
    "PARA\r\n{\r\n\t0.2,0.5,0.05,LOW,\r\n}\r\n"
    "GROUP\r\n{\r\n\tRock,POR\r\n\tFluid,SW,RW\r\n}\r\n";

// The number after each title is that section's property count: POR; SW and RW; none; E; GR and
// SP; POR. 普通参数 is shown although kDefsCfg does not name it among the groups. The group cases also
// use this text as the sign that nothing changed.
constexpr char kInitialTitles[] =
    "Rock(1) | Fluid(2) | 普通参数(0) | 其它参数(1) | 输入曲线重定向(2) | 输出曲线重定向(1)";

// Each test selects a property or section, prepares what the command will ask, runs the command
// through the list and then compares sections, card and selection. Dialog scripts and answers have
// to be queued before Run, because the command asks for them while it runs. What ID_PARA_ADD does
// depends on the selection: a group section takes in existing parameters, 其它参数 or a parameter in
// it gets a new parameter, and a curve section gets a new curve.
class DefinitionCommandsTest : public PaneTest {
 protected:
  DefinitionCommandsTest() {
    WriteCfg(kDefsCfg);
    OpenPane(kThreeLayers, 0);
  }
  CParaPropList& List() { return pane->GetPropList(); }
  // Selects the section titled so, else the first property labelled so.
  void Select(const std::string& name) {
    // A section wins over a property with the same label. When neither is found the assertion
    // leaves only this helper, and the test goes on with the old selection.
    CBCGPProp* target = Section(*pane, name);
    if (!target) target = Prop(*pane, name);
    ASSERT_NE(target, nullptr) << name;
    List().SetCurSel(target);
  }
  std::string Selected() {
    CBCGPProp* selected = List().GetCurSel();
    return selected ? selected->GetName().str() : "(none)";
  }
  bool CommandEnabled(UINT command) { return AfxQueryCommandState(&List(), command).enabled; }
  // "name=alias,type,default" per parameter.
  std::string Definitions() {
    const CParaCard& card = well->m_ParaCard;
    std::string out;
    // The four arrays run parallel by index, but the defaults may be fewer than the names, hence
    // the check before reading one. The first parameter of kDefsCfg gives POR=Porosity,float,0.2.
    for (INT_PTR i = 0; i < card.m_ParaNames.GetSize(); ++i) {
      out += (i ? " | " : "") + card.m_ParaNames[i].str() + "=" + card.m_ParaAliases[i].str() + "," +
             card.m_ParaTypes[i].str() + "," + (i < card.m_ParaDefaults.GetSize() ? card.m_ParaDefaults[i].str() : "");
    }
    return out;
  }
  // "name=alias>redirection" per curve of a direction.
  std::string Curves(bool input) {
    const CParaCard& card = well->m_ParaCard;
    const CStringArray& names = input ? card.m_InNames : card.m_OutNames;
    std::string out;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
      out += (i ? " | " : "") + names[i].str() + "=" + (input ? card.m_InAliases : card.m_OutAliases)[i].str() + ">" +
             (input ? card.m_InRedirs : card.m_OutRedirs)[i].str();
    return out;
  }
  void Run(UINT command) { ListCommand(*pane, command); }
};

// ---- groups --------------------------------------------------------------------------

TEST_F(DefinitionCommandsTest, GroupCommandsChangeTheSectionsAndTheCardsGroups) {
  struct Case {
    const char* what;
    const char* select;
    UINT command;
    const char* title;  // typed into the name dialog; nullptr: the dialog is not asked
    int answer;         // to a question, 0 when none is asked
    const char* titles;
    const char* groups;
    const char* selected;
    UINT message;  // 0 when none is shown
  };
  // A new group goes in front of the selected section and becomes the selection. Titles are
  // compared without regard to case, so rock clashes with Rock, and 其它参数 is taken too although it
  // is no group. Deleting Fluid moves its two parameters to 其它参数, which grows from 1 to 3 and gets
  // the selection. A moved group changes places with its neighbour and stays selected.
  const Case cases[] = {
      {"added before the selected section", "Fluid", ID_PARA_ADD_GROUP, "New", 0,
       "Rock(1) | New(0) | Fluid(2) | 普通参数(0) | 其它参数(1) | 输入曲线重定向(2) | 输出曲线重定向(1)",
       "Rock:POR | New: | Fluid:SW,RW | *普通参数:", "New", 0},
      {"a title that a group has", "Fluid", ID_PARA_ADD_GROUP, "rock", 0, kInitialTitles,
       "Rock:POR | Fluid:SW,RW | *普通参数:", "Fluid", IDS_PARA_EXISTS},
      {"the other section's title", "Rock", ID_PARA_ADD_GROUP, "其它参数", 0, kInitialTitles,
       "Rock:POR | Fluid:SW,RW | *普通参数:", "Rock", IDS_PARA_EXISTS},
      {"renamed", "Fluid", ID_PARA_RENAME_GROUP, "Water", 0,
       "Rock(1) | Water(2) | 普通参数(0) | 其它参数(1) | 输入曲线重定向(2) | 输出曲线重定向(1)",
       "Rock:POR | Water:SW,RW | *普通参数:", "Water", 0},
      {"renamed to another's title", "Fluid", ID_PARA_RENAME_GROUP, "ROCK", 0, kInitialTitles,
       "Rock:POR | Fluid:SW,RW | *普通参数:", "Fluid", IDS_PARA_EXISTS},
      {"deleted", "Fluid", ID_PARA_DELETE_GROUP, nullptr, IDYES,
       "Rock(1) | 普通参数(0) | 其它参数(3) | 输入曲线重定向(2) | 输出曲线重定向(1)", "Rock:POR | *普通参数:",
       "其它参数", IDS_PARA_DELETE_GROUP},
      {"not deleted", "Fluid", ID_PARA_DELETE_GROUP, nullptr, IDNO, kInitialTitles,
       "Rock:POR | Fluid:SW,RW | *普通参数:", "Fluid", IDS_PARA_DELETE_GROUP},
      {"moved up", "Fluid", ID_PARA_GROUP_UP, nullptr, 0,
       "Fluid(2) | Rock(1) | 普通参数(0) | 其它参数(1) | 输入曲线重定向(2) | 输出曲线重定向(1)",
       "Fluid:SW,RW | Rock:POR | *普通参数:", "Fluid", 0},
      {"moved down", "Rock", ID_PARA_GROUP_DOWN, nullptr, 0,
       "Fluid(2) | Rock(1) | 普通参数(0) | 其它参数(1) | 输入曲线重定向(2) | 输出曲线重定向(1)",
       "Fluid:SW,RW | Rock:POR | *普通参数:", "Rock", 0},
  };
  int file = 0;
  for (const Case& c : cases) {
    boxes.Clear();
    // Every case starts on a file of its own with the groups of kDefsCfg, since no case saves the
    // configuration.
    OpenPane(std::string(kThreeLayers), 0, "G" + std::to_string(file++) + ".vok");
    Select(c.select);
    // A script or an answer is prepared only where the command asks, so that none is left over for
    // a later case.
    if (c.title) AfxScriptedDialogRunner().Script(IDD_PARA_GROUP_NAME, DialogScript().Text(IDC_PARA_GROUP_NAME, c.title).Ok());
    if (c.answer) boxes.QueueAnswer(c.answer);
    Run(c.command);
    EXPECT_EQ(Titles(*pane), c.titles) << c.what;
    EXPECT_EQ(Groups(well->m_ParaCard), c.groups) << c.what;
    EXPECT_EQ(Selected(), c.selected) << c.what;
    EXPECT_EQ(Messages().empty() ? 0u : Messages()[0].first, c.message) << c.what;
    // Every change shows in the titles; only a change marks the configuration.
    EXPECT_EQ(well->m_ParaCard.IsCfgModified() != FALSE, std::string(c.titles) != kInitialTitles) << c.what;
  }
}

TEST_F(DefinitionCommandsTest, ADeletedGroupsParametersGoToTheEndOfTheOtherSection) {
  Select("Fluid");
  boxes.QueueAnswer(IDYES);
  Run(ID_PARA_DELETE_GROUP);
  EXPECT_EQ(ShownBefore(*pane, " | 输入"),
            "Rock[Porosity=0.1] | 普通参数[] | 其它参数[Level=LOW,Saturation=0.5,RW=0.05]");
  // Deleting the last groups without an other section makes one before the curve sections.
  WriteCfg(kPaneCfg);
  // kPaneCfg has no parameter outside its groups, so the pane opens without 其它参数, and deleting
  // Rock has to create it for POR.
  OpenPane(kThreeLayers, 0, "W2.vok");
  Select("Rock");
  boxes.QueueAnswer(IDYES);
  Run(ID_PARA_DELETE_GROUP);
  EXPECT_EQ(Titles(*pane), "Fluid(2) | 普通参数(0) | 其它参数(1) | 输入曲线重定向(2) | 输出曲线重定向(1)");
}

TEST_F(DefinitionCommandsTest, TheNameDialogIsPresetWithTheOtherSectionsTitle) {
  Select("Rock");
  AfxScriptedDialogRunner().Script(IDD_PARA_GROUP_NAME, DialogScript().Cancel());
  Run(ID_PARA_ADD_GROUP);
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_PARA_GROUP_NAME);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->caption, "输入参数组名称");
  // The preset is a taken title here: confirmed unchanged, it would be refused like the typed 其它参数
  // in the group cases.
  EXPECT_EQ(shown->Control(IDC_PARA_GROUP_NAME)->text, "其它参数");
  EXPECT_EQ(Titles(*pane), kInitialTitles);
}

TEST_F(DefinitionCommandsTest, GroupCommandsAreEnabledOnGroupSectionsOnly) {
  struct Case {
    const char* select;
    bool add, rename, up, down;
  };
  // Rock has no group above it. 普通参数 is the last group, so it can move up but not down. 其它参数 is no
  // group: a new one can go before it, but it cannot be renamed, deleted or moved. Curve sections
  // and single parameters take no group command.
  for (const Case& c : {Case{"Rock", true, true, false, true}, Case{"Fluid", true, true, true, true},
                        Case{"普通参数", true, true, true, false}, Case{"其它参数", true, false, false, false},
                        Case{"输入曲线重定向", false, false, false, false}, Case{"Porosity", false, false, false, false}}) {
    Select(c.select);
    EXPECT_EQ(CommandEnabled(ID_PARA_ADD_GROUP), c.add) << c.select;
    EXPECT_EQ(CommandEnabled(ID_PARA_RENAME_GROUP), c.rename) << c.select;
    EXPECT_EQ(CommandEnabled(ID_PARA_DELETE_GROUP), c.rename) << c.select;
    EXPECT_EQ(CommandEnabled(ID_PARA_GROUP_UP), c.up) << c.select;
    EXPECT_EQ(CommandEnabled(ID_PARA_GROUP_DOWN), c.down) << c.select;
  }
  List().SetCurSel(nullptr);
  EXPECT_FALSE(CommandEnabled(ID_PARA_ADD_GROUP));
  EXPECT_FALSE(CommandEnabled(ID_PARA_ADD));
  EXPECT_FALSE(CommandEnabled(ID_PARA_SAVE_CONFIG)) << "nothing changed yet";
}

// ---- parameters ----------------------------------------------------------------------

TEST_F(DefinitionCommandsTest, AddingAParameterConvertsItsDefaultByItsType) {
  struct Case {
    const char* type;
    const char* options;  // nullptr: left as preset
    const char* typed;    // the default typed, nullptr: the preset "0"
    const char* definition;
    const char* shown;
  };
  // A BOOL is stored as 0 or 1 and shown as false or true; a typed False becomes 0 and yes becomes
  // 1. An ENUMN stores the position of its choice counted from 1, so B2 among A1 B2 C3 gives 2,
  // while an ENUM stores the text itself. Blank option lines are dropped and the others are joined
  // by spaces behind the type word.
  const Case cases[] = {
      {"BOOL", nullptr, nullptr, "NEW=NEW,BOOL,0", "NEW=false"},
      {"BOOL", nullptr, "False", "NEW=NEW,BOOL,0", "NEW=false"},
      {"BOOL", nullptr, "yes", "NEW=NEW,BOOL,1", "NEW=true"},
      {"ENUMN", "A1\r\n\r\nB2\r\nC3\r\n", "B2", "NEW=NEW,ENUMN A1 B2 C3,2", "NEW=B2"},
      {"ENUM", "LOW HIGH", "HIGH", "NEW=NEW,ENUM LOW HIGH,HIGH", "NEW=HIGH"},
      {"STRING", nullptr, nullptr, "NEW=NEW,STRING,0", "NEW=0"},
  };
  int file = 0;
  for (const Case& c : cases) {
    OpenPane(std::string(kThreeLayers), 0, "P" + std::to_string(file++) + ".vok");
    // With the section itself selected the new parameter goes to its end, behind Level.
    Select("其它参数");
    DialogScript script;
    script.Text(IDC_PARA_PROP_NAME, "NEW").ChooseText(IDC_PARA_PROP_TYPE, c.type);
    if (c.options) script.Text(IDC_PARA_PROP_OPTIONS, c.options);
    if (c.typed) script.Text(IDC_PARA_PROP_DEFAULT, c.typed);
    AfxScriptedDialogRunner().Script(IDD_PARA_PROPERTY, script.Ok());
    Run(ID_PARA_ADD);
    const std::string definitions = Definitions();
    // New definitions are appended, so the text after the last separator is the one just added;
    // the 3 skips the separator.
    EXPECT_EQ(definitions.substr(definitions.rfind(" | ") + 3), c.definition) << c.type;
    const std::string parameters = ShownBefore(*pane, " | 输入");
    EXPECT_EQ(parameters.substr(parameters.find("其它参数")), std::string("其它参数[Level=LOW,") + c.shown + "]")
        << c.type;
    EXPECT_EQ(Selected(), "NEW") << c.type;
    EXPECT_TRUE(well->m_ParaCard.IsCfgModified());
  }
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_PARA_PROPERTY);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Control(IDC_PARA_PROP_TYPE)->items,
            (std::vector<std::string>{"INT", "FLOAT", "STRING", "BOOL", "COLOR", "ENUM", "ENUMN"}));
}

TEST_F(DefinitionCommandsTest, ANewParameterGoesBeforeTheSelectedOneAndNamesMustBeNew) {
  // With a parameter selected the new one takes its place and pushes it down, so Alpha becomes
  // sub-item 0 ahead of Level.
  Select("Level");
  AfxScriptedDialogRunner().Script(IDD_PARA_PROPERTY, DialogScript().Text(IDC_PARA_PROP_NAME, "A").Text(IDC_PARA_PROP_ALIAS, "Alpha").Ok());
  Run(ID_PARA_ADD);
  EXPECT_EQ(Titles(*pane), "Rock(1) | Fluid(2) | 普通参数(0) | 其它参数(2) | 输入曲线重定向(2) | 输出曲线重定向(1)");
  EXPECT_EQ(Section(*pane, "其它参数")->GetSubItem(0)->GetName(), CString("Alpha"));
  EXPECT_EQ(Selected(), "Alpha");
  // Names and aliases share one space, compared without regard to case: sw clashes with the name
  // SW, X is refused for its alias Saturation, and the name Porosity clashes with POR's alias. The
  // message gives the typed name each time, even when the alias is at fault.
  for (const auto& [name, alias] : {std::pair{"sw", ""}, std::pair{"X", "Saturation"}, std::pair{"Porosity", ""}}) {
    boxes.Clear();
    AfxScriptedDialogRunner().Script(IDD_PARA_PROPERTY, DialogScript().Text(IDC_PARA_PROP_NAME, name).Text(IDC_PARA_PROP_ALIAS, alias).Ok());
    Run(ID_PARA_ADD);
    ASSERT_EQ(Messages().size(), 1u) << name;
    EXPECT_EQ(Messages()[0], std::make_pair(IDS_PARA_EXISTS, std::string(name)));
    EXPECT_EQ(boxes.Shown()[0].Icon(), static_cast<UINT>(MB_ICONSTOP));
  }
  EXPECT_EQ(well->m_ParaCard.m_ParaNames.GetSize(), 5);
}

TEST_F(DefinitionCommandsTest, ChangingAParameterReplacesItsPropertyEverywhere) {
  struct Case {
    const char* select;
    const char* name;
    const char* type;
    const char* options;
    const char* typed;
    const char* definition;
  };
  // The default is converted again for the new type: HIGH is second of LOW HIGH and becomes 2 as
  // an ENUMN, false becomes 0 as a BOOL. The last row types no default, so the preset 0.05 stays.
  const Case cases[] = {
      {"Level", "E", "INT", nullptr, "7", "E=Level,INT,7"},
      {"Level", "E", "BOOL", nullptr, "false", "E=Level,BOOL,0"},
      {"Level", "E", "ENUMN", "LOW\r\nHIGH", "HIGH", "E=Level,ENUMN LOW HIGH,2"},
      {"RW", "RWA", "FLOAT", nullptr, nullptr, "RWA=RWA,FLOAT,0.05"},
  };
  int file = 0;
  for (const Case& c : cases) {
    OpenPane(std::string(kThreeLayers), 0, "C" + std::to_string(file++) + ".vok");
    Select(c.select);
    DialogScript script;
    script.Text(IDC_PARA_PROP_NAME, c.name).ChooseText(IDC_PARA_PROP_TYPE, c.type);
    if (c.options) script.Text(IDC_PARA_PROP_OPTIONS, c.options);
    if (c.typed) script.Text(IDC_PARA_PROP_DEFAULT, c.typed);
    // Only the RW row gets a new alias. The first comparison alone would also catch the Level
    // rows, whose label differs from the name E, and their alias must stay Level.
    if (std::string(c.name) != c.select && std::string(c.select) != "Level") script.Text(IDC_PARA_PROP_ALIAS, c.name);
    AfxScriptedDialogRunner().Script(IDD_PARA_PROPERTY, script.Ok());
    Run(ID_PARA_CHANGE);
    // The dialog is recorded as it was shown, before the script's entries went in, so the checks
    // below see the presets.
    const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_PARA_PROPERTY);
    ASSERT_NE(shown, nullptr);
    if (std::string(c.select) == "Level") {
      // The preset split the type word from its options.
      EXPECT_EQ(shown->Control(IDC_PARA_PROP_TYPE)->text, "ENUM") << c.type;
      EXPECT_EQ(shown->Control(IDC_PARA_PROP_OPTIONS)->text, "LOW\r\nHIGH") << c.type;
      EXPECT_TRUE(shown->Control(IDC_PARA_PROP_OPTIONS)->enabled);
    }
    const std::string definitions = Definitions();
    EXPECT_NE(definitions.find(c.definition), std::string::npos) << c.type << ": " << definitions;
    EXPECT_NE(Prop(*pane, std::string(c.select) == "Level" ? "Level" : c.name), nullptr) << c.type;
    EXPECT_EQ(Selected(), std::string(c.select) == "Level" ? "Level" : c.name) << c.type;
  }
  // Looks at the pane of the last case, the only one that renames a parameter.
  EXPECT_EQ(Groups(well->m_ParaCard), "Rock:POR | Fluid:SW,RWA | *普通参数:") << "the group lists the new name";
}

TEST_F(DefinitionCommandsTest, RemovingTakesAParameterOutOfItsGroupOrOutOfTheDefinitions) {
  Select("Saturation");
  boxes.QueueAnswer(IDNO);
  Run(ID_PARA_REMOVE);
  EXPECT_EQ(Titles(*pane), kInitialTitles);
  EXPECT_EQ(Messages()[0], std::make_pair(IDS_PARA_REMOVE, std::string("Saturation")));
  boxes.QueueAnswer(IDYES);
  Run(ID_PARA_REMOVE);
  // Taken out of Fluid, Saturation moves to 其它参数, which now counts 2. Only a removal from there
  // ends the definition.
  EXPECT_EQ(Titles(*pane), "Rock(1) | Fluid(1) | 普通参数(0) | 其它参数(2) | 输入曲线重定向(2) | 输出曲线重定向(1)");
  EXPECT_EQ(Groups(well->m_ParaCard), "Rock:POR | Fluid:RW | *普通参数:");
  EXPECT_EQ(Selected(), "Fluid");
  EXPECT_NE(Definitions().find("SW=Saturation"), std::string::npos) << "still defined";
  // Out of the other section it is no longer defined, its default going with it.
  Select("Level");
  boxes.QueueAnswer(IDYES);
  Run(ID_PARA_REMOVE);
  EXPECT_EQ(Definitions(), "POR=Porosity,float,0.2 | SW=Saturation,float,0.5 | RW=,float,0.05");
  EXPECT_EQ(Selected(), "其它参数");
}

TEST_F(DefinitionCommandsTest, MovingAParameterSwapsItWithItsNeighbour) {
  Select("RW");
  EXPECT_TRUE(CommandEnabled(ID_PARA_UP));
  EXPECT_FALSE(CommandEnabled(ID_PARA_DOWN)) << "the last of its section";
  Run(ID_PARA_UP);
  EXPECT_EQ(Groups(well->m_ParaCard), "Rock:POR | Fluid:RW,SW | *普通参数:");
  EXPECT_EQ(Selected(), "RW");
  EXPECT_FALSE(CommandEnabled(ID_PARA_UP)) << "the first of its section";
  Run(ID_PARA_DOWN);
  EXPECT_EQ(Groups(well->m_ParaCard), "Rock:POR | Fluid:SW,RW | *普通参数:");
  Select("Fluid");
  EXPECT_FALSE(CommandEnabled(ID_PARA_CHANGE));
  EXPECT_FALSE(CommandEnabled(ID_PARA_UP));
}

TEST_F(DefinitionCommandsTest, AddingToAGroupMovesTheChosenParametersIntoIt) {
  Select("Rock");
  // On a group section the command offers the parameters the group does not have, in list order;
  // entries 1 and 2 are RW and Level.
  AfxScriptedDialogRunner().Script(IDD_ADD_PARA, DialogScript().Do([](CWnd& dialog) {
    auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(IDC_ADD_PARA_LIST));
    list->SetSel(1);
    list->SetSel(2);
    // Selecting from code sends no notification in a Windows list box, so it is sent by hand for
    // the dialog to learn of the choice.
    list->NotifyParent(LBN_SELCHANGE);
  }).Ok());
  Run(ID_PARA_ADD);
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_ADD_PARA);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Control(IDC_ADD_PARA_LIST)->items, (std::vector<std::string>{"Saturation", "RW", "Level"}));
  EXPECT_FALSE(shown->Control(IDOK)->enabled) << "nothing chosen yet";
  // Rock grows from 1 to 3, Fluid gives up RW and 其它参数 gives up Level. The card's groups hold
  // names, so Level is listed there as E.
  EXPECT_EQ(Titles(*pane), "Rock(3) | Fluid(1) | 普通参数(0) | 其它参数(0) | 输入曲线重定向(2) | 输出曲线重定向(1)");
  EXPECT_EQ(Groups(well->m_ParaCard), "Rock:POR,RW,E | Fluid:SW | *普通参数:");
  EXPECT_EQ(Selected(), "Rock");
}

// ---- curves --------------------------------------------------------------------------

TEST_F(DefinitionCommandsTest, CurveCommandsChangeTheCurvesOfTheirDirection) {
  Select("输入曲线重定向");
  AfxScriptedDialogRunner().Script(IDD_CURVE_PROPERTY, DialogScript().Text(IDC_PARA_PROP_NAME, "CNL").Ok());
  Run(ID_PARA_ADD);
  // Only the name was typed; the alias and the redirection are both filled with it.
  EXPECT_EQ(Curves(true), "GR=Gamma>GR | SP=>SP | CNL=CNL>CNL");
  CBCGPProp* added = Prop(*pane, "CNL", "输入曲线重定向");
  ASSERT_NE(added, nullptr);
  ASSERT_EQ(added->GetOptionCount(), 1) << "the file's curves without the empty name";
  EXPECT_STREQ(added->GetOption(0), "GR");
  // The card holds the redirection CNL all the same, as the comparison above shows.
  EXPECT_EQ(added->FormatProperty(), CString("")) << "CNL is no curve of the file";
  EXPECT_EQ(Selected(), "CNL");
  // Curve names and aliases are compared without regard to case: gr clashes with GR, and gamma
  // with the alias Gamma.
  for (const auto& [name, alias] : {std::pair{"gr", "X"}, std::pair{"X", "gamma"}}) {
    boxes.Clear();
    AfxScriptedDialogRunner().Script(IDD_CURVE_PROPERTY, DialogScript().Text(IDC_PARA_PROP_NAME, name).Text(IDC_PARA_PROP_ALIAS, alias).Ok());
    Run(ID_PARA_ADD);
    ASSERT_EQ(Messages().size(), 1u) << name;
    EXPECT_EQ(Messages()[0], std::make_pair(IDS_CURVE_EXISTS, std::string(name)));
  }
  // Changed: name, alias and description; the redirection stays.
  Select("Gamma");
  AfxScriptedDialogRunner().Script(IDD_CURVE_PROPERTY, DialogScript()
                                                           .Text(IDC_PARA_PROP_NAME, "GRX")
                                                           .Text(IDC_PARA_PROP_ALIAS, "Gam")
                                                           .Text(IDC_PARA_PROP_DESC, "gamma ray")
                                                           .Ok());
  Run(ID_PARA_CHANGE);
  EXPECT_EQ(Curves(true), "GRX=Gam>GR | SP=>SP | CNL=CNL>CNL");
  ASSERT_NE(Prop(*pane, "Gam"), nullptr);
  // The typed description comes first, then the name and the default; the default is still GR
  // after the renaming.
  EXPECT_EQ(Prop(*pane, "Gam")->GetDescription(), CString("gamma ray\n参数名: GRX\n缺省值: GR"));
  // Output curves: no options, free text.
  Select("输出曲线重定向");
  AfxScriptedDialogRunner().Script(IDD_CURVE_PROPERTY, DialogScript().Text(IDC_PARA_PROP_NAME, "SWO").Ok());
  Run(ID_PARA_ADD);
  EXPECT_EQ(Curves(false), "POR=Porosity>POR | SWO=SWO>SWO");
  EXPECT_EQ(Prop(*pane, "SWO")->FormatProperty(), CString("SWO"));
  EXPECT_TRUE(Prop(*pane, "SWO")->IsAllowEdit());
}

TEST_F(DefinitionCommandsTest, EachCurvePropertyActsOnItsOwnCurve) {
  // Lines without an equals sign give no alias, so no label tells the three curves apart and the
  // test has to pick them by position. A property that looked its curve up by label would act on
  // the wrong one.
  WriteCfg("PARCARD_CFG\r\nINCURVE\r\n{\r\n\tGR\r\n\tSP\r\n\tCNL\r\n}\r\n");
  OpenPane(kThreeLayers, 0, "W2.vok");
  CBCGPProp* inputs = Section(*pane, "输入曲线重定向");
  ASSERT_EQ(inputs->GetSubItemsCount(), 3);
  // Aliases shown and none given: three empty labels. The second is changed...
  List().SetCurSel(inputs->GetSubItem(1));
  AfxScriptedDialogRunner().Script(IDD_CURVE_PROPERTY, DialogScript().Text(IDC_PARA_PROP_ALIAS, "Spont").Ok());
  Run(ID_PARA_CHANGE);
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_CURVE_PROPERTY);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Control(IDC_PARA_PROP_NAME)->text, "SP") << "the dialog starts from the property's own curve";
  EXPECT_EQ(Curves(true), "GR=>GR | SP=Spont>SP | CNL=>CNL");
  // ...the first removed, and the third, now second, still edits CNL.
  List().SetCurSel(inputs->GetSubItem(0));
  boxes.QueueAnswer(IDYES);
  Run(ID_PARA_REMOVE);
  EXPECT_EQ(Curves(true), "SP=Spont>SP | CNL=>CNL");
  // After the removal sub-item 1 is CNL, which had index 2 before. An index remembered from then
  // would miss it; the value has to go to entry 1 of the shortened arrays.
  ASSERT_TRUE(List().SetPropertyText(inputs->GetSubItem(1), "GR"));
  EXPECT_EQ(Curves(true), "SP=Spont>SP | CNL=>GR");
}

// ---- the configuration ---------------------------------------------------------------

TEST_F(DefinitionCommandsTest, TheConfigurationWrittenReadsBackAsTheListShowsIt) {
  // Groups renamed, added, filled, moved and deleted, and a member moved.
  Select("Fluid");
  AfxScriptedDialogRunner().Script(IDD_PARA_GROUP_NAME, DialogScript().Text(IDC_PARA_GROUP_NAME, "Water").Ok());
  Run(ID_PARA_RENAME_GROUP);
  Select("Rock");
  AfxScriptedDialogRunner().Script(IDD_PARA_GROUP_NAME, DialogScript().Text(IDC_PARA_GROUP_NAME, "Choice").Ok());
  Run(ID_PARA_ADD_GROUP);
  // The new group is selected after adding, so the chooser opens for Choice and lists Porosity,
  // Saturation, RW and Level; entry 3 is Level.
  AfxScriptedDialogRunner().Script(IDD_ADD_PARA, DialogScript().Choose(IDC_ADD_PARA_LIST, 3).Ok());
  Run(ID_PARA_ADD);
  ASSERT_EQ(Titles(*pane), "Choice(1) | Rock(1) | Water(2) | 普通参数(0) | 其它参数(0) | 输入曲线重定向(2) | 输出曲线重定向(1)");
  Select("Water");
  // Gives the order Choice, Water, Rock; the next move puts RW ahead of SW.
  Run(ID_PARA_GROUP_UP);
  Select("RW");
  Run(ID_PARA_UP);
  Select("Choice");
  boxes.QueueAnswer(IDYES);
  // Level goes back to 其它参数, whose count returns to 1.
  Run(ID_PARA_DELETE_GROUP);
  const std::string shown = Titles(*pane);
  EXPECT_EQ(shown, "Water(2) | Rock(1) | 普通参数(0) | 其它参数(1) | 输入曲线重定向(2) | 输出曲线重定向(1)");
  EXPECT_TRUE(CommandEnabled(ID_PARA_SAVE_CONFIG));
  Run(ID_PARA_SAVE_CONFIG);
  EXPECT_FALSE(well->m_ParaCard.IsCfgModified());
  EXPECT_FALSE(CommandEnabled(ID_PARA_SAVE_CONFIG));
  // Reads the saved configuration from disk again; FillPropList then rebuilds the sections and
  // ShowLayer fills in the layer's values. Without the rebuild the comparison would only see the
  // old list.
  well->m_ParaCard.Attach(well, well->m_WellName, "PARA");
  pane->FillPropList();
  pane->ShowLayer(0);
  EXPECT_EQ(Titles(*pane), shown);
  EXPECT_EQ(ShownBefore(*pane, " | 输入"),
            "Water[RW=0.05,Saturation=0.5] | Rock[Porosity=0.1] | 普通参数[] | 其它参数[Level=LOW]");
}

// ---- the context menu and the size rule ----------------------------------------------

TEST_F(DefinitionCommandsTest, TheContextMenuSelectsTheHitPropertyAndRunsTheChosenCommand) {
  CParaPropList& list = List();
  list.MoveWindow(0, 0, 300, 400);
  CBCGPProp* fluid = Section(*pane, "Fluid");
  CPoint at = fluid->GetRect().CenterPoint();
  // WM_CONTEXTMENU carries screen coordinates.
  list.ClientToScreen(&at);
  // The choice has to be queued before the message is sent, since the menu is shown and answered
  // while it is handled.
  AfxScriptedPopupMenu().QueueChoice(ID_PARA_GROUP_UP);
  list.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list.m_hWnd), MAKELPARAM(at.x, at.y));
  EXPECT_EQ(Selected(), "Fluid");
  ASSERT_EQ(AfxScriptedPopupMenu().Shown().size(), 1u);
  std::vector<UINT> ids;
  std::vector<bool> enabled;
  for (const MenuItemInfo& item : AfxScriptedPopupMenu().Shown()[0].items) {
    ids.push_back(item.id);
    enabled.push_back(!(item.flags & MF_GRAYED));
  }
  EXPECT_EQ(ids, (std::vector<UINT>{ID_PARA_ADD, ID_PARA_REMOVE, ID_PARA_CHANGE, ID_PARA_UP, ID_PARA_DOWN,
                                    ID_PARA_ADD_GROUP, ID_PARA_DELETE_GROUP, ID_PARA_RENAME_GROUP, ID_PARA_GROUP_UP,
                                    ID_PARA_GROUP_DOWN, ID_PARA_SAVE_CONFIG}));
  // Fluid is a section, so of the parameter commands only adding is on. As a middle group it can
  // move both ways, and saving is off because nothing has changed yet.
  EXPECT_EQ(enabled, (std::vector<bool>{true, false, false, false, false, true, true, true, true, true, false}))
      << "the list's own handlers enable the items";
  // The chosen command is posted, not run inside the menu call, so the groups move only when the
  // queue is pumped.
  AfxPumpPostedMessages();
  EXPECT_EQ(Titles(*pane), "Fluid(2) | Rock(1) | 普通参数(0) | 其它参数(1) | 输入曲线重定向(2) | 输出曲线重定向(1)");
  // Where no property is, nothing stays selected.
  CPoint below(150, 10000);
  list.ClientToScreen(&below);
  list.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list.m_hWnd), MAKELPARAM(below.x, below.y));
  EXPECT_EQ(Selected(), "(none)");
}

TEST_F(DefinitionCommandsTest, TheValueColumnIsAHundredWideAndTheDescriptionAQuarter) {
  List().MoveWindow(0, 0, 320, 400);
  // 320 less the 100 of the value column; the description below takes 400 / 4 = 100.
  EXPECT_EQ(List().GetLeftColumnWidth(), 220);
  EXPECT_EQ(List().GetDescriptionHeight(), 100);
}

}  // namespace
