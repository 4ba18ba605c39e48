// The well's sibling tools, its processing requests and its parameter pane:
// what is started with which arguments, and what the host is sent.
#include <string>
#include <vector>

#include "WellTestSupport.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/paracard/ParaCardBar.h"
#include "module/res/ResourceIds.h"
#include "module/shell/services/HostRequest.h"
#include "module/shell/services/SiblingTool.h"
#include "platform/os/ProcessLauncher.h"
#include "platform/os/WindowFinder.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/HostRequestSink.h"
#include "platform/ui/MDIChildWnd.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/plotbase/MethodInfor.h"

namespace {

// What one request carried, copied while the host handled it.
struct SeenRequest {
  WPARAM code = 0;
  int kind = -1;
  std::string title, program, dataExt, dataFile;
  // For kToolStarted this holds a process id, for the other codes the address of a text. That
  // address is good only while the host handles the request, so the text itself goes into
  // dataFile.
  DWORD_PTR data = 0;
};

// A well on a real data file with one curve and a PARA card stream, while processes, windows and
// host requests are replaced by recorders. Tests act on the well and then read launcher, windows
// and seen_ to learn what went out.
class WellToolsTest : public WellTest {
 protected:
  WellToolsTest() {
    // Program paths are expected below this folder, both for the sibling tools and for method
    // paths that start with %QUENDARBIN%.
    SetSuiteFolder("BinDir", temp.Folder("bin"));
    // A data file in a folder with blanks in its name.
    temp.Folder("my wells");
    path = temp.File("my wells/W 1.vok");
    EXPECT_TRUE(CVokFixture(path).Curve("GR", "API", 1000, 1100, 0.125, [](double) { return 1.0f; }).Stream("PARA", "x").Build());
    well = NewWell(path);
    sink.onRequest = [this](WPARAM code, LPARAM record) {
      const auto* method = reinterpret_cast<const CMethodInfor*>(record);
      SeenRequest seen{code, method->m_nKind, method->m_Title.str(), method->m_ProgramPath.str(), method->m_DataExt.str(), "", method->m_Data};
      // The code has to be checked before the cast: with kToolStarted the value is a number such
      // as 1000, and reading it as a text address would crash. A zero value leaves dataFile empty.
      if (code != CHostRequest::kToolStarted && method->m_Data) seen.dataFile = reinterpret_cast<const char*>(method->m_Data);
      seen_.push_back(seen);
    };
  }
  // A destructor's body runs before the members are destroyed, so the document's contents go while
  // the frames and the recorders they may still use exist.
  ~WellToolsTest() override { doc.DeleteContents(); }
  bool Enabled(UINT id) { return AfxQueryCommandState(well, id).enabled; }

