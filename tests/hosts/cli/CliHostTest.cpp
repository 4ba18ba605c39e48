// The host pieces in-process: the module loaded as the host loads it, a
// plot built from the templates and saved, drawn again from its file, the
// page count of printing, and pages drawn alone as the whole plot draws them.
#include <sstream>

#include "hosts/cli/host/AtomicOutput.h"
#include "hosts/cli/host/CliCommands.h"
#include "hosts/cli/host/CliHost.h"
#include "hosts/cli/host/CliMessageBox.h"
#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/HostRequestSink.h"
#include "platform/ui/MessageQueue.h"
#include "render/ImageDC.h"
#include "render/PagePrinter.h"
#include "suite/datalib/VokUpdateHub.h"
#include "suite/datalib/fixture/DemoWell.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "tests/support/ModuleTestSetup.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace {

class CliHostTest : public ::testing::Test {
 protected:
  CliHostTest() { SetUpModuleTest(temp); }
  ~CliHostTest() override { TearDownModuleTest(temp); }

  // What the whole page of the document's view draws.
  static std::vector<std::string> Drawing(CCorvaneDoc* doc) {
    CRecordingDC dc(DcKind::Printer);
    CPagePrinter::DrawPage(CCliHost::ViewOf(doc), &dc, 0);
    return dc.Describe();
  }

  // The demo well's plot, built from the templates; nullptr, the failure
  // told, when it does not open.
  CCorvaneDoc* OpenDemo(CCliHost& host) {
    if (!WriteDemoWell(temp.File("demo.vok"))) {
      ADD_FAILURE() << "the demo well was not written";
      return nullptr;
    }
    CCorvaneDoc* doc = host.Open(temp.File("demo.vok"));
    if (!doc) ADD_FAILURE() << err.str();
    return doc;
  }

  TestTempDir temp{"corvane-clihost"};
  std::ostringstream err;
};

TEST_F(CliHostTest, ASavedPlotDrawsAsTheBuiltOne) {
  CCliHost host(err);
  ASSERT_TRUE(host.Started());
  CCorvaneDoc* built = OpenDemo(host);
  ASSERT_NE(built, nullptr);
  ASSERT_FALSE(built->Wells().empty());
  const std::vector<std::string> first = Drawing(built);
  ASSERT_GT(first.size(), 100u);

  const std::string plot = temp.Folder("plots") + "/copy.cvf";
  ASSERT_TRUE(built->OnSaveDocument(plot.c_str()));
  CCorvaneDoc* loaded = host.Open(plot);
  ASSERT_NE(loaded, nullptr) << err.str();
  ASSERT_NE(loaded, built);
  EXPECT_EQ(Drawing(loaded), first);
  EXPECT_TRUE(err.str().empty()) << err.str();
}

TEST_F(CliHostTest, PrintingTakesOnePagePerPageLengthOfThePlot) {
  CCliHost host(err);
  CCorvaneDoc* doc = OpenDemo(host);
  ASSERT_NE(doc, nullptr);
  CCorvaneView* view = CCliHost::ViewOf(doc);
  const int length = CPagePrinter::PageLength();
  const int bottom = doc->GetRect().bottom;
  // The page ends below the wells.
  for (CWellObj* well : doc->Wells()) EXPECT_GE(bottom, well->GetRect().bottom);
  const int pages = CPagePrinter::PageCount(view);
  EXPECT_EQ(pages, (bottom + length - 1) / length);

  // Each printed page shows the next page length of the plot.
  CRecordingDC dc(DcKind::Printer);
  CPagePrinter::DrawPage(view, &dc, 2);
  EXPECT_EQ(dc.GetWindowOrg(), CPoint(0, length));
}

// What a printed page draws is bounded by its clip box: each page of the
// demo plot, drawn on its own, shows exactly the pixels of its part of the
// whole plot drawn in one piece, where nothing is cut away.
TEST_F(CliHostTest, EveryDemoPageShowsThePixelsOfTheWholePlotThere) {
  // One plot unit a pixel, so that pages start on whole pixels.
  constexpr int kDpi = 100;
  CCliHost host(err);
  CCorvaneDoc* doc = OpenDemo(host);
  ASSERT_NE(doc, nullptr);
  CCorvaneView* view = CCliHost::ViewOf(doc);
  const int width = CPagePrinter::PageWidth();
  const int length = CPagePrinter::PageLength();
  const int pages = CPagePrinter::PageCount(view);
  ASSERT_GE(pages, 3);

  CImageDC whole(width, pages * length, kDpi, DcKind::Printer);
  ASSERT_TRUE(whole.IsOk());
  CPagePrinter::DrawPage(view, &whole, 0);
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    CImageDC printed(width, length, kDpi, DcKind::Printer);
    CPagePrinter::DrawPage(view, &printed, page);
    const int top = (page - 1) * length;
    int differing = 0;
    int inked = 0;
    for (int y = 0; y < length; ++y) {
      for (int x = 0; x < width; ++x) {
        const COLORREF shown = printed.GetPixel(x, y);
        differing += shown != whole.GetPixel(x, top + y);
        inked += shown != RGB(255, 255, 255);
      }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(inked, width * length / 50) << "the page shows the plot";
  }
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
    const std::string result = "wrote " + temp.File("w.pdf") + " (4 pages)\n";
    if (terminal) {
      EXPECT_NE(shown.str().find("\rcorvane: " + temp.File("w.pdf") + ": page 1 of 4"), std::string::npos)
          << shown.str();
      // The progress line is ended before the result is told.
      EXPECT_NE(shown.str().find("page 4 of 4\n" + result), std::string::npos) << shown.str();
    } else {
      EXPECT_EQ(shown.str(), result);
    }
  }
}

TEST_F(CliHostTest, DataUpdatesReachTheDocumentsWhenTheHostPumps) {
  const std::string data = temp.File("demo.vok");
  ASSERT_TRUE(WriteDemoWell(data));
  CCliHost host(err);
  ASSERT_NE(host.Open(data), nullptr) << err.str();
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
  EXPECT_EQ(AfxGetHostRequestSink()->OnHostRequest(6, 0), 0);
  EXPECT_NE(err.str().find("host request 6"), std::string::npos) << err.str();
}

TEST_F(CliHostTest, MessageBoxesBecomeOneLineEachAndAnswerTheirDefault) {
  CCliMessageBox boxes(err);
  EXPECT_EQ(AfxMessageBox("first\nsecond", MB_YESNO), IDYES);
  EXPECT_EQ(err.str(), "corvane: first second\n");
}

TEST_F(CliHostTest, AnOutputAppearsOnlyWhenCommitted) {
  const std::string target = temp.File("out.pdf");
  std::ofstream(target) << "old";
  {
    CAtomicOutput output(target);
    std::ofstream(output.TempPath()) << "half";
  }
  std::ifstream kept(target);
  std::string text;
  kept >> text;
  EXPECT_EQ(text, "old");
  for (const auto& entry : std::filesystem::directory_iterator(temp.Path()))
    EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos) << entry.path();
  {
    CAtomicOutput output(target);
    std::ofstream(output.TempPath()) << "new";
    ASSERT_TRUE(output.Commit());
  }
  std::ifstream replaced(target);
  replaced >> text;
  EXPECT_EQ(text, "new");
}

}  // namespace
