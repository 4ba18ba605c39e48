// The processing card made from a result's zones: the card text byte for
// byte, the defaults block, the questions and failures, and the well's card
// and pane afterwards.
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ResultsTestSupport.h"
#include "module/annotations/results/ResultResourceIds.h"
#include "module/paracard/ParaCardBar.h"
#include "module/paracard/ParaCardIds.h"
#include "platform/os/Clock.h"
#include "platform/ui/CmdUI.h"
#include "suite/datalib/VokFaults.h"
#include "suite/datalib/VokIO.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "tests/support/ModuleTestSetup.h"

namespace {

// Sets up a result from 990 to 1050 m with zones at 1000 to 1010 and 1020 to 1030. That leaves a
// gap before, between and after them, so a full card has five layers.
class ResultCardTest : public ResultTest {
 protected:
  ResultCardTest() {
    // Without a fixed offset, the date line in the card would depend on the time zone of the
    // machine.
    clock.SetUtcOffset(0);
    SetSuiteFolder("TemplateDir", temp.Folder("templates"));
    logplot = temp.Folder("templates/logplot") + "/";
    // The method name selects the defaults file M.def, and the card name is the stream that the
    // card is written to.
    doc->GetMethodInfor().m_MethodName = "M";
    doc->GetMethodInfor().m_CardName = "PARA";
    result = AddResult(990, 1050);
    AddResultZone(result, 1000, 1010);
    AddResultZone(result, 1020, 1030);
  }
  // Binary mode keeps the line ends as given, since the tests mix both kinds. The temporary stream
  // closes at the end of the statement, so the text is on disk before the command reads it.
  void WriteDefaults(const std::string& text) { std::ofstream(logplot + "M.def", std::ios::binary) << text; }
  // Rebuilds the data file from scratch; with no card given, the PARA stream does not exist at
  // all, which is not the same as an empty one.
  void BuildFile(const std::optional<std::string>& card) {
    CVokFixture fixture(dataFile);
    fixture.Curve("GR", "API", 0, 60, 0.125, [](double d) { return float(d); });
    if (card) fixture.Stream("PARA", *card);
    ASSERT_TRUE(fixture.Build());
  }
  // Reads the card back through a new file handle, so it sees what was really written. No value
  // means that the file or the stream is missing; an empty string means a stream of length zero.
  std::optional<std::string> Card() const {
    CVokIO file(dataFile.c_str());
    if (!file.Open(VOK_OPEN_READ)) return std::nullopt;
    const int stream = file.OpenStream("PARA");
    if (stream < 0) return std::nullopt;
    std::string text(static_cast<size_t>(file.GetStreamLength(stream)), '\0');
    if (!text.empty()) file.ReadStream(stream, static_cast<int>(text.size()), 1, text.data());
    return text;
  }
  // "end", the dashes and the date line of the fixed clock.
  static std::string Closing() {
    // Uses the same time function as the expected date line, which works only because the clock
    // stands still; the first test pins that function's output to a literal.
    return "end\r\n//-------------------------------------------------\r\n//Date:：" + FormatCurrentTime() + "\r\n";
  }

