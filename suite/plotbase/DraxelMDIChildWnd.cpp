/*
 * Keeps the depth scale text of a plot's child frame and passes it to the main frame whenever the
 * child is activated or RefreshScale is called.
 */
#include "suite/plotbase/DraxelMDIChildWnd.h"

#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelMDIFrame.h"

IMPLEMENT_DYNCREATE(CDraxelMDIChildWnd, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CDraxelMDIChildWnd, CMDIChildWnd)
  ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

void CDraxelMDIChildWnd::RefreshScale() {
  auto* doc = dynamic_cast<CDraxelDoc*>(GetActiveDocument());
  // Without a plot document the text is empty, which clears the main frame's text too.
  m_strScale = doc ? "1:" + dtos(doc->m_DepthScale) : CString();
  if (auto* frame = dynamic_cast<CDraxelMDIFrame*>(GetMDIFrame())) frame->ShowScale(m_strScale);
}

void CDraxelMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) {
  CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
  if (bActivate) RefreshScale();
}
