// Where the card comes from (stream, sibling file, defaults), what Attach
// reads under which conditions, and the questions of SaveModified.
#include <filesystem>
#include <fstream>
#include <optional>

#include "CardTestSupport.h"
#include "module/paracard/ParaCardIds.h"
#include "platform/core/MessageBox.h"
#include "suite/datalib/VokFaults.h"

namespace {

using MessageList = std::vector<std::pair<UINT, std::string>>;

class CardSourceTest : public CardTest {
 protected:
  // Armed faults are static state. Resetting them here keeps a test that ends early from making
  // the next test's file operations fail.
  ~CardSourceTest() override { CVokFaults::Reset(); }
};

// Folder puts a directory where the sibling file is looked for: the name exists, but can't be read
// as a file.
enum class Sibling { None, File, Folder };

// A failure injected into the data library: the operation fails after that many successes.
struct Fault {
  VokFault kind;
  // With 0 the first operation already fails; with 1 the first passes and the second fails.
  int after;
};

// The stream, the sibling and the defaults hold different values, so the layers alone tell which
// source was used. The unreadable sibling ends the search with a message: no defaults step in, and
// without a card there is no general group either.
TEST_F(CardSourceTest, TheStreamElseTheSiblingFileElseTheDefaults) {
  struct Case {
    const char* what;
    // In my.dir/W1 the only dot belongs to the folder. It must not be taken for the start of an
    // extension when the sibling's name is formed.
    const char* data;  // the data file's name below the temp folder
    // nullopt means no stream, and the search goes on; an empty string is a stream of length 0,
    // which counts as a card and ends the search.
    std::optional<std::string> stream;
    const char* sibling;  // its name below the temp folder
    Sibling kind;
    std::optional<std::string> defaults;
    std::string layers;
    std::string groups;
    MessageList messages;
  };
  // The span 0 to 9999 must shrink to the well's 1000-1100, the quotes around SW must go, and RW=9
  // must not appear because it follows end.
  const std::string def = "0,9999\r\nPOR=0.2,\r\n\"SW\"=0.4\r\nend\r\nRW=9\r\n";
  const std::vector<Case> cases = {
      {"the stream first", "W1.vok", "1000,1100\r\nPOR=1\r\nend\r\n", "W1.PARA", Sibling::File, def,
       "1000-1100:POR=1", "Rock:POR | *普通参数:", {}},
      {"an empty stream is an empty card", "W1.vok", "", "W1.PARA", Sibling::File, def, "", "Rock:POR | *普通参数:",
       {}},
      {"the sibling file named after the card", "W1.vok", std::nullopt, "W1.PARA", Sibling::File, def,
       "1000-1100:SW=2", "Rock:POR | *普通参数:SW", {}},
      {"a data file without extension in a dotted folder", "my.dir/W1", std::nullopt, "my.dir/W1.PARA",
       Sibling::File, def, "1000-1100:SW=2", "Rock:POR | *普通参数:SW", {}},
      {"the defaults span the well", "W1.vok", std::nullopt, "W1.PARA", Sibling::None, def,
       "1000-1100:POR=0.2,SW=0.4", "Rock:POR | *普通参数:SW", {}},
      {"no defaults file: one layer without values", "W1.vok", std::nullopt, "W1.PARA", Sibling::None, std::nullopt,
       "1000-1100:", "Rock:POR | *普通参数:", {}},
      {"an unreadable sibling", "W1.vok", std::nullopt, "W1.PARA", Sibling::Folder, def, "", "Rock:POR",
       {{IDS_CARD_READ_ERROR, ""}}},
  };
  WriteCfg(kSmallCfg);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An earlier row may have left either a file or a folder under this name; remove_all takes
    // both and accepts a missing one.
    std::filesystem::remove_all(temp.File("W1.PARA"));
    std::filesystem::remove_all(temp.File("my.dir"));
    // Without this, the row that has no defaults file would read those of the row before.
    std::filesystem::remove(DefPath());
    if (c.defaults) WriteDef(*c.defaults);
    // The folder has to exist before DataFile writes my.dir/W1 into it.
    temp.Folder("my.dir");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Attach looks for it.
    if (c.kind == Sibling::File) std::ofstream(temp.File(c.sibling), std::ios::binary) << "1000,1100\r\nSW=2\r\nend\r\n";
    if (c.kind == Sibling::Folder) temp.Folder(c.sibling);
    boxes.Clear();
    CWellObj* well = AttachedWell(DataFile(c.stream, c.data));
    EXPECT_EQ(Layers(well->m_ParaCard), c.layers);
    EXPECT_EQ(Groups(well->m_ParaCard), c.groups);
    EXPECT_EQ(Messages(), c.messages);
    doc.RemoveObj(well);
    delete well;
  }
}

