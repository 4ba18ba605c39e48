// The card writers: the whole card byte for byte, the one-layer card and
// the kept text that goes back, and writes that fail.
#include <filesystem>
#include <fstream>
#include <set>

#include "CardTestSupport.h"
#include "module/paracard/ParaCardIds.h"
#include "platform/core/MessageBox.h"
#include "suite/datalib/VokFaults.h"
#include "suite/datalib/fixture/VokFixture.h"

namespace {

// The writer ends a card with this text, date included, so whole streams match only while the
// clock it reads stands at this moment. The tests append it to the expected layers.
const std::string kClosing =
    "end\r\n//" + std::string(49, '-') + "\r\n//Date:：22:13, Tuesday, November 14, 2023\r\n";

// Three layers over a configured card, the first one with every parameter.
const char kThreeLayers[] =
    "1000,1010\r\nPOR=0.1,SW=0.3,RW=0.05\r\n1010,1020\r\nPOR=0.2,SW=0.3\r\n1020,1030\r\nRW=0.07\r\nend\r\n";

// Each test reads a card through ReadCard, writes it and compares the card stream of the well's
// file with literal text.
class CardWriterTest : public CardTest {
 protected:
  // Armed faults are not part of the fixture object, so one left armed, like the Create fault at
  // the end of FailedWritesAreReportedAndKeepTheFlag, would strike in the next test.
  ~CardWriterTest() override { CVokFaults::Reset(); }

  // A well whose card was read from the text, with the small configuration or none.
  CParaCard& ReadCard(const std::string& text, bool configured) {
    // Removed first so that an unconfigured case does not pick up the configuration an earlier
    // call wrote. The file has to be in its final state before AttachedWell reads the card.
    std::filesystem::remove(CfgPath());
    if (configured) WriteCfg(kSmallCfg);
    well = AttachedWell(DataFile(text));
    boxes.Clear();
    return well->m_ParaCard;
  }
  std::string StreamText() { return Stream(well->m_WellName.str()).value_or("<none>"); }
  // Every name's effective value at every layer.
  static std::vector<std::string> EffectiveValues(const CParaCard& card) {
    // The names come from the configuration and from every layer, so an item that the
    // configuration lacks is compared too. The sorted set makes the result independent of the
    // order in which items were written; for layer 1 of kThreeLayers one entry reads POR@1=0.2.
    std::set<std::string> names;
    for (INT_PTR i = 0; i < card.m_ParaNames.GetSize(); ++i) names.insert(card.m_ParaNames[i].str());
    for (int i = 0; i < card.GetLayerCount(); ++i)
      for (INT_PTR k = 0; k < card.GetLayer(i)->names.GetSize(); ++k) names.insert(card.GetLayer(i)->names[k].str());
    std::vector<std::string> values;
    for (int i = 0; i < card.GetLayerCount(); ++i)
      for (const std::string& name : names) values.push_back(name + "@" + std::to_string(i) + "=" + card.GetEffectiveValue(i, name.c_str()).str());
    return values;
  }

