// The zone tools: the calculator started on the data file, the script and
// the zones' depths (an argument vector, never a shell command line), and
// the cross-plot document built from a template with the zones.
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "ServicesTestSupport.h"
#include "module/shell/document/DocumentIds.h"
#include "module/shell/services/SiblingTool.h"
#include "platform/core/PathUtil.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/os/ProcessLauncher.h"
#include "platform/os/WindowFinder.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/HostRequestSink.h"
#include "suite/chartframe/SembrinMDIChildWnd.h"
#include "suite/chartframe/SembrinView.h"
#include "suite/plotbase/TextObj.h"
#include "suite/wellbase/WellBase.h"

namespace {
// The fields of a host request's record, copied while the host handles it.
struct ToolRecord {
  // The code reaches the sink as the WPARAM, outside the CMethodInfor record, so it is kept here
  // next to the record's fields.
  WPARAM code = 0;
  std::string product, title, program, dataExt, docClass, viewClass, text1, text2;
  int flag = 0, kind = 0;
  DWORD_PTR data = 0;
};

// Zones owned by the test, handed over as the pointer array the tools take.
class Zones {
 public:
  // Keys are numbered by position from "0", so a zone copied elsewhere can be traced to its index:
  // the third range gets key "2".
  Zones(std::initializer_list<std::pair<double, double>> ranges) {
    int key = 0;
    for (const auto& [top, bottom] : ranges) {
      auto zone = std::make_unique<ZONE_RANGE>();
      zone->m_Key.Format("%d", key++);
      zone->m_Top = top;
      zone->m_Bottom = bottom;
      // The array holds a bare pointer to the heap zone. Moving the unique_ptr into m_owned hands
      // over ownership without moving the zone, so the pointer stays valid for as long as this
      // Zones object lives.
      array.Add(zone.get());
      m_owned.push_back(std::move(zone));
    }
  }
  CPtrArray array;

 private:
  std::vector<std::unique_ptr<ZONE_RANGE>> m_owned;
};

CWordArray Ids(std::initializer_list<WORD> values) {
  CWordArray ids;
  for (WORD v : values) ids.Add(v);
  return ids;
}
}  // namespace

class ZoneToolsTest : public ServicesTest {
 protected:
  ZoneToolsTest() {
    // The blank in the folder name ends up in the program path, as the one in "W 1.vok" does in
    // the data file's, so a start that split its arguments at blanks would show up.
    bin = ProgramFolder("bin dir");
    sink.onRequest = [this](WPARAM code, LPARAM lp) {
      const auto* r = reinterpret_cast<const CMethodInfor*>(lp);
      // The values fill ToolRecord by position, so their order must follow its declarations; eight
      // in a row are strings, and two swapped ones would still compile. The strings are copied
      // because the tests read them after DoZoneScript has returned.
      records.push_back({code, r->m_Product.str(), r->m_Title.str(), r->m_ProgramPath.str(), r->m_DataExt.str(),
                         r->m_DocClass.str(), r->m_ViewClass.str(), r->m_Text1.str(), r->m_Text2.str(), r->m_nFlag,
                         r->m_nKind, r->m_Data});
    };
  }
  std::string Calculator() const { return corvane::JoinPath(bin, "Marlsum.exe"); }

  std::string bin;
  CCorvaneDoc doc;
  CRecordingRequestSink sink;
  std::vector<ToolRecord> records;
  const std::string dataFile = temp.File("W 1.vok");
};

