#include "hosts/gui/host/HostCommands.h"

#include <wx/app.h>

#include "hosts/gui/host/PrintPreviewDialog.h"
#include "hosts/gui/host/ViewPrinter.h"
#include "platform/core/MessageBox.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FileDialogHost.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

namespace {

CView* ActiveView() {
  auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
  return frame ? frame->GetActiveView() : nullptr;
}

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

void PrintActiveView() {
  CView* view = ActiveView();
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
  if (CViewPrinter::PrintToPdf(view, *path, &error) == 0) {
    AfxMessageBox(("Printing failed. " + error).c_str(), MB_ICONEXCLAMATION);
  }
}

void PreviewActiveView() {
  CView* view = ActiveView();
  if (!view) return;
  CPrintPreviewDialog preview(wxTheApp->GetTopWindow(), CViewPrinter::RenderPreview(view));
  preview.ShowModal();
}

}  // namespace

void RunStandardCommand(UINT id) {
  CWinApp* app = AfxGetApp();
  if (!app) return;
  auto* main = dynamic_cast<CMDIFrameWnd*>(app->m_pMainWnd);
  switch (id) {
    case ID_FILE_OPEN: OpenFile(app); break;
    case ID_FILE_CLOSE:
      if (CMDIChildWnd* child = main ? main->MDIGetActive() : nullptr) child->SendMessage(WM_CLOSE);
      break;
    case ID_FILE_PRINT: PrintActiveView(); break;
    case ID_FILE_PRINT_PREVIEW: PreviewActiveView(); break;
    case ID_APP_EXIT:
      if (app->m_pMainWnd) app->m_pMainWnd->SendMessage(WM_CLOSE);
      break;
    default: break;
  }
}
