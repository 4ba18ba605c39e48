// The corvane program as a user runs it: each subcommand on the demo data
// and on a short well, and on missing, foreign and damaged input.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "CliTestSupport.h"
#include "suite/datalib/fixture/VokFixture.h"

namespace fs = std::filesystem;

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {
// A4 in points: 827 x 1169 plot units at 0.72 pt each.
constexpr double kA4Width = 595.44;
constexpr double kA4Height = 841.68;
}  // namespace

TEST_F(CliTest, DemoWritesTheWellAndItsPlotAsPdfAndPng) {
  const CliRun run = Run({"demo", "out"});
  ASSERT_EQ(run.code, 0) << run.err;
  for (const char* name : {"demo.vok", "demo.pdf", "demo.png"}) {
    EXPECT_TRUE(fs::exists(temp.File(std::string("out/") + name))) << name;
    EXPECT_THAT(run.out, HasSubstr(std::string("out/") + name));
  }
  const PdfSummary pdf = ReadPdf(temp.File("out/demo.pdf"));
  // 1000 m at the templates' 1:500 is 7874 plot units of depth, below the
  // page top margin and the well's title and head bands (the correlation
  // track's five heads: zones, points, GR, SP and CAL), above the bottom
  // margin: 8 pages of 1169 units.
  EXPECT_EQ(pdf.pages, 8);
  EXPECT_NEAR(pdf.width, kA4Width, 0.01);
  EXPECT_NEAR(pdf.height, kA4Height, 0.01);
  EXPECT_THAT(run.out, HasSubstr("demo.pdf (8 pages)"));
  // The whole page at 96 dpi: 827 units wide, as tall as the plot.
  const auto [width, height] = PngSize(temp.File("out/demo.png"));
  EXPECT_EQ(width, 827 * 96 / 100);
  EXPECT_GT(height, 7 * 1169 * 96 / 100);
  EXPECT_LE(height, 8 * 1169 * 96 / 100);
  // Nothing half-written is left beside the outputs.
  EXPECT_EQ(FilesIn(temp.File("out")), (std::vector<std::string>{"demo.pdf", "demo.png", "demo.vok"}));

  // The other commands on the demo data.
  const CliRun info = Run({"info", "out/demo.vok"});
  ASSERT_EQ(info.code, 0) << info.err;
  EXPECT_THAT(info.out, StartsWith("curve   GR  1500.000 - 2500.000  step 0.1250  API\n"));
  // Twelve curves, the processing card's stream, the sidewall cores', the results' and their curve values' tables.
  EXPECT_EQ(std::count(info.out.begin(), info.out.end(), '\n'), 16);
  EXPECT_THAT(info.out, HasSubstr("stream  PARA  "));
  EXPECT_THAT(info.out, HasSubstr("table   Swall_Core  kind Swall_Core  19 records of 20 bytes\n"));
  EXPECT_THAT(info.out, HasSubstr("table   OG_Result  kind OG_Result  9 records of 544 bytes\n"));
  EXPECT_THAT(info.out, HasSubstr("table   ATTRIBUTE  kind ATTRIBUTE  9 records of 100 bytes\n"));
  ASSERT_EQ(Run({"save", "out/demo.vok"}).code, 0);
  const CliRun plot = Run({"info", "out/demo.cvf"});
  EXPECT_THAT(plot.out, StartsWith("CWellObj  \"demo\"  1:500  1500.000 - 2500.000"));
  const CliRun page = Run({"render", "out/demo.cvf", "-o", "out/p3.svg", "--page", "3"});
  EXPECT_EQ(page.code, 0) << page.err;
  EXPECT_THAT(ReadAll(temp.File("out/p3.svg")), HasSubstr("<svg"));
}

