// The card reader: card texts read from the stream mapped to layers, items,
// redirections, RLEV, groups and the messages shown.
#include <cstdio>
#include <string>
#include <vector>

#include "CardTestSupport.h"
#include "module/paracard/ParaCardIds.h"

namespace {

using MessageList = std::vector<std::pair<UINT, std::string>>;

// Builds the text by whole strings, since a Chinese character takes several bytes and so can't be
// given to std::string's own repeat constructor. An n of 0 or less gives an empty string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// One row of the table: a card text and the exact state the card must be in after reading it.
struct ReadCase {
  const char* what;
  bool configured;  // kSmallCfg in force
  std::string text;
  std::string layers;
  // In the form of CardTest::Redirections, so a curve redirected to itself leaves no trace here:
  // x>x in a card is expected as nothing.
  std::string redirections;
  double rlev;
  // Compared as a whole, so the order counts and an empty list demands that nothing was shown.
  MessageList messages;
};

class CardReaderTest : public CardTest {};

TEST_F(CardReaderTest, TextsGiveLayersItemsRedirectionsAndMessages) {
  const double unset = CParaCard::kUnsetRLEV;
  const std::vector<ReadCase> cases = {
      {"the four-line card", true, "GR<GRC,RLEV<0.5\r\n1000,1100\r\nPOR=0.1,SW=0.3\r\nend\r\n",
       "1000-1100:POR=0.1,SW=0.3", "GR<GRC", 0.5, {}},
      {"blanks between the depths", false, "1000 1100\r\nA=1\r\n1100, 1200\r\nB=2\r\nend\r\n",
       "1000-1100:A=1 | 1100-1200:B=2", "", unset, {}},
      {"names and values upper-cased, blanks dropped", false, "1000,1100\r\nname=abc, A = 1 2\r\nend\r\n",
       "1000-1100:NAME=ABC,A=12", "", unset, {}},
      {"a trailing ',' runs into the next depth line", false, "1000,1100\r\nA=1,\r\n1100,1200\r\nB=2\r\nend\r\n",
       "1000-1100:A=1 | 1100-1200:B=2", "", unset, {}},
      {"a top above the last bottom is raised", false, "1000,1100\r\nA=1\r\n900,1200\r\nB=2\r\nend\r\n",
       "1000-1100:A=1 | 1100-1200:B=2", "", unset, {}},
      {"900,1000 outside a layer", false, "1000,1100\r\nA=1\r\n900,1000\r\nB=2\r\nend\r\n", "1000-1100:A=1", "",
       unset, {{IDS_CARD_BAD_DEPTHS, "900,1000"}}},
      {"900,1000 inside a continued layer is items", false, "1000,1100\r\nA=1,\r\n900,1000\r\nB=2\r\nend\r\n",
       "1000-1100:A=1", "", unset, {}},
      {"a one-letter line survives and closes the layer", false, "1000,1100\r\nX=1,\r\nQ\r\nY=2\r\nend\r\n",
       "1000-1100:X=1", "", unset, {}},
      {"an empty line is discarded", false, "1000,1100\r\nX=1,\r\n\r\nY=2\r\nend\r\n", "1000-1100:X=1,Y=2", "",
       unset, {}},
      {"LF LF CR closes a layer", false, "1000,1100\r\nX=1,\r\n\n\r\nY=2\r\nend\r\n", "1000-1100:X=1", "", unset,
       {}},
      {"LF LF CR and items outside a layer are ignored", false, "A=0\r\n\n\r\n1000,1100\r\nX=1\r\nend\r\n",
       "1000-1100:X=1", "", unset, {}},
      {"END inside a layer closes it and reading goes on", false,
       "1000,1100\r\nX=1,\r\nEND\r\n1100,1200\r\nY=2\r\nend\r\n", "1000-1100:X=1 | 1100-1200:Y=2", "", unset, {}},
      {"END outside a layer ends the card", false, "1000,1100\r\nX=1\r\nEnd\r\n1100,1200\r\nY=2\r\n",
       "1000-1100:X=1", "", unset, {}},
      {"comment lines", false, "//c\r\n;c\r\n1000,1100\r\n#X=1,\r\nY=2\r\nend\r\n", "1000-1100:Y=2", "", unset, {}},
      {"a last line without a break is lost", false, "1000,1100\r\nX=1", "1000-1100:", "", unset, {}},
      {"a Chinese value", false, "1000,1100\r\nlith=砂岩,b=泥岩x\r\nend\r\n", "1000-1100:LITH=砂岩,B=泥岩X", "",
       unset, {}},
      {"a long Chinese line is cut between characters", false,
       "1000,1100\r\nLITHO=" + Repeat("砂", 100) + "\r\nend\r\n", "1000-1100:LITHO=" + Repeat("砂", 82), "", unset,
       {}},
      {"names outside the configuration", true, "1000,1100\r\nPOR=0.2,XX=1,SW=0.4\r\nend\r\n",
       "1000-1100:POR=0.2,SW=0.4", "", unset, {{IDS_CARD_BAD_PARA_NAME, "XX"}}},
      {"redirections without configured curves are kept", false, "gr<grc,RLEV<0\r\npor>porx,x>x\r\nend\r\n", "",
       "GR<GRC,POR>PORX", 0, {}},
      {"configured curves take only their own names", true, "GR<GRC,SP<SPX,ZZ<Q\r\nPOR>PHI,Q>R\r\nend\r\n", "",
       "GR<GRC,SP<SPX,POR>PHI", unset, {}},
      {"an RLEV that is no number leaves it unset", false, "RLEV<ABC\r\n1000,1100\r\nend\r\n", "1000-1100:", "",
       unset, {}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A configuration left by an earlier row would filter the names of this one. Where there is no
    // file, the failed removal is ignored.
    std::remove(CfgPath().c_str());
    if (c.configured) WriteCfg(kSmallCfg);
    boxes.Clear();
    // The configuration must be in place by now, because Attach reads it together with the card.
    CWellObj* well = AttachedWell(DataFile(c.text));
    const CParaCard& card = well->m_ParaCard;
    EXPECT_EQ(Layers(card), c.layers);
    EXPECT_EQ(Redirections(card), c.redirections);
    // An exact comparison works here, since 0.5 and 0 have exact binary forms and the unset mark
    // is compared with itself.
    EXPECT_EQ(card.m_dRLEV, c.rlev);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(card.m_bCfgLoaded, c.configured ? TRUE : FALSE);
    // The well leaves the document before it is deleted, so that the document is not left with a
    // freed object. The reference card dies with it.
    doc.RemoveObj(well);
    delete well;
  }
}

// SW and RW belong to no configured group and so fall to the general one.
TEST_F(CardReaderTest, TheGeneralGroupComesLastAndListsTheUngroupedNames) {
  WriteCfg(kSmallCfg);
  // SW occurs in both layers, once in lower case, yet must be listed once: names are upper-cased
  // before they are compared.
  CWellObj* well = AttachedWell(DataFile("1000,1100\r\nPOR=0.1,SW=0.3\r\n1100,1200\r\nRW=1,sw=0.2\r\nend\r\n"));
  EXPECT_EQ(Groups(well->m_ParaCard), "Rock:POR | *普通参数:SW,RW");
  // Without a card item outside the groups the general group is there all the same, empty.
  WriteCfg(std::string(kSmallCfg) + "GROUP\r\n{\r\n\tWater,SW,RW\r\n}\r\n");
  // A second Attach on the same well picks up the rewritten configuration; the card in the data
  // file is unchanged.
  well->m_ParaCard.Attach(well, well->m_WellName, "PARA");
  EXPECT_EQ(Groups(well->m_ParaCard), "Rock:POR | Water:SW,RW | *普通参数:");
}

TEST_F(CardReaderTest, CardLinesCountTheirBreaks) {
  // The first line needs two characters before its CR; later ones count the LF before them.
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // In the first text A has one character before its CR and is lost, while B counts as LF and B,
  // two characters, and survives. In the second, a lone LF before the CR is dropped, but LF LF
  // passes as an empty line; end stops the reading, so X is not returned. In the third, blanks
  // vanish from the line of names but become commas in the line of numbers.
  for (const Case& c : {Case{"A\r\nB\r\nCD\r\n", {"B", "CD"}}, Case{"AB\r\n\r\n;x\r\n\n\r\nend\r\nX\r\n", {"AB", ""}},
                        Case{"ab cd\r\n12 34 \r\n", {"ABCD", "12,34,"}}}) {
    CParaCard card;
    // Setting the text directly lets GetCardLine run without a well, a data file or an Attach. The
    // card owns the string.
    card.m_pText = std::make_unique<std::string>(c.text);
    // An empty string can be a valid line, so the loop must go by GetCardLine's return value and
    // not by the line's content.
    std::vector<std::string> lines;
    CString line;
    while (card.GetCardLine(line)) lines.push_back(line.str());
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

}  // namespace
