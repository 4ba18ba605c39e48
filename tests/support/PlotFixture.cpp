/*
 * Runs the module on the fixture's own application for the length of one test and offers helpers
 * that build data files, wells and documents. The constructor prepares the process-wide state and
 * then starts the module; the destructor goes the opposite way. Open and NewPlot go through the
 * application, so they need a module that has started.
 */
#include "tests/support/PlotFixture.h"

#include <cmath>

#include "platform/ui/DocTemplate.h"
#include "suite/datalib/fixture/VokFixture.h"

PlotFixture::PlotFixture(const CorvaneModuleStartup& startup) {
  // Settings and resources must be in place before the application starts.
  SetUpModuleTest(temp);
  main = CorvaneModuleStart(app, startup);
  initialised = main != nullptr;
  EXPECT_TRUE(initialised);
}

PlotFixture::~PlotFixture() {
  CorvaneModuleStop(app);
  TearDownModuleTest(temp);
}

std::string PlotFixture::DataFile(const std::string& name, double top, double bottom, float egl) {
  const std::string path = temp.File(name);
  CVokFixture fixture(path);
  // Each sample holds its own depth as its value, so a reading of 12.5 belongs to depth 12.5.
  fixture.Curve("GR", "API", top, bottom, 0.125, [](double d) { return float(d); });
  if (!std::isnan(egl)) fixture.Const("EGL", egl);
  EXPECT_TRUE(fixture.Build());
  return path;
}

CWellObj* PlotFixture::AddWell(CCorvaneDoc& doc, const std::string& file, const CRect& rect) {
  auto* well = new CWellObj;
  // The scale is set before the well is created: 1 / 0.0625 gives 16 plot units.
  well->OnChangeDepC(kDepC, 0);
  well->CreateObj(file.c_str(), rect, nullptr, &doc);
  doc.AddObj(well);
  return well;
}

std::string PlotFixture::TemplateFolder() {
  SetSuiteFolder("TemplateDir", temp.Folder("template"));
  return temp.Folder("template/logplot");
}

CCorvaneDoc* PlotFixture::Open(const std::string& path) {
  // The cast also gives nullptr when the path opened a document of another class.
  return dynamic_cast<CCorvaneDoc*>(app.OpenDocumentFile(path.c_str()));
}

CCorvaneDoc* PlotFixture::NewPlot() {
  POSITION pos = app.GetFirstDocTemplatePosition();
  return pos ? dynamic_cast<CCorvaneDoc*>(app.GetNextDocTemplate(pos)->OpenDocumentFile(nullptr)) : nullptr;
}

CCorvaneView* PlotFixture::FirstView(CCorvaneDoc* doc) {
  POSITION pos = doc ? doc->GetFirstViewPosition() : nullptr;
  return pos ? dynamic_cast<CCorvaneView*>(doc->GetNextView(pos)) : nullptr;
}
