// The standard commands of the host application.
#include "hosts/gui/host/HostApplication.h"

#include <wx/app.h>

#include "hosts/common/PlotExporter.h"
#include "hosts/gui/host/PrintPreviewDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FileDialogHost.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

namespace {

// The open dialog lists every document type the application knows.
void OpenFile(CWinApp* app) {
  FileDialogRequest request;
  request.open = true;
  request.flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  for (POSITION pos = app->GetFirstDocTemplatePosition(); pos;) {
    CDocTemplate* docTemplate = app->GetNextDocTemplate(pos);
    CString filter, ext;
    if (docTemplate->GetDocString(filter, CDocTemplate::filterName) &&
        docTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty()) {
      request.filters.emplace_back(filter.str(), "*" + ext.str());
    }
  }
  request.filters.emplace_back("All Files (*.*)", "*");
  if (auto path = AfxFileDialogHost().Run(request)) {
    if (!app->OpenDocumentFile(path->c_str())) AfxMessageBox(framework_text::kFailedToOpen, MB_ICONEXCLAMATION);
  }
}

void PrintView(CView* view) {
  if (!view) return;
  FileDialogRequest request;
  request.open = false;
  request.title = "Print to PDF";
  request.defExt = "pdf";
  request.flags = OFN_OVERWRITEPROMPT;
  request.filters = {{"PDF (*.pdf)", "*.pdf"}};
  if (CDocument* doc = view->GetDocument()) request.fileName = corvane::FileTitle(doc->GetTitle().str()) + ".pdf";
  const auto path = AfxFileDialogHost().Run(request);
  if (!path) return;
  std::string error;
  ExportRequest pdf;
  pdf.path = *path;
  if (CPlotExporter::Export(view, pdf, error) == 0) {
    AfxMessageBox(("Printing failed. " + error).c_str(), MB_ICONEXCLAMATION);
  }
}

void PreviewView(CView* view) {
  if (!view) return;
  CPrintPreviewDialog preview(wxTheApp->GetTopWindow(), CPlotExporter::Preview(view));
  preview.ShowModal();
}

}  // namespace

void CHostApplication::OnFileOpen() { OpenFile(this); }

void CHostApplication::OnFileClose() {
  auto* main = dynamic_cast<CMDIFrameWnd*>(m_pMainWnd);
  if (CMDIChildWnd* child = main ? main->MDIGetActive() : nullptr) child->SendMessage(WM_CLOSE);
}

void CHostApplication::OnFilePrint() { PrintView(ActiveView()); }
void CHostApplication::OnFilePrintPreview() { PreviewView(ActiveView()); }

void CHostApplication::OnAppExit() {
  if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

void CHostApplication::OnUpdateNeedsView(CCmdUI* pCmdUI) { pCmdUI->Enable(ActiveView() != nullptr); }