  CFixedClock clock{1700000000};
  std::string logplot;
  CResultObj* result = nullptr;
};

TEST_F(ResultCardTest, ZonesAndGapsBecomeLayersByteForByte) {
  EXPECT_EQ(FormatCurrentTime(), "22:13, Tuesday, November 14, 2023");
  // Depths inside a zone get SHCT = 100 and the gaps get 0. Neighbouring layers share a boundary,
  // so the card covers 990 to 1050 without a break. No question is asked, as there is no card yet.
  result->OnCreateinp();
  EXPECT_EQ(Card(), "990,1000\r\nSHCT = 0\r\n1000,1010\r\nSHCT = 100\r\n1010,1020\r\nSHCT = 0\r\n"
                    "1020,1030\r\nSHCT = 100\r\n1030,1050\r\nSHCT = 0\r\n" +
                        Closing());
  EXPECT_TRUE(boxes.Shown().empty());

  // One zone over the whole range: no gaps.
  result->RemoveData();
  AddResultZone(result, 990, 1050.5f);
  // The bottom moves with the zone, otherwise zone and range would not end together. It also shows
  // that a fraction is printed as 1050.5 while whole depths have no decimals.
  result->m_BottomDepth = 1050.5;
  // The first run left a card in the file, so this one has to ask before replacing it.
  boxes.QueueAnswer(IDYES);
  result->OnCreateinp();
  EXPECT_EQ(Messages(), std::vector<UINT>{IDS_CARD_OVERWRITE});
  EXPECT_EQ(Card(), "990,1050.5\r\nSHCT = 100\r\n" + Closing());
}

TEST_F(ResultCardTest, TheDefaultsBlockEndsAtItsTerminatorAndKeepsLowerCaseNames) {
  // The depth line of the defaults is replaced by the layer's own, and SHCT is joined to the last
  // default with a comma. In the second case blanks around POR=0.1 are trimmed, trend keeps its
  // case, and SW=0.5 is dropped because it follows END. A block without defaults, or an empty
  // file, leaves SHCT alone on its line.
  const struct {
    const char* defaults;
    const char* layer;
  } cases[] = {
      {"0,9999\r\nPOR=0.1,\r\nSW=0.3\r\nend\r\n", "1000,1010\r\nPOR=0.1,\r\nSW=0.3,SHCT = 100\r\n"},
      {"0,9999\ntrend=1,\n  POR=0.1  \nEND\nSW=0.5\n", "1000,1010\r\ntrend=1,\r\nPOR=0.1,SHCT = 100\r\n"},
      {"0,9999\n", "1000,1010\r\nSHCT = 100\r\n"},
      {"", "1000,1010\r\nSHCT = 100\r\n"},
  };
  result->RemoveData();
  AddResultZone(result, 1000, 1010);
  // The range is cut down to the single zone, so each case yields one layer and no gaps.
  result->m_TopDepth = 1000;
  result->m_BottomDepth = 1010;
  for (const auto& c : cases) {
    // Removes the card of the previous case; otherwise the overwrite question would come up with
    // no answer queued.
    BuildFile(std::nullopt);
    WriteDefaults(c.defaults);
    result->OnCreateinp();
    EXPECT_EQ(Card(), std::string(c.layer) + Closing()) << c.defaults;
  }
}

TEST_F(ResultCardTest, NoToTheQuestionOrNoFolderLeaveTheFileAsItWas) {
  BuildFile(std::string("old card"));
  boxes.QueueAnswer(IDNO);
  result->OnCreateinp();
  EXPECT_EQ(Card(), "old card");

  // Without the template directory nothing is opened or created.
  BuildFile(std::nullopt);
  // The folder is checked before the data file is touched: the user gets the failure message, and
  // no PARA stream appears.
  SetSuiteFolder("TemplateDir", temp.File("missing"));
  boxes.Clear();
  result->OnCreateinp();
  EXPECT_EQ(Messages(), std::vector<UINT>{IDS_CARD_WRITE_FAILED});
  EXPECT_EQ(Card(), std::nullopt);

  // A failed write is told.
  SetSuiteFolder("TemplateDir", temp.Folder("templates"));
  boxes.Clear();
  CVokFaults::Arm(VokFault::Write, 0);
  result->OnCreateinp();
  // The fault is disarmed straight after the command, so it cannot reach any later file access.
  CVokFaults::Reset();
  EXPECT_EQ(Messages(), std::vector<UINT>{IDS_CARD_WRITE_FAILED});
}

// The well's pane, telling how often it was asked to show the card.
class CCountingParaBar : public CParaCardBar {
 public:
  using CParaCardBar::CParaCardBar;
  void ShowCard(BOOL text, const char* path, const char* stream, CWellObj* well) override {
    // Counts the call and then passes it on, so the pane still behaves as the real one and its
    // mode and layer can be checked.
    ++showCardCalls;
    CParaCardBar::ShowCard(text, path, stream, well);
  }
  int showCardCalls = 0;
};

TEST_F(ResultCardTest, TheWellsCardIsSavedFirstThenBoundToTheNewTextAndThePaneShowsIt) {
  well->m_bShowDepth = 1;
  well->m_ParaCard.Attach(well, well->m_WellName, "PARA");
  auto* bar = new CCountingParaBar(&well->m_ParaCard);
  well->SetParaBar(bar);
  // Only a modified card brings up the question whether to save it, so the flag is set again
  // before the later run as well.
  well->m_ParaCard.SetModified(TRUE);
  // Cancel to the card's question ends the command.
  boxes.QueueAnswer(IDCANCEL);
  result->OnCreateinp();
  EXPECT_EQ(Messages(), std::vector<UINT>{IDS_CARD_SAVE_QUESTION});
  EXPECT_EQ(Card(), std::nullopt);
  EXPECT_EQ(bar->showCardCalls, 0);

  // No: the stale card is not written, and is no longer modified once the new text is bound.
  boxes.Clear();
  // One answer is enough: the cancelled run wrote nothing, so there is no card to overwrite yet.
  boxes.QueueAnswer(IDNO);
  result->OnCreateinp();
  ASSERT_TRUE(Card().has_value());
  EXPECT_EQ(Card()->substr(0, 10), "990,1000\r\n");
  EXPECT_FALSE(well->m_ParaCard.IsModified());
  // Five layers for two zones and three gaps: the well's card now holds the new text and not what
  // it had before.
  EXPECT_EQ(well->m_ParaCard.GetLayerCount(), 5);
  EXPECT_EQ(bar->GetCurrentLayer(), -1) << "the card bound anew has no current layer";
  EXPECT_EQ(bar->showCardCalls, 1);
  EXPECT_EQ(bar->GetMode(), CParaCardBar::kVisualMode);

  // With the zone bar off the card is not bound again, yet stays unmodified and the pane still shows it.
  well->m_bShowZoneBar = 0;
  // A recognisable layer number: if the card were bound again, the pane would report -1 as above,
  // but here it must still report 2.
  well->m_nCurZone = 2;
  well->m_ParaCard.SetModified(TRUE);
  boxes.Clear();
  // The answers are used in order. The well's card is asked about first, and the overwrite
  // question follows only if that one does not cancel.
  boxes.QueueAnswer(IDNO);   // the card's question
  boxes.QueueAnswer(IDYES);  // overwrite
  result->OnCreateinp();
  EXPECT_EQ(Messages(), (std::vector<UINT>{IDS_CARD_SAVE_QUESTION, IDS_CARD_OVERWRITE}));
  EXPECT_FALSE(well->m_ParaCard.IsModified());
  EXPECT_EQ(bar->showCardCalls, 2);
  EXPECT_EQ(bar->GetCurrentLayer(), 2);
}

TEST_F(ResultCardTest, AResultOnAnotherFileLeavesTheWellsCardBound) {
  const std::string other = temp.File("other.vok");
  ASSERT_TRUE(CVokFixture(other).Curve("GR", "API", 0, 60, 0.125, [](double d) { return float(d); }).Build());
  well->m_bShowDepth = 1;
  well->m_ParaCard.Attach(well, well->m_WellName, "PARA");
  well->m_ParaCard.SetModified(TRUE);
  // The result now names another file than the well does. The command must leave the well's card
  // alone: still bound to its own path, still modified, and with nothing written to its file.
  result->m_WellName = other.c_str();
  result->OnCreateinp();
  EXPECT_TRUE(boxes.Shown().empty()) << "the well's card is not asked about";
  EXPECT_EQ(well->m_ParaCard.m_strWellPath, CString(dataFile.c_str()));
  EXPECT_TRUE(well->m_ParaCard.IsModified());
  EXPECT_EQ(Card(), std::nullopt);
}

TEST_F(ResultCardTest, TheCommandNeedsACardNameAndZones) {
  // Establishes that the command is available with both conditions met, so each later refusal
  // comes from the one thing that was taken away.
  EXPECT_TRUE(AfxQueryCommandState(result, ID_RESULT_CREATE_CARD).enabled);
  doc->GetMethodInfor().m_CardName = "";
  EXPECT_FALSE(AfxQueryCommandState(result, ID_RESULT_CREATE_CARD).enabled);
  // The card name is put back before the zones are removed, so the second refusal is due to the
  // missing zones alone.
  doc->GetMethodInfor().m_CardName = "PARA";
  result->RemoveData();
  EXPECT_FALSE(AfxQueryCommandState(result, ID_RESULT_CREATE_CARD).enabled);
  // The table's properties stay available without zones, so the lack of zones does not disable the
  // result's commands as a whole.
  EXPECT_TRUE(AfxQueryCommandState(result, ID_RESULT_TABLE_PROPERTIES).enabled);
}

}  // namespace
