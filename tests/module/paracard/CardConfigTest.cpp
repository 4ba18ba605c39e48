// The method's configuration file and defaults file: their line forms, the
// writers byte for byte, and what reads back.
#include <filesystem>
#include <fstream>

#include "CardTestSupport.h"
#include "module/paracard/ParaCardIds.h"
#include "platform/core/MessageBox.h"

namespace {

using Strings = std::vector<std::string>;

// Copies the list into standard strings, which the test macros can compare and print.
Strings List(const CStringArray& list) {
  Strings out;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) out.push_back(list[i].str());
  return out;
}

// Replaces the whole list, so a test's values do not depend on what a card held before.
void Set(CStringArray& list, const Strings& values) {
  list.RemoveAll();
  for (const std::string& v : values) list.Add(v.c_str());
}

// The card takes ownership of the new group, and groups keep the order in which they are added.
// That order is also the order in which they are written.
void AddGroup(CParaCard& card, const char* title, const Strings& members, bool general = false) {
  auto group = std::make_unique<ParaGroup>();
  group->m_strName = title;
  Set(group->m_Paras, members);
  group->m_bGeneral = general;
  card.m_Groups.push_back(std::move(group));
}

class CardConfigTest : public CardTest {
 protected:
  // A card reading the configuration text.
  CParaCard& Read(const std::string& text) {
    // Each call overwrites the one configuration file and replaces the card. A reference returned
    // by an earlier call is dead after the next one.
    WriteCfg(text);
    card = std::make_unique<CParaCard>();
    card->m_strCfgPath = CfgPath();
    // Boxes are cleared just before reading, so the messages a test sees afterwards belong to this
    // read.
    boxes.Clear();
    loaded = card->ReadConfig();
    return *card;
  }
  // The definitions as they read: every list, then the groups.
  static Strings Definitions(const CParaCard& c) {
    Strings out;
    for (const CStringArray* list : {&c.m_InNames, &c.m_InRedirs, &c.m_InAliases, &c.m_InDescs, &c.m_OutNames,
                                     &c.m_OutRedirs, &c.m_OutAliases, &c.m_OutDescs, &c.m_ParaNames,
                                     &c.m_ParaAliases, &c.m_ParaTypes, &c.m_ParaDescs, &c.m_ParaDefaults}) {
      std::string joined;
      // Brackets keep an empty entry apart from a missing one: a list with one empty string gives
      // "[]", an empty list gives nothing.
      for (const std::string& s : List(*list)) joined += "[" + s + "]";
      out.push_back(joined);
    }
    out.push_back(Groups(c));
    return out;
  }

  std::unique_ptr<CParaCard> card;
  BOOL loaded = FALSE;
};

// Definitions that use every part of the file; the general group stands between two others.
void FillDefinitions(CParaCard& c) {
  Set(c.m_InNames, {"GR", "SP"});
  Set(c.m_InRedirs, {"GR", "SP"});
  Set(c.m_InAliases, {"Gamma", "SP"});
  // Description "sp" differs from alias "SP" in case alone and still counts as equal, so the
  // writer leaves it out. "Gamma ray" differs from "Gamma" and is written.
  Set(c.m_InDescs, {"Gamma ray", "sp"});
  Set(c.m_OutNames, {"POR"});
  Set(c.m_OutRedirs, {"POR"});
  Set(c.m_OutAliases, {"Porosity"});
  Set(c.m_OutDescs, {"Porosity"});
  Set(c.m_ParaNames, {"POR", "SW", "LITH"});
  Set(c.m_ParaAliases, {"Porosity", "Saturation", "岩性"});
  Set(c.m_ParaTypes, {"float", "float", "enum sand shale"});
  Set(c.m_ParaDescs, {"Porosity", "Water saturation", "岩性"});
  // Twelve values, more than the three parameters, so that the writer has to start a second line
  // after the tenth. The empty second value has to keep its place, because values are matched by
  // position.
  Set(c.m_ParaDefaults, {"0.1", "", "fine", "false", "4", "5", "6", "7", "8", "9", "10", "11"});
  AddGroup(c, "Rock", {"POR", "LITH"});
  AddGroup(c, "普通参数", {"XX"}, true);
  AddGroup(c, "Water", {"SW"});
}