// The damaged file exists but can't be opened as a data file, which is reported; the configuration
// is loaded all the same.
TEST_F(CardSourceTest, AnUnopenedDataFileKeepsTheConfigurationAlone) {
  WriteCfg(kSmallCfg);
  const std::string damaged = temp.File("damaged.vok");
  std::ofstream(damaged, std::ios::binary) << "no data file";
  CWellObj* well = NewWell(damaged);
  well->m_bShowDepth = 1;
  well->m_ParaCard.Attach(well, well->m_WellName, "PARA");
  EXPECT_EQ(Messages(), (MessageList{{0, damaged + "\nFile Open Error"}}));
  // Stops the test here if nothing was shown, because the next line takes the first element.
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown()[0].Icon(), MB_ICONEXCLAMATION);
  EXPECT_EQ(well->GetZoneCount(), 0);
  // The configured group alone: the general group is added only when a card has been read.
  EXPECT_EQ(Groups(well->m_ParaCard), "Rock:POR");
  // POR, SW and RW, the names of the configuration's INPNAME block.
  EXPECT_EQ(well->m_ParaCard.m_ParaNames.GetSize(), 3);
  // A data file that is not there is no card, as it is no data for the other objects:
  // nothing to tell (a template's well passes through such a path while it loads).
  boxes.Clear();
  well->m_ParaCard.Attach(well, temp.File("missing.vok").c_str(), "PARA");
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(Groups(well->m_ParaCard), "Rock:POR");
}

// The first Attach has all the method's files in reach; the second runs with a template folder
// that does not exist and must lose only what comes from there.
TEST_F(CardSourceTest, AttachReadsTheMethodsFilesAndTheCardEvenWithoutATemplateFolder) {
  WriteCfg(kSmallCfg);
  const std::string data = DataFile("1000,1100\r\nPOR=0.3\r\nend\r\n");
  CWellObj* well = AttachedWell(data);
  CParaCard& card = well->m_ParaCard;
  EXPECT_EQ(card.m_strWellPath.str(), data);
  EXPECT_EQ(card.m_strCfgPath.str(), CfgPath());
  EXPECT_EQ(card.m_strDefPath.str(), DefPath());
  EXPECT_TRUE(card.m_bCfgLoaded);
  EXPECT_EQ(well->m_bShowZoneBar, 1);
  // No template folder: no configuration, but the card is read and the zones stay editable.
  SetSuiteFolder("TemplateDir", temp.File("missing"));
  card.Attach(well, well->m_WellName, "PARA");
  // The path is cleared, not left pointing at the earlier configuration.
  EXPECT_TRUE(card.m_strCfgPath.IsEmpty());
  EXPECT_FALSE(card.m_bCfgLoaded);
  EXPECT_EQ(Layers(card), "1000-1100:POR=0.3");
  EXPECT_EQ(well->m_bShowZoneBar, 1);
}

