// The pane's toolbar commands: the list's order and labels, saving the card
// or its text, saving the current layer as the method's defaults, and
// asking the host to process the current layer or all of them.
#include "module/objects/base/PlotContext.h"
#include "module/objects/well/WellObj.h"
#include "module/paracard/ParaCard.h"
#include "module/paracard/ParaCardBar.h"
#include "platform/os/Clock.h"
#include "platform/ui/CmdUI.h"
#include "suite/plotbase/DraxelDoc.h"

namespace {
// What the processing program is given to read the one-layer card before it goes back.
constexpr DWORD kLayerCardWaitMs = 100;
}  // namespace

// ---- order and labels --------------------------------------------------------------------

void CParaCardBar::OnSortCategory() {
  m_PropList.SetAlphabeticMode(FALSE);
  UpdateToolBar();
}

void CParaCardBar::OnUpdateSortCategory(CCmdUI* pCmdUI) {
  pCmdUI->Enable(IsListShown());
  pCmdUI->SetCheck(!m_PropList.IsAlphabeticMode());
}

void CParaCardBar::OnSortAlphabetic() {
  m_PropList.SetAlphabeticMode(TRUE);
  UpdateToolBar();
}

void CParaCardBar::OnUpdateSortAlphabetic(CCmdUI* pCmdUI) {
  pCmdUI->Enable(IsListShown());
  pCmdUI->SetCheck(m_PropList.IsAlphabeticMode());
}

void CParaCardBar::OnShowAlias() {
  m_bShowParaAlias = !m_bShowParaAlias;
  FillPropList();
  ShowLayer(m_nLayer);
}

void CParaCardBar::OnUpdateShowAlias(CCmdUI* pCmdUI) {
  pCmdUI->Enable(IsListShown());
  pCmdUI->SetCheck(m_bShowParaAlias);
}

// ---- saving ------------------------------------------------------------------------------

void CParaCardBar::OnSave() {
  if (IsListShown()) {
    // Text mode shows what was written.
    if (m_pCard && m_pCard->WriteCard()) m_Editor.LoadFromStream(WellPath(), CardName(), Well());
    return;
  }
  const BOOL modified = m_Editor.IsModified();
  if (m_Editor.SaveToStream() && modified) ShowLayer(m_nLayer);
}

void CParaCardBar::OnUpdateSave(CCmdUI* pCmdUI) {
  pCmdUI->Enable((IsEditorShown() && m_Editor.IsModified()) || (IsListShown() && m_pCard && m_pCard->IsModified()));
}

void CParaCardBar::OnSaveDefault() {
  if (HasCurrentLayer()) m_pCard->WriteDefault(m_nLayer);
}

void CParaCardBar::OnUpdateSaveDefault(CCmdUI* pCmdUI) { pCmdUI->Enable(IsListShown() && HasCurrentLayer()); }

// ---- processing --------------------------------------------------------------------------

BOOL CParaCardBar::SendProcessRequest() {
  CWellObj* well = Well();
  CPlotContext* plot = well ? PlotContextOf(well->GetDocument()) : nullptr;
  return plot && plot->SendCardRequest();
}

void CParaCardBar::OnProcessAll() {
  if (!m_pCard) return;
  const BOOL visual = IsListShown();
  const BOOL written = visual ? m_pCard->WriteCard() : m_Editor.SaveToStream();
  if (!written) return;
  SendProcessRequest();
  if (visual) m_pCard->RestoreCard();
}

void CParaCardBar::OnUpdateProcessAll(CCmdUI* pCmdUI) {
  pCmdUI->Enable((IsListShown() && m_pCard && m_pCard->GetLayerCount() > 1) || IsEditorShown());
}

void CParaCardBar::OnProcessLayer() {
  if (!HasCurrentLayer() || !m_pCard->WriteLayerCard(m_nLayer)) return;
  SendProcessRequest();
  ClockService::Clock().Sleep(kLayerCardWaitMs);
  m_pCard->RestoreCard();
}

void CParaCardBar::OnUpdateProcessLayer(CCmdUI* pCmdUI) {
  pCmdUI->Enable(IsListShown() && m_pCard && m_pCard->GetLayerCount() > 1 && HasCurrentLayer());
}
