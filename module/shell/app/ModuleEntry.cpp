#include "module/shell/app/ModuleEntry.h"

#include "module/res/ModuleResources.h"
#include "module/shell/app/CorvaneApp.h"
#include "module/shell/app/CorvaneFrm.h"
#include "module/shell/app/CorvaneMDIChildWnd.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MessageQueue.h"
#include "suite/drawres/res/DrawResResources.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {
CorvaneModuleRegistrations& Registrations() {
  static CorvaneModuleRegistrations registered;
  return registered;
}

bool& Attached() {
  static bool attached = false;
  return attached;
}

// The library's load and unload stand in for process attach and detach.
struct ModuleLifetime {
  ModuleLifetime() { CorvaneModuleAttach(); }
  ~ModuleLifetime() { CorvaneModuleDetach(); }
};

const CRuntimeClass* OrDefault(const CRuntimeClass* given, const CRuntimeClass* module) {
  return given ? given : module;
}
}  // namespace

BOOL CorvaneModuleAttach() {
  if (Attached()) return TRUE;
  // Resources first: the run-time classes registered themselves as the
  // library loaded, the resources join the search chain here.
  RegisterModuleResources();
  CorvaneModuleRegistrations& r = Registrations();
  r.fileUpdateMessage = RegisterWindowMessage("VokFileUpdate");
  r.objectUpdateMessage = RegisterWindowMessage("VokObjectUpdate");
  r.curveFormat = RegisterClipboardFormat("Curve");
  r.trackFormat = RegisterClipboardFormat("Track");
  r.quendarFormat = RegisterClipboardFormat("Quendar");
  Attached() = true;
  return TRUE;
}

void CorvaneModuleDetach() { Attached() = false; }

bool CorvaneModuleAttached() { return Attached(); }

const CorvaneModuleRegistrations& CorvaneModuleRegistered() { return Registrations(); }

void CorvaneModuleRegisterResources() {
  RegisterPlotBaseResources();
  RegisterDrawResResources();
  RegisterModuleResources();
}

CCorvaneFrm* CorvaneModuleStart(CCorvaneApp& app, const CorvaneModuleStartup& startup) {
  CorvaneModuleRegisterResources();
  // The module's own start-up, also when the host's application overrides it
  // and starts the module from there.
  if (!app.CCorvaneApp::InitInstance(0)) return nullptr;
  auto* main = new CCorvaneFrm;
  if (!main->LoadFrame(startup.frameResource)) {
    delete main;
    return nullptr;
  }
  // The host may close the main window itself; the frame goes with it.
  main->m_bAutoDelete = TRUE;
  app.m_pMainWnd = main;
  app.AddDocTemplate(new CMultiDocTemplate(IDR_CORVANE_DOC,
                                           OrDefault(startup.documentClass, RUNTIME_CLASS(CCorvaneDoc)),
                                           OrDefault(startup.childFrameClass, RUNTIME_CLASS(CCorvaneMDIChildWnd)),
                                           OrDefault(startup.viewClass, RUNTIME_CLASS(CCorvaneView))));
  return main;
}

void CorvaneModuleStop(CCorvaneApp& app) {
  app.CloseAllDocuments(TRUE);
  if (CWnd* main = app.m_pMainWnd) main->DestroyWindow();
  app.m_pMainWnd = nullptr;
  AfxPumpPostedMessages();
  app.ExitInstance();
}

namespace {
[[maybe_unused]] const ModuleLifetime g_moduleLifetime;
}  // namespace
