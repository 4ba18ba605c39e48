// The well's zones are the card's layers: they come back from the card
// stream at every attach, and a saved edit comes back on the next reading.
#include "CardTestSupport.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/paracard/ParaCardIds.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"

namespace {

class CardZonesTest : public ZonedWellTest {
 protected:
  CardZonesTest() { doc.GetMethodInfor().m_CardName = "PARA"; }

  std::vector<std::pair<double, double>> Zones() const {
    std::vector<std::pair<double, double>> zones;
    for (int i = 0; i < well->GetZoneCount(); ++i) zones.push_back(Zone(i));
    return zones;
  }
  // A new zone from 1031.25 to 1032.25 in the gap between the second and third zones.
  void InsertZone() {
    well->m_nMenuY = 600;
    well->InsertDepthZone();
    ASSERT_EQ(well->GetZoneCount(), 4);
  }

  const std::vector<std::pair<double, double>> kWithInserted = {
      {1010, 1020}, {1020, 1030}, {1031.25, 1032.25}, {1040, 1050}};
  const std::vector<std::pair<double, double>> kRead = {{1010, 1020}, {1020, 1030}, {1040, 1050}};
};

TEST_F(CardZonesTest, EveryAttachGivesTheZonesBack) {
  struct Case {
    const char* what;
    std::function<void(CWellObj*)> attach;
  };
  const std::vector<Case> cases = {
      {"the data file named again", [](CWellObj* w) { w->SetWellName(w->m_WellName); }},
      {"the sheet's OK",
       [](CWellObj* w) {
         AfxScriptedDialogRunner().Script(IDD_WELL_DRAW_BASE, DialogScript().Ok());
         w->Properties(nullptr);
       }},
      {"a template loaded", [&](CWellObj* w) {
         const std::string path = temp.File("w.hxt");
         ASSERT_EQ(w->SaveTemplate(path.c_str()), 1);
         ASSERT_EQ(w->LoadTemplate(path.c_str()), 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.attach(well);
    EXPECT_EQ(Zones(), kRead);
    EXPECT_EQ(well->m_bShowZoneBar, 1);
    // A drawn zone is offered for saving first; saved, it comes back with the others.
    InsertZone();
    boxes.Clear();
    for (int i = 0; i < 4; ++i) boxes.QueueAnswer(IDYES);
    c.attach(well);
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown()[0].stringId, IDS_CARD_SAVE_QUESTION);
    EXPECT_EQ(Zones(), kWithInserted);
    EXPECT_FALSE(well->m_ParaCard.IsModified());
    // Put the file's card back for the next case.
    well->m_nCurZone = 2;
    well->DeleteDepthZone();
    ASSERT_TRUE(well->m_ParaCard.WriteCard());
  }
}

TEST_F(CardZonesTest, AnEditASaveAndAReopenGiveTheZonesBack) {
  InsertZone();
  well->GetZone(0)->names.Add("C");
  well->GetZone(0)->values.Add("7");
  boxes.QueueAnswer(IDYES);
  EXPECT_TRUE(doc.SaveModified());
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().front().stringId, IDS_CARD_SAVE_QUESTION);
  EXPECT_FALSE(well->m_ParaCard.IsModified());
  // The plot opened again: a new well on the same file.
  CWellObj* reopened = NewWell(well->m_WellName.str());
  reopened->m_bShowDepth = 1;
  reopened->m_ParaCard.Attach(reopened, reopened->m_WellName, "PARA");
  ASSERT_EQ(reopened->GetZoneCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(reopened->GetZone(i)->top, kWithInserted[i].first);
    EXPECT_EQ(reopened->GetZone(i)->bottom, kWithInserted[i].second);
  }
  EXPECT_EQ(reopened->m_ParaCard.GetEffectiveValue(0, "C"), CString("7"));
  EXPECT_EQ(reopened->m_ParaCard.GetEffectiveValue(3, "B"), CString("3"));
}

TEST_F(CardZonesTest, NoDiscardsTheDrawnZone) {
  InsertZone();
  boxes.QueueAnswer(IDNO);
  well->SetWellName(well->m_WellName);
  EXPECT_EQ(Zones(), kRead);
  EXPECT_FALSE(well->m_ParaCard.IsModified());
}

}  // namespace
