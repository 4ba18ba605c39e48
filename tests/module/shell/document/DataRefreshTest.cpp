// Refreshing the objects of open plots when a data file, or one object in
// it, was rewritten elsewhere: the announcement arrives as a posted message
// after the command, and only the objects bound to what changed read again.
#include <algorithm>

#include "ServicesTestSupport.h"
#include "platform/ui/MessageQueue.h"
#include "suite/datalib/LogIO.h"
#include "suite/datalib/VokUpdateHub.h"

namespace {
// Rewrites the first samples of a curve, as an editor elsewhere would.
void RewriteCurve(const std::string& file, const char* curve) {
  CLogIO io(file.c_str());
  ASSERT_TRUE(io.Open(VOK_OPEN_READWRITE));
  const int handle = io.OpenCurve(curve);
  ASSERT_GT(handle, 0);
  const float samples[4] = {1, 2, 3, 4};
  EXPECT_EQ(io.WriteCurve(handle, 1000.0f, 4, samples), 4);
  io.CloseCurve(handle);
}

int CountOf(const std::vector<int>& hints, int hint) { return static_cast<int>(std::count(hints.begin(), hints.end(), hint)); }
}  // namespace

class DataRefreshTest : public ServicesTest {
 protected:
  DataRefreshTest() {
    first = OpenPlot("A.vok");
    second = OpenPlot("B.vok");
    if (!first || !second) return;
    fileA = first->Wells()[0]->m_WellName.str();
    fileB = second->Wells()[0]->m_WellName.str();
    // The second plot shows A.vok in a well of its own beside its B.vok well.
    CWellObj* wellA2 = AddWell(*second, fileA, CRect(300, 64, 497, 600));
    grA1 = AddObject(first->Wells()[0], fileA, "GR");
    spA1 = AddObject(first->Wells()[0], fileA, "SP");
    grA2 = AddObject(wellA2, fileA, "GR");
    grB2 = AddObject(second->Wells()[0], fileB, "GR");
    tableA1 = AddObject(first->Wells()[0], fileA, "GR", 2);
  }

  std::vector<int> Rereads() const {
    return {grA1->m_rereads, spA1->m_rereads, grA2->m_rereads, grB2->m_rereads, tableA1->m_rereads};
  }

  CCorvaneDoc* first = nullptr;
  CCorvaneDoc* second = nullptr;
  std::string fileA, fileB;
  CCountingVokObj* grA1 = nullptr;
  CCountingVokObj* spA1 = nullptr;
  CCountingVokObj* grA2 = nullptr;
  CCountingVokObj* grB2 = nullptr;
  CCountingVokObj* tableA1 = nullptr;
};

TEST_F(DataRefreshTest, ARewrittenCurveRefreshesExactlyItsObjectsInEveryOpenPlot) {
  ASSERT_TRUE(first && second);
  auto& hints1 = dynamic_cast<CHintDoc&>(*first).m_hints;
  auto& hints2 = dynamic_cast<CHintDoc&>(*second).m_hints;
  hints1.clear();
  hints2.clear();

  RewriteCurve(fileA, "GR");
  SetUpdateVokObject(fileA.c_str(), "GR", VOK_UPDATE_CURVE);
  // Announced, not yet delivered: the message is posted to the main frame.
  EXPECT_EQ(Rereads(), (std::vector<int>{0, 0, 0, 0, 0}));

  AfxPumpPostedMessages();
  // The GR curve of A.vok in both plots; not SP, not B.vok's GR, not a table named GR.
  EXPECT_EQ(Rereads(), (std::vector<int>{1, 0, 1, 0, 0}));
  EXPECT_EQ(CountOf(hints1, HINT_DATA_REREAD), 1);
  EXPECT_EQ(CountOf(hints2, HINT_DATA_REREAD), 1);

  // A table announcement reaches the table object only.
  SetUpdateVokObject(fileA.c_str(), "gr", VOK_UPDATE_TABLE);
  AfxPumpPostedMessages();
  EXPECT_EQ(Rereads(), (std::vector<int>{1, 0, 1, 0, 1}));
}

TEST_F(DataRefreshTest, AWholeFileUpdateRefreshesEveryObjectOfThatFile) {
  ASSERT_TRUE(first && second);
  second->OnWellDataUpdate(fileA.c_str());
  // Only the second plot was told: its A.vok object reads again, nothing of B.vok.
  EXPECT_EQ(Rereads(), (std::vector<int>{0, 0, 1, 0, 0}));
  first->OnWellDataUpdate(fileA.c_str());
  EXPECT_EQ(Rereads(), (std::vector<int>{1, 1, 1, 0, 1}));
  // A file nothing is bound to changes nothing.
  first->OnWellDataUpdate(temp.File("C.vok").c_str());
  EXPECT_EQ(Rereads(), (std::vector<int>{1, 1, 1, 0, 1}));
}

TEST_F(DataRefreshTest, ObjectUpdatesWaitWhileAWellTemplateIsHandled) {
  ASSERT_TRUE(first && second);
  first->m_bDocMode = 0;
  first->OnVokObjectUpdate(fileA.c_str(), "GR", VOK_UPDATE_CURVE);
  first->m_bDocMode = 1;
  EXPECT_EQ(grA1->m_rereads, 0);
  first->OnVokObjectUpdate(fileA.c_str(), "GR", VOK_UPDATE_CURVE);
  EXPECT_EQ(grA1->m_rereads, 1);
}
