/*
 * Hosts the grid control in a scripted modal dialog and checks creation by class name, cell
 * editing, copying and the Enter key. SetUp registers a small template with an OK button and a
 * grid; the dialog binds its member grid to that window and fills in a few cells. Scripts then act
 * on the live dialog while DoModal runs, and the tests read the results from the dialog object
 * afterwards. End-of-edit notices from the grid are counted in the dialog, which shows that an
 * edit was reported exactly once.
 */
#include <gtest/gtest.h>

#include "platform/core/MessageBox.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ControlFactory.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/TextClipboard.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/gridctrl/GridCtrl.h"
#include "suite/gridctrl/GridInPlaceEdit.h"

namespace {

constexpr UINT IDD_GRID_DIALOG = 29001;
constexpr UINT IDC_GRID = 6765;

// A table dialog as the module builds them: the grid bound by data
// exchange, the edit commands offered to the grid first.
class CTableDialog : public CDialog {
 public:
  CTableDialog() : CDialog(IDD_GRID_DIALOG) {}
  CGridCtrl m_Grid;
  int m_nEnds = 0;

  BOOL OnInitDialog() override {
    // The base call comes first because it runs the data exchange that attaches m_Grid to its
    // window; the table is set up after that.
    CDialog::OnInitDialog();
    m_Grid.SetColumnCount(2);
    m_Grid.SetRowCount(3);
    m_Grid.SetFixedRowCount(1);
    m_Grid.SetItemText(1, 1, "7");
    return TRUE;
  }
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_GRID, m_Grid); }
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo) override {
    // The grid gets a command before the dialog does, but just while it has a window. That is how
    // a copy sent to the dialog ends up copying the grid's selection.
    if (m_Grid.GetSafeHwnd() && m_Grid.OnCmdMsg(nID, nCode, pExtra, pInfo)) return TRUE;
    return CDialog::OnCmdMsg(nID, nCode, pExtra, pInfo);
  }

 protected:
  void OnEndEdit(NMHDR*, LRESULT* result) {
    ++m_nEnds;
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTableDialog, CDialog)
  ON_NOTIFY(GVN_ENDLABELEDIT, IDC_GRID, OnEndEdit)
END_MESSAGE_MAP()

class GridDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // The template is built in code and registered under the id that CTableDialog passes to its
    // base, so DoModal can find it without a resource file.
    DialogTemplate t;
    t.caption = "数据表编辑";
    t.rect = CRect(0, 0, 300, 200);
    t.controls.push_back({"Button", "确认", IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, CRect(0, 180, 50, 194), 0});
    t.controls.push_back({GRIDCTRL_CLASSNAME, "", IDC_GRID, WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 300, 170), 0});
    ResourceRegistry::Instance().Add(0, ResourceType::Dialog, IDD_GRID_DIALOG, t);
  }
  void TearDown() override { AfxScriptedDialogRunner().Clear(); }
};

TEST_F(GridDialog, TheCustomControlClassMakesAGrid) {
  CWnd* made = AfxCreateControlObject("mfcgridctrl");
  EXPECT_NE(dynamic_cast<CGridCtrl*>(made), nullptr);
  // The factory hands over a heap object that has no window yet, so the caller has to delete it.
  delete made;
}

TEST_F(GridDialog, AHostedGridEditsAndTakesTheDialogsEditCommands) {
  CTableDialog dialog;
  DialogScript script;
  script.Do([](CWnd& wnd) {
    auto& dlg = static_cast<CTableDialog&>(wnd);
    EXPECT_EQ(dlg.GetDlgItem(IDC_GRID), &dlg.m_Grid);
    // Changing a cell this way sends the end-of-edit notice too, which accounts for the single
    // count checked after the dialog closes.
    EXPECT_TRUE(dlg.m_Grid.EditCellText(2, 1, "8"));
    dlg.m_Grid.SetSelectedRange(1, 1, 2, 1);
    EXPECT_TRUE(AfxDispatchCommand(&dlg, ID_EDIT_COPY));
  });
  script.Ok();
  AfxScriptedDialogRunner().Script(IDD_GRID_DIALOG, script);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_nEnds, 1);
  // The selection spans rows 1 and 2 of column 1, the 7 from OnInitDialog and the 8 just entered.
  // Rows are joined by a line break, with none after the last.
  EXPECT_EQ(AfxGetClipboardText().value_or(""), "7\r\n8");
  EXPECT_EQ(dialog.m_Grid.GetItemText(2, 1), "8");  // the model outlives the window
}

TEST_F(GridDialog, EnterInTheInPlaceEditorEndsTheEditAndLeavesTheDialogOpen) {
  CTableDialog dialog;
  DialogScript script;
  bool stillOpen = false;
  script.Do([&](CWnd& wnd) {
    auto& dlg = static_cast<CTableDialog&>(wnd);
    ASSERT_TRUE(dlg.m_Grid.OnEditCell(2, 1));
    ASSERT_NE(dlg.m_Grid.GetInPlaceEdit(), nullptr);
    dlg.m_Grid.GetInPlaceEdit()->SetWindowText("42");
    // The key goes to the dialog, whose default button is OK. The open editor has to take it
    // first, or Enter would close the dialog along with the edit.
    dlg.PressKey(VK_RETURN);
    // Noted while the script runs, because the OK step that follows closes the dialog anyway. If
    // an assertion ends this step early, the flag stays false and the check below fails as well.
    stillOpen = dlg.GetSafeHwnd() != nullptr && dlg.m_Grid.GetInPlaceEdit() == nullptr;
  });
  script.Ok();
  AfxScriptedDialogRunner().Script(IDD_GRID_DIALOG, script);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(dialog.m_nEnds, 1);
  EXPECT_EQ(dialog.m_Grid.GetItemText(2, 1), "42");
}

}  // namespace
