/*
 * Asks for the depth range, interval and row count of a table. Ask presets the members and runs
 * the dialog, OnInitDialog builds the interval list from m_Step, and the choices are read back
 * from the public members after OK.
 */
#include "module/objects/tableedit/DataTablePropDlg.h"

#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WinApp.h"
#include "suite/plotbase/DraxelMDIFrame.h"

namespace {
// The main frame's option that holds the table row count.
const char kTableRowOption[] = "TableRowCount";
}  // namespace

CDataTablePropDlg::CDataTablePropDlg(double interval, CWnd* pParent)
    : CDialog(IDD_DATA_TABLE_PROP, pParent), m_Step(interval == 0 ? 0.1 : interval) {}

BOOL CDataTablePropDlg::OnInitDialog() {
  // A step of 0.1 lists 0.100000 to 1.900000 and starts at 1.000000. The starting text uses the
  // same format and product as the list, so the exact search finds it.
  if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_TABLE_INTERVAL))) {
    combo->ResetContent();
    CString entry;
    for (int i = 1; i <= kIntervalChoices; ++i) {
      entry.Format("%f", i * m_Step);
      combo->AddString(entry);
    }
    entry.Format("%f", kInitialMultiple * m_Step);
    // Set before the base call, whose data exchange writes m_Interval into the combo box.
    m_Interval = entry;
    combo->SetCurSel(combo->FindStringExact(-1, entry));
  }
  return CDialog::OnInitDialog();
}

void CDataTablePropDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_TABLE_START_DEPTH, m_StartDepth);
  DDX_Text(pDX, IDC_TABLE_END_DEPTH, m_EndDepth);
  DDX_Text(pDX, IDC_TABLE_ROW_COUNT, m_nRowCount);
  // Carried as text, so an interval typed by hand comes through as well as a listed one.
  DDX_CBString(pDX, IDC_TABLE_INTERVAL, m_Interval);
}

BOOL CDataTablePropDlg::Ask(double top, double bottom) {
  m_StartDepth = top;
  m_EndDepth = bottom;
  m_nRowCount = RowSetting();
  // Must stay alive through DoModal, which looks up the dialog template.
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  return DoModal() == IDOK;
}

int CDataTablePropDlg::RowSetting() {
  auto* frame = dynamic_cast<CDraxelMDIFrame*>(AfxGetMainWnd());
  // The default also serves when there is no main window or it is of another class.
  return frame ? frame->GetOptionsInt(kTableRowOption, kDefaultRowCount) : kDefaultRowCount;
}