TEST_F(CliTest, AProcessingMethodGivesTheWellsTheirCardsAndZones) {
  // The demo names its own method: the card's layers are the well's zones, read without a complaint.
  const CliRun demo = Run({"demo", "out"});
  ASSERT_EQ(demo.code, 0) << demo.err;
  EXPECT_THAT(demo.err, Not(HasSubstr("corvane:"))) << "nothing told";
  ASSERT_EQ(Run({"save", "out/demo.vok"}).code, 0);
  auto zones = [](const std::string& listing) {
    std::vector<std::string> lines;
    for (size_t at = listing.find("  zone  "); at != std::string::npos; at = listing.find("  zone  ", at + 1))
      lines.push_back(listing.substr(at + 8, listing.find('\n', at) - at - 8));
    return lines;
  };
  const CliRun plain = Run({"info", "out/demo.cvf"});
  EXPECT_TRUE(zones(plain.out).empty());
  const CliRun named = Run({"info", "out/demo.cvf", "--method", "demo", "--card", "PARA"});
  ASSERT_EQ(named.code, 0) << named.err;
  EXPECT_THAT(named.err, Not(HasSubstr("corvane:")));
  EXPECT_EQ(zones(named.out), (std::vector<std::string>{"1540.000 - 1562.000", "1686.000 - 1716.000",
                                                        "1848.000 - 1882.000", "1958.000 - 1980.000",
                                                        "2033.000 - 2073.000", "2228.000 - 2263.000"}));
  // A method the template folder does not know: told, and the card is read all the same.
  const CliRun unknown = Run({"render", "out/demo.vok", "--method", "nosuch", "-o", "out/x.svg"});
  EXPECT_EQ(unknown.code, 0) << unknown.err;
  EXPECT_THAT(unknown.err, HasSubstr("warning: the method nosuch has no configuration nosuch.cfg"));
}

TEST_F(CliTest, RenderFormatsPagesAndScale) {
  SmallWell();
  struct Case {
    std::vector<std::string> args;
    const char* output;
    int pages;  // PDF pages, or 0 for an image
  };
  // 100 m at 1:500 fit on one page; at 1:100 they take 3937 units, 4 pages.
  const Case cases[] = {
      {{"render", "w.vok"}, "w.pdf", 1},
      {{"render", "w.vok", "--scale", "100", "-o", "big.pdf"}, "big.pdf", 4},
      {{"render", "w.vok", "--scale", "100", "--top", "1000", "--bottom", "1020"}, "w.pdf", 1},
      {{"render", "w.vok", "--format", "png"}, "w.png", 0},
      {{"render", "w.vok", "-o", "page2.png", "--scale=100", "--page", "2"}, "page2.png", 0},
      {{"render", "w.vok", "-o", "w.svg"}, "w.svg", 0},
  };
  for (const Case& c : cases) {
    const CliRun run = Run(c.args);
    ASSERT_EQ(run.code, 0) << c.output << ": " << run.err;
    ASSERT_TRUE(fs::exists(temp.File(c.output))) << c.output;
    if (c.pages) {
      EXPECT_EQ(ReadPdf(temp.File(c.output)).pages, c.pages) << c.output;
    }
    fs::remove(temp.File(c.output));
  }
}

TEST_F(CliTest, OnePageImageHasThePrinterPageAtTheChosenResolution) {
  SmallWell();
  ASSERT_EQ(Run({"render", "w.vok", "-o", "p.png", "--page", "1", "--dpi", "50"}).code, 0);
  EXPECT_EQ(PngSize(temp.File("p.png")), std::make_pair(827 * 50 / 100, 1169 * 50 / 100));
  const CliRun past = Run({"render", "w.vok", "-o", "p.png", "--page", "2"});
  EXPECT_EQ(past.code, 1);
  EXPECT_THAT(past.err, HasSubstr("page 2 does not exist; the plot has 1 page"));
  // The earlier image is kept when a later export fails.
  EXPECT_EQ(PngSize(temp.File("p.png")), std::make_pair(827 * 50 / 100, 1169 * 50 / 100));
}

TEST_F(CliTest, SaveThenInfoListsThePlotsObjects) {
  SmallWell();
  temp.Folder("plots");
  const CliRun save = Run({"save", "w.vok", "-o", "plots/p.cvf"});
  ASSERT_EQ(save.code, 0) << save.err;
  EXPECT_THAT(save.out, HasSubstr("saved plots/p.cvf"));
  const CliRun info = Run({"info", "plots/p.cvf"});
  ASSERT_EQ(info.code, 0) << info.err;
  // The well first, bound to the data file by its whole path, its tracks indented below it.
  EXPECT_THAT(info.out, StartsWith("CWellObj"));
  EXPECT_THAT(info.out, HasSubstr(temp.File("w.vok")));
  EXPECT_THAT(info.out, HasSubstr("\n  CTrackObj"));
  // Saving beside the data file is the default: w.vok's own plot, which opens from then on.
  ASSERT_EQ(Run({"save", "w.vok"}).code, 0);
  EXPECT_TRUE(fs::exists(temp.File("w.cvf")));
}

