// What the module registers when it loads and what InitInstance writes.
#include <set>
#include <string>

#include "module/res/ModuleResources.h"
#include "module/shell/app/AppIds.h"
#include "module/shell/app/CorvaneMDIChildWnd.h"
#include "module/shell/app/ModuleEntry.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ToolbarResource.h"
#include "platform/ui/WinMessages.h"
#include "suite/plotbase/DraxelApp.h"
#include "suite/chartframe/SembrinDoc.h"
#include "suite/chartframe/SembrinMDIChildWnd.h"
#include "suite/chartframe/SembrinView.h"
#include "tests/module/shell/app/AppTestSupport.h"

namespace {

// Attaches nothing itself before checking: the registrations must already be in place from the
// module's loading.
TEST(ModuleEntryTest, LoadingRegistersMessagesAndClipboardFormats) {
  ASSERT_TRUE(CorvaneModuleAttached());
  const CorvaneModuleRegistrations& r = CorvaneModuleRegistered();
  // Registering a name again returns the id it already has, so these calls work as lookups and do
  // not create new ids.
  EXPECT_EQ(r.fileUpdateMessage, RegisterWindowMessage("VokFileUpdate"));
  EXPECT_EQ(r.objectUpdateMessage, RegisterWindowMessage("VokObjectUpdate"));
  EXPECT_EQ(r.curveFormat, RegisterClipboardFormat("Curve"));
  EXPECT_EQ(r.trackFormat, RegisterClipboardFormat("Track"));
  EXPECT_EQ(r.quendarFormat, RegisterClipboardFormat("Quendar"));
  // A set drops duplicates, so a size of 2 proves that the two messages have different ids.
  const std::set<UINT> messages{r.fileUpdateMessage, r.objectUpdateMessage};
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_GE(r.fileUpdateMessage, 0xC000u) << "registered messages live above the fixed ones";
  EXPECT_EQ(GetClipboardFormatName(r.quendarFormat), "Quendar");
  // A second attach changes nothing.
  EXPECT_TRUE(CorvaneModuleAttach());
  EXPECT_EQ(CorvaneModuleRegistered().curveFormat, r.curveFormat);
}

TEST(ModuleEntryTest, PlotObjectClassesAreSerialisableByName) {
  // Archives store a class by its name and look it up again on loading, so a renamed or
  // unregistered class could no longer be read from a saved plot.
  for (const char* name : {"CVokDrawObj", "CTrackObj", "CWellObj", "CGridObj", "CCurveObj", "CDepthPointObj",
                           "CDepthZoneObj", "CSwallCoreObj", "CResultObj", "CDepthBarObj"}) {
    const CRuntimeClass* cls = CRuntimeClass::FromName(name);
    ASSERT_NE(cls, nullptr) << name;
    EXPECT_EQ(cls->m_wSchema, 0u) << name;
    // CreateObject gives null for a class without dynamic creation. The check does not stop the
    // test, and deleting null is harmless; otherwise the test owns the object and must delete it.
    CObject* made = cls->CreateObject();
    EXPECT_NE(made, nullptr) << name;
    delete made;
  }
}

// The chart frame's behaviour is inherited, and the document template can only make document,
// frame and view if their classes are creatable at run time.
TEST(ModuleEntryTest, ShellClassesDeriveFromTheChartFrame) {
  struct Case {
    const CRuntimeClass* cls;
    const CRuntimeClass* base;
    bool creatable;
  };
  const Case cases[] = {
      {RUNTIME_CLASS(CCorvaneDoc), RUNTIME_CLASS(CSembrinDoc), true},
      {RUNTIME_CLASS(CCorvaneView), RUNTIME_CLASS(CSembrinView), true},
      {RUNTIME_CLASS(CCorvaneMDIChildWnd), RUNTIME_CLASS(CSembrinMDIChildWnd), true},
      {RUNTIME_CLASS(CCorvaneFrm), RUNTIME_CLASS(CSembrinFrm), true},
  };
  for (const Case& c : cases) {
    // This compares the direct base only, so a class put in between would fail here even though
    // the inheritance still held.
    EXPECT_EQ(c.cls->m_pBaseClass, c.base) << c.cls->m_lpszClassName;
    // The creation function is null for a class declared without dynamic creation.
    EXPECT_EQ(c.cls->m_pfnCreateObject != nullptr, c.creatable) << c.cls->m_lpszClassName;
  }
}

class InitInstanceTest : public AppTest {};

TEST_F(InitInstanceTest, WritesTheDocumentTypesAndJoinsTheResourceChain) {
  EXPECT_TRUE(initialised);
  // The expected entries are read straight from the settings store under the application's own
  // profile key, so this checks what was really written, not what the application remembers.
  const std::string key = app.GetProfileKey(CCorvaneApp::kDocumentTypesSection).str();
  EXPECT_NE(key.find("Document Types"), std::string::npos) << key;
  // Both extensions map to the same document class, while the default extension for saving is a
  // third one, cvf.
  for (const char* ext : {"hxt", "cvt"})
    EXPECT_EQ(CSettingsStore::Instance().ReadString(key, ext).value_or(""), "CCorvaneDoc") << ext;
  EXPECT_EQ(app.GetDefaultAppExt(), "cvf");

  const HINSTANCE module = ResourceRegistry::Instance().FindModule(kModuleResourceName);
  // The module's resources must be registered before the handle means anything, so the test stops
  // here if they are not found.
  ASSERT_GE(module, 0);
  // The toolbar is searched for along the whole resource chain, and the module must be the one
  // that supplies it.
  EXPECT_EQ(AfxFindResourceHandle(IDR_OBJECT_TOOLBAR, ResourceType::Toolbar), module);
}

TEST_F(InitInstanceTest, TheModuleStartsOnTheHostsApplication) {
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(app.m_pMainWnd, main);
  POSITION pos = app.GetFirstDocTemplatePosition();
  ASSERT_NE(pos, nullptr);
  CDocTemplate* plot = app.GetNextDocTemplate(pos);
  // GetNextDocTemplate moves the position on and leaves it null after the last entry, so null
  // after one call proves there is a single template.
  EXPECT_EQ(pos, nullptr) << "one document type: the plot";
  EXPECT_EQ(plot->GetResourceId(), IDR_CORVANE_DOC);
  CString ext;
  ASSERT_TRUE(plot->GetDocString(ext, CDocTemplate::filterExt));
  EXPECT_EQ(ext, ".cvf");
}

// Covers the order in which the window goes first and the module stops afterwards, so stopping
// must cope with no main window and no open plots.
TEST_F(InitInstanceTest, StoppingAfterTheUserClosedTheMainFrameEndsTheRest) {
  CCorvaneDoc* doc = NewPlot();
  ASSERT_NE(doc, nullptr);
  // The user closes the main window: the frame and its plots go with it.
  main->SendMessage(WM_CLOSE);
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  // The frame no longer exists after closing, so the fixture's pointer is cleared to keep its
  // clean-up from using it.
  main = nullptr;
  EXPECT_TRUE(OpenDocumentsOf(&app).empty());
  CorvaneModuleStop(app);
  // The fixture stops the module again: nothing is left to end twice.
}

TEST_F(InitInstanceTest, TheTemplateMakesPlotsInTheModulesChildFrame) {
  CCorvaneDoc* doc = NewPlot();
  ASSERT_NE(doc, nullptr);
  CCorvaneView* view = FirstView(doc);
  ASSERT_NE(view, nullptr);
  // The cast succeeds only if the plot's view really sits in the module's child frame, not merely
  // in one of its base class.
  EXPECT_NE(dynamic_cast<CCorvaneMDIChildWnd*>(view->GetParentFrame()), nullptr);
}

}  // namespace