  CWellObj* well = nullptr;
};

TEST_F(CardWriterTest, TheWholeCardByteForByte) {
  struct Case {
    const char* what;
    bool configured;
    std::string text;
    std::function<void(CParaCard&)> edit;
    std::string written;
  };
  // An item is left out when its value equals its reference: the value in force in the layer
  // above, or the configured default for the first layer. In kThreeLayers layer 0 keeps only
  // SW=0.3, and layer 1 drops the repeated SW and keeps POR=0.2. In the second case POR=0.1 in
  // layer 1 is the default again but differs from the 0.2 above it, so it must be written; layer 2
  // changes nothing and still keeps its first item.
  const std::vector<Case> cases = {
      {"items equal to their references are left out", true, kThreeLayers, nullptr,
       "1000,1010\r\nSW=0.3\r\n1010,1020\r\nPOR=0.2\r\n1020,1030\r\nRW=0.07\r\n"},
      {"a value set back to the default is written; all equal: the first item", true,
       "1000,1010\r\nPOR=0.2\r\n1010,1020\r\nPOR=0.1\r\n1020,1030\r\nPOR=0.1,SW=0.5\r\nend\r\n", nullptr,
       "1000,1010\r\nPOR=0.2\r\n1010,1020\r\nPOR=0.1\r\n1020,1030\r\nPOR=0.1\r\n"},
      {"a name the configuration lacks is never written", true, "1000,1010\r\nPOR=0.2\r\nend\r\n",
       [](CParaCard& card) {
         // Names and values are parallel arrays, so both get an entry. Added after reading, the
         // item reaches the writer whatever the reader does with unknown names.
         card.GetLayer(0)->names.Add("XX");
         card.GetLayer(0)->values.Add("5");
       },
       "1000,1010\r\nPOR=0.2\r\n"},
      {"redirections in any case, RLEV 0", true, "GR<GRC,SP<SPX,RLEV<0\r\nPOR>PHI\r\n1000,1010\r\nPOR=0.2\r\nend\r\n",
       [](CParaCard& card) { card.m_InRedirs[0] = "gr"; }, "SP<SPX,RLEV<0\r\nPOR>PHI\r\n1000,1010\r\nPOR=0.2\r\n"},
      {"redirections without configured curves are written as read", false,
       "GR<GRC,RLEV<0.5\r\nPOR>PHI\r\n1000,1010\r\nA=1\r\nend\r\n", nullptr,
       "GR<GRC,RLEV<0.5\r\nPOR>PHI\r\n1000,1010\r\nA=1\r\n"},
      {"ten-character items, four to a line", false,
       "1000,1010\r\nAAAAAA=111,BBBBBB=222,CCCCCC=333,DDDDDD=444,EEEEEE=555,FFFFFF=666\r\nend\r\n", nullptr,
       "1000,1010\r\nAAAAAA=111,BBBBBB=222,CCCCCC=333,DDDDDD=444,\r\nEEEEEE=555,FFFFFF=666\r\n"},
      {"an empty layer is an empty line", false, "1000,1010\r\nA=1\r\n1010,1020\r\n1020,1030\r\nB=2\r\nend\r\n",
       nullptr, "1000,1010\r\nA=1\r\n1010,1020\r\n\r\n1020,1030\r\nB=2\r\n"},
      {"no configuration: every item without a reference", false,
       "1000,1010\r\nA=1,B=2\r\n1010,1020\r\nA=1,C=3,B=4\r\nend\r\n", nullptr,
       "1000,1010\r\nA=1,B=2\r\n1010,1020\r\nC=3,B=4\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CParaCard& card = ReadCard(c.text, c.configured);
    if (c.edit) c.edit(card);
    card.SetModified(TRUE);
    ASSERT_TRUE(card.WriteCard());
    EXPECT_EQ(StreamText(), c.written + kClosing);
    EXPECT_FALSE(card.IsModified());
    EXPECT_TRUE(boxes.Shown().empty());
  }
}

TEST_F(CardWriterTest, ReadWriteAndReadAgainKeepEveryEffectiveValue) {
  for (bool configured : {true, false}) {
    SCOPED_TRACE(configured);
    CParaCard& card = ReadCard("GR<GRC,RLEV<2.5\r\n" + std::string(kThreeLayers), configured);
    const std::vector<std::string> before = EffectiveValues(card);
    const std::string redirections = Redirections(card);
    ASSERT_TRUE(card.WriteCard());
    // Reads the written stream back into the same card; a value that was left out has to come back
    // from the layer above or from the default.
    card.Attach(well, well->m_WellName, "PARA");
    EXPECT_EQ(EffectiveValues(card), before);
    EXPECT_EQ(Redirections(card), redirections);
    EXPECT_EQ(card.m_dRLEV, 2.5);
  }
}

TEST_F(CardWriterTest, OneLayerProcessingLeavesTheStreamAsItWas) {
  CParaCard& card = ReadCard(kThreeLayers, true);
  const std::string original = StreamText();
  ASSERT_TRUE(card.WriteLayerCard(2));
  // The layer stands alone in the stream, so its inherited values are spelled out: POR=0.2 and
  // SW=0.3 come from layer 1, RW=0.07 is its own.
  EXPECT_EQ(StreamText(), "1020,1030\r\nPOR=0.2,SW=0.3,RW=0.07\r\n" + kClosing);
  // The card reads as modified while the stream holds only one of its layers, although nothing was
  // edited; the restore takes the flag back.
  EXPECT_TRUE(card.IsModified());
  ASSERT_TRUE(card.RestoreCard());
  EXPECT_EQ(StreamText(), original);
  EXPECT_FALSE(card.IsModified());
  EXPECT_FALSE(card.HasKeptText());
  // Edits before the one-layer card, or while it stands, stay to be saved.
  card.SetModified(TRUE);
  ASSERT_TRUE(card.WriteLayerCard(0));
  ASSERT_TRUE(card.RestoreCard());
  EXPECT_TRUE(card.IsModified());
  card.SetModified(FALSE);
  ASSERT_TRUE(card.WriteLayerCard(0));
  // The flag already reads TRUE here because of the one-layer write, so the card must tell this
  // edit apart from that, or the restore would clear it.
  card.SetModified(TRUE);
  ASSERT_TRUE(card.RestoreCard());
  EXPECT_TRUE(card.IsModified());
  EXPECT_EQ(StreamText(), original);
}

TEST_F(CardWriterTest, TheWholeCardSurvivesARefusedRestore) {
  CParaCard& card = ReadCard(kThreeLayers, true);
  const std::string original = StreamText();
  // Refused, reported, and the text stays kept.
  ASSERT_TRUE(card.WriteLayerCard(1));
  // The fault strikes one open: the writes further down succeed without a Reset.
  CVokFaults::Arm(VokFault::Open);
  EXPECT_FALSE(card.RestoreCard());
  EXPECT_EQ(Messages(), (std::vector<std::pair<UINT, std::string>>{{IDS_CARD_WRITE_FAILED, "PARA"}}));
  EXPECT_TRUE(card.HasKeptText());
  // A second one-layer card keeps the first kept text, not the one-layer text.
  ASSERT_TRUE(card.WriteLayerCard(2));
  ASSERT_TRUE(card.RestoreCard());
  EXPECT_EQ(StreamText(), original);
  // Processing everything after a refused restore: the kept text is stale and goes.
  ASSERT_TRUE(card.WriteLayerCard(1));
  CVokFaults::Arm(VokFault::Open);
  EXPECT_FALSE(card.RestoreCard());
  ASSERT_TRUE(card.WriteCard());
  const std::string whole = StreamText();
  EXPECT_FALSE(card.HasKeptText());
  EXPECT_TRUE(card.RestoreCard());
  EXPECT_EQ(StreamText(), whole);
  card.Attach(well, well->m_WellName, "PARA");
  EXPECT_EQ(Layers(card), "1000-1010:SW=0.3 | 1010-1020:POR=0.2 | 1020-1030:RW=0.07");
}

TEST_F(CardWriterTest, APendingTextGoesBackOnNoAndBeforeTheNextAttach) {
  CParaCard& card = ReadCard(kThreeLayers, true);
  const std::string original = StreamText();
  for (int answer : {IDNO, IDCANCEL}) {
    SCOPED_TRACE(answer);
    ASSERT_TRUE(card.WriteLayerCard(1));
    boxes.QueueAnswer(answer);
    if (answer == IDNO) EXPECT_TRUE(card.SaveModified());
    else card.Attach(well, well->m_WellName, "PARA");
    EXPECT_EQ(StreamText(), original);
    EXPECT_FALSE(card.HasKeptText());
  }
  // Three layers show that Attach put the whole card back before reading; the other order would
  // have read the single layer.
  EXPECT_EQ(card.GetLayerCount(), 3);
}

TEST_F(CardWriterTest, WithoutAStreamNothingIsKeptAndTheCardStaysModified) {
  CParaCard& card = ReadCard(kThreeLayers, true);
  // Building the file anew under the same name removes the card stream while the card in memory
  // keeps its layers, so WriteLayerCard finds no text to keep.
  CVokFixture(well->m_WellName.str()).Curve("GR", "API", 1000, 1100, 0.125, std::vector<float>{}).Build();
  ASSERT_TRUE(card.WriteLayerCard(0));
  EXPECT_FALSE(card.HasKeptText());
  EXPECT_TRUE(card.RestoreCard());
  EXPECT_TRUE(card.IsModified());
  // The one-layer text stays, defaults included; the whole card would hold only SW=0.3 for this
  // layer.
  EXPECT_EQ(StreamText(), "1000,1010\r\nPOR=0.1,SW=0.3,RW=0.05\r\n" + kClosing);
}

TEST_F(CardWriterTest, FailedWritesAreReportedAndKeepTheFlag) {
  struct Case {
    const char* what;
    VokFault fault;
    // How many operations of the fault's kind pass before one fails. With Write and 1 the text
    // gets through and setting the length fails.
    int after;
    bool oneLayer;
  };
  for (const Case& c : {Case{"the file does not open", VokFault::Open, 0, false},
                        Case{"the stream is not written", VokFault::Write, 0, false},
                        Case{"the stream's length is not set", VokFault::Write, 1, false},
                        Case{"no file for the backup", VokFault::Open, 0, true},
                        Case{"the one-layer card is not written", VokFault::Write, 0, true}}) {
    SCOPED_TRACE(c.what);
    CParaCard& card = ReadCard(kThreeLayers, true);
    card.SetModified(TRUE);
    const std::string original = StreamText();
    CVokFaults::Arm(c.fault, c.after);
    EXPECT_FALSE(c.oneLayer ? card.WriteLayerCard(1) : card.WriteCard());
    CVokFaults::Reset();
    EXPECT_EQ(Messages(), (std::vector<std::pair<UINT, std::string>>{{IDS_CARD_WRITE_FAILED, "PARA"}}));
    EXPECT_TRUE(card.IsModified());
    // With one write let through the stream may already have changed, so its text is checked only
    // where the first operation failed.
    if (c.after == 0) {
      EXPECT_EQ(StreamText(), original);
    }
    card.SetModified(FALSE);
  }
  // No stream and none can be made.
  CParaCard& card = ReadCard(kThreeLayers, true);
  CVokFixture(well->m_WellName.str()).Curve("GR", "API", 1000, 1100, 0.125, std::vector<float>{}).Build();
  CVokFaults::Arm(VokFault::Create);
  EXPECT_FALSE(card.WriteCard());
  EXPECT_EQ(StreamText(), "<none>");
}

TEST_F(CardWriterTest, LayersOutsideTheCardWriteNothing) {
  CParaCard& card = ReadCard(kThreeLayers, true);
  const std::string original = StreamText();
  WriteDef("0,9999\r\nPOR=0.3\r\nend\r\n");
  for (int n : {-1, 3, 100}) {
    EXPECT_FALSE(card.WriteLayerCard(n)) << n;
    EXPECT_FALSE(card.WriteDefault(n)) << n;
  }
  EXPECT_EQ(StreamText(), original);
  EXPECT_FALSE(card.HasKeptText());
  EXPECT_EQ(FileText(DefPath()), "0,9999\r\nPOR=0.3\r\nend\r\n");
}

}  // namespace