TEST_F(CliTest, APlotWhoseDataFileIsGoneDrawsWithAWarning) {
  SmallWell();
  ASSERT_EQ(Run({"save", "w.vok", "-o", "p.cvf"}).code, 0);
  fs::remove(temp.File("w.vok"));
  const CliRun run = Run({"render", "p.cvf"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_THAT(run.err, HasSubstr("warning: p.cvf: the well data file " + temp.File("w.vok") + " is missing"));
  EXPECT_EQ(ReadPdf(temp.File("p.pdf")).pages, 1);
}

TEST_F(CliTest, InfoListsTheObjectsOfADataFile) {
  CVokFixture fixture(temp.File("w.vok"));
  fixture.Curve("GR", "API", 1000, 1100, 0.125, [](double d) { return float(d); })
      .Wave("WF", 1000, 1010, 0.5, 8, 0, 2, [](double, int i) { return float(i); })
      .Stream("CARD", std::string(12, 'x'));
  ASSERT_TRUE(fixture.Build());
  const CliRun info = Run({"info", "w.vok"});
  ASSERT_EQ(info.code, 0) << info.err;
  EXPECT_EQ(info.out,
            "curve   GR  1000.000 - 1100.000  step 0.1250  API\n"
            "wave    WF  1000.000 - 1010.000  step 0.5000\n"
            "stream  CARD  12 bytes\n");
}

TEST_F(CliTest, BadInputIsNamedAndNothingIsWritten) {
  SmallWell("good.vok");
  WriteFile("notes.txt", "just text\n");
  WriteFile("junk.vok", "this is not a data file at all, just some text that is long enough\n");
  WriteFile("junk.cvf", "QUENDAR XYZ and then some\n");
  // The right magic and version, then the file ends.
  WriteFile("cut.cvf", std::string("QUENDAR WPF3.12  ") + std::string(4, '\0'));
  SmallWell("bound.vok");
  WriteFile("bound.cvf", "QUENDAR WPF3.12  ");
  temp.Folder("folder.vok");
  struct Case {
    const char* file;
    const char* reason;
    bool plotRead;  // info lists a data file without its plot
  };
  const Case cases[] = {
      {"missing.vok", "missing.vok: no such file", false},
      {"notes.txt", "notes.txt: not a well data file (.vok) or a plot document (.cvf)", false},
      {"junk.vok", "junk.vok: not a well data file, or it is damaged", false},
      {"junk.cvf", "junk.cvf: not a plot document, or it is damaged", false},
      {"cut.cvf", "cut.cvf: the plot document is damaged and could not be read", false},
      {"bound.vok", "bound.cvf: the plot document is damaged and could not be read", true},
      {"folder.vok", "folder.vok: is a folder", false},
  };
  const std::vector<std::string> before = FilesIn(temp.Path());
  for (const Case& c : cases) {
    for (const char* command : {"render", "save", "info"}) {
      if (c.plotRead && command == std::string("info")) continue;
      const CliRun run = Run({command, c.file});
      EXPECT_EQ(run.code, 1) << command << " " << c.file;
      EXPECT_THAT(run.err, HasSubstr(c.reason)) << command << " " << c.file;
      EXPECT_TRUE(run.out.empty()) << command << " " << c.file << ": " << run.out;
    }
  }
  EXPECT_EQ(FilesIn(temp.Path()), before);
}

TEST_F(CliTest, OutputIntoAMissingFolderFails) {
  SmallWell();
  for (const char* command : {"render", "save"}) {
    const std::string out = std::string("nowhere/x.") + (command == std::string("save") ? "cvf" : "pdf");
    const CliRun run = Run({command, "w.vok", "-o", out});
    EXPECT_EQ(run.code, 1) << command;
    EXPECT_THAT(run.err, HasSubstr(out + ": the folder it goes into does not exist")) << command;
  }
}

TEST_F(CliTest, WrongCommandLinesExplainThemselves) {
  SmallWell();
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  };
  const Case cases[] = {
      {{}, "usage: corvane COMMAND"},
      {{"draw", "w.vok"}, "unknown command \"draw\""},
      {{"render"}, "needs one FILE"},
      {{"render", "w.vok", "--format", "bmp"}, "--format must be pdf, png or svg"},
      {{"render", "w.vok", "--page", "1"}, "--page is for png and svg"},
      {{"render", "w.vok", "--dpi", "300", "-o", "x.pdf"}, "--dpi is for png and svg"},
      {{"render", "w.vok", "--scale", "0"}, "--scale needs a number above 0"},
      {{"render", "w.vok", "--scale", "fast"}, "--scale needs a number"},
      {{"render", "w.vok", "--top", "1200", "--bottom", "1100"}, "--top must lie above --bottom"},
      {{"render", "w.vok", "--dpi"}, "option --dpi needs a value"},
      {{"render", "w.vok", "--colour", "red"}, "unknown option --colour"},
      {{"save", "w.vok", "-o", "w.pdf"}, "a plot document is saved as a .cvf file"},
      {{"render", "w.vok", "-o", "w.vok", "--format", "pdf"}, "the output w.vok would replace the file it draws"},
      {{"render", "w.vok", "-o", "./w.cvf", "--format", "svg"}, "would replace the file it draws"},
      {{"info", "w.vok", "x.vok"}, "needs one FILE"},
      {{"demo", "a", "b"}, "takes at most one DIR"},
      {{"render", "w.vok", "--card", "PARA"}, "--card names the card stream of a --method"},
      {{"save", "w.vok", "--method", "../logplot/x"}, "--method needs a method's name, not a path"},
      {{"render", "w.vok", "--method", "demo", "--card", "A_NAME_OF_16_BYT"}, "--card needs a stream name of 1 to 15"},
      {{"render", "w.vok", "--method", "demo", "--card", "a/b"}, "--card needs a stream name"},
      {{"info", "w.vok", "--method", "demo"}, "--method is for plots"},
  };
  for (const Case& c : cases) {
    const CliRun run = Run(c.args);
    EXPECT_EQ(run.code, 2) << c.reason;
    EXPECT_THAT(run.err, HasSubstr(c.reason));
  }
  EXPECT_EQ(FilesIn(temp.Path()), std::vector<std::string>{"w.vok"});
}

TEST_F(CliTest, AnInstalledProgramRecordsItsFoldersInTheSettings) {
  // The installed layout: PREFIX/bin/corvane beside PREFIX/share/corvane.
  const std::string prefix = temp.Folder("prefix");
  const std::string program = temp.Folder("prefix/bin") + "/corvane";
  fs::copy_file(CORVANE_CLI_PROGRAM, program);
  fs::permissions(program, fs::perms::owner_all);
  fs::copy(CORVANE_BUILD_SHARE_DIR, temp.Folder("prefix/share/corvane"), fs::copy_options::recursive);
  // A folder the settings name already, and that exists, stays.
  const std::string ownBin = temp.Folder("own-bin");
  temp.Folder("config/corvane");
  WriteFile("config/corvane/settings.ini",
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brivo\\Quendar\\Vantor\\Chinese\\Directories]\nBinDir=s:" + ownBin +
                "\n");
  SmallWell();
  const CliRun run = RunProgram(program, {"render", "w.vok"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string settings = ReadAll(temp.File("config/corvane/settings.ini"));
  EXPECT_THAT(settings, HasSubstr("TemplateDir=s:" + prefix + "/share/corvane/template\n"));
  EXPECT_THAT(settings, HasSubstr("SystemDir=s:" + prefix + "/share/corvane/system\n"));
  EXPECT_THAT(settings, HasSubstr("BinDir=s:" + ownBin + "\n"));
  // Folders that are gone are recorded again from where the program now stands.
  fs::rename(temp.File("prefix"), temp.File("moved"));
  ASSERT_EQ(RunProgram(temp.File("moved/bin/corvane"), {"render", "w.vok"}).code, 0);
  EXPECT_THAT(ReadAll(temp.File("config/corvane/settings.ini")),
              HasSubstr("TemplateDir=s:" + temp.File("moved") + "/share/corvane/template\n"));
}

TEST_F(CliTest, EverySubcommandHasHelp) {
  for (const char* command : {"render", "save", "info", "demo"}) {
    const CliRun run = Run({command, "--help"});
    EXPECT_EQ(run.code, 0) << command;
    EXPECT_THAT(run.out, StartsWith(std::string("usage: corvane ") + command)) << command;
    EXPECT_EQ(Run({"help", command}).out, run.out) << command;
  }
  const CliRun top = Run({"--help"});
  EXPECT_EQ(top.code, 0);
  EXPECT_THAT(top.out, HasSubstr("render FILE"));
}
