// The card's binding to a well, its questions about unsaved changes, its
// layers and the effective values of its parameters.
#include "module/paracard/ParaCard.h"

#include <algorithm>

#include "module/objects/well/WellObj.h"
#include "module/paracard/CardText.h"
#include "module/paracard/ParaCardIds.h"
#include "platform/core/MessageBox.h"
#include "suite/plotbase/DraxelDoc.h"

namespace {

using corvane::card::SameName;

// A name that stays inside the folder it is put in.
bool IsPlainFileName(const CString& name) {
  return !name.IsEmpty() && name.FindOneOf("/\\") < 0 && name != "." && name != "..";
}

}  // namespace

CParaCard::~CParaCard() {
  m_pWell = nullptr;  // the well is going away with its card
  Clear();
}

void CParaCard::SetModified(BOOL modified) {
  m_bModified = modified;
  if (modified && m_pKeptText) m_bKeptModified = TRUE;  // an edit while a one-layer card stands in
  if (!modified && KeptTextBelongsHere()) DropKeptText();
}

BOOL CParaCard::SaveModified() {
  if (m_bModified) {
    const int answer =
        AfxMessageBox(IDS_CARD_SAVE_QUESTION, MB_YESNOCANCEL | MB_ICONQUESTION, m_strCardName.c_str());
    if (answer == IDCANCEL) return FALSE;
    if (answer == IDYES) {
      if (!WriteCard()) return FALSE;
    } else {
      RestoreCard();
    }
  }
  if (m_bCfgModified) {
    const CString question = m_strCfgPath + "\n\n可视参数配置文件已修改，保存吗?";
    const int answer = AfxMessageBox(question, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return FALSE;
    if (answer == IDYES && !WriteConfig()) return FALSE;
  }
  return TRUE;
}

void CParaCard::ResetLayers() {
  for (auto& layer : m_Layers) {
    layer->names.RemoveAll();
    layer->values.RemoveAll();
  }
  m_Layers.clear();
  while (!m_Groups.empty()) m_Groups.pop_back();
  if (m_pWell) m_pWell->OnCardLayersReplaced();
}

void CParaCard::Clear() {
  m_dRLEV = kUnsetRLEV;
  for (CStringArray* list : {&m_InNames, &m_InRedirs, &m_InAliases, &m_InDescs, &m_OutNames, &m_OutRedirs,
                             &m_OutAliases, &m_OutDescs, &m_ParaNames, &m_ParaAliases, &m_ParaDefaults,
                             &m_ParaDescs, &m_ParaTypes})
    list->RemoveAll();
  m_InUnconfigured.clear();
  m_OutUnconfigured.clear();
  ResetLayers();
}

void CParaCard::Attach(CWellObj* well, const char* wellPath, const char* cardName) {
  // The present card goes back where it was read from before anything else.
  SaveModified();
  RestoreCard();
  m_pWell = well;
  m_strWellPath = wellPath ? wellPath : "";
  m_strCardName = cardName ? cardName : "";
  // Not SetModified: a kept text whose restore just failed must stay kept.
  m_bModified = FALSE;
  Clear();
  m_strCfgPath.Empty();
  m_strDefPath.Empty();
  m_bCfgLoaded = FALSE;
  if (!well) return;
  // A card is edited only on the well's own depth column, drawn straight.
  if (!well->m_bShowZoneBar || !well->m_bShowDepth || well->m_bShowTrace || m_strCardName.IsEmpty()) {
    well->m_bShowZoneBar = 0;
    return;
  }
  // Without the method's files the card is still read: zones edited on it
  // are written back over the stream, which must hold them first.
  SetMethodPaths();
  if (!m_strCfgPath.IsEmpty()) m_bCfgLoaded = ReadConfig();
  ReadCard();
}

void CParaCard::SetMethodPaths() {
  CDraxelDoc* doc = m_pWell ? m_pWell->GetDocument() : nullptr;
  m_strCfgPath = MethodFilePath(doc, ".cfg");
  m_strDefPath = MethodFilePath(doc, ".def");
}

CString CParaCard::MethodFilePath(CDraxelDoc* doc, const char* extension) {
  if (!doc) return CString();
  const CString folder = CWellObj::TemplateFolderOf(doc);
  const CString method = doc->GetMethodInfor().m_MethodName;
  // The method's name comes from the host: it must not lead out of the folder.
  if (folder.IsEmpty() || !IsPlainFileName(method)) return CString();
  return folder + method + extension;
}

CString CParaCard::SiblingPath() const {
  if (!IsPlainFileName(m_strCardName)) return CString();
  const std::string& path = m_strWellPath.str();
  // The '.' of the data file's own name, never one of a folder's.
  const size_t separator = path.find_last_of("/\\");
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || (separator != std::string::npos && dot < separator))
    return CString(path + "." + m_strCardName.str());
  return CString(path.substr(0, dot + 1) + m_strCardName.str());
}

