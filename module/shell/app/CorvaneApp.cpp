/*
 * Sends each opened path through an extension mapping before the base application sees it.
 * AddDocTemplate and the setter change m_DefaultExt, and OpenDocumentFile reads it for well data
 * files, so a template's extension counts only for paths opened after it was added.
 */
#include "module/shell/app/CorvaneApp.h"

#include "platform/core/PathUtil.h"
#include "platform/ui/DocTemplate.h"

IMPLEMENT_DYNAMIC(CCorvaneApp, CSembrinApp)

const char CCorvaneApp::kDocumentTypesSection[] = "Document Types";
const char CCorvaneApp::kDocumentClassName[] = "CCorvaneDoc";

CCorvaneApp::CCorvaneApp(const char* lpszAppName) : CSembrinApp(lpszAppName) {}

BOOL CCorvaneApp::InitInstance(int reserved) {
  // A failed base start-up returns before the profile is touched; a successful one writes both
  // entries again each time.
  if (!CSembrinApp::InitInstance(reserved)) return FALSE;
  // Well templates and plot templates open as plot documents.
  WriteProfileString(kDocumentTypesSection, "hxt", kDocumentClassName);
  WriteProfileString(kDocumentTypesSection, "cvt", kDocumentClassName);
  return TRUE;
}

CString CCorvaneApp::MapDocumentPath(const char* path, const char* defaultExt) {
  const std::string whole = path ? path : "";
  const corvane::DocumentExtension split = corvane::SplitDocumentExtension(whole);
  std::string ext = split.extension;
  if (ext == "vok") ext = defaultExt ? defaultExt : "";
  // This test follows the "vok" step so that it also catches an empty default: W.vok with a null
  // defaultExt becomes W.plt.
  if (ext.empty()) ext = "plt";
  if (ext == "mbk") return CString(whole);
  // The prefix is joined to ext without a dot, so it must already end in one: "W." and "cvf" give
  // W.cvf. Without an extension the dot is added, and W becomes W.plt.
  return CString(split.found ? split.prefix + ext : whole + "." + ext);
}

CDocument* CCorvaneApp::OpenDocumentFile(const char* lpszFileName) {
  if (!lpszFileName) return CSembrinApp::OpenDocumentFile(nullptr);
  return CSembrinApp::OpenDocumentFile(MapDocumentPath(lpszFileName, m_DefaultExt));
}

void CCorvaneApp::AddDocTemplate(CDocTemplate* pTemplate) {
  CString ext;
  // The first character is dropped as the dot, so ".cvf" is kept as "cvf". A null template or an
  // empty filter leaves the earlier value, and with several templates the last one with a filter
  // wins.
  if (pTemplate && pTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty())
    m_DefaultExt = CString(ext.str().substr(1));
  CSembrinApp::AddDocTemplate(pTemplate);
}
