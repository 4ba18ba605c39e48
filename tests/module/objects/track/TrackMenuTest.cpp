// The track's context menus and the commands it handles itself: the data
// table, and the cross-plot templates and scripts listed from disk.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TrackTestSupport.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ResourceIds.h"
#include "platform/core/PathUtil.h"
#include "platform/core/PtrArray.h"
#include "platform/core/WordArray.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/wellbase/WellBase.h"

namespace {

// A document that records the zone requests instead of performing them.
class RecordingDoc : public CCorvaneDoc {
 public:
  // Notes the request and reports success; the sizes of both arrays are added up, so a listed
  // value of 0 means that neither ids nor zones were passed.
  int DoZoneCross(CString file, CString target, CWordArray& ids, CPtrArray& zones) override {
    calls.push_back({true, file.str(), target.str(), ids.GetSize() + zones.GetSize()});
    return 1;
  }
  BOOL DoZoneScript(CString file, CString target, CWordArray& ids, CPtrArray& zones) override {
    calls.push_back({false, file.str(), target.str(), ids.GetSize() + zones.GetSize()});
    return TRUE;
  }
  // One recorded request; cross is true for DoZoneCross and false for DoZoneScript.
  struct Call {
    bool cross;
    std::string file, target;
    INT_PTR listed;
  };
  std::vector<Call> calls;
};

class TrackMenu : public TrackTest {
 protected:
  // Points the template and program directories of the settings into the temporary folder and
  // creates the subfolders the menu lists. This has to happen before a menu is built.
  TrackMenu() {
    const std::string key = std::string(kOstranProductKey) + "\\" + kOstranDirectoriesSubKey;
    CSettingsStore::Instance().WriteString(key, "TemplateDir", temp.File("template"));
    CSettingsStore::Instance().WriteString(key, "BinDir", temp.File("bin"));
    std::filesystem::create_directories(temp.File("template/cross"));
    std::filesystem::create_directories(temp.File("bin/Script/CalForm"));
    recording.SetRect(CRect(0, 0, 2000, 3000));
  }
  // The body runs before the members are destroyed, so the tracks go while the document they were
  // created on still exists.
  ~TrackMenu() override {
    for (CTrackObj* track : mine) delete track;
  }
  // Creates a track on the recording document. The path set here need not exist; it is what the
  // recorded requests must carry as their file.
  CTrackObj* Track() {
    auto* track = new CTrackObj;
    track->OnChangeDepC(0.127, 0);
    track->CreateObj(CRect(0, 200, 300, 400), nullptr, &recording, 1000, 1100);
    track->m_WellName = "/data/w1.vok";
    mine.push_back(track);
    return track;
  }
  // The folder must already exist, since the stream does not create it. The temporary stream
  // closes at the end of the statement, so the file is complete on return.
  void Touch(const std::string& name) { std::ofstream(temp.File(name)) << "x"; }
  // Needs at least one shown menu, as back() on an empty list is undefined; the tests assert the
  // count first.
  const ShownMenu& LastShown() const { return AfxScriptedPopupMenu().Shown().back(); }
  // Collects the texts of one level only; the entries of submenus are read from popups.
  static std::vector<std::string> Texts(const std::vector<MenuItemInfo>& items) {
    std::vector<std::string> texts;
    for (const MenuItemInfo& item : items) texts.push_back(item.text);
    return texts;
  }

  RecordingDoc recording;
  std::vector<CTrackObj*> mine;
};

TEST_F(TrackMenu, GraphicsEditingShowsTheTrackMenu) {
  CTrackObj* track = Track();
  // The point lies inside the client area, which begins at y 200.
  track->OnRButtonDown(nullptr, 0, CPoint(100, 300));
  ASSERT_EQ(AfxScriptedPopupMenu().Shown().size(), 1u);
  EXPECT_EQ(Texts(LastShown().items),
            (std::vector<std::string>{"剪切(&C)\tCtrl+X", "复制(&A)\tCtrl+C", "粘贴(&P)\tCtrl+V", "数据操作(&D)",
                                      "对象操作(&O)", "子对象排列(&T)", "宽度设置(&S)", "设置抬头高度(&T)",
                                      "特性(&P)...", "对象信息(&I)"}));
}

TEST_F(TrackMenu, TheDataMenuListsTemplatesAndScriptsAndRunsTheChosenOne) {
  // With editing off the same right click brings up the data menu instead of the editing one.
  recording.m_bEditEnable = 0;
  // B is created before A, yet the menu is expected to list A first. The files must exist before
  // the click, because the menu reads the folders then.
  for (const char* name : {"template/cross/B.sbt", "template/cross/A.sbt", "bin/Script/CalForm/calc.cvb"}) Touch(name);
  CTrackObj* track = Track();
  track->OnRButtonDown(nullptr, 0, CPoint(100, 300));
  ASSERT_EQ(AfxScriptedPopupMenu().Shown().size(), 1u);
  const ShownMenu& shown = LastShown();
  EXPECT_EQ(Texts(shown.items).front(), "复制(&C)");
  ASSERT_EQ(shown.popups.size(), 2u);
  EXPECT_EQ(Texts(shown.popups[0]), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Texts(shown.popups[1]), (std::vector<std::string>{"calc"}));
  // Command ids are a base plus the position in the list: 41500 + 1 picks B, the second template,
  // and 41700 picks the first script.
  EXPECT_TRUE(AfxDispatchCommand(track, 41501));
  EXPECT_TRUE(AfxDispatchCommand(track, 41700));
  ASSERT_EQ(recording.calls.size(), 2u);
  EXPECT_TRUE(recording.calls[0].cross);
  EXPECT_EQ(recording.calls[0].file, "/data/w1.vok");
  EXPECT_EQ(recording.calls[0].target, corvane::JoinPath(temp.File("template/cross"), "B.sbt"));
  EXPECT_EQ(recording.calls[0].listed, 0);
  // A template is handed over with its full path, a script by its bare file name.
  EXPECT_EQ(recording.calls[1].target, "calc.cvb");
  // A file gone since the menu was built, or an id past the list, does nothing.
  std::filesystem::remove(temp.File("template/cross/A.sbt"));
  // The id is still within the list, but its file has just been removed, so no request may be
  // recorded.
  AfxDispatchCommand(track, 41500);
  // Two templates occupy 41500 and 41501, so this id is the first one past them.
  AfxDispatchCommand(track, 41502);
  EXPECT_EQ(recording.calls.size(), 2u);
}

TEST_F(TrackMenu, TheDataTableCommandIsAlwaysEnabledAndAsksForItsRange) {
  CTrackObj* track = Track();
  DialogScript cancel;
  cancel.Cancel();
  // Queued first, because the dialog opens and ends inside the dispatch below.
  AfxScriptedDialogRunner().Script(5612, cancel);
  EXPECT_TRUE(AfxDispatchCommand(track, ID_OBJECT_DATA_COPY));
  EXPECT_TRUE(AfxScriptedDialogRunner().LastShown(5612));
  AfxScriptedDialogRunner().Clear();
}

}  // namespace