// The exact bytes expected from FillDefinitions. Redirections have no place in the file and the
// general group is absent. Every default value is followed by a comma, which keeps the empty one
// readable.
const char kWrittenConfig[] =
    "//可视编辑配置文件\r\nPARCARD_CFG\r\n\r\n"
    "//输入曲线定义\r\n//Name = AliasName,Description\r\nINCURVE\r\n{\r\n\tGR=Gamma,Gamma ray\r\n\tSP=SP\r\n}\r\n"
    "//输出曲线定义\r\n//Name = AliasName,Description\r\nOUTCURVE\r\n{\r\n\tPOR=Porosity\r\n}\r\n"
    "//缺省参数名称\r\nINPNAME\r\n{\r\n//Name = AliasName,Type,Description\r\n"
    "//Type: int, float, string, color, bool, enum a b c, enumn a b c\r\n"
    "\tPOR=Porosity,float\r\n\tSW=Saturation,float,Water saturation\r\n\tLITH=岩性,enum sand shale\r\n}\r\n"
    "//缺省参数值\r\nPara\r\n{\r\n\t0.1,,fine,false,4,5,6,7,8,9,\r\n\t10,11,\r\n}\r\n"
    "//定义编辑摸板\r\nGroup\r\n{\r\n\tRock,POR,LITH\r\n\tWater,SW\r\n}\r\n";

TEST_F(CardConfigTest, WriteConfigByteForByteAndItReadsBack) {
  CParaCard written;
  FillDefinitions(written);
  written.m_strCfgPath = CfgPath();
  // Set by hand, so that the check after writing shows WriteConfig taking it down.
  written.m_bCfgModified = TRUE;
  ASSERT_TRUE(written.WriteConfig());
  EXPECT_FALSE(written.m_bCfgModified);
  EXPECT_EQ(FileText(CfgPath()), kWrittenConfig);
  // Everything but the general group comes back.
  Read(kWrittenConfig);
  ASSERT_TRUE(loaded);
  // Index 1 is the general group, which was placed in the middle so that a writer skipping merely
  // the first or last group would fail here.
  written.m_Groups.erase(written.m_Groups.begin() + 1);
  written.m_InDescs[1] = "SP";  // left out as equal to the alias, given the alias back
  EXPECT_EQ(Definitions(*card), Definitions(written));
}

TEST_F(CardConfigTest, ACardWithoutItsGeneralGroupKeepsEveryGroup) {
  // A data file that did not open: the reader stopped before adding its group.
  WriteCfg(std::string(kSmallCfg) + "GROUP\r\n{\r\n\tWater,SW\r\n}\r\n");
  std::ofstream(temp.File("damaged.vok"), std::ios::binary) << "no data file";
  CWellObj* well = NewWell(temp.File("damaged.vok"));
  well->m_bShowDepth = 1;
  well->m_ParaCard.Attach(well, well->m_WellName, "PARA");
  // There are just two groups here, both from the configuration. The writer must pick the general
  // group by its mark and not by position, or Water would be lost.
  ASSERT_EQ(Groups(well->m_ParaCard), "Rock:POR | Water:SW");
  ASSERT_TRUE(well->m_ParaCard.WriteConfig());
  Read(FileText(CfgPath()));
  EXPECT_EQ(Groups(*card), "Rock:POR | Water:SW");
  // A card read from its stream writes its configured groups and never the general one.
  well->m_ParaCard.Attach(well, DataFile("1000,1100\r\nRW=1\r\nend\r\n").c_str(), "PARA");
  // RW is in no configured group, so reading the stream puts it into a third one, the general
  // group, shown with a star. It must not turn up in the file written next.
  ASSERT_EQ(Groups(well->m_ParaCard), "Rock:POR | Water:SW | *普通参数:RW");
  ASSERT_TRUE(well->m_ParaCard.WriteConfig());
  Read(FileText(CfgPath()));
  EXPECT_EQ(Groups(*card), "Rock:POR | Water:SW");
}

