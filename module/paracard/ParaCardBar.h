#pragma once
// CParaCardBar: the docking parameter pane of one well, created and owned by
// the well. It shows a layer's effective values or the card as text. This
// holds what the well asks of it: the layer and the card mode last shown.
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/BCGPDockingControlBar.h"

class CParaCard;
class CWellObj;

class CParaCardBar : public CBCGPDockingControlBar {
 public:
  // The pane opens on the given layer of the card.
  explicit CParaCardBar(CParaCard* card, int layer = -1) : m_pCard(card), m_nLayer(layer) {}
  ~CParaCardBar() override = default;
  CParaCardBar(const CParaCardBar&) = delete;
  CParaCardBar& operator=(const CParaCardBar&) = delete;

  // Shows the effective values of layer n and makes it the current layer; n < 0 does nothing.
  virtual void ShowLayer(int layer);
  // Reloads the pane: as text (TRUE) or in its visual mode (FALSE).
  virtual void ShowCard(BOOL asText, const char* wellPath, const char* cardName, CWellObj* well);
  // The card's question about unsaved changes; FALSE when the user cancelled.
  virtual BOOL SaveModified();

  int GetShownLayer() const { return m_nShownLayer; }
  int GetCurrentLayer() const { return m_nLayer; }
  BOOL IsTextMode() const { return m_bTextMode; }
  int GetShowLayerCalls() const { return m_nShowLayerCalls; }
  int GetShowCardCalls() const { return m_nShowCardCalls; }

 private:
  CParaCard* m_pCard;  // the well's card, not owned
  int m_nLayer;        // the current layer
  int m_nShownLayer = -1;
  BOOL m_bTextMode = FALSE;
  int m_nShowLayerCalls = 0;
  int m_nShowCardCalls = 0;
};
