/*
 * Finds the selected well through the document's first view and hides its pane before the base
 * class handles the command. Each lookup may come up empty, and the command is passed on
 * regardless.
 */
#include "module/shell/app/CorvaneMDIChildWnd.h"

#include "module/objects/well/WellObj.h"
#include "module/paracard/ParaCardBar.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/ui/Document.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinMessages.h"

IMPLEMENT_DYNCREATE(CCorvaneMDIChildWnd, CSembrinMDIChildWnd)

BEGIN_MESSAGE_MAP(CCorvaneMDIChildWnd, CSembrinMDIChildWnd)
  ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

BOOL CCorvaneMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs) { return CSembrinMDIChildWnd::PreCreateWindow(cs); }

void CCorvaneMDIChildWnd::OnSysCommand(UINT nID, LPARAM lParam) {
  // Windows uses the low four bits of the command internally, so they are masked off: 0xF022 still
  // compares equal to SC_MINIMIZE, 0xF020.
  if ((nID & 0xFFF0) == SC_MINIMIZE) {
    CDocument* doc = GetActiveDocument();
    POSITION pos = doc ? doc->GetFirstViewPosition() : nullptr;
    auto* view = pos ? dynamic_cast<CCorvaneView*>(doc->GetNextView(pos)) : nullptr;
    auto* well = view ? dynamic_cast<CWellObj*>(view->GetLastSelected()) : nullptr;
    CMDIFrameWnd* main = GetMDIFrame();
    if (well && well->GetParaBar() && main) main->ShowControlBar(well->GetParaBar(), FALSE, FALSE);
  }
  CSembrinMDIChildWnd::OnSysCommand(nID, lParam);
}
