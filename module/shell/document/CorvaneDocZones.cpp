// The document's zone-selection set and the zone tools (cross-plot and calculator).
#include <string>
#include <vector>

#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/document/DocumentIds.h"
#include "module/shell/services/SiblingTool.h"
#include "platform/core/MessageBox.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/WinApp.h"

namespace {
// The last entry equal to name, -1 when there is none.
INT_PTR LastIndexOf(const CStringArray& names, const CString& name) {
  for (INT_PTR i = names.GetSize() - 1; i >= 0; --i)
    if (corvane::EqualsNoCase(names[i].str(), name.str())) return i;
  return -1;
}

// A depth as the calculator reads it: four decimals (the padding of a
// fixed-width field would only be blanks inside the argument).
std::string DepthArgument(double depth) { return corvane::Format("%.4f", depth); }

// A cross-plot is a chart-frame document, never a plot.
bool IsCrossPlotClass(const CRuntimeClass* cls) {
  return cls && cls->IsDerivedFrom(RUNTIME_CLASS(CSembrinDoc)) && !cls->IsDerivedFrom(RUNTIME_CLASS(CCorvaneDoc));
}

// Whether the application has a cross-plot document type of its own for
// the path, matched as the framework matches a file to its type.
bool HasCrossPlotType(CWinApp& app, const std::string& path) {
  POSITION pos = app.GetFirstDocTemplatePosition();
  while (pos) {
    CDocTemplate* t = app.GetNextDocTemplate(pos);
    CDocument* open = nullptr;
    const CDocTemplate::Confidence match = t ? t->MatchDocType(path.c_str(), open) : CDocTemplate::noAttempt;
    if (match >= CDocTemplate::yesAttemptNative && IsCrossPlotClass(t->m_pDocClass)) return true;
  }
  return false;
}
}  // namespace

// ---- zone selection -------------------------------------------------------------------

void CCorvaneDoc::RemoveAllSelectDepthZone() {
  m_nSelZoneLayer = -1;
  m_SelZoneNames.RemoveAll();
}

BOOL CCorvaneDoc::IsDepthZoneSelected(int layer, CString name) {
  return layer == m_nSelZoneLayer && !name.IsEmpty() && LastIndexOf(m_SelZoneNames, name) >= 0;
}

void CCorvaneDoc::OnDepthZoneSelected(int layer, CString name, BOOL add) {
  if (!add || layer != m_nSelZoneLayer) RemoveAllSelectDepthZone();
  if (IsDepthZoneSelected(layer, name)) {
    OnDepthZoneDeselected(layer, name);
    return;
  }
  m_nSelZoneLayer = layer;
  m_SelZoneNames.Add(name);
}

void CCorvaneDoc::OnDepthZoneDeselected(int layer, CString name) {
  if (layer != m_nSelZoneLayer) {
    RemoveAllSelectDepthZone();
    return;
  }
  if (const INT_PTR i = LastIndexOf(m_SelZoneNames, name); i >= 0) m_SelZoneNames.RemoveAt(i);
  if (m_SelZoneNames.GetSize() == 0) m_nSelZoneLayer = -1;
}

void CCorvaneDoc::OnDepthZoneDeleted(CDepthZoneObj*, int layer, CString name) { OnDepthZoneDeselected(layer, name); }

void CCorvaneDoc::ConnectDepthZone(int layer, CString name) { OnDepthZoneSelected(layer, name, FALSE); }

BOOL CCorvaneDoc::HasDepthZoneSelection() const { return m_nSelZoneLayer != -1 && m_SelZoneNames.GetSize() > 0; }

// ---- zone tools -----------------------------------------------------------------------

const ZONE_RANGE* CCorvaneDoc::ZoneAt(const CWordArray& ids, INT_PTR i, const CPtrArray& zones) {
  const INT_PTR index = ids[i];
  return index < zones.GetSize() ? static_cast<const ZONE_RANGE*>(zones[index]) : nullptr;
}

int CCorvaneDoc::DoZoneParaEdit(const char*, const char*, CWordArray&, CPtrArray&) { return 0; }

void CCorvaneDoc::OnZoneChanged(const char*, const char*, CWordArray&, CPtrArray&) {}

void CCorvaneDoc::OnDragEnter(CCurveObj*, CCurveObj*, const CRect&) {}

int CCorvaneDoc::DoZoneCross(CString file, CString templateFile, CWordArray& ids, CPtrArray& zones) {
  CWinApp* app = AfxGetApp();
  if (!app) return 1;
  const std::string crossPath = corvane::ReplaceExtension(file.str(), ".crs");
  // The ".crs" type is the host's; without it the application would open the
  // path as another kind of document (a new plot, say), which must not be
  // emptied and filled as a cross-plot.
  if (!HasCrossPlotType(*app, crossPath)) {
    AfxMessageBox(IDS_CROSS_PLOT_NO_TYPE, MB_ICONEXCLAMATION, crossPath.c_str());
    return 0;
  }
  CDocument* opened = app->OpenDocumentFile(crossPath.c_str());
  if (!opened) return 1;
  // A document already open under that path may still be of another kind.
  if (!IsCrossPlotClass(opened->GetRuntimeClass())) {
    AfxMessageBox(IDS_CROSS_PLOT_NO_TYPE, MB_ICONEXCLAMATION, crossPath.c_str());
    return 0;
  }
  auto* cross = static_cast<CSembrinDoc*>(opened);
  cross->DeleteContents();
  cross->LoadTemplateFile(templateFile, 1);
  CPtrArray* copies = nullptr;
  for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
    const ZONE_RANGE* zone = ZoneAt(ids, i, zones);
    if (!zone) continue;
    if (!copies) copies = new CPtrArray;
    copies->Add(new ZONE_RANGE(*zone));
  }
  cross->RemoveAllWellNames();
  cross->AddWellName(file, copies);  // the cross-plot keeps the copies
  cross->SetSize();
  cross->UpdateAllViews(nullptr, HINT_OBJECT_RESIZED);
  return 1;
}

BOOL CCorvaneDoc::DoZoneScript(CString file, CString scriptFile, CWordArray& ids, CPtrArray& zones) {
  CString title;
  title.LoadString(IDS_CALCULATOR_TITLE);
  std::vector<std::string> args{file.str(), scriptFile.str()};
  for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
    const ZONE_RANGE* zone = ZoneAt(ids, i, zones);
    if (!zone) continue;
    args.push_back(DepthArgument(zone->m_Top));
    args.push_back(DepthArgument(zone->m_Bottom));
  }
  switch (CSiblingTool::Start(title, kCalculatorProgram, args)) {
    case CSiblingTool::RAISED:
    case CSiblingTool::STARTED: return TRUE;
    case CSiblingTool::NO_PROGRAM_DIR:
      AfxMessageBox(CSiblingTool::kRunFailedMessage, MB_ICONSTOP, kCalculatorProgram);
      return FALSE;
    case CSiblingTool::REFUSED:
    case CSiblingTool::FAILED: return FALSE;
  }
  return FALSE;
}
