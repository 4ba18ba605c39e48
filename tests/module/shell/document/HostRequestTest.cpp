// The processing requests to the host (codes 6 and 7): which well they run
// on, what the record carries, when the command is enabled, and the process
// well forgotten once that well is gone.
#include <cmath>

#include "ServicesTestSupport.h"
#include "module/shell/document/DocumentIds.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/HostRequestSink.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/plotbase/TextObj.h"

namespace {
struct SeenRequest {
  WPARAM code;
  const CMethodInfor* record;
  std::string dataFile;  // what the record's data field points at
};
}  // namespace

class HostRequestTest : public PlotServicesTest {
 protected:
  HostRequestTest() {
    sink.onRequest = [this](WPARAM code, LPARAM lp) {
      const auto* record = reinterpret_cast<const CMethodInfor*>(lp);
      seen.push_back({code, record, record->m_Data ? reinterpret_cast<const char*>(record->m_Data) : ""});
    };
  }
  CRecordingRequestSink sink;
  std::vector<SeenRequest> seen;
};

TEST_F(HostRequestTest, ProcessAndEditRequestsCarryTheProcessWellsDataFile) {
  ASSERT_NE(view, nullptr);
  // Nothing selected: the well of the plot's namesake data file, then selected alone.
  ASSERT_TRUE(AfxDispatchCommand(doc, ID_METHOD_PROCESS));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].code, 6u);
  EXPECT_EQ(seen[0].record, &doc->GetMethodInfor());
  EXPECT_EQ(seen[0].dataFile, well->m_WellName.str());
  EXPECT_EQ(doc->m_pProcessWell, well);
  EXPECT_EQ(view->GetSelection().GetCount(), 1);
  EXPECT_EQ(view->GetLastSelected(), well);

  // A selected well is taken before the namesake one.
  CWellObj* other = AddWell(*doc, DataFile("Other Well.vok", 900, 1000, NAN), CRect(300, 64, 497, 600));
  view->SelectObj(other, FALSE);
  ASSERT_TRUE(AfxDispatchCommand(doc, ID_METHOD_EDIT_INPUT));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].code, 7u);
  EXPECT_EQ(seen[1].dataFile, other->m_WellName.str());
  EXPECT_EQ(doc->m_pProcessWell, other);
  // The path stays readable through the record after the call.
  EXPECT_STREQ(reinterpret_cast<const char*>(doc->GetMethodInfor().m_Data), other->m_WellName.c_str());
}

TEST_F(HostRequestTest, TheNamesakeWellIsFoundIgnoringCaseAndSeparators) {
  ASSERT_NE(view, nullptr);
  const std::string plot = temp.Folder("w") + "/A.cvf";
  doc->SetPathName(plot.c_str(), FALSE);
  std::string bound = temp.Path() + "/W/a.VOK";
  for (char& c : bound) c = c == '/' ? '\\' : corvane::AsciiToUpper(c);
  well->m_WellName = bound;
  view->DeSelectObj();
  EXPECT_TRUE(doc->GetCurrentProcessWell());
  EXPECT_EQ(doc->m_pProcessWell, well);

  // No well of that file and nothing selected: no process well, nothing sent.
  doc->m_pProcessWell = nullptr;
  well->m_WellName = temp.File("B.vok");
  view->DeSelectObj();
  ASSERT_TRUE(AfxDispatchCommand(doc, ID_METHOD_PROCESS));
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(doc->m_pProcessWell, nullptr);
}

