/*
 * Shows an array of samples as a grid of depths and values and writes the edited values back into
 * the same array. The caller sets the pointer, count, step and top before DoModal and keeps the
 * array alive until it returns. Grid row r stands for sample r - 1, since row 0 holds the headers.
 * Only OnOK writes to the array, so cancelling leaves it untouched.
 */
#include "module/curves/CurveDataEditDlg.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>

#include "module/curves/CurveIds.h"
#include "platform/core/MemoryException.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNAMIC(CCurveDataEditDlg, CDialog)

CCurveDataEditDlg::CCurveDataEditDlg(CWnd* pParent) : CDialog(IDD_CURVE_DATA_EDIT, pParent), m_Grid(0, 0, 0, 0) {}

void CCurveDataEditDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_CURVE_DATA_GRID, m_Grid);
  DDX_Text(pDX, IDC_CURVE_DATA_NAME, m_Name);
}

namespace {
// OnOK parses this text again, so four decimals are what a value keeps: 1.23456 comes back as
// 1.2346.
CString Number(double value) { return CString(corvane::Format("%9.4f", value)); }
}  // namespace

BOOL CCurveDataEditDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_Grid to its control; the grid calls below
  // depend on that.
  CDialog::OnInitDialog();
  try {
    m_Grid.SetColumnCount(2);
    m_Grid.SetFixedRowCount(1);
    m_Grid.SetFixedColumnCount(1);
    m_Grid.GetDefaultCell(FALSE, FALSE)->SetFormat(kCellFormat);
    m_Grid.SetListMode(TRUE);
    m_Grid.SetFixedColumnSelection(TRUE);
    m_Grid.SetRowCount(std::max(m_nCount, 0) + 1);
    CString header;
    header.LoadString(IDS_CURVE_GRID_DEPTH);
    m_Grid.SetItemText(0, 0, header);
    m_Grid.SetItemFormat(0, 0, kHeaderFormat);
    header.LoadString(IDS_CURVE_GRID_VALUE);
    m_Grid.SetItemText(0, 1, header);
    m_Grid.SetItemFormat(0, 1, kHeaderFormat);
    // Starts one step above the first row because the loop adds a step before writing. With top
    // 100.1 and step 0.25 this gives 99.75, so the first row shows 100.
    double depth = m_Step != 0 ? std::floor((m_Top - m_Step) / m_Step + 0.5) * m_Step : m_Top;
    for (int row = 1; row <= m_nCount; ++row) {
      depth += m_Step;
      m_Grid.SetItemText(row, 0, Number(depth));
      m_Grid.SetItemFormat(row, 0, kCellFormat);
      m_Grid.SetItemState(row, 0, m_Grid.GetItemState(row, 0) | GVIS_READONLY);
      m_Grid.SetItemText(row, 1, m_pValues ? Number(m_pValues[row - 1]) : CString());
      m_Grid.SetItemFormat(row, 1, kCellFormat);
    }
    m_Grid.AutoSizeColumns(0);
  } catch (const CMemoryException& e) {
    // Ending with IDCANCEL keeps a half-filled grid from ever being written back.
    e.ReportError();
    EndDialog(IDCANCEL);
    return FALSE;
  } catch (const std::bad_alloc&) {
    CMemoryException().ReportError();
    EndDialog(IDCANCEL);
    return FALSE;
  }
  return TRUE;
}

void CCurveDataEditDlg::OnOK() {
  for (int row = 1; m_pValues && row <= m_nCount && row < m_Grid.GetRowCount(); ++row) {
    // Text that is no number, and no float ("nan", "1e999"), gives 0.
    const double value = corvane::ParseDouble(m_Grid.GetItemText(row, 1).str());
    // The range is tested before the cast because a double such as 1e39 is finite yet does not fit
    // a float.
    m_pValues[row - 1] = std::isfinite(value) && std::fabs(value) <= FLT_MAX ? static_cast<float>(value) : 0.0f;
  }
  CDialog::OnOK();
}
