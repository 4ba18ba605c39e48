#include "module/paracard/ParaCardBar.h"

#include "module/paracard/ParaCard.h"

void CParaCardBar::ShowLayer(int layer) {
  if (layer < 0) return;
  m_nLayer = layer;
  m_nShownLayer = layer;
  ++m_nShowLayerCalls;
}

void CParaCardBar::ShowCard(BOOL asText, const char*, const char*, CWellObj*) {
  m_bTextMode = asText;
  ++m_nShowCardCalls;
}

BOOL CParaCardBar::SaveModified() { return m_pCard ? m_pCard->SaveModified() : TRUE; }
