#include "module/curves/CurveBaseShiftDlg.h"

#include <cstdlib>

#include "module/curves/CurveDepthFields.h"
#include "module/curves/CurveIds.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/DataExchange.h"

BEGIN_MESSAGE_MAP(CCurveBaseShiftDlg, CDialog)
  ON_EN_CHANGE(IDC_CURVE_TOP_OFFSET, OnChangeOffset)
  ON_EN_CHANGE(IDC_CURVE_BOTTOM_OFFSET, OnChangeOffset)
END_MESSAGE_MAP()

CCurveBaseShiftDlg::CCurveBaseShiftDlg(CWnd* pParent) : CDialog(IDD_CURVE_BASE_SHIFT, pParent) {}

BOOL CCurveBaseShiftDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Filling the edits is no change of the user's: OK starts enabled.
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(TRUE);
  corvane::curves::ShowDepthFields(*this, m_bReadOnly);
  return TRUE;
}

void CCurveBaseShiftDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_CURVE_END_DEPTH, m_EndDepth);
  DDX_Text(pDX, IDC_CURVE_START_DEPTH, m_StartDepth);
  DDX_Text(pDX, IDC_CURVE_TOP_OFFSET, m_TopOffset);
  DDX_Text(pDX, IDC_CURVE_BOTTOM_OFFSET, m_BottomOffset);
}

namespace {
// The number an edit holds, false while its text is none (half typed: "-", "").
bool OffsetOf(CWnd& dialog, UINT id, double& value) {
  CWnd* edit = dialog.GetDlgItem(id);
  if (!edit) return false;
  CString text;
  edit->GetWindowText(text);
  const std::string s = text.str();
  char* end = nullptr;
  value = std::strtod(s.c_str(), &end);
  while (end && *end == ' ') ++end;
  return end && end != s.c_str() && *end == '\0';
}
}  // namespace

void CCurveBaseShiftDlg::OnChangeOffset() {
  // Read quietly: a half-typed number must not bring up the framework's message.
  double top = 0, bottom = 0;
  const bool numbers = OffsetOf(*this, IDC_CURVE_TOP_OFFSET, top) && OffsetOf(*this, IDC_CURVE_BOTTOM_OFFSET, bottom);
  if (numbers) {
    m_TopOffset = top;
    m_BottomOffset = bottom;
  }
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(numbers && top != bottom);
}
