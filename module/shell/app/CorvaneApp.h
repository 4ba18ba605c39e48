#pragma once
// CCorvaneApp: the application object of the well-plot module. It maps a
// path to the plot it opens (a well data file W.vok opens the plot W.cvf),
// keeps the default plot extension of its document template, and at start-up
// names the plot document as the owner of the well and plot templates.
#include "platform/core/String.h"
#include "platform/ui/BCGPWorkspace.h"
#include "suite/chartframe/SembrinApp.h"

class CCorvaneApp : public CSembrinApp, public CBCGPWorkspace {
  DECLARE_DYNAMIC(CCorvaneApp)

 public:
  explicit CCorvaneApp(const char* lpszAppName = nullptr);

  // The chart-frame application's start-up, then the profile entries "hxt"
  // and "cvt" = "CCorvaneDoc" in "Document Types"; FALSE when the start-up failed.
  BOOL InitInstance(int reserved) override;
  BOOL InitInstance() override { return InitInstance(0); }

  // The path by the extension rule, then the plot-base application's open.
  CDocument* OpenDocumentFile(const char* lpszFileName) override;
  // The template's filter extension less its dot becomes the default extension.
  void AddDocTemplate(CDocTemplate* pTemplate) override;
  void SetDefaultAppExt(const char* ext) { m_DefaultExt = ext ? ext : ""; }
  const CString& GetDefaultAppExt() const { return m_DefaultExt; }

  // The extension rule: "vok" becomes the default extension, no extension
  // "plt", "mbk" leaves the path as it is; the extension ends up in lower case.
  static CString MapDocumentPath(const char* path, const char* defaultExt);

  static const char kDocumentTypesSection[];  // "Document Types"
  static const char kDocumentClassName[];     // "CCorvaneDoc"

 private:
  CString m_DefaultExt = "cvf";
};
