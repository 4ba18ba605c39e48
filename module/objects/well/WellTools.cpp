// The sibling tools started on the well's data file, and the requests that
// ask the host to run the processing method on the well or show its card.
#include <string>
#include <vector>

#include "module/objects/base/PlotContext.h"
#include "module/objects/well/WellObj.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/paracard/ParaCardBar.h"
#include "suite/plotbase/DraxelDoc.h"
#include "platform/ui/CmdUI.h"

namespace {
const char kDataFileManager[] = "VokManager.exe";
const char kFormatConverter[] = "Quillon.exe";

// The data file as the tool's one argument, blanks and all; none without a file.
std::vector<std::string> DataFileArgument(const CString& path) {
  if (path.IsEmpty()) return {};
  return {path.str()};
}
}  // namespace

void CWellObj::ObjectDataEdit() {
  if (CPlotContext* plot = PlotContextOf(m_pDocument))
    plot->StartSiblingTool(LoadModuleString(IDS_VOK_MANAGER_TITLE), kDataFileManager, DataFileArgument(m_WellName));
}

void CWellObj::OnObjectDataEdit() { ObjectDataEdit(); }

void CWellObj::OnObjectDataOut() {
  if (CPlotContext* plot = PlotContextOf(m_pDocument))
    plot->StartSiblingTool(LoadModuleString(IDS_FORMAT_CONVERTER_TITLE), kFormatConverter, DataFileArgument(m_WellName));
}

void CWellObj::OnUpdateObjectDataCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

// ---- processing ---------------------------------------------------------------------

void CWellObj::OnMethodEditinp() {
  if (!SaveModified()) return;
  if (!m_pParaBar) OnParaVisualEdit();
  if (!m_pParaBar) return;
  m_pParaBar->ShowCard(TRUE, m_WellName, CardName(), this);
}

void CWellObj::OnUpdateMethodEditinp(CCmdUI* pCmdUI) { pCmdUI->Enable(!CardName().IsEmpty()); }

void CWellObj::OnMethodProcess() {
  if (!SaveModified()) return;
  CPlotContext* plot = PlotContextOf(m_pDocument);
  if (!plot) return;
  plot->SetProcessWell(this);
  plot->SendMethodRequest(m_WellName);
}

void CWellObj::OnUpdateMethodProcess(CCmdUI* pCmdUI) {
  CPlotContext* plot = PlotContextOf(m_pDocument);
  pCmdUI->Enable(plot && plot->CanRunMethod(m_WellName, CardName()));
}