TEST_F(CardSourceTest, NamesFromTheHostStayInsideTheirFolders) {
  // A method named like a path gets no configuration; a card named like one no sibling file
  // (here W1.x/../W1.sub, which is W1.sub beside the data file).
  temp.Folder("templates/x");
  std::ofstream(temp.File("templates/x/M.cfg"), std::ios::binary) << kSmallCfg;
  // Appended to the logplot folder this would lead to templates/x/M.cfg, which was just written.
  // The file really exists, so an empty path shows that the name was refused and not merely that
  // nothing was found.
  doc.GetMethodInfor().m_MethodName = "../x/M";
  // The folder must exist for W1.x/../W1.sub to resolve on systems that check each step of a path.
  temp.Folder("W1.x");
  std::ofstream(temp.File("W1.sub"), std::ios::binary) << "1000,1100\r\nA=1\r\nend\r\n";
  // Without a card stream the search has to go on to the sibling file, the step under test.
  CWellObj* well = NewWell(DataFile(std::nullopt));
  well->m_bShowDepth = 1;
  well->m_ParaCard.Attach(well, well->m_WellName, "x/../W1.sub");
  EXPECT_TRUE(well->m_ParaCard.m_strCfgPath.IsEmpty());
  // Had the sibling been read, the layer would carry A=1.
  EXPECT_EQ(Layers(well->m_ParaCard), "1000-1100:");  // the defaults' empty layer
}

