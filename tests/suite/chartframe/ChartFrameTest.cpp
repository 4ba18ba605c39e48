/*
 * Runs the chart frame headless: application, main frame, child frames, views and documents, with
 * scripted message boxes in place of real ones. The fixture registers a template whose documents
 * log the data updates they receive, and NewDoc opens one through the application as a user would.
 * Tests then drive the frame by messages, mouse events, button clicks and idle passes, or call the
 * documents directly, and read back the log, status panes, files and object lists. Posted updates
 * arrive only when the queue is pumped, and button states are read after an idle pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/MessageBox.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/os/Printer.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/headless/HeadlessUi.h"
#include "platform/ui/FrameworkIds.h"
#include "suite/chartframe/SembrinApp.h"
#include "suite/chartframe/SembrinDoc.h"
#include "suite/chartframe/SembrinFrm.h"
#include "suite/chartframe/SembrinMDIChildWnd.h"
#include "suite/chartframe/SembrinView.h"
#include "suite/datalib/VokUpdateHub.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/TextObj.h"
#include "suite/plotbase/Undo.h"
#include "tests/support/TestTempDir.h"

namespace {

// A chart-frame document that records what reaches it.
class CRecordingChartDoc : public CSembrinDoc {
  DECLARE_DYNCREATE(CRecordingChartDoc)

 public:
  void OnWellDataUpdate(const char* file) override {
    // Logged before the base class acts, so the entry is there whatever the base does with the
    // file.
    m_calls.push_back(std::string("file ") + file);
    CSembrinDoc::OnWellDataUpdate(file);
  }
  void OnVokObjectUpdate(const char* file, const char* object, int kind) override {
    // The parts are joined by spaces with the kind as a number, giving for example "object
    // /w/W1.vok GR 1".
    m_calls.push_back(std::string("object ") + file + " " + object + " " + std::to_string(kind));
    CSembrinDoc::OnVokObjectUpdate(file, object, kind);
  }
  std::vector<std::string> m_calls;
};
IMPLEMENT_DYNCREATE(CRecordingChartDoc, CSembrinDoc)

// A chart-frame document with undo, as the plot document is built.
class CUndoChartDoc : public CSembrinDoc, public CUndo {
  DECLARE_DYNCREATE(CUndoChartDoc)
};
IMPLEMENT_DYNCREATE(CUndoChartDoc, CSembrinDoc)

constexpr UINT kTemplateId = 3610;

// The temporary folder is the first member, so it is created before the application and removed
// after it.
class ChartFrameTest : public ::testing::Test {
 protected:
  // Shared state is cleared before the resources are registered, and the template's string must be
  // present by the time the frame and template are built from its id.
  void SetUp() override {
    CSettingsStore::Instance().SetFilePath(temp.File("settings.ini"));
    ResourceRegistry::Instance().Reset();
    AfxResetHeadlessUi();
    RegisterPlotBaseResources();
    // The newline-separated parts are, in MFC's order, window title, document name, new-file name,
    // filter text, extension, registry id and registry name. The window title is left empty here.
    ResourceRegistry::Instance().AddString(0, kTemplateId, "\nChart\nChart\nChart (*.crs)\n.crs\nChart.Document\nChart");
    ASSERT_TRUE(app.InitInstance(0));
    main = new CSembrinFrm;
    ASSERT_TRUE(main->LoadFrame(kTemplateId));
    app.m_pMainWnd = main;
    app.AddDocTemplate(new CMultiDocTemplate(kTemplateId, RUNTIME_CLASS(CRecordingChartDoc),
                                             RUNTIME_CLASS(CSembrinMDIChildWnd), RUNTIME_CLASS(CSembrinView)));
  }
  // Documents go first, while their main frame still exists; the messages this leaves in the queue
  // are pumped before the headless state and resources are reset.
  void TearDown() override {
    app.CloseAllDocuments(TRUE);
    main->DestroyWindow();
    delete main;
    AfxPumpPostedMessages();
    AfxResetHeadlessUi();
    ResourceRegistry::Instance().Reset();
  }
  // A null path asks for a new document. The cast holds because the template added in SetUp
  // creates CRecordingChartDoc.
  CRecordingChartDoc* NewDoc() { return static_cast<CRecordingChartDoc*>(app.OpenDocumentFile(nullptr)); }

  TestTempDir temp{"corvane-chartframe"};
  CScriptedMessageBox boxes;
  CSembrinApp app;
  CSembrinFrm* main = nullptr;
};

TEST_F(ChartFrameTest, DataUpdatesReachEveryOpenDocumentAfterTheCommand) {
  CRecordingChartDoc* first = NewDoc();
  CRecordingChartDoc* second = NewDoc();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);

  // The update is only posted here: the logs stay empty until the queue is pumped, and then both
  // documents get it once. The 1 at the end of the expected entry is VOK_UPDATE_CURVE.
  SetUpdateVokObject("/w/W1.vok", "GR", VOK_UPDATE_CURVE);
  EXPECT_TRUE(first->m_calls.empty()) << "delivered after the current command";
  AfxPumpPostedMessages();
  const std::vector<std::string> expected{"object /w/W1.vok GR 1"};
  EXPECT_EQ(first->m_calls, expected);
  EXPECT_EQ(second->m_calls, expected);

  // The host sends a whole-file change with its record.
  CVokUpdateMessage message{"/w/W2.vok", "", 0};
  // The record lives on the stack, which works because SendMessage returns only after the handlers
  // have run. With no object name it arrives as a file update, and no pumping is needed.
  main->SendMessage(VokFileUpdateMessage(), 0, reinterpret_cast<LPARAM>(&message));
  EXPECT_EQ(first->m_calls.back(), "file /w/W2.vok");
  EXPECT_EQ(second->m_calls.back(), "file /w/W2.vok");
}

TEST_F(ChartFrameTest, DraggingShowsPositionAndSizeOnTheStatusBar) {
  CRecordingChartDoc* doc = NewDoc();
  POSITION pos = doc->GetFirstViewPosition();
  auto* view = static_cast<CSembrinView*>(doc->GetNextView(pos));
  view->MoveWindow(0, 0, 960, 960);
  doc->AddObj(new CTextObj(CRect(100, 100, 200, 150), "t"));
  // Turns plot units into client pixels at 96 pixels for 100 units: 150, 125 becomes 144, 120.
  auto client = [](int x, int y) { return CPoint(x * 96 / 100, y * 96 / 100); };
  view->OnLButtonDown(0, client(150, 125));
  view->OnMouseMove(MK_LBUTTON, client(250, 125));
  // 100 units are 25.4 mm. The drag moves the object 100 units right, so its corner is at 200,
  // 100, shown as 50.80 and 25.40; its size of 100 by 50 gives 25.40 and 12.70.
  EXPECT_EQ(main->m_wndStatusBar.GetPaneText(2), "位置(mm):   50.80,  25.40");
  EXPECT_EQ(main->m_wndStatusBar.GetPaneText(3), "大小(mm):  25.40, 12.70");
  view->OnLButtonUp(0, client(250, 125));
  EXPECT_EQ(main->m_wndStatusBar.GetPaneText(2), "");
}

TEST_F(ChartFrameTest, ObjectUpdateRereadsTheBoundTextObjects) {
  const std::string file = temp.File("W1.vok");
  ASSERT_TRUE(CVokFixture(file).Const("EGL", 102.5f).Build());
  CRecordingChartDoc* doc = NewDoc();
  auto* text = new CTextObj(CRect(0, 0, 100, 30), "EGL {EGL}");
  doc->AddObj(text);
  doc->AddWellName(file.c_str(), nullptr);
  EXPECT_EQ(doc->SetWellZoneInfor(), 1);
  EXPECT_EQ(text->GetDisplayText(), "EGL 102.5");
  // Rewrites the file under the open document. The new value must show after the update call, with
  // whole numbers printed without a decimal part.
  ASSERT_TRUE(CVokFixture(file).Const("EGL", 99.0f).Build());
  doc->OnWellDataUpdate(file.c_str());
  EXPECT_EQ(text->GetDisplayText(), "EGL 99");
}

TEST_F(ChartFrameTest, BodyKeepsObjectsAndWellNamesAndChecksTheMagic) {
  CRecordingChartDoc* doc = NewDoc();
  doc->AddObj(new CTextObj(CRect(10, 10, 100, 40), "title"));
  auto* zones = new CPtrArray;
  zones->Add(new ZONE_RANGE{"1", 1000.5, 1010.25});
  doc->AddWellName("/w/W1.vok", zones);
  const std::string path = temp.File("chart.crs");
  ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));

  CRecordingChartDoc copy;
  // A name of its own lets the test tell the two ways of loading apart: a template keeps this name
  // and adds none, while opening the file as a document replaces it with the saved one.
  copy.AddWellName("/w/Own.vok", nullptr);
  ASSERT_TRUE(copy.LoadTemplateFile(path.c_str(), 1));
  ASSERT_EQ(copy.GetObjList().GetCount(), 1);
  ASSERT_EQ(copy.GetWellNames().size(), 1u) << "a template carries no data files";
  EXPECT_EQ(copy.GetWellNames()[0]->m_WellName, "/w/Own.vok");
  ASSERT_TRUE(copy.OnOpenDocument(path.c_str()));
  ASSERT_EQ(copy.GetWellNames().size(), 1u);
  const CWellNameEntry& entry = *copy.GetWellNames()[0];
  EXPECT_EQ(entry.m_WellName, "/w/W1.vok");
  ASSERT_EQ(entry.GetZoneCount(), 1);
  EXPECT_EQ(entry.GetZone(0)->m_Key, "1");
  EXPECT_DOUBLE_EQ(entry.GetZone(0)->m_Bottom, 1010.25);

  // The file was saved as a plain document, so a document that expects the template magic must
  // refuse it. The refusal names the path in a message box and leaves the object list empty.
  CRecordingChartDoc other;
  other.SetMagic(CSembrinDoc::kTemplateMagic);
  EXPECT_FALSE(other.LoadTemplateFile(path.c_str(), 1));
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().stringId, IDS_BAD_MAGIC);
  EXPECT_EQ(boxes.Shown().back().argument, path);
  EXPECT_EQ(other.GetObjList().GetCount(), 0);
}

TEST_F(ChartFrameTest, ChartTemplatesUseTheirOwnMagicAndLeaveTheDocumentsMagic) {
  CRecordingChartDoc* doc = NewDoc();
  doc->AddObj(new CTextObj(CRect(10, 10, 100, 40), "cross plot"));
  const std::string path = temp.File("cross.SBT");
  ASSERT_TRUE(doc->SaveTemplateFile(path.c_str()));
  // Saving a template writes the other magic into the file but must not change the one the
  // document carries, or its next normal save would be marked as a template.
  EXPECT_STREQ(doc->GetMagic(), "QUENDAR WPF");
  std::ifstream in(path, std::ios::binary);
  // Eleven characters are the length of "QUENDAR CPF", the magic at the very start of the file.
  std::string head(11, '\0');
  in.read(head.data(), 11);
  EXPECT_EQ(head, "QUENDAR CPF");

  CRecordingChartDoc copy;
  ASSERT_TRUE(copy.LoadTemplateFile(path.c_str(), 1));
  EXPECT_STREQ(copy.GetMagic(), "QUENDAR WPF");
  ASSERT_EQ(copy.GetObjList().GetCount(), 1);
  EXPECT_EQ(static_cast<CTextObj*>(copy.GetObjList().GetHeadObj())->GetText(), "cross plot");
  EXPECT_FALSE(copy.OnOpenDocument(path.c_str())) << "as a plain document the template's magic is wrong";
}

TEST_F(ChartFrameTest, InitialDepthIsTheUnionOfTheCurves) {
  const std::string file = temp.File("W1.vok");
  // The curves overlap without either one containing the other, so the top must come from AC,
  // 1200, and the bottom from GR, 2500. Taking the range of a single curve would fail one of the
  // two checks.
  ASSERT_TRUE(CVokFixture(file)
                  .Curve("GR", "API", 1500, 2500, 0.125, [](double) { return 1.0f; })
                  .Curve("AC", "us/m", 1200, 2000, 0.125, [](double) { return 2.0f; })
                  .Build());
  CRecordingChartDoc* doc = NewDoc();
  double top = 0, bottom = 0;
  ASSERT_TRUE(doc->GetInitDepth(file.c_str(), top, bottom));
  EXPECT_DOUBLE_EQ(top, 1200);
  EXPECT_DOUBLE_EQ(bottom, 2500);
  EXPECT_FALSE(doc->GetInitDepth(temp.File("none.vok").c_str(), top, bottom));
}

TEST_F(ChartFrameTest, UndoKeepsTheWellNameList) {
  CUndoChartDoc doc;
  doc.AddWellName("/w/W1.vok", nullptr);
  // Makes the state with the well name the start of the history, so that Undo returns to it and
  // not to an empty document.
  doc.ResetHistory();
  doc.AddObj(new CTextObj(CRect(0, 0, 10, 10), "x"));
  // The checkpoint is taken after the change it names. Undo then removes the object and Redo
  // brings it back, and the well name has to survive both.
  doc.CheckPoint(IDS_UNDO_ADD_OBJECT);
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(doc.GetObjList().GetCount(), 0);
  ASSERT_EQ(doc.GetWellNames().size(), 1u);
  EXPECT_EQ(doc.GetWellNames()[0]->m_WellName, "/w/W1.vok");
  ASSERT_TRUE(doc.Redo());
  EXPECT_EQ(doc.GetObjList().GetCount(), 1);
  EXPECT_EQ(doc.GetWellNames().size(), 1u);
}

TEST_F(ChartFrameTest, AutomaticPageLengthFollowsTheObjects) {
  // Without a printer the page size can't depend on the machine the test runs on.
  CFixedPrinter noPrinter(std::nullopt);
  CRecordingChartDoc* doc = NewDoc();
  doc->SetSize();
  // An empty document in this mode gets half a page, 584 by integer division. Once an object
  // reaches further down, its bottom edge plus the margin decides, here 2000 plus m_nBottomMargin.
  EXPECT_EQ(doc->GetRect().bottom, 1169 / 2);
  doc->AddObj(new CTextObj(CRect(10, 100, 100, 2000), "tall"));
  doc->SetSize();
  EXPECT_EQ(doc->GetRect().bottom, 2000 + doc->m_nBottomMargin);
  doc->GetObjList().DeleteAllObjects();
  // With the mode off an empty document gets the full 1169. The union of no objects is an empty
  // rectangle at the page origin.
  doc->m_bDocMode = 0;
  doc->SetSize();
  EXPECT_EQ(doc->GetRect().bottom, 1169);
  EXPECT_EQ(doc->GetUnionRect(), CRect(doc->GetPageOrigin(), doc->GetPageOrigin()));
}

TEST_F(ChartFrameTest, FrameBarsCarryTheFileEditAndPlotCommands) {
  struct Case {
    const char* what;
    const CToolBar& bar;
    std::vector<UINT> ids;  // 0 a separator
  };
  const Case cases[] = {
      {"file", main->m_wndChartBar, {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW}},
      {"edit", main->m_wndEditBar,
       {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_CLEAR, 0, ID_EDIT_UNDO, ID_PLOT_EDIT_REDO}},
      {"plot", main->m_wndViewBar, {ID_EDIT_ENABLE, ID_ASSIGN_PARENT}},
  };
  // Bars are looked up by address, so the frame's own member must be in the list, not merely a bar
  // with the same buttons.
  const std::vector<CControlBar*> docked = main->GetControlBars();
  for (const Case& c : cases) {
    std::vector<UINT> ids;
    for (int i = 0; i < c.bar.GetCount(); ++i) ids.push_back(c.bar.GetItemID(i));
    EXPECT_EQ(ids, c.ids) << c.what;
    EXPECT_NE(std::find(docked.begin(), docked.end(), &c.bar), docked.end()) << c.what;
  }
}

TEST_F(ChartFrameTest, PlotBarTogglesGraphicsEditingOfTheActiveDocument) {
  CRecordingChartDoc* doc = NewDoc();
  ASSERT_NE(doc, nullptr);
  // The starting value is read and not assumed; the later checks are relative to it.
  const BOOL before = doc->m_bEditEnable;
  main->ShowWindow(SW_SHOW);
  // Button states are refreshed during idle processing, so a pass has to run before they are read.
  // The click itself changes the document at once; the button's check mark is looked at after the
  // second pass.
  app.RunIdle();
  EXPECT_TRUE(main->m_wndViewBar.IsButtonEnabled(ID_EDIT_ENABLE));
  EXPECT_EQ(main->m_wndViewBar.GetButtonCheck(ID_EDIT_ENABLE), before ? 1 : 0);
  ASSERT_TRUE(main->m_wndViewBar.ClickButton(ID_EDIT_ENABLE));
  EXPECT_EQ(doc->m_bEditEnable, !before);
  app.RunIdle();
  EXPECT_EQ(main->m_wndViewBar.GetButtonCheck(ID_EDIT_ENABLE), before ? 0 : 1);
}

TEST_F(ChartFrameTest, OptionsAreReadFromTheStoreAndShownOnceInTheOptionList) {
  main->SetOptionsInt(CSembrinFrm::kAutoPageLengthOption, 0);
  main->GetOptions();
  EXPECT_EQ(main->m_bAutoPageLength, 0);
  main->SetOptions();
  // The second call must find the entry that is already there and not add another one.
  main->SetOptions();
  ASSERT_EQ(main->GetOptionItems().size(), 1u);
  const COptionItem& item = main->GetOptionItems().front();
  EXPECT_EQ(item.m_Label, CSembrinFrm::kAutoPageLengthOption);
  EXPECT_EQ(item.m_nValue, 0);
  EXPECT_EQ(item.ChoiceText(1), "TRUE");
}

TEST_F(ChartFrameTest, DefaultTemplateComesFromTheMethodsTemplateFolder) {
  // The variable belongs to the whole process, so it is removed again at the end of the test. The
  // template is looked up as logplot/default.cvt below this folder.
  setenv("CORVANE_TEMPLATE_DIR", temp.Path().c_str(), 1);
  CRecordingChartDoc* doc = NewDoc();
  EXPECT_FALSE(doc->LoadDefaultTemplate()) << "no template yet";
  std::filesystem::create_directories(temp.File("logplot"));
  CRecordingChartDoc author;
  author.AddObj(new CTextObj(CRect(10, 10, 100, 40), "title"));
  ASSERT_TRUE(author.SaveTemplateFile(temp.File("logplot/default.cvt").c_str()));
  // Loading has to replace this object, so the count stays at one and the remaining text is the
  // template's.
  doc->AddObj(new CTextObj(CRect(0, 0, 10, 10), "replaced"));
  ASSERT_TRUE(doc->LoadDefaultTemplate());
  ASSERT_EQ(doc->GetObjList().GetCount(), 1);
  EXPECT_EQ(static_cast<CTextObj*>(doc->GetObjList().GetHeadObj())->GetText(), "title");
  unsetenv("CORVANE_TEMPLATE_DIR");
}

}  // namespace
