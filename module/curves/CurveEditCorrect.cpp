// The channel editor's corrections of the selected rows: shift, a x X + b,
// filter and baseline offset, on the values held; only a save writes them.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "module/curves/CurveBaseShiftDlg.h"
#include "module/curves/CurveCorrections.h"
#include "module/curves/CurveEditDlg.h"
#include "module/curves/CurveFiltDlg.h"
#include "module/curves/CurveMoveDlg.h"
#include "module/curves/CurvePlusDlg.h"
#include "module/curves/CurveSamples.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CmdUI.h"

using namespace corvane::curves;

namespace {
// Labels are read back from four decimals: a depth a hair below a sample is that sample.
constexpr double kPositionSlack = 1e-6;
}  // namespace

void CCurveEditDlg::OnUpdateCurvePlus(CCmdUI* pCmdUI) {
  int first = 0, last = 0;
  pCmdUI->Enable(m_pValues && SelectedRows(first, last) && first != last);
}

template <class Dialog>
bool CCurveEditDlg::AskRange(Dialog& dialog) {
  int first = 0, last = 0;
  if (!m_pValues || !SelectedRows(first, last)) return false;
  dialog.m_StartDepth = std::atof(m_Grid.GetItemText(first, 0).c_str());
  dialog.m_EndDepth = std::atof(m_Grid.GetItemText(last, 0).c_str());
  return dialog.DoModal() == IDOK;
}

bool CCurveEditDlg::CorrectionRange(double& start, double& end, int& first, int& n) const {
  if (!m_pValues || m_nCount <= 0 || m_Step < kMinStep) return false;
  start = std::max(start, m_Top);
  end = std::min(end, m_Bottom);
  if (end < start) return false;
  const double span = std::trunc((end - start) / m_Step + kPositionSlack) + 1;
  const double at = std::trunc((start - m_Top) / m_Step + kPositionSlack);
  // Never beyond the values held, whatever depths were typed.
  const double last = std::min(at + span - 1, static_cast<double>(m_nCount - 1));
  if (at > last) return false;
  first = static_cast<int>(at);
  n = static_cast<int>(last - at) + 1;
  return true;
}

void CCurveEditDlg::ShowCorrected(int first, int n, const char* format) {
  for (int i = first; i < first + n; ++i) {
    const int row = i - m_nWindow + 1;
    if (row >= 1 && row < m_Grid.GetRowCount())
      m_Grid.SetItemText(row, 1, corvane::Format(format, static_cast<double>(m_pValues[static_cast<size_t>(i)])).c_str());
  }
}

void CCurveEditDlg::WidenPreviewRange(int first, int n) {
  for (int i = first; i < first + n; ++i) {
    const float v = m_pValues[static_cast<size_t>(i)];
    if (v <= -9999.0f) continue;
    m_PreviewMax = std::max<double>(m_PreviewMax, v);
    m_PreviewMin = std::min<double>(m_PreviewMin, v);
  }
}

void CCurveEditDlg::OnCurvePlus() {
  CCurvePlusDlg dialog;
  if (!AskRange(dialog)) return;
  double start = dialog.m_StartDepth, end = dialog.m_EndDepth;
  int first = 0, n = 0;
  if (!CorrectionRange(start, end, first, n)) return;
  LinearCorrection(m_pValues.get() + first, n, dialog.m_fA, dialog.m_fB);
  ShowCorrected(first, n, "%8.3f");
  WidenPreviewRange(first, n);
  m_bModified = 1;
  CurvePreview();
}

void CCurveEditDlg::OnCurveFilt() {
  CCurveFiltDlg dialog;
  if (!AskRange(dialog)) return;
  double start = dialog.m_StartDepth, end = dialog.m_EndDepth;
  int first = 0, n = 0;
  if (!CorrectionRange(start, end, first, n)) return;
  FilterValues(m_pValues.get() + first, n, dialog.m_nMethod, dialog.m_nWindow);
  ShowCorrected(first, n, "%8.3f");
  WidenPreviewRange(first, n);
  m_bModified = 1;
  CurvePreview();
}

void CCurveEditDlg::OnCurveBaseShift() {
  CCurveBaseShiftDlg dialog;
  if (!AskRange(dialog)) return;
  double start = dialog.m_StartDepth, end = dialog.m_EndDepth;
  int first = 0, n = 0;
  if (!CorrectionRange(start, end, first, n)) return;
  // Equal depths have no slope: the shared correction takes the top offset.
  BaselineCorrection(m_pValues.get() + first, n, start, end, m_Step, dialog.m_TopOffset, dialog.m_BottomOffset);
  ShowCorrected(first, n, "%8.3f");
  m_bModified = 1;
  CurvePreview();
}

void CCurveEditDlg::OnCurveMove() {
  CCurveMoveDlg dialog;
  if (!AskRange(dialog)) return;
  double start = dialog.m_StartDepth, end = dialog.m_EndDepth;
  int first = 0, n = 0;
  if (!CorrectionRange(start, end, first, n)) return;
  const int shift = static_cast<int>(std::trunc(dialog.m_fDistance / m_Step));
  ShiftValues(m_pValues.get(), m_nCount, first, n, shift);
  // The moved values are shown from the values: a source row outside the grid has no text to copy.
  const int from = std::clamp(first + shift, 0, m_nCount);
  const int to = std::clamp(first + shift + n, 0, m_nCount);
  ShowCorrected(from, to - from, "%9.4f");
  m_bModified = 1;
  CurvePreview();
}
