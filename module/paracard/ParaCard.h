#pragma once
// CParaCard: the processing parameter card of one well, held by value in
// the well. Its layers are the well's depth zones. This holds the layers in
// memory and the binding to a well, its data file and its card stream; the
// card text, its writers and the method configuration come with the card's
// own reader and writers.
#include <memory>
#include <vector>

#include "module/objects/well/CardLayerZone.h"
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

class CWellObj;

class CParaCard {
 public:
  CParaCard() = default;
  virtual ~CParaCard();
  CParaCard(const CParaCard&) = delete;
  CParaCard& operator=(const CParaCard&) = delete;

  // ---- virtual operations, in their fixed order
  // Asks about unsaved changes; FALSE when the user cancelled.
  virtual BOOL SaveModified();
  // Frees every layer; the well forgets its zone selection.
  virtual void ResetLayers();
  // Binds the card to a well, its data file and its card stream, and reads it anew.
  virtual void Attach(CWellObj* well, const char* wellPath, const char* cardName);
  virtual void SetModified(BOOL modified);

  // RLEV back to unset, the definitions emptied, then the layers.
  void Clear();
  BOOL IsModified() const { return m_bModified; }
  int GetLayerCount() const { return static_cast<int>(m_Layers.size()); }
  DEPTHZONE* GetLayer(int i) const;
  // Takes a layer over at index i (appended when i is at or past the end).
  void InsertLayer(int i, std::unique_ptr<DEPTHZONE> layer);
  void RemoveLayer(int i);

  static constexpr double kUnsetRLEV = -9999;

  double m_dRLEV = kUnsetRLEV;
  CWellObj* m_pWell = nullptr;  // not owned
  CString m_strWellPath;
  CString m_strCardName;
  CString m_strCfgPath;
  CString m_strDefPath;
  BOOL m_bModified = FALSE;
  BOOL m_bCfgModified = FALSE;
  BOOL m_bCfgLoaded = FALSE;
  std::vector<std::unique_ptr<DEPTHZONE>> m_Layers;
};
