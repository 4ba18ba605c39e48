/*
 * Edits two depths in place: the exchange writes straight into the public members, so OnOK saves
 * the old pair first and restores it when the order is wrong.
 */
#include "suite/drawres/PlotDepthDialog.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/DataExchange.h"
#include "suite/drawres/DrawResIds.h"
#include "suite/drawres/res/DrawResResources.h"

IMPLEMENT_DYNAMIC(CPlotDepthDialog, CDialog)

CPlotDepthDialog::CPlotDepthDialog(double top, double bottom, CWnd* pParent)
    : CDialog((RegisterDrawResResources(), IDD_PLOT_DEPTH), pParent), m_TopDepth(top), m_BottomDepth(bottom) {}

void CPlotDepthDialog::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_DEPTH_TOP, m_TopDepth);
  DDX_Text(pDX, IDC_DEPTH_BOTTOM, m_BottomDepth);
}

void CPlotDepthDialog::OnOK() {
  const double top = m_TopDepth;
  const double bottom = m_BottomDepth;
  if (!UpdateData(TRUE)) return;
  // Written as a negation so that equal depths and a NaN are refused too.
  if (!(m_TopDepth < m_BottomDepth)) {
    m_TopDepth = top;
    m_BottomDepth = bottom;
    AfxMessageBox(IDS_DEPTH_ORDER, MB_OK | MB_ICONEXCLAMATION);
    // Returns the user to the top depth, as the dialog stays open.
    if (CWnd* edit = GetDlgItem(IDC_DEPTH_TOP)) GotoDlgCtrl(edit);
    return;
  }
  EndDialog(IDOK);
}
