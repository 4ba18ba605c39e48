/*
 * Gives the application its plot resources on construction and lists the open documents by walking
 * each document template in turn.
 */
#include "suite/plotbase/DraxelApp.h"

#include "platform/ui/DocTemplate.h"
#include "suite/plotbase/PlotBaseIds.h"

IMPLEMENT_DYNAMIC(CDraxelApp, CWinApp)

CDraxelApp::CDraxelApp(const char* lpszAppName) : CWinApp(lpszAppName) { RegisterPlotBaseResources(); }

CDocument* CDraxelApp::OpenDocumentFile(const char* lpszFileName) { return CWinApp::OpenDocumentFile(lpszFileName); }

std::vector<CDocument*> CDraxelApp::GetOpenDocuments() const { return OpenDocumentsOf(this); }

// The list is grouped by template, in template order; a null application gives an empty list. The
// pointers are borrowed, and the documents stay with their templates.
std::vector<CDocument*> OpenDocumentsOf(const CWinApp* app) {
  std::vector<CDocument*> documents;
  if (!app) return documents;
  POSITION pos = app->GetFirstDocTemplatePosition();
  while (pos) {
    CDocTemplate* docTemplate = app->GetNextDocTemplate(pos);
    POSITION docPos = docTemplate->GetFirstDocPosition();
    while (docPos) documents.push_back(docTemplate->GetNextDoc(docPos));
  }
  return documents;
}
