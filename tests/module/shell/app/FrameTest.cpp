// The main frame's options, its object toolbar and the child frame's
// minimising with a parameter pane on screen.
#include <string>
#include <vector>

#include "module/objects/well/WellObj.h"
#include "module/paracard/ParaCardBar.h"
#include "module/shell/app/AppIds.h"
#include "module/shell/app/CorvaneMDIChildWnd.h"
#include "module/shell/document/DocumentIds.h"
#include "module/shell/view/ViewIds.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/WinMessages.h"
#include "tests/module/shell/app/AppTestSupport.h"

// A plot that records the data-file updates the frame hands it.
class CUpdateDoc : public CCorvaneDoc {
  // A document template creates its document through the runtime class, so this class needs the
  // dynamic-creation macros here and after the class body.
  DECLARE_DYNCREATE(CUpdateDoc)

 public:
  // Neither override calls the base class, so an update is only recorded and no data file has to
  // exist.
  void OnWellDataUpdate(const char* file) override { files.push_back(file); }
  void OnVokObjectUpdate(const char* file, const char* object, int kind) override {
    objects.push_back(std::string(file) + "|" + object + "|" + std::to_string(kind));
  }
  std::vector<std::string> files;
  std::vector<std::string> objects;
};

IMPLEMENT_DYNCREATE(CUpdateDoc, CCorvaneDoc)