TEST_F(CardConfigTest, CurveLines) {
  struct Case {
    const char* line;
    Strings in;  // name, redirection, alias, description
  };
  // A missing description takes the alias, but a missing alias stays empty even when a description
  // is given. Blanks around the parts and quotation marks are removed, and anything after the
  // second comma is ignored.
  for (const Case& c : {Case{"GR=Gamma,Gamma ray,dropped", {"GR", "GR", "Gamma", "Gamma ray"}},
                        Case{" GR = Gamma ", {"GR", "GR", "Gamma", "Gamma"}}, Case{"GR", {"GR", "GR", "", ""}},
                        Case{"GR=,Gamma ray", {"GR", "GR", "", "Gamma ray"}},
                        Case{"\"GR\"=\"Gamma\"", {"GR", "GR", "Gamma", "Gamma"}}}) {
    // The same line goes through both curve sections, which have to read it alike.
    CParaCard& read = Read(std::string("PARCARD_CFG\r\nINCURVE\r\n{\r\n\t") + c.line + "\r\n}\r\nOUTCURVE\r\n{\r\n" +
                           c.line + "\r\n}\r\n");
    EXPECT_EQ((Strings{read.m_InNames[0].str(), read.m_InRedirs[0].str(), read.m_InAliases[0].str(),
                       read.m_InDescs[0].str()}),
              c.in)
        << c.line;
    EXPECT_EQ(List(read.m_OutAliases), Strings{c.in[2]}) << c.line;
  }
}

TEST_F(CardConfigTest, ParameterLines) {
  struct Case {
    const char* line;
    Strings para;  // name, alias, type, description
  };
  // The type is float when it is missing or blank, as in "A=B, ,C", where C is still the
  // description. Blanks inside an enum type stay, since commas alone part the fields here.
  for (const Case& c : {Case{"POR = Porosity", {"POR", "Porosity", "float", "Porosity"}},
                        Case{"POR", {"POR", "", "float", ""}},
                        Case{"LITH=Lithology,enum sand shale,Rock kind,dropped",
                             {"LITH", "Lithology", "enum sand shale", "Rock kind"}},
                        Case{"A=B, ,C", {"A", "B", "float", "C"}}}) {
    CParaCard& read = Read(std::string("PARCARD_CFG\r\nINPNAME\r\n{\r\n\t") + c.line + "\r\n}\r\n");
    EXPECT_EQ((Strings{read.m_ParaNames[0].str(), read.m_ParaAliases[0].str(), read.m_ParaTypes[0].str(),
                       read.m_ParaDescs[0].str()}),
              c.para)
        << c.line;
  }
}

TEST_F(CardConfigTest, DefaultLines) {
  struct Case {
    const char* lines;
    Strings defaults;
  };
  // Zeros at the end of a fraction are dropped, so 2.0 becomes 2 and 1.500 becomes 1.5; 10 has no
  // fraction and 2.0e10 has an exponent, and both stay. A comma ends a value instead of starting
  // another, so ",," is two empty values, not three. Values run on over several lines.
  for (const Case& c : {Case{"0.5f, 2.0, 10", {"0.5", "2", "10"}}, Case{"5f", {"50"}},
                        Case{"1.500,fine,,x,", {"1.5", "fine", "", "x"}}, Case{",,", {"", ""}},
                        Case{"2.0e10,f,-0.50", {"2.0e10", "0", "-0.5"}}, Case{"1,\r\n\t2,\r\n\"a b\"", {"1", "2", "ab"}}}) {
    CParaCard& read = Read(std::string("PARCARD_CFG\r\nPARA\r\n{\r\n\t") + c.lines + "\r\n}\r\n");
    EXPECT_EQ(List(read.m_ParaDefaults), c.defaults) << c.lines;
  }
}

