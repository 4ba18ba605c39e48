// The sibling tools started on the well's data file, and the requests that
// ask the host to run the processing method on the well or show its card.
#include <string>
#include <vector>

#include "module/objects/well/SiblingTool.h"
#include "module/objects/well/WellObj.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/paracard/ParaCardBar.h"
#include "module/shell/document/CorvaneDoc.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/CmdUI.h"
#include "suite/datalib/VokIO.h"
#include "suite/plotbase/MethodInfor.h"
#include "suite/wellbase/WellBase.h"

namespace {
const char kDataFileManager[] = "VokManager.exe";
const char kFormatConverter[] = "Quillon.exe";

// The data file as the tool's one argument, blanks and all; none without a file.
std::vector<std::string> DataFileArgument(const CString& path) {
  if (path.IsEmpty()) return {};
  return {path.str()};
}

bool IsProcessingKind(int kind) { return kind >= 0 && kind <= 2; }
}  // namespace

void CWellObj::ObjectDataEdit() {
  corvane::sibling_tools::Start(IDS_VOK_MANAGER_TITLE, kDataFileManager, DataFileArgument(m_WellName));
}

void CWellObj::OnObjectDataEdit() { ObjectDataEdit(); }

void CWellObj::OnObjectDataOut() {
  corvane::sibling_tools::Start(IDS_FORMAT_CONVERTER_TITLE, kFormatConverter, DataFileArgument(m_WellName));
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
  CCorvaneDoc* doc = CorvaneDocument();
  if (!doc) return;
  doc->m_pProcessWell = this;
  CMethodInfor& method = doc->GetMethodInfor();
  m_ProcessPath = m_WellName.str();
  method.m_Data = reinterpret_cast<DWORD_PTR>(m_ProcessPath.c_str());
  corvane::sibling_tools::SendHostRequest(corvane::sibling_tools::kRequestRunMethod, &method);
  // The host is done with the path when the request returns; the record must not keep it.
  method.m_Data = 0;
}

bool CWellObj::MethodProgramExists(const CString& programPath) {
  CString binDir;
  GetOstranBinDir(binDir);
  const std::string program = corvane::ToNativePath(corvane::ExpandProgramDir(programPath.str(), binDir.str()));
  return FileExist(program.c_str()) != FALSE;
}

void CWellObj::OnUpdateMethodProcess(CCmdUI* pCmdUI) {
  const CMethodInfor* method = m_pDocument ? &m_pDocument->GetMethodInfor() : nullptr;
  bool enable = method && IsProcessingKind(method->m_nKind) && !method->m_ProgramPath.IsEmpty() &&
                MethodProgramExists(method->m_ProgramPath);
  const CString card = CardName();
  if (enable && !card.IsEmpty()) {
    CVokIO file(m_WellName);
    int stream = -1;
    if (file.Open(VOK_OPEN_READ)) {
      stream = file.OpenStream(card);
      if (stream > 0) file.CloseStream(stream);
      file.Close();
    }
    enable = stream > 0;
  }
  pCmdUI->Enable(enable);
}