namespace {

// Reads the window's own style bit, not its effective visibility, so a hidden parent does not make
// a shown bar or pane count as hidden.
bool Shown(const CWnd& wnd) { return (wnd.GetStyle() & WS_VISIBLE) != 0; }

class FrameTest : public AppTest {};

TEST_F(FrameTest, OptionsDefaultAndComeFromTheStoreByTheirLabels) {
  EXPECT_EQ(CCorvaneFrm::SymmetricHeadLabel(), "对称刻度头");
  EXPECT_EQ(CCorvaneFrm::ShowDragCurveLabel(), "显示拖动曲线");
  EXPECT_EQ(main->m_bSymmetricHead, 0);
  EXPECT_EQ(main->m_bAutoPageLength, 1);
  EXPECT_EQ(main->m_bShowDragCurve, 1);

  // Each option is set to the opposite of its default, so one that is not read back fails. The
  // members change only once GetOptions has read the store. Mixing literal texts with the label
  // functions shows that both name the same entry.
  main->SetOptionsInt("对称刻度头", 1);
  main->SetOptionsInt(CCorvaneFrm::AutoLengthLabel(), 0);
  main->SetOptionsInt("显示拖动曲线", 0);
  main->GetOptions();
  EXPECT_EQ(main->m_bSymmetricHead, 1);
  EXPECT_EQ(main->m_bAutoPageLength, 0);
  EXPECT_EQ(main->m_bShowDragCurve, 0);

  // A new plot takes the symmetric head from the frame.
  CCorvaneDoc* doc = NewPlot();
  ASSERT_NE(doc, nullptr);
  // The plot is made after the options were read, so it must pick up the 1 and not the default 0.
  EXPECT_EQ(doc->m_bSymmetricHead, 1);
}

TEST_F(FrameTest, SetOptionsListsEachOptionOnceAsABooleanChoice) {
  main->m_bShowDragCurve = 0;
  main->SetOptions();
  main->SetOptions();  // shown again: still once each
  // Items are found by label and counted, since the list may hold other options as well. A second
  // SetOptions that appended again would give 2 here.
  for (const CString& label : {CCorvaneFrm::SymmetricHeadLabel(), CCorvaneFrm::AutoLengthLabel(),
                               CCorvaneFrm::ShowDragCurveLabel()}) {
    int found = 0;
    for (const COptionItem& item : main->GetOptionItems()) {
      if (item.m_Label != label) continue;
      ++found;
      EXPECT_EQ(item.m_Choices, "FALSE|TRUE|") << label;
      EXPECT_EQ(item.m_nKind, 0) << label;
    }
    EXPECT_EQ(found, 1) << label;
  }
}

TEST_F(FrameTest, ObjectToolbarIsBuiltFromItsResource) {
  CCorvaneToolbar& bar = main->m_wndObjToolbar;
  ASSERT_NE(bar.GetSafeHwnd(), nullptr);
  EXPECT_EQ(bar.GetDlgCtrlID(), static_cast<int>(ID_VIEW_OBJECT_TOOLBAR));
  CString title;
  bar.GetWindowText(title);
  EXPECT_EQ(title, "测井绘图工具");
  // A 0 stands for a separator, which takes up a position of its own in the bar.
  const UINT expected[] = {ID_ADD_WELL,          0, ID_ADD_TRACK,   0, ID_GROUP_LOG_DATA, ID_GROUP_RESULTS, ID_GROUP_GEOLOGY,
                           ID_GROUP_ENGINEERING, ID_GROUP_OTHER, 0, ID_VIEW_SET_PARA};
  // The count must match before the loop runs, because the loop uses the bar's own count to index
  // the expected ids.
  ASSERT_EQ(bar.GetCount(), static_cast<int>(std::size(expected)));
  for (int i = 0; i < bar.GetCount(); ++i) {
    EXPECT_EQ(bar.GetItemID(i), expected[i]) << i;
    // A negative group means the id is no tool group. Group buttons must have the drop-down style,
    // while plain buttons and separators must not.
    const bool group = CCorvaneToolbar::ToolGroupOf(expected[i]) >= 0;
    EXPECT_EQ((bar.GetButtonStyle(i) & TBBS_DROPDOWN) != 0, group) << i;
  }
  EXPECT_EQ(bar.GetCustomizeCommand(), ID_TOOLBAR_CUSTOMIZE);
  EXPECT_TRUE(bar.IsDocked());
  EXPECT_EQ(main->m_wndViewBar.GetLeftOf(), &bar) << "the plot bar docks left of the object toolbar";
  EXPECT_TRUE(CToolBar::IsBasicCommand(ID_WELL_ALIGN_DEPTH));
  EXPECT_EQ(CToolBar::GetCmdImage(ID_ADD_RESULT), 9) << "the built-in items' images";
}

// One command serves both directions: it hides a visible bar and shows a hidden one. The check
// mark has to follow the bar's state each time.
TEST_F(FrameTest, ToolbarCommandShowsAndHidesTheBar) {
  CCorvaneToolbar& bar = main->m_wndObjToolbar;
  ASSERT_TRUE(Shown(bar));
  EXPECT_EQ(AfxQueryCommandState(main, ID_VIEW_OBJECT_TOOLBAR).check, 1);
  main->SendMessage(WM_COMMAND, ID_VIEW_OBJECT_TOOLBAR);
  EXPECT_FALSE(Shown(bar));
  EXPECT_EQ(AfxQueryCommandState(main, ID_VIEW_OBJECT_TOOLBAR).check, 0);
  main->SendMessage(WM_COMMAND, ID_VIEW_OBJECT_TOOLBAR);
  EXPECT_TRUE(Shown(bar));
}

TEST_F(FrameTest, RegisteredUpdateMessagesReachTheOpenPlots) {
  // This template is added behind the one the application already has, so the plot opened from it
  // is the recording class inside an ordinary child frame and view.
  app.AddDocTemplate(new CMultiDocTemplate(IDR_CORVANE_DOC, RUNTIME_CLASS(CUpdateDoc),
                                           RUNTIME_CLASS(CCorvaneMDIChildWnd), RUNTIME_CLASS(CCorvaneView)));
  POSITION pos = app.GetFirstDocTemplatePosition();
  // The returned template is dropped on purpose: the call only moves the position past the
  // module's own template to the one added above.
  app.GetNextDocTemplate(pos);
  auto* doc = dynamic_cast<CUpdateDoc*>(app.GetNextDocTemplate(pos)->OpenDocumentFile(nullptr));
  ASSERT_NE(doc, nullptr);
  // Both messages carry the address of this one structure. A local variable is enough, because
  // SendMessage returns only after the handler has finished with it.
  CVokUpdateMessage update{"/data/w.vok", "GR", 1};
  const LPARAM sent = reinterpret_cast<LPARAM>(&update);
  EXPECT_EQ(main->SendMessage(VokFileUpdateMessage(), 7, sent), 0);
  EXPECT_EQ(main->SendMessage(VokObjectUpdateMessage(), 7, sent), 0);
  // Each message must arrive exactly once and at its own handler: the file message passes on only
  // the path, the object message also the object's name and kind.
  EXPECT_EQ(doc->files, std::vector<std::string>{"/data/w.vok"});
  EXPECT_EQ(doc->objects, std::vector<std::string>{"/data/w.vok|GR|1"});
}

// The frame gets to the pane through the view's selected well, so the pane must be given to the
// well and the well selected before the system command is sent.
TEST_F(FrameTest, MinimisingAPlotHidesItsSelectedWellsPane) {
  CCorvaneDoc* doc = NewPlot();
  ASSERT_NE(doc, nullptr);
  CCorvaneView* view = FirstView(doc);
  ASSERT_NE(view, nullptr);
  CWellObj* well = AddWell(*doc, CRect(100, 100, 400, 900));
  auto* pane = new CParaCardBar(&well->m_ParaCard);
  ASSERT_TRUE(pane->Create("参数", main, CRect(0, 0, 200, 300), TRUE, 0xE901, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT));
  well->SetParaBar(pane);
  view->SelectObj(well, FALSE);
  ASSERT_TRUE(Shown(*pane));

  CFrameWnd* child = view->GetParentFrame();
  // Sent first while the pane is visible, so that a handler reacting to every system command would
  // be caught.
  child->SendMessage(WM_SYSCOMMAND, SC_RESTORE);
  EXPECT_TRUE(Shown(*pane)) << "only minimising hides the pane";
  child->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
  EXPECT_FALSE(Shown(*pane));
  EXPECT_TRUE(child->IsIconic()) << "then the frame minimises as usual";
}

}  // namespace