// ---- layers -------------------------------------------------------------------------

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

// ---- values -------------------------------------------------------------------------

int CParaCard::FindParaName(const char* name) const {
  for (INT_PTR i = 0; i < m_ParaNames.GetSize(); ++i)
    if (SameName(m_ParaNames[i], name)) return static_cast<int>(i);
  return -1;
}

CString CParaCard::GetParaDefault(const char* name) const {
  const int i = FindParaName(name);
  return i >= 0 && i < m_ParaDefaults.GetSize() ? m_ParaDefaults[i] : CString();
}

const CString* CParaCard::FindLayerValue(int last, const char* name) const {
  for (int i = std::min(last, GetLayerCount() - 1); i >= 0; --i) {
    const DEPTHZONE& z = *m_Layers[static_cast<size_t>(i)];
    // A name given twice in a layer: the later item wins, as in a merge.
    for (INT_PTR k = z.names.GetSize() - 1; k >= 0; --k)
      if (SameName(z.names[k], name)) return &z.values[k];
  }
  return nullptr;
}

CString CParaCard::GetEffectiveValue(int layer, const char* name) const {
  const CString* value = FindLayerValue(layer, name);
  return value ? *value : GetParaDefault(name);
}

std::vector<std::pair<CString, CString>> CParaCard::MergeLayers(int last) const {
  std::vector<std::pair<CString, CString>> merged;
  for (int i = 0; i <= last && i < GetLayerCount(); ++i) {
    const DEPTHZONE& z = *m_Layers[static_cast<size_t>(i)];
    for (INT_PTR k = 0; k < z.names.GetSize(); ++k) {
      auto same = std::find_if(merged.begin(), merged.end(),
                               [&](const auto& item) { return SameName(item.first, z.names[k]); });
      if (same != merged.end()) same->second = z.values[k];
      else merged.emplace_back(z.names[k], z.values[k]);
    }
  }
  return merged;
}

ParaGroup* CParaCard::GetGeneralGroup() const {
  for (const auto& group : m_Groups)
    if (group->m_bGeneral) return group.get();
  return nullptr;
}

ParaGroup* CParaCard::FindGroupOf(const char* name) const {
  for (const auto& group : m_Groups)
    for (INT_PTR k = 0; k < group->m_Paras.GetSize(); ++k)
      if (SameName(group->m_Paras[k], name)) return group.get();
  return nullptr;
}

void CParaCard::AddGeneralGroup() {
  auto group = std::make_unique<ParaGroup>();
  group->m_strName.LoadString(IDS_CARD_GENERAL_GROUP);
  group->m_bGeneral = TRUE;
  m_Groups.push_back(std::move(group));
}

void CParaCard::FileUngroupedNames(const DEPTHZONE& layer) {
  ParaGroup* general = GetGeneralGroup();
  if (!general) return;
  for (INT_PTR k = 0; k < layer.names.GetSize(); ++k)
    if (!FindGroupOf(layer.names[k])) general->m_Paras.Add(layer.names[k]);
}