  WellFrames frames;
  CRecordingRequestSink sink;
  CScriptedProcessLauncher launcher;
  CScriptedWindowFinder windows;
  std::string path;
  CWellObj* well = nullptr;
  std::vector<SeenRequest> seen_;
};

TEST_F(WellToolsTest, ToolsGetTheDataFileAsOneArgumentAndTheHostHearsOfThem) {
  struct Case {
    UINT command;
    const char* program;
    const char* title;
  };
  for (const Case& c : {Case{ID_OBJECT_DATA_EDIT, "VokManager.exe", "VOK管理器"},
                        Case{ID_OBJECT_DATA_OUTPUT, "Quillon.exe", "文件格式转换"}}) {
    // Requests are cleared for each command but the launcher's list is not. It therefore grows
    // over the loop, and the checks count from its size before the command.
    seen_.clear();
    const size_t before = launcher.Started().size();
    EXPECT_TRUE(AfxDispatchCommand(well, c.command)) << c.program;
    ASSERT_EQ(launcher.Started().size(), before + 1) << c.program;
    const ProcessStartRequest& started = launcher.Started().back();
    EXPECT_EQ(started.program, temp.File("bin/") + c.program);
    EXPECT_EQ(started.args, std::vector<std::string>{path}) << "blanks do not split the path";
    EXPECT_GT(started.startupWaitMs, 0) << "the wait for the tool is bounded";
    EXPECT_LE(started.startupWaitMs, 10000);
    ASSERT_EQ(seen_.size(), 1u) << c.program;
    EXPECT_EQ(seen_[0].code, CHostRequest::kToolStarted);
    EXPECT_EQ(seen_[0].kind, METHOD_KIND_TOOL);
    EXPECT_EQ(seen_[0].title, c.title);
    EXPECT_EQ(seen_[0].program, started.program);
    EXPECT_EQ(seen_[0].dataExt, "vok");
    // With nothing started before, the first tool gets id 1000; the second runs with before = 1
    // and gets 1001.
    EXPECT_EQ(seen_[0].data, static_cast<DWORD_PTR>(1000 + before)) << "the started process's id";
  }
}

TEST_F(WellToolsTest, AWellWithoutDataFilePassesNoArguments) {
  // The tool's argument is taken from m_WellName at the moment of the command. An empty name has
  // to give an empty list, not a list holding one empty string.
  well->m_WellName.Empty();
  well->ObjectDataEdit();
  ASSERT_EQ(launcher.Started().size(), 1u);
  EXPECT_TRUE(launcher.Started()[0].args.empty());
}

TEST_F(WellToolsTest, AnOpenToolIsOnlyBroughtToTheFront) {
  // The window bears the title that the first test expects for this tool. The tool is recognised
  // by that title, so no second process starts and the host gets no second announcement.
  const long window = windows.AddWindow("VOK管理器", true);
  well->ObjectDataEdit();
  EXPECT_TRUE(launcher.Started().empty());
  EXPECT_EQ(windows.restored, std::vector<long>{window});
  EXPECT_EQ(windows.foregrounded, std::vector<long>{window});
  EXPECT_TRUE(seen_.empty());
}

TEST_F(WellToolsTest, AFailedStartIsReportedAndNotAnnounced) {
  // The queued failure answers the next start. The message box names the full program path, and
  // since nothing runs, kToolStarted must not be sent.
  launcher.QueueResult(ProcessStartResult{false, 0, 2});
  well->OnCmdMsg(ID_OBJECT_DATA_OUTPUT, 0, nullptr, nullptr);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].stringId, CSiblingTool::kRunFailedMessage);
  EXPECT_EQ(boxes.Shown()[0].argument, temp.File("bin/Quillon.exe"));
  EXPECT_EQ(boxes.Shown()[0].Icon(), static_cast<UINT>(MB_ICONSTOP));
  EXPECT_TRUE(seen_.empty());
}

TEST_F(WellToolsTest, ProcessingAsksTheHostToRunTheMethodOnThisWell) {
  EXPECT_TRUE(AfxDispatchCommand(well, ID_METHOD_PROCESS));
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].code, CHostRequest::kRunMethod);
  EXPECT_EQ(seen_[0].dataFile, path);
  // The request carries just the data file's path as text; the document's m_pProcessWell tells
  // which well object is meant.
  EXPECT_EQ(doc.m_pProcessWell, well);
  EXPECT_TRUE(launcher.Started().empty()) << "the host runs the method, not the well";
}

TEST_F(WellToolsTest, ADeclinedCardSaveSendsNothing) {
  // The card in the well is the method's own card and has unsaved changes, which is what makes
  // both commands ask before they go on.
  doc.GetMethodInfor().m_CardName = "PARA";
  well->m_ParaCard.m_strCardName = "PARA";
  well->m_ParaCard.SetModified(TRUE);
  // One answer is queued for each question. Cancelling has to end the command before its effect:
  // no run request for processing, no pane for editing the input.
  boxes.QueueAnswer(IDCANCEL);
  AfxDispatchCommand(well, ID_METHOD_PROCESS);
  boxes.QueueAnswer(IDCANCEL);
  AfxDispatchCommand(well, ID_METHOD_EDIT_INPUT);
  EXPECT_EQ(boxes.Shown().size(), 2u) << "both asked about the card";
  EXPECT_TRUE(seen_.empty());
  EXPECT_EQ(well->GetParaBar(), nullptr);
}