TEST_F(CardConfigTest, GroupLines) {
  // Commas, blanks and tabs all part the words, and empty parts are skipped, unlike in the default
  // values, where they hold a place. The first word is the title.
  for (const char* line : {"G1,POR,SW", "G1 POR SW", "G1, POR,,SW,", "\tG1\tPOR SW"}) {
    Read(std::string("PARCARD_CFG\r\nGROUP\r\n{\r\n") + line + "\r\n}\r\n");
    EXPECT_EQ(Groups(*card), "G1:POR,SW") << line;
  }
}

TEST_F(CardConfigTest, SectionsAndTheFirstLine) {
  struct Case {
    const char* text;
    BOOL loaded;
    Strings names;
    std::vector<UINT> messages;
  };
  // The marker may follow comment lines and may be in small letters. A line between a section's
  // name and its opening brace makes the section yield nothing, while lines outside sections are
  // passed over. A file without the marker fails, and so does an empty one.
  for (const Case& c : {
           Case{";comment\r\n/comment\r\n  parcard_cfg\r\ninpname\r\n{\r\nA\r\n}\r\n", TRUE, {"A"}, {}},
           Case{"PARCARD_CFG\r\nINPNAME\r\nA\r\n{\r\nB\r\n}\r\n", TRUE, {}, {}},
           Case{"PARCARD_CFG\r\nA\r\nINPNAME\r\n{\r\nB\r\n} trailing\r\nC\r\n", TRUE, {"B"}, {}},
           Case{"INPNAME\r\n{\r\nA\r\n}\r\n", FALSE, {}, {IDS_CARD_BAD_CONFIG}},
           Case{"", FALSE, {}, {IDS_CARD_BAD_CONFIG}},
       }) {
    Read(c.text);
    EXPECT_EQ(loaded, c.loaded) << c.text;
    EXPECT_EQ(List(card->m_ParaNames), c.names) << c.text;
    std::vector<UINT> messages;
    // A message is of use only with the file's name, so each has to carry the configuration's
    // path.
    for (const auto& [id, argument] : Messages()) {
      messages.push_back(id);
      EXPECT_EQ(argument, CfgPath());
    }
    EXPECT_EQ(messages, c.messages) << c.text;
  }
  // A missing file is no configuration, silently.
  std::filesystem::remove(CfgPath());
  // The loop's last rows left messages behind; without clearing them the check for silence would
  // fail.
  boxes.Clear();
  CParaCard missing;
  missing.m_strCfgPath = CfgPath();
  EXPECT_FALSE(missing.ReadConfig());
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(CardConfigTest, AConfigurationThatCannotBeWrittenIsReported) {
  // The two paths fail at different moments. A folder cannot be opened for writing, whereas
  // /dev/full opens and then refuses the data, so WriteConfig has to check the writing as well as
  // the opening.
  for (const std::string& path : {temp.Folder("a-folder"), std::string("/dev/full")}) {
    CParaCard c;
    FillDefinitions(c);
    c.m_strCfgPath = path.c_str();
    c.m_bCfgModified = TRUE;
    boxes.Clear();
    EXPECT_FALSE(c.WriteConfig()) << path;
    EXPECT_EQ(Messages(), (std::vector<std::pair<UINT, std::string>>{{IDS_CARD_CONFIG_FAILED, path}}));
    // The flag stays up after a failure, so the definitions still count as unsaved and can be
    // written again.
    EXPECT_TRUE(c.m_bCfgModified);
  }
}

TEST_F(CardConfigTest, ReadDefaultTakesTheLastValueOfEachNameAndKeepsItsCase) {
  struct Case {
    bool configured;
    const char* text;
    std::string layer;
    std::vector<std::pair<UINT, std::string>> messages;
  };
  // In the first row por=0.25 replaces the value of Por, which keeps its first spelling and its
  // place. A line without a comma at its end is the last one read, so B is not reached in the
  // second row. The last row has no depth line, and its unknown name XX is reported and left out
  // while the others stay.
  for (const Case& c : {
           Case{false, "0,9999\r\n//c\r\nPor=0.2,Sw=0.3,\r\nlith=Sand por=0.25,\r\nx=1\r\nend\r\ny=2\r\n",
                "0-0:Por=0.25,Sw=0.3,lith=Sand,x=1", {}},
           Case{false, "0,9999\r\nA=1\r\nB=2\r\n", "0-0:A=1", {}},
           Case{false, "0,9999\r\nA=1,\r\nEND\r\nB=2\r\n", "0-0:A=1", {}},
           Case{true, "POR=0.2,XX=1,SW=0.3\r\n", "0-0:POR=0.2,SW=0.3", {{IDS_CARD_BAD_PARA_NAME, "XX"}}},
       }) {
    // The configuration of an earlier row has to go, because names are checked against it as soon
    // as there is one.
    std::filesystem::remove(CfgPath());
    if (c.configured) WriteCfg(kSmallCfg);
    WriteDef(c.text);
    CParaCard read;
    read.m_strCfgPath = CfgPath();
    read.m_strDefPath = DefPath();
    read.ReadConfig();
    // Drops whatever ReadConfig had to say, so that the messages compared below come from
    // ReadDefault.
    boxes.Clear();
    // ReadDefault hands over a layer of its own and does not add it to the card. It is added here
    // so that Layers can show it.
    read.m_Layers.push_back(read.ReadDefault());
    EXPECT_EQ(Layers(read), c.layer) << c.text;
    EXPECT_EQ(Messages(), c.messages) << c.text;
  }
  // No defaults file: an empty layer.
  CParaCard none;
  none.m_strDefPath = temp.File("none.def");
  // Even without a file the result is a layer, not null, so it can be used without a check.
  EXPECT_EQ(none.ReadDefault()->names.GetSize(), 0);
}

TEST_F(CardConfigTest, WriteDefaultWritesTheEffectiveValuesOfALayer) {
  CWellObj* well = AttachedWell(
      DataFile("1000,1010\r\nA=1,B=2\r\n1010,1020\r\nC=3\r\n1020,1030\r\nA=3,DDDDDDDDDD=1234567890,EEEEEEEEEE=1,"
               "FFFFFFFFFFFFFFFFFFFF=2\r\nend\r\n"));
  CParaCard& c = well->m_ParaCard;
  // Layer 1 itself names just C; A and B are still in force from layer 0 and are written with it.
  ASSERT_TRUE(c.WriteDefault(1));
  EXPECT_EQ(FileText(DefPath()), "0,9999\r\nA=1,B=2,C=3\r\nend\r\n");
  ASSERT_TRUE(c.WriteDefault(2));
  // At layer 2 the new A=3 replaces the old value in its old place, ahead of B and C. The line is
  // broken after a comma, which is what makes ReadDefault go on to the next line.
  EXPECT_EQ(FileText(DefPath()),
            "0,9999\r\nA=3,B=2,C=3,DDDDDDDDDD=1234567890,EEEEEEEEEE=1,\r\nFFFFFFFFFFFFFFFFFFFF=2\r\nend\r\n");
  // What it wrote fills a new card's layer again.
  const std::unique_ptr<DEPTHZONE> layer = c.ReadDefault();
  EXPECT_EQ(layer->names.GetSize(), 6);
  EXPECT_EQ(layer->values[0], CString("3"));
  // A defaults file that cannot be made.
  c.m_strDefPath = temp.Folder("a-folder").c_str();
  boxes.Clear();
  EXPECT_FALSE(c.WriteDefault(0));
  EXPECT_EQ(Messages(), (std::vector<std::pair<UINT, std::string>>{{IDS_CARD_WRITE_FAILED, temp.File("a-folder")}}));
}

}  // namespace
