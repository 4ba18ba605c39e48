// Corrections of a selected segment's working values in memory: a x X + b,
// the baseline offset, the filter and the sample grid, each accepted as the
// new base values; the undo reads the segment from the file again.
#include <algorithm>
#include <memory>

#include "module/curves/CurveBaseShiftDlg.h"
#include "module/curves/CurveCorrections.h"
#include "module/curves/CurveDataEditDlg.h"
#include "module/curves/CurveFiltDlg.h"
#include "module/curves/CurveObj.h"
#include "module/curves/CurvePlusDlg.h"
#include "module/objects/base/DepthStep.h"
#include "module/res/ModuleResources.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CmdUI.h"

namespace {
// The segment's area, its edge lines and handles included.
CRect Repainted(CRect segment) {
  // Normalizing comes first because a rectangle with swapped sides would shrink when inflated, and
  // the repaint would miss its edges.
  segment.NormalizeRect();
  segment.InflateRect(CDrawObj::kHandleSize, CDrawObj::kHandleSize);
  return segment;
}
}  // namespace

// The two depths are more than display: the baseline correction takes its slope from the dialog
// fields they fill.
void CCurveObj::PresetSegmentDepths(double& start, double& end) const {
  start = corvane::depth_step::SnapToStep(m_SegTop, m_SegStep);
  end = corvane::depth_step::SnapToStep(m_SegBottom, m_SegStep);
}

// Copies the working values into a fresh array, so later edits of m_pSegValues do not reach the
// base values. It must run after the working values have been changed. Without samples the base
// pointer stays null.
void CCurveObj::AcceptCorrection() {
  m_OrgTop = m_SegTop;
  m_OrgBottom = m_SegBottom;
  m_nOrgValues = m_nSegValues;
  m_pOrgValues.reset();
  if (m_pSegValues && m_nSegValues > 0) {
    m_pOrgValues = std::make_unique<float[]>(static_cast<size_t>(m_nSegValues));
    std::copy_n(m_pSegValues.get(), m_nSegValues, m_pOrgValues.get());
  }
  InvalidateRect(Repainted(m_SelectRect));
  // Enables the reset command through OnUpdateDataReset.
  m_bCorrected = 1;
}

namespace {
// Shows a correction dialog with the segment's depths read-only, the
// module's resources in force; true on OK.
template <class Dialog>
bool AskCorrection(Dialog& dialog, double start, double end) {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  dialog.m_StartDepth = start;
  dialog.m_EndDepth = end;
  dialog.m_bReadOnly = 1;
  return dialog.DoModal() == IDOK;
}
}  // namespace

// The common course of the three parameter dialogs: without samples no dialog opens, and on cancel
// neither the values nor m_bCorrected change. On OK, apply reads its parameters from the closed
// dialog and rewrites the working values in place, keeping their count.
template <class Dialog, class Apply>
void CCurveObj::CorrectSegment(Apply apply) {
  if (!m_pSegValues || m_nSegValues <= 0) return;
  Dialog dialog;
  double start = 0, end = 0;
  PresetSegmentDepths(start, end);
  if (!AskCorrection(dialog, start, end)) return;
  apply(dialog, m_pSegValues.get(), m_nSegValues);
  AcceptCorrection();
}

void CCurveObj::OnCurvePlus() {
  CorrectSegment<CCurvePlusDlg>([](CCurvePlusDlg& d, float* values, int count) {
    corvane::curves::LinearCorrection(values, count, d.m_fA, d.m_fB);
  });
}

void CCurveObj::OnCurveFilt() {
  CorrectSegment<CCurveFiltDlg>([](CCurveFiltDlg& d, float* values, int count) {
    corvane::curves::FilterValues(values, count, d.m_nMethod, d.m_nWindow);
  });
}

void CCurveObj::OnCurveBaseShift() {
  // Captures this for m_Step, the distance between samples that the slope is computed with.
  CorrectSegment<CCurveBaseShiftDlg>([this](CCurveBaseShiftDlg& d, float* values, int count) {
    corvane::curves::BaselineCorrection(values, count, d.m_StartDepth, d.m_EndDepth, m_Step, d.m_TopOffset,
                                        d.m_BottomOffset);
  });
}

// Stays outside CorrectSegment because the dialog itself writes into the segment's array: its OnOK
// fills m_pValues before DoModal returns, so only accepting is left to do here.
void CCurveObj::OnCurveEdit() {
  if (!m_pSegValues || m_nSegValues <= 0) return;
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CCurveDataEditDlg dialog;
  dialog.m_pValues = m_pSegValues.get();
  dialog.m_nCount = m_nSegValues;
  dialog.m_Step = m_SegStep;
  dialog.m_Top = m_SegTop;
  dialog.m_Bottom = m_SegBottom;
  dialog.m_Name = m_SegSourceName;
  if (dialog.DoModal() != IDOK) return;
  AcceptCorrection();
}

void CCurveObj::OnDataReset() {
  if (m_SelectRect.IsRectEmpty()) return;
  // Depths come from the selection rectangle as it stands now, and the range is read one step past
  // its lower edge.
  ReadValues(YCoorToDepth(m_SelectRect.top), YCoorToDepth(m_SelectRect.bottom) + m_Step);
  InvalidateRect(Repainted(m_SelectRect));
  // Disables the reset command until the next accepted correction.
  m_bCorrected = 0;
}

void CCurveObj::OnUpdateDataReset(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bCorrected != 0); }
