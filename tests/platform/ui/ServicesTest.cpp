/*
 * Checks cursors, a dialog's own toolbar and the file dialog against headless hosts that record
 * requests and play back scripted answers. Cursor and toolbar data come from the resource
 * registry, while the file dialog talks to a host installed for the test. Dialog steps run inside
 * DoModal, with idle updates between them, so everything has to be scripted before the call. The
 * hosts and the dialog runner outlast single calls, and the tests clear or remove them.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ToolbarResource.h"
#include "platform/ui/headless/HeadlessCursorHost.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"

namespace {

TEST(Cursors, SystemAndModuleCursorsAlongTheChainAndTheWaitCursor) {
  UiTestEnvironment env;
  auto& registry = ResourceRegistry::Instance();
  const HINSTANCE module = registry.RegisterModule("corvane");
  registry.Add(module, ResourceType::Cursor, 6657, CursorResource{"move", CPoint(8, 8)});
  CHeadlessCursorHost* host = AfxHeadlessCursorHost();
  ASSERT_NE(host, nullptr);
  host->Clear();

  const HCURSOR arrow = LoadCursor(0, IDC_ARROW);
  // Loading the same system cursor twice must give the same handle, so handles can be compared.
  EXPECT_EQ(LoadCursor(0, IDC_ARROW), arrow);
  EXPECT_NE(LoadCursor(0, IDC_SIZEWE), arrow);
  const HCURSOR move = LoadCursor(0, MAKEINTRESOURCE(6657));  // found in the module, not the application
  ASSERT_NE(move, nullptr);
  CursorInfo info;
  ASSERT_TRUE(AfxDescribeCursor(move, info));
  EXPECT_FALSE(info.system);
  EXPECT_EQ(info.module, module);
  EXPECT_EQ(LoadCursor(0, MAKEINTRESOURCE(6789)), nullptr);

  SetCursor(arrow);
  SetCursor(move);
  EXPECT_EQ(host->LastCursor(), move);
  {
    // The constructor raises the wait depth and the destructor lowers it, so the braces decide how
    // long the wait cursor lasts.
    CWaitCursor wait;
    EXPECT_EQ(host->WaitDepth(), 1);
  }
  EXPECT_EQ(host->WaitDepth(), 0);
  const CRect clip(10, 10, 200, 300);
  ClipCursor(&clip);
  EXPECT_EQ(host->Clip(), clip);
  ClipCursor(nullptr);
  EXPECT_FALSE(host->Clip().has_value());
}

// A dialog with its own toolbar, updated at idle time with the dialog as target.
enum : UINT { IDD_EDITOR = 4617, IDR_EDITOR_BAR = 3605, IDC_PLACE = 100, ID_ROW_ADD = 200, ID_ROW_DEL = 201 };

class CEditorDlg : public CDialog {
 public:
  CEditorDlg() : CDialog(IDD_EDITOR) {}
  CToolBar m_wndToolBar;
  bool m_bRows = false;
  // Puts the toolbar where the template has its IDC_PLACE control, which serves as a position
  // marker. The base call comes first, and the bar must be loaded before CalcFixedLayout can
  // measure its buttons.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY) ||
        !m_wndToolBar.LoadToolBar(IDR_EDITOR_BAR, TRUE)) {
      return FALSE;
    }
    CRect place;
    GetDlgItem(IDC_PLACE)->GetWindowRect(&place);
    // GetWindowRect answers in screen coordinates, but a child window is positioned in its
    // parent's client coordinates.
    ScreenToClient(&place);
    const CSize size = m_wndToolBar.CalcFixedLayout(FALSE, TRUE);
    m_wndToolBar.SetWindowPos(&CWnd::wndTop, place.left, place.top, size.cx, size.cy, SWP_NOACTIVATE);
    return TRUE;
  }

 protected:
  void OnRowAdd() { m_bRows = true; }
  void OnUpdateRowDel(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bRows); }
  // A modal dialog's loop sends WM_KICKIDLE when it runs out of messages. The bar then updates
  // against this dialog, and TRUE disables buttons whose command has no handler.
  LRESULT OnKickIdle(WPARAM, LPARAM) {
    m_wndToolBar.OnUpdateCmdUI(reinterpret_cast<CFrameWnd*>(this), TRUE);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEditorDlg, CDialog)
  ON_COMMAND(ID_ROW_ADD, OnRowAdd)
  ON_COMMAND(ID_ROW_DEL, OnRowAdd)
  ON_UPDATE_COMMAND_UI(ID_ROW_DEL, OnUpdateRowDel)
  ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

TEST(DialogToolbar, ButtonsFollowTheDialogsUpdateHandlersAtIdle) {
  UiTestEnvironment env;
  DialogTemplate t;
  t.controls = {DialogControlTemplate{"Static", "", IDC_PLACE, WS_VISIBLE, CRect(8, 8, 100, 20), 0}};
  ResourceRegistry::Instance().Add(0, ResourceType::Dialog, IDD_EDITOR, t);
  ResourceRegistry::Instance().Add(0, ResourceType::Toolbar, IDR_EDITOR_BAR, ToolbarResource{16, 15, {ID_ROW_ADD, ID_ROW_DEL, 300}});
  CEditorDlg dlg;
  std::vector<bool> delEnabled;
  auto& runner = AfxScriptedDialogRunner();
  runner.Clear();
  // The first step sees the delete button disabled. The second clicks ID_ROW_ADD, which sets
  // m_bRows, and the idle update that follows enables the button before the third step looks.
  runner.Script(IDD_EDITOR, DialogScript()
                                .Do([&](CWnd&) { delEnabled.push_back(dlg.m_wndToolBar.IsButtonEnabled(ID_ROW_DEL)); })
                                .Do([&](CWnd&) {
                                  EXPECT_FALSE(dlg.m_wndToolBar.IsButtonEnabled(300));  // no handler
                                  // Template positions are in dialog units: with base units of 6
                                  // by 13, (8, 8) becomes 8 * 6 / 4 = 12 and 8 * 13 / 8 = 13.
                                  EXPECT_EQ(dlg.m_wndToolBar.GetPlacement().TopLeft(), CPoint(12, 13));
                                  dlg.m_wndToolBar.ClickButton(ID_ROW_ADD);
                                })
                                .Do([&](CWnd&) { delEnabled.push_back(dlg.m_wndToolBar.IsButtonEnabled(ID_ROW_DEL)); })
                                .Cancel());
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(delEnabled, (std::vector<bool>{false, true}));
  runner.Clear();
}

TEST(FileDialog, FiltersAndFlagsReachTheHostAndTheChoiceComesBack) {
  CScriptedFileDialog host;
  AfxSetFileDialogHost(&host);
  // FALSE asks for a save dialog. The filter string is made of description and pattern pairs split
  // by bars and ended by a double bar, so it yields two filters.
  CFileDialog dlg(FALSE, "hxt", "default.hxt", 0x1006 | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR,
                  "井模板 (*.hxt)|*.hxt|所有文件 (*.*)|*.*||");
  dlg.m_ofn.lpstrInitialDir = "/templates/logplot/";
  // With no answer queued the dialog reports a cancel, yet the request is still recorded, so the
  // accepted one is at index 1 of Shown.
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  host.QueueAnswer(std::string("/templates/logplot/my well.hxt"));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.GetPathName(), "/templates/logplot/my well.hxt");
  EXPECT_EQ(dlg.GetFileExt(), "hxt");
  EXPECT_EQ(dlg.GetFileTitle(), "my well");
  ASSERT_EQ(host.Shown().size(), 2u);
  const FileDialogRequest& request = host.Shown()[1];
  EXPECT_FALSE(request.open);
  EXPECT_EQ(request.flags & OFN_FILEMUSTEXIST, OFN_FILEMUSTEXIST);
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].second, "*.hxt");
  EXPECT_EQ(request.initialDir, "/templates/logplot/");
  // The host is a local object, so it must be uninstalled before it goes out of scope.
  AfxSetFileDialogHost(nullptr);
}

}  // namespace
