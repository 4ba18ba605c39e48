#pragma once
// CDraxelApp: the plot application base.
#include "platform/ui/WinApp.h"

class CDraxelApp : public CWinApp {
  DECLARE_DYNAMIC(CDraxelApp)

 public:
  explicit CDraxelApp(const char* lpszAppName = nullptr);

  // Opens a plot (or shows it when already open); nullptr when nothing opened.
  CDocument* OpenDocumentFile(const char* lpszFileName) override;
  // Every open document of every template.
  std::vector<CDocument*> GetOpenDocuments() const;
};

// Every open document of every template of the application.
std::vector<CDocument*> OpenDocumentsOf(const CWinApp* app);