TEST_F(WellToolsTest, ProcessingIsOfferedOnlyForARunnableMethodAndAnExistingCard) {
  temp.Folder("bin/Tools");
  temp.Touch("bin/Tools/calc.exe");
  struct Case {
    int kind;
    const char* program;
    const char* card;
    bool enabled;
  };
  // Kinds 0 and 2 are accepted, with no card or with a card stream the data file has. Each refused
  // row fails for one reason: kind 3, an empty program, a program file that does not exist, and a
  // card name without a stream.
  for (const Case& c : {Case{0, "%QUENDARBIN%\\Tools\\calc.exe", "", true}, Case{2, "%QUENDARBIN%\\Tools\\calc.exe", "PARA", true},
                        Case{3, "%QUENDARBIN%\\Tools\\calc.exe", "", false}, Case{1, "", "", false},
                        Case{1, "%QUENDARBIN%\\Tools\\none.exe", "", false},
                        Case{1, "%QUENDARBIN%\\Tools\\calc.exe", "NOCARD", false}}) {
    // The method is changed in place in the document, so the command's state has to be worked out
    // anew at every query and not remembered from the row before.
    CMethodInfor& method = doc.GetMethodInfor();
    method.m_nKind = c.kind;
    method.m_ProgramPath = c.program;
    method.m_CardName = c.card;
    EXPECT_EQ(Enabled(ID_METHOD_PROCESS), c.enabled) << c.kind << " " << c.program << " " << c.card;
  }
}

TEST_F(WellToolsTest, VisualEditingFloatsThePaneAtTheLowerRightOfTheChildFrame) {
  doc.GetMethodInfor().m_CardName = "PARA";
  // The card stream holds no zones here, so the layer 2 expected below comes from these two
  // settings alone.
  well->m_nCurZone = 2;
  well->m_SelZones.Add(2);
  EXPECT_TRUE(AfxDispatchCommand(well, ID_WELL_PARA_VISUAL_EDIT));
  CParaCardBar* bar = well->GetParaBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->GetSafeHwnd());
  CString caption;
  bar->GetWindowText(caption);
  EXPECT_EQ(caption, CString("可视参数编辑 - PARA"));
  EXPECT_EQ(bar->GetParent(), frames.child);
  EXPECT_TRUE(bar->IsWindowVisible());
  EXPECT_TRUE(bar->IsFloating());
  CRect client;
  frames.child->GetClientRect(&client);
  // A quarter of the client's width and half its height, set in the lower right corner. A client
  // of 800 by 600 gives (600, 300, 800, 600), which is then moved to screen coordinates because
  // the floating rectangle is compared in those.
  CRect expected(client.right - client.Width() / 4, client.bottom - client.Height() / 2, client.right, client.bottom);
  frames.child->ClientToScreen(&expected);
  EXPECT_EQ(bar->GetFloatRect(), expected);
  EXPECT_EQ(bar->GetCurrentLayer(), 2);
  EXPECT_EQ(bar->GetMode(), CParaCardBar::kVisualMode);
  EXPECT_TRUE(bar->IsListShown());
  EXPECT_FALSE(bar->IsEditorShown());

  // Editing the input shows the same pane with the card as text.
  EXPECT_TRUE(AfxDispatchCommand(well, ID_METHOD_EDIT_INPUT));
  // The pane is reused, not made again: the pointer stays the same and just the mode changes, with
  // the editor taking the list's place.
  EXPECT_EQ(well->GetParaBar(), bar);
  EXPECT_EQ(bar->GetMode(), CParaCardBar::kTextMode);
  EXPECT_TRUE(bar->IsEditorShown());
  EXPECT_FALSE(bar->IsListShown());
  CString text;
  bar->GetEditor().GetWindowText(text);
  EXPECT_EQ(text, CString("x")) << "the card stream's text";
}

// This well stands alone, without the fixture's document, data file or frames. The command has to
// come back without making a pane and without failing on what is absent.
TEST(WellPaneTest, WithoutAChildFrameThereIsNoPane) {
  CWellObj well;
  well.OnCmdMsg(ID_WELL_PARA_VISUAL_EDIT, 0, nullptr, nullptr);
  EXPECT_EQ(well.GetParaBar(), nullptr);
}

}  // namespace
