#include "module/paracard/ParaCard.h"

#include "module/objects/well/WellObj.h"
#include "module/objects/well/WellResourceIds.h"
#include "platform/core/MessageBox.h"

CParaCard::~CParaCard() {
  m_pWell = nullptr;  // the well is going away with its card
  Clear();
}

BOOL CParaCard::SaveModified() {
  if (!m_bModified) return TRUE;
  const int answer =
      AfxMessageBox(IDS_CARD_SAVE_QUESTION, MB_YESNOCANCEL | MB_ICONQUESTION, m_strCardName.c_str());
  if (answer == IDCANCEL) return FALSE;
  // Yes: the card text is written by the card writers; until then the card stays modified.
  return TRUE;
}

void CParaCard::ResetLayers() {
  m_Layers.clear();
  if (m_pWell) m_pWell->OnCardLayersReplaced();
}

void CParaCard::Clear() {
  m_dRLEV = kUnsetRLEV;
  ResetLayers();
}

void CParaCard::Attach(CWellObj* well, const char* wellPath, const char* cardName) {
  SaveModified();
  m_pWell = well;
  m_strWellPath = wellPath ? wellPath : "";
  m_strCardName = cardName ? cardName : "";
  SetModified(FALSE);
  Clear();
  if (!well) return;
  // A card is edited only on the well's own depth column, drawn straight.
  if (!well->m_bShowZoneBar || !well->m_bShowDepth || well->m_bShowTrace || m_strCardName.IsEmpty())
    well->m_bShowZoneBar = 0;
}

void CParaCard::SetModified(BOOL modified) { m_bModified = modified; }

DEPTHZONE* CParaCard::GetLayer(int i) const {
  return i >= 0 && i < GetLayerCount() ? m_Layers[static_cast<size_t>(i)].get() : nullptr;
}

void CParaCard::InsertLayer(int i, std::unique_ptr<DEPTHZONE> layer) {
  if (i < 0 || i >= GetLayerCount()) m_Layers.push_back(std::move(layer));
  else m_Layers.insert(m_Layers.begin() + i, std::move(layer));
}

void CParaCard::RemoveLayer(int i) {
  if (i >= 0 && i < GetLayerCount()) m_Layers.erase(m_Layers.begin() + i);
}