TEST_F(ZoneToolsTest, TheCalculatorGetsTheDataFileTheScriptAndOnePairPerZone) {
  CScriptedProcessLauncher launcher;
  Zones zones{{950.5, 960.25}, {1000, 1010.125}, {12.3, 15}};
  // The indices pick the zones in an order other than that of the list: 2 gives 12.3 to 15, 0
  // gives 950.5 to 960.25, 1 gives 1000 to 1010.125. The arguments must follow the indices, top
  // before bottom, with four decimals, so 12.3 becomes "12.3000".
  CWordArray ids = Ids({2, 0, 1});
  EXPECT_TRUE(doc.DoZoneScript(dataFile, "my script.cvb", ids, zones.array));

  // An assertion, as the next line takes element 0 and would read past an empty list.
  ASSERT_EQ(launcher.Started().size(), 1u);
  const ProcessStartRequest& started = launcher.Started()[0];
  EXPECT_EQ(started.program, Calculator());
  // Blanks in the path and the script name stay inside their arguments.
  EXPECT_EQ(started.args, (std::vector<std::string>{dataFile, "my script.cvb", "12.3000", "15.0000", "950.5000",
                                                    "960.2500", "1000.0000", "1010.1250"}));
  // The start-up wait is bounded.
  EXPECT_GT(started.startupWaitMs, 0);
  EXPECT_LE(started.startupWaitMs, 10000);

  ASSERT_EQ(records.size(), 1u);
  const ToolRecord& r = records[0];
  EXPECT_EQ(r.code, 5u);
  EXPECT_EQ(r.product, "Quendar");
  EXPECT_EQ(r.title, "测井计算器");
  EXPECT_EQ(r.program, Calculator());
  EXPECT_EQ(r.dataExt, "vok");
  EXPECT_EQ(r.docClass, "CDraxelDoc");
  EXPECT_EQ(r.viewClass, "CDraxelView");
  // The joined string is empty only if both texts are.
  EXPECT_EQ(r.text1 + r.text2, "");
  EXPECT_EQ(r.flag, -1);
  EXPECT_EQ(r.kind, 3);
  EXPECT_EQ(r.data, 1000u);  // the started process
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ZoneToolsTest, IndicesOutsideTheZoneListArePassedOver) {
  CScriptedProcessLauncher launcher;
  Zones zones{{100, 110}, {200, 210}};
  // Index 2 equals the number of zones, which tests the bound itself, and 9 lies well beyond it.
  // Zones 0 and 1 remain, in that order, giving two fixed arguments and four depths.
  CWordArray ids = Ids({0, 9, 2, 1});
  EXPECT_TRUE(doc.DoZoneScript(dataFile, "a.cvb", ids, zones.array));
  ASSERT_EQ(launcher.Started().size(), 1u);
  EXPECT_EQ(launcher.Started()[0].args,
            (std::vector<std::string>{dataFile, "a.cvb", "100.0000", "110.0000", "200.0000", "210.0000"}));
  // No zones at all: the data file and the script alone.
  CWordArray none;
  EXPECT_TRUE(doc.DoZoneScript(dataFile, "a.cvb", none, zones.array));
  // The launcher keeps the first start as well, so this one is at index 1.
  EXPECT_EQ(launcher.Started()[1].args, (std::vector<std::string>{dataFile, "a.cvb"}));
}

TEST_F(ZoneToolsTest, AnOpenCalculatorIsOnlyBroughtToTheFront) {
  CScriptedProcessLauncher launcher;
  CScriptedWindowFinder finder;
  // The title is the same one that a start reports to the host; a window bearing it counts as a
  // calculator already running.
  const long window = finder.AddWindow("测井计算器", true);
  Zones zones{{100, 110}};
  CWordArray ids = Ids({0});
  // The call answers TRUE although nothing is started: the zones are not passed on, and without a
  // new process there is nothing to report to the host.
  EXPECT_TRUE(doc.DoZoneScript(dataFile, "a.cvb", ids, zones.array));
  EXPECT_EQ(finder.restored, std::vector<long>{window});
  EXPECT_EQ(finder.foregrounded, std::vector<long>{window});
  EXPECT_TRUE(launcher.Started().empty());
  EXPECT_TRUE(records.empty());
}

TEST_F(ZoneToolsTest, FailedStartsAnswerFalseWithAMessageAndTellTheHostNothing) {
  struct Case {
    const char* what;
    std::function<void(CScriptedProcessLauncher&, std::string&)> arrange;
    UINT message;
    // Tells a start that was tried and failed from one given up beforehand. The launcher records
    // the failed try too, so its list then has one entry.
    bool attempted;
  };
  const Case cases[] = {
      {"the process does not start",
       [](CScriptedProcessLauncher& l, std::string&) { l.QueueResult(ProcessStartResult{false, 0, ENOENT}); },
       CSiblingTool::kRunFailedMessage, true},
      {"no program folder",
       [this](CScriptedProcessLauncher&, std::string&) { SetSuiteFolder("BinDir", temp.File("missing")); },
       CSiblingTool::kRunFailedMessage, false},
      {"an argument beyond the system's limit",
       [](CScriptedProcessLauncher&, std::string& file) {
         // The fixed parts add 10 characters to a run of 'w' that already has the limit's length,
         // so the path is too long whether or not a terminator is counted.
         file = "/data/" + std::string(CSiblingTool::SystemArgumentLength(), 'w') + ".vok";
       },
       CSiblingTool::kCommandTooLongMessage, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The launcher is new for each case, and the boxes and records are emptied, so the counts
    // below belong to one case alone.
    CScriptedProcessLauncher launcher;
    boxes.Clear();
    records.clear();
    // The second case points BinDir at a missing folder, so it is set back before arrange runs;
    // otherwise the third case would fail for the wrong reason.
    SetSuiteFolder("BinDir", bin);
    std::string file = dataFile;
    c.arrange(launcher, file);
    Zones zones{{100, 110}};
    CWordArray ids = Ids({0});
    EXPECT_FALSE(doc.DoZoneScript(file, "a.cvb", ids, zones.array));
    EXPECT_EQ(launcher.Started().size(), c.attempted ? 1u : 0u);
    EXPECT_TRUE(records.empty());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].stringId, c.message);
    EXPECT_EQ(boxes.Shown()[0].Icon(), static_cast<UINT>(MB_ICONSTOP));
    EXPECT_NE(boxes.Shown()[0].argument.find("Marlsum.exe"), std::string::npos);
  }
}

