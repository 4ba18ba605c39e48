// The host pieces in-process: the module loaded as the host loads it, a
// plot built from the templates and saved, drawn again from its file.
#include <sstream>

#include "hosts/cli/host/CliCommands.h"
#include "hosts/cli/host/CliHost.h"
#include "hosts/cli/host/CliMessageBox.h"
#include "hosts/common/PlotExporter.h"
#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/HostRequestSink.h"
#include "platform/ui/MessageQueue.h"
#include "suite/datalib/VokUpdateHub.h"
#include "suite/datalib/fixture/DemoWell.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "tests/support/ModuleTestSetup.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a temporary folder with the module set up on it. The set-up runs in the
// constructor body, when temp already exists, and the tear-down in the destructor body, before
// temp is destroyed. Hosts and message boxes write to err and are locals of the tests, so they are
// gone before it is.
class CliHostTest : public ::testing::Test {
 protected:
  CliHostTest() { SetUpModuleTest(temp); }
  ~CliHostTest() override { TearDownModuleTest(temp); }

  // What the whole page of the document's view draws.
  static std::vector<std::string> Drawing(CCorvaneDoc* doc) {
    // Recording the calls as text lets two drawings be compared as lists of strings, without any
    // image.
    CRecordingDC dc(DcKind::Printer);
    CPlotExporter::DrawPage(CCliHost::ViewOf(doc), &dc, 0);
    return dc.Describe();
  }

  TestTempDir temp{"corvane-clihost"};
  std::ostringstream err;
};

TEST_F(CliHostTest, ASavedPlotDrawsAsTheBuiltOne) {
  const std::string data = temp.File("demo.vok");
  ASSERT_TRUE(WriteDemoWell(data));
  CCliHost host(err);
  ASSERT_TRUE(host.Started());
  CCorvaneDoc* built = host.Open(data);
  ASSERT_NE(built, nullptr) << err.str();
  ASSERT_FALSE(built->Wells().empty());
  const std::vector<std::string> first = Drawing(built);
  // Two empty drawings would compare equal, so the first must hold real content before it serves
  // as the reference.
  ASSERT_GT(first.size(), 100u);

  const std::string plot = temp.Folder("plots") + "/copy.cvf";
  ASSERT_TRUE(built->OnSaveDocument(plot.c_str()));
  CCorvaneDoc* loaded = host.Open(plot);
  ASSERT_NE(loaded, nullptr) << err.str();
  // Were the built document handed back, the comparison below would match it with itself and say
  // nothing about saving and loading.
  ASSERT_NE(loaded, built);
  EXPECT_EQ(Drawing(loaded), first);
  EXPECT_TRUE(err.str().empty()) << err.str();
}

TEST_F(CliHostTest, LongExportsShowTheirPagesOnlyWhenAsked) {
  const std::string data = temp.File("w.vok");
  CVokFixture fixture(data);
  fixture.Curve("GR", "API", 1000, 1100, 0.125, [](double d) { return float(d); });
  ASSERT_TRUE(fixture.Build());
  for (const bool terminal : {true, false}) {
    // One stream for both, as a terminal shows them.
    std::ostringstream shown;
    CCliCommands commands(shown, shown, terminal);
    // 100 m at 1:100 take 4 pages.
    ASSERT_EQ(commands.Run({"render", data, "--scale", "100"}), CCliCommands::kDone) << shown.str();
    // Without -o the output takes the data file's name and folder, with .pdf as the default
    // format. At 1:100, 100 m become 1 m of paper, 3937 units of 1/100 inch; pages of 1169 units
    // make that 3.4, so 4 pages.
    const std::string result = "wrote " + temp.File("w.pdf") + " (4 pages)\n";
    if (terminal) {
      // The carriage return moves back to the start of the line, so each page's progress
      // overwrites the one before.
      EXPECT_NE(shown.str().find("\rcorvane: " + temp.File("w.pdf") + ": page 1 of 4"), std::string::npos)
          << shown.str();
      // The progress line is ended before the result is told.
      EXPECT_NE(shown.str().find("page 4 of 4\n" + result), std::string::npos) << shown.str();
    } else {
      // Compared whole, since output that goes to a file or pipe must hold the result line and no
      // progress text.
      EXPECT_EQ(shown.str(), result);
    }
  }
}

TEST_F(CliHostTest, DataUpdatesReachTheDocumentsWhenTheHostPumps) {
  const std::string data = temp.File("demo.vok");
  ASSERT_TRUE(WriteDemoWell(data));
  CCliHost host(err);
  ASSERT_NE(host.Open(data), nullptr) << err.str();
  // The queue must be empty here, or the message found below could be one left over from opening
  // the file.
  ASSERT_FALSE(AfxHasPostedMessages());
  SetUpdateVokObject(data.c_str(), "GR", VOK_UPDATE_CURVE);
  // The announcement waits in the queue until the host delivers it.
  EXPECT_TRUE(AfxHasPostedMessages());
  host.Pump();
  EXPECT_FALSE(AfxHasPostedMessages());
}

TEST_F(CliHostTest, HostRequestsAreToldAndNotRun) {
  CCliHost host(err);
  ASSERT_NE(AfxGetHostRequestSink(), nullptr);
  // The request is answered with 0, and its number goes to err as text.
  EXPECT_EQ(AfxGetHostRequestSink()->OnHostRequest(6, 0), 0);
  EXPECT_NE(err.str().find("host request 6"), std::string::npos) << err.str();
}

TEST_F(CliHostTest, MessageBoxesBecomeOneLineEachAndAnswerTheirDefault) {
  // Being alive is enough for this object to take over AfxMessageBox; the test never calls it
  // directly. The line break in the text becomes a space, and Yes is the answer because it is the
  // default button of MB_YESNO.
  CCliMessageBox boxes(err);
  EXPECT_EQ(AfxMessageBox("first\nsecond", MB_YESNO), IDYES);
  EXPECT_EQ(err.str(), "corvane: first second\n");
}

}  // namespace