// A Cancel or a failed write at the card ends the call with FALSE before the configuration is
// asked about. A No leaves the card modified but lets the call go on, as the last row shows with
// No and then Yes.
TEST_F(CardSourceTest, SaveModifiedAsksForTheCardThenTheConfiguration) {
  struct Case {
    const char* what;
    bool card, cfg;
    // Used up in the order of the questions, the card's answer first.
    std::vector<int> answers;
    std::optional<Fault> fault;
    // Puts a folder in the place of the configuration file, so that it can't be written.
    bool cfgFails;
    BOOL result;
    std::vector<UINT> asked;  // 7277 for the card, 0 for the configuration's literal question
    std::vector<UINT> reported;
    // The state afterwards. Written and modified can both be true: with Write failing after one
    // success the new text is in the stream, but its length is not set, so the card still counts
    // as unsaved.
    bool cardWritten, cardModified, cfgWritten, cfgModified;
  };
  const std::vector<Case> cases = {
      {"nothing modified", false, false, {}, {}, false, TRUE, {}, {}, false, false, false, false},
      {"card: Yes", true, false, {IDYES}, {}, false, TRUE, {IDS_CARD_SAVE_QUESTION}, {}, true, false, false, false},
      {"card: No", true, false, {IDNO}, {}, false, TRUE, {IDS_CARD_SAVE_QUESTION}, {}, false, true, false, false},
      {"card: Cancel", true, true, {IDCANCEL}, {}, false, FALSE, {IDS_CARD_SAVE_QUESTION}, {}, false, true, false,
       true},
      {"card: Yes, the stream is not written", true, true, {IDYES}, Fault{VokFault::Write, 0}, false, FALSE,
       {IDS_CARD_SAVE_QUESTION}, {IDS_CARD_WRITE_FAILED}, false, true, false, true},
      {"card: Yes, the stream's length is not set", true, false, {IDYES}, Fault{VokFault::Write, 1}, false, FALSE,
       {IDS_CARD_SAVE_QUESTION}, {IDS_CARD_WRITE_FAILED}, true, true, false, false},
      {"card: Yes, the file does not open", true, false, {IDYES}, Fault{VokFault::Open, 0}, false, FALSE,
       {IDS_CARD_SAVE_QUESTION}, {IDS_CARD_WRITE_FAILED}, false, true, false, false},
      {"configuration: Yes", false, true, {IDYES}, {}, false, TRUE, {0}, {}, false, false, true, false},
      {"configuration: Cancel", false, true, {IDCANCEL}, {}, false, FALSE, {0}, {}, false, false, false, true},
      {"configuration: Yes, not written", false, true, {IDYES}, {}, true, FALSE, {0}, {IDS_CARD_CONFIG_FAILED},
       false, false, false, true},
      {"both: No, then Yes", true, true, {IDNO, IDYES}, {}, false, TRUE, {IDS_CARD_SAVE_QUESTION, 0}, {}, false,
       true, true, false},
  };
  WriteCfg(kSmallCfg);
  const std::string original = "1000,1100\r\nPOR=0.3\r\nend\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CWellObj* well = AttachedWell(DataFile(original));
    CParaCard& card = well->m_ParaCard;
    // Only the flags are set, after Attach has read the card; the layers stay as they were read.
    card.SetModified(c.card);
    card.m_bCfgModified = c.cfg;
    // With the file gone, its presence after the call proves that SaveModified wrote it.
    std::filesystem::remove(CfgPath());
    if (c.cfgFails) temp.Folder("templates/logplot/M.cfg");
    boxes.Clear();
    for (int answer : c.answers) boxes.QueueAnswer(answer);
    // Armed only now, so that building and reading the data file don't use up the count or fail
    // themselves.
    if (c.fault) CVokFaults::Arm(c.fault->kind, c.fault->after);
    EXPECT_EQ(card.SaveModified(), c.result);
    // Must come before the checks, since Stream opens the same data file through the same library.
    CVokFaults::Reset();
    std::vector<UINT> asked, reported;
    for (const MessageBoxRequest& r : boxes.Shown()) {
      // The buttons separate a question from a report; both go through the same list of shown
      // boxes.
      const bool question = r.Buttons() == MB_YESNOCANCEL;
      (question ? asked : reported).push_back(r.stringId);
      if (question && r.stringId == 0) {
        EXPECT_EQ(r.text, CfgPath() + "\n\n可视参数配置文件已修改，保存吗?");
      }
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(reported, c.reported);
    // The card itself was not edited, so this check relies on the saved text being laid out
    // differently from the original.
    EXPECT_EQ(Stream(card.m_strWellPath.str()) != original, c.cardWritten);
    EXPECT_EQ(card.IsModified(), c.cardModified ? TRUE : FALSE);
    // Asks for a regular file, because the folder of the failing row also exists under this name.
    EXPECT_EQ(std::filesystem::is_regular_file(CfgPath()), c.cfgWritten);
    EXPECT_EQ(card.m_bCfgModified, c.cfgModified ? TRUE : FALSE);
    std::filesystem::remove_all(CfgPath());
    // The next row's Attach needs the configuration again, after the removal of whatever this row
    // left.
    WriteCfg(kSmallCfg);
    // Clears what the row left unsaved, so that removing the well has no pending change to deal
    // with.
    card.SetModified(FALSE);
    card.m_bCfgModified = FALSE;
    doc.RemoveObj(well);
    delete well;
  }
}

// The caller writes past the card, whose layers in memory are then out of date. Clearing the flag
// before the next Attach keeps the old layers from being offered for saving over the new text.
TEST_F(CardSourceTest, ACallerThatRewroteTheStreamClearsTheFlagAndItsTextStays) {
  CWellObj* well = AttachedWell(DataFile("1000,1100\r\nA=1\r\nend\r\n"));
  CParaCard& card = well->m_ParaCard;
  card.SetModified(TRUE);
  const std::string text = "1000,1050\r\nB=2\r\nend\r\n";
  // Changes the file only; the layer 1000-1050 reaches the card with the Attach below.
  ASSERT_TRUE(CParaCard::WriteStreamText(card.m_strWellPath, "PARA", text));
  card.SetModified(FALSE);
  card.Attach(well, well->m_WellName, "PARA");
  EXPECT_TRUE(boxes.Shown().empty());
  // Compared byte for byte: a save by the card would have replaced the caller's text.
  EXPECT_EQ(Stream(card.m_strWellPath.str()), text);
  EXPECT_EQ(Layers(card), "1000-1050:B=2");
}

}  // namespace
