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
  segment.NormalizeRect();
  segment.InflateRect(CDrawObj::kHandleSize, CDrawObj::kHandleSize);
  return segment;
}
}  // namespace

void CCurveObj::PresetSegmentDepths(double& start, double& end) const {
  start = corvane::depth_step::SnapToStep(m_SegTop, m_SegStep);
  end = corvane::depth_step::SnapToStep(m_SegBottom, m_SegStep);
}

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
  m_bCorrected = 1;
}

void CCurveObj::OnCurvePlus() {
  if (!m_pSegValues || m_nSegValues <= 0) return;
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CCurvePlusDlg dialog;
  PresetSegmentDepths(dialog.m_StartDepth, dialog.m_EndDepth);
  dialog.m_bReadOnly = 1;
  if (dialog.DoModal() != IDOK) return;
  corvane::curves::LinearCorrection(m_pSegValues.get(), m_nSegValues, dialog.m_fA, dialog.m_fB);
  AcceptCorrection();
}

void CCurveObj::OnCurveFilt() {
  if (!m_pSegValues || m_nSegValues <= 0) return;
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CCurveFiltDlg dialog;
  PresetSegmentDepths(dialog.m_StartDepth, dialog.m_EndDepth);
  dialog.m_bReadOnly = 1;
  if (dialog.DoModal() != IDOK) return;
  corvane::curves::FilterValues(m_pSegValues.get(), m_nSegValues, dialog.m_nMethod, dialog.m_nWindow);
  AcceptCorrection();
}

void CCurveObj::OnCurveBaseShift() {
  if (!m_pSegValues || m_nSegValues <= 0) return;
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CCurveBaseShiftDlg dialog;
  PresetSegmentDepths(dialog.m_StartDepth, dialog.m_EndDepth);
  dialog.m_bReadOnly = 1;
  if (dialog.DoModal() != IDOK) return;
  corvane::curves::BaselineCorrection(m_pSegValues.get(), m_nSegValues, dialog.m_StartDepth, dialog.m_EndDepth,
                                      m_Step, dialog.m_TopOffset, dialog.m_BottomOffset);
  AcceptCorrection();
}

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
  ReadValues(YCoorToDepth(m_SelectRect.top), YCoorToDepth(m_SelectRect.bottom) + m_Step);
  InvalidateRect(Repainted(m_SelectRect));
  m_bCorrected = 0;
}

void CCurveObj::OnUpdateDataReset(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bCorrected != 0); }