TEST_F(HostRequestTest, NothingIsSentWithoutAMainWindowOrWhileAnotherPlotIsActive) {
  ASSERT_NE(view, nullptr);
  view->SelectObj(well, FALSE);
  app.m_pMainWnd = nullptr;
  AfxDispatchCommand(doc, ID_METHOD_PROCESS);
  AfxDispatchCommand(doc, ID_METHOD_EDIT_INPUT);
  app.m_pMainWnd = main;
  EXPECT_TRUE(seen.empty());

  // The plot opened last is the active one; its well is not this plot's.
  CCorvaneDoc* other = OpenPlot("Other.vok");
  ASSERT_NE(other, nullptr);
  FirstView(other)->SelectObj(other->Wells()[0], FALSE);
  AfxDispatchCommand(doc, ID_METHOD_PROCESS);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(doc->m_pProcessWell, nullptr);
  AfxDispatchCommand(other, ID_METHOD_PROCESS);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].dataFile, other->Wells()[0]->m_WellName.str());
}

TEST_F(HostRequestTest, ProcessCommandIsEnabledForARunnableMethodAndItsCard) {
  ASSERT_NE(view, nullptr);
  const std::string bin = ProgramFolder("bin");
  temp.Folder("bin/Tools");
  temp.Touch("bin/Tools/calc.exe");
  temp.Touch("prog.exe");
  const std::string program = temp.File("prog.exe");
  // The plot's namesake data file, now with a card stream.
  ASSERT_TRUE(CVokFixture(well->m_WellName.str()).Stream("CARD1", "x").Build());
  struct Case {
    int kind;
    std::string program;
    const char* card;
    bool enabled;
  };
  const Case cases[] = {
      {0, "%QUENDARBIN%\\Tools\\calc.exe", "", true},
      {1, program, "", true},
      {2, program, "CARD1", true},
      {3, program, "", false},  // a tool record, not a processing method
      {-1, program, "", false},
      {0, "", "", false},
      {0, temp.File("none.exe"), "", false},
      {0, "%QUENDARBIN%\\Tools\\none.exe", "", false},
      {0, program, "CARD2", false},  // the data file holds no such stream
  };
  CMethodInfor& method = doc->GetMethodInfor();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program + " " + c.card);
    method.m_nKind = c.kind;
    method.m_ProgramPath = c.program;
    method.m_CardName = c.card;
    EXPECT_EQ(AfxQueryCommandState(doc, ID_METHOD_PROCESS).enabled, c.enabled);
  }
  // A card needs the namesake data file.
  method.m_nKind = 0;
  method.m_ProgramPath = program;
  method.m_CardName = "CARD1";
  doc->SetPathName(temp.File("Elsewhere.cvf").c_str(), FALSE);
  EXPECT_FALSE(AfxQueryCommandState(doc, ID_METHOD_PROCESS).enabled);
}

TEST_F(HostRequestTest, TheProcessWellIsForgottenWhenItLeavesTheDocument) {
  ASSERT_NE(view, nullptr);
  CWellObj* other = AddWell(*doc, DataFile("Other.vok", 900, 1000, NAN), CRect(300, 64, 497, 600));
  ASSERT_TRUE(doc->GetCurrentProcessWell());
  ASSERT_EQ(doc->m_pProcessWell, well);

  // Another object leaving changes nothing.
  view->DeSelectObj();
  doc->RemoveObj(other);
  doc->OnChildRemove(other);
  other->Remove();
  EXPECT_EQ(doc->m_pProcessWell, well);

  // Deleted as the view's delete does it.
  view->DeSelectObj();
  doc->RemoveObj(well);
  doc->OnChildRemove(well);
  well->Remove();
  EXPECT_EQ(doc->m_pProcessWell, nullptr);
}

TEST_F(HostRequestTest, TheProcessWellIsForgottenWhenTheObjectsAreReplaced) {
  ASSERT_NE(view, nullptr);
  // Undo rebuilds every object from a snapshot.
  doc->CheckPoint(7082);
  ASSERT_TRUE(doc->GetCurrentProcessWell());
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(doc->m_pProcessWell, nullptr);

  ASSERT_TRUE(doc->GetCurrentProcessWell());
  doc->DeleteContents();
  EXPECT_EQ(doc->m_pProcessWell, nullptr);
}