TEST(SiblingToolArguments, FitTheSystemsSpaceForStringsAndPointers) {
  const std::vector<std::string> argv{"/bin/tool", "a"};
  // Each string with its terminator and pointer, and the closing null pointer.
  const size_t needed = (9 + 1 + sizeof(char*)) + (1 + 1 + sizeof(char*)) + sizeof(char*);
  struct Case {
    size_t total, perArgument;
    bool fits;
  };
  // With 8-byte pointers, needed is 18 + 10 + 8 = 36 bytes: exactly 36 fits and 35 does not. The
  // limit per argument counts the terminator: "/bin/tool" takes 10, so a limit of 9 refuses it
  // even though the total is enough.
  const Case cases[] = {{needed, 10, true}, {needed - 1, 10, false}, {needed, 9, false}, {1 << 20, 1 << 17, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    EXPECT_EQ(CSiblingTool::FitsArgumentSpace(argv, c.total, c.perArgument), c.fits);
  }
  EXPECT_GT(CSiblingTool::SystemArgumentSpace(), 0u);
}

// A real calculator stand-in: it writes its arguments to a file and then
// keeps running; the host hears of it while it runs.
TEST_F(ZoneToolsTest, AStartedToolRunsOnWhileTheHostIsTold) {
  const std::string program = Calculator();
  {
    // The block closes the stream, so the whole script is written out and no longer open for
    // writing when it is run.
    std::ofstream script(program);
    // The arguments go to a ".tmp" file that is then renamed, so ".args" appears complete and the
    // poll below cannot read half of it. exec replaces the shell with sleep under the same process
    // id, so killing that id ends the sleep too.
    script << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\"\nmv \"$0.tmp\" \"$0.args\"\nexec sleep 30\n";
  }
  ASSERT_EQ(chmod(program.c_str(), 0755), 0);
  bool runningWhenTold = false;
  // This replaces the fixture's callback, as the process has to be probed while the host request
  // is being handled, not after the call has returned.
  sink.onRequest = [&](WPARAM code, LPARAM lp) {
    const auto* r = reinterpret_cast<const CMethodInfor*>(lp);
    records.push_back({code, "", "", "", "", "", "", "", "", 0, 0, r->m_Data});
    // Signal 0 is not delivered; kill then just reports whether the process exists, with 0 for
    // yes.
    runningWhenTold = kill(static_cast<pid_t>(r->m_Data), 0) == 0;
  };
  Zones zones{{1000, 1010}};
  CWordArray ids = Ids({0});
  EXPECT_TRUE(doc.DoZoneScript(dataFile, "my script.cvb", ids, zones.array));
  ASSERT_EQ(records.size(), 1u);
  const auto pid = static_cast<pid_t>(records[0].data);
  // Must hold before the kill below: an id of 0 would address the test's own process group, and a
  // negative one other processes.
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(runningWhenTold);

  const std::string argsFile = program + ".args";
  // Waits up to 1000 times 10 ms, about 10 seconds, for the renamed file. If it does not come, the
  // loop just ends, no lines are read and the comparison fails.
  for (int i = 0; i < 1000 && !std::filesystem::exists(argsFile); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  kill(pid, SIGKILL);
  CPosixProcessLauncher::WaitForExit(pid, 5000);
  std::ifstream in(argsFile);
  std::vector<std::string> lines;
  // The script printed one argument per line, so a script name split at its blank would show as
  // two lines.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{dataFile, "my script.cvb", "1000.0000", "1010.0000"}));
}

// ---- cross-plot --------------------------------------------------------------------

namespace {
constexpr UINT kCrossTemplateId = 3700;

// The host's cross-plot document: a chart-frame document that starts empty
// when its file does not exist yet.
class CCrossDoc : public CSembrinDoc {
  DECLARE_DYNCREATE(CCrossDoc)

 public:
  BOOL OnOpenDocument(const char* path) override {
    return FileExist(path) ? CSembrinDoc::OnOpenDocument(path) : OnNewDocument();
  }
};
IMPLEMENT_DYNCREATE(CCrossDoc, CSembrinDoc)
}  // namespace

class ZoneCrossTest : public ServicesTest {
 protected:
  ZoneCrossTest() {
    // The string goes in first, because a document template finds its names and extension by this
    // id. The parts between the line breaks start with an empty window title; the fifth, ".crs",
    // ties paths with that ending to this document type.
    ResourceRegistry::Instance().AddString(0, kCrossTemplateId,
                                           "\nCross\nCross\nCross (*.crs)\n.crs\nCross.Document\nCross");
    // The host's own document type; the plot's default extension stays.
    app.CWinApp::AddDocTemplate(new CMultiDocTemplate(kCrossTemplateId, RUNTIME_CLASS(CCrossDoc),
                                                      RUNTIME_CLASS(CSembrinMDIChildWnd), RUNTIME_CLASS(CSembrinView)));
    CSembrinDoc source;
    // A single object makes the count tell: 1 after the template is loaded, and still 1 after
    // loading it again only if the old content was dropped first.
    source.AddObj(new CTextObj(CRect(100, 100, 300, 150), "crossplot"));
    templateFile = temp.Folder("cross") + "/PorSw.sbt";
    EXPECT_TRUE(source.SaveTemplateFile(templateFile.c_str()));
  }

  CCrossDoc* CrossDoc() {
    // Opening a path that is already open returns the open document, so this hands back the one
    // DoZoneCross built. The cast gives null if the path led to another kind of document.
    return dynamic_cast<CCrossDoc*>(app.CWinApp::OpenDocumentFile(temp.File("W 1.crs").c_str()));
  }

  CCorvaneDoc doc;
  std::string templateFile;
  const std::string dataFile = temp.File("W 1.vok");
};

TEST_F(ZoneCrossTest, TheCrossPlotBesideTheDataFileGetsTheTemplateTheWellAndCopiesOfTheZones) {
  Zones zones{{100, 110}, {200, 210}, {300, 310}};
  // Index 7 lies outside the three zones. What remains is 2, then 0, so the entry's first zone is
  // 300 to 310 with key "2" and its second is 100 to 110.
  CWordArray ids = Ids({2, 7, 0});
  EXPECT_EQ(doc.DoZoneCross(dataFile, templateFile, ids, zones.array), 1);
  CCrossDoc* cross = CrossDoc();
  ASSERT_NE(cross, nullptr);
  // The path is the data file's with the extension changed: "W 1.vok" leads to "W 1.crs" in the
  // same folder.
  EXPECT_EQ(cross->GetPathName().str(), temp.File("W 1.crs"));
  ASSERT_EQ(cross->GetObjList().GetCount(), 1);
  EXPECT_NE(dynamic_cast<CTextObj*>(cross->GetObjList().GetHeadObj()), nullptr);
  ASSERT_EQ(cross->GetWellNames().size(), 1u);
  const CWellNameEntry& entry = *cross->GetWellNames()[0];
  EXPECT_EQ(entry.m_WellName.str(), dataFile);
  // In the order of the indices, the one outside the list passed over; copies, not the caller's records.
  ASSERT_EQ(entry.GetZoneCount(), 2);
  EXPECT_EQ(entry.GetZone(0)->m_Key.str(), "2");
  EXPECT_EQ(entry.GetZone(0)->m_Top, 300);
  EXPECT_EQ(entry.GetZone(1)->m_Bottom, 110);
  EXPECT_NE(entry.GetZone(0), zones.array[2]);

  // Again without indices: the template anew, the well alone, no zones.
  CWordArray none;
  EXPECT_EQ(doc.DoZoneCross(dataFile, templateFile, none, zones.array), 1);
  // The open document is filled again instead of a second one being made. Two objects or two wells
  // below would mean that the first filling had been kept.
  EXPECT_EQ(CrossDoc(), cross);
  EXPECT_EQ(cross->GetObjList().GetCount(), 1);
  ASSERT_EQ(cross->GetWellNames().size(), 1u);
  EXPECT_EQ(cross->GetWellNames()[0]->GetZoneCount(), 0);
  // Without zones no list exists at all, so code that walks them must allow for a null m_pZones.
  EXPECT_EQ(cross->GetWellNames()[0]->m_pZones, nullptr);
}

namespace {
// Every document the application has open.
std::vector<CDocument*> OpenDocuments(CWinApp& app) {
  std::vector<CDocument*> docs;
  POSITION tpos = app.GetFirstDocTemplatePosition();
  while (tpos) {
    CDocTemplate* t = app.GetNextDocTemplate(tpos);
    POSITION dpos = t->GetFirstDocPosition();
    while (dpos) docs.push_back(t->GetNextDoc(dpos));
  }
  return docs;
}
}  // namespace

// Without a cross-plot document type of its own the host would hand back
// another kind of document for the ".crs" path, a plot among them; the
// zones go nowhere then and the user is told.
class ZoneCrossRefusalTest : public ServicesTest {
 protected:
  void AddCrossType(const CRuntimeClass* docClass) {
    ResourceRegistry::Instance().AddString(0, kCrossTemplateId,
                                           "\nCross\nCross\nCross (*.crs)\n.crs\nCross.Document\nCross");
    app.CWinApp::AddDocTemplate(new CMultiDocTemplate(kCrossTemplateId, docClass, RUNTIME_CLASS(CSembrinMDIChildWnd),
                                                      RUNTIME_CLASS(CSembrinView)));
  }
};

TEST_F(ZoneCrossRefusalTest, ACrossPlotIsRefusedWhenTheHostOpensAnotherDocumentForIt) {
  const std::string dataFile = temp.File("W 1.vok");
  const std::string crossPath = temp.File("W 1.crs");
  struct Case {
    const char* what;
    std::function<CDocument*()> arrange;  // an already open document that must stay as it is
  };
  // The order of the cases counts: they share one application, and a type once added stays. The
  // case without a cross-plot type must therefore come first, and in the last one both added types
  // are present.
  const Case cases[] = {
      {"no cross-plot type", [] { return nullptr; }},
      {"a cross-plot type that makes plot documents",
       [this]() -> CDocument* {
         AddCrossType(RUNTIME_CLASS(CHintDoc));
         return nullptr;
       }},
      {"a plot already open under the cross-plot path",
       [&, this]() -> CDocument* {
         AddCrossType(RUNTIME_CLASS(CCrossDoc));
         CCorvaneDoc* plot = OpenPlot("Open.vok");
         // Renaming the open plot makes a lookup of the ".crs" path find it as already open,
         // although a proper cross-plot type exists. FALSE keeps the path out of the recent file
         // list.
         if (plot) plot->SetPathName(crossPath.c_str(), FALSE);
         return plot;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDocument* kept = c.arrange();
    const auto* keptPlot = dynamic_cast<CCorvaneDoc*>(kept);
    const int keptObjects = keptPlot ? static_cast<int>(keptPlot->GetObjList().GetCount()) : 0;
    // Taken after arrange, which may open a plot itself. Comparing the pointers again after the
    // call shows that no document was opened, closed or replaced.
    const std::vector<CDocument*> before = OpenDocuments(app);
    boxes.Clear();
    CCorvaneDoc doc;
    Zones zones{{100, 110}};
    CWordArray ids = Ids({0});
    EXPECT_EQ(doc.DoZoneCross(dataFile, "cross.sbt", ids, zones.array), 0);
    EXPECT_EQ(OpenDocuments(app), before) << "no document was opened for the path";
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].stringId, IDS_CROSS_PLOT_NO_TYPE);
    EXPECT_EQ(boxes.Shown()[0].Icon(), static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(boxes.Shown()[0].argument, crossPath);
    EXPECT_NE(boxes.Shown()[0].text.find(crossPath), std::string::npos) << boxes.Shown()[0].text;
    // Null in the first two cases, where no plot was open beforehand and there is nothing to
    // compare.
    if (keptPlot) {
      EXPECT_EQ(keptPlot->GetObjList().GetCount(), keptObjects);
      ASSERT_EQ(keptPlot->GetWellNames().size(), 1u);
      // The plot's well must still be its own; the data file's name here would mean that the
      // refused call had changed it.
      EXPECT_NE(keptPlot->GetWellNames()[0]->m_WellName.str(), dataFile);
    }
  }
}
