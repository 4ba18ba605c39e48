#pragma once
// The module's entry. When the library is loaded it joins the framework's
// resource chain (its resources and run-time classes become findable) and
// registers the window messages and clipboard formats it uses; when it is
// unloaded it leaves the extension state. Both happen once per load.
//
// It is also the one way a host starts the module: CorvaneModuleStart on
// the host's application registers the resources, runs the application's
// start-up, makes the main frame and adds the plot document's type. The
// command-line and desktop hosts, the tools, the benchmarks and the test
// fixtures all start it so.
#include "module/shell/document/DocumentIds.h"
#include "platform/core/WinTypes.h"

class CCorvaneApp;
class CCorvaneFrm;
struct CRuntimeClass;

// What the module registered when it was loaded.
struct CorvaneModuleRegistrations {
  UINT fileUpdateMessage = 0;    // "VokFileUpdate"
  UINT objectUpdateMessage = 0;  // "VokObjectUpdate"
  UINT curveFormat = 0;          // "Curve"
  UINT trackFormat = 0;          // "Track"
  UINT quendarFormat = 0;        // "Quendar"
};

// The process-attach step (the library's load runs it); always TRUE.
BOOL CorvaneModuleAttach();
// The process-detach step.
void CorvaneModuleDetach();
bool CorvaneModuleAttached();
const CorvaneModuleRegistrations& CorvaneModuleRegistered();

// The resources of the module and of the suite libraries whose dialogs,
// menus and strings it shows (plot base, drawing resources): each set once,
// and again after the registry was reset. Programs that use the module's
// objects without an application (tools, benchmarks) call only this.
void CorvaneModuleRegisterResources();

// How a host starts the module; every default is the module's own.
struct CorvaneModuleStartup {
  // The main frame's title string and menu.
  UINT frameResource = IDR_CORVANE_DOC;
  // The plot document type: its document, child frame and view classes
  // (nullptr: CCorvaneDoc, CCorvaneMDIChildWnd, CCorvaneView).
  const CRuntimeClass* documentClass = nullptr;
  const CRuntimeClass* childFrameClass = nullptr;
  const CRuntimeClass* viewClass = nullptr;
};

// Starts the module on the host's application: the resources, the module
// application's start-up (CCorvaneApp::InitInstance), the main frame
// (CCorvaneFrm, which deletes itself when its window is destroyed) as the
// application's main window, and the plot document's template. The main
// frame; nullptr when the start-up or the frame failed, and then nothing is
// left of it.
CCorvaneFrm* CorvaneModuleStart(CCorvaneApp& app, const CorvaneModuleStartup& startup = {});
// Ends what CorvaneModuleStart made: every document closed, the main frame
// destroyed (when the user has not closed it already), the posted messages
// delivered, the application's ExitInstance. Safe after a failed start.
void CorvaneModuleStop(CCorvaneApp& app);
