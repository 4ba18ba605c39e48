/*
 * Brings the module up on one application object and opens plots through it. The message box host
 * and the request sink are members declared ahead of the application, so they are installed before
 * it is created and destroyed after it.
 */
#include "hosts/cli/host/CliHost.h"

#include "hosts/cli/host/CliMessageBox.h"
#include "hosts/cli/host/CliRequestSink.h"
#include "hosts/common/ProgramFolders.h"
#include "module/shell/app/CorvaneApp.h"
#include "module/shell/app/ModuleEntry.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"

CCliHost::CCliHost(std::ostream& err)
    : m_messages(std::make_unique<CCliMessageBox>(err)), m_requests(std::make_unique<CCliRequestSink>(err)) {
  CProgramFolders::Find();
  m_app = std::make_unique<CCorvaneApp>("Corvane");
  m_started = CorvaneModuleStart(*m_app) != nullptr;
}

// The module stops while its application still exists; the members go afterwards.
CCliHost::~CCliHost() { CorvaneModuleStop(*m_app); }

CCorvaneDoc* CCliHost::Open(const std::string& path) {
  if (!m_started) return nullptr;
  auto* doc = dynamic_cast<CCorvaneDoc*>(m_app->OpenDocumentFile(path.c_str()));
  // Messages posted during opening are delivered before the caller uses the document.
  Pump();
  return doc;
}

CCorvaneView* CCliHost::ViewOf(CCorvaneDoc* doc) {
  if (!doc) return nullptr;
  POSITION pos = doc->GetFirstViewPosition();
  return pos ? dynamic_cast<CCorvaneView*>(doc->GetNextView(pos)) : nullptr;
}

void CCliHost::Pump() {
  if (m_app) m_app->RunIdle();
}
