#pragma once
// The plot fixture: the module started through its entry on its own
// application, as every host starts it (the main frame and the plot
// document's template), over a unique temp folder that holds the settings,
// the template folder and the data files; scripted message boxes; plots
// opened, built from templates or made new; wells on fixture data files.
// A suite whose plots need their own document or child frame class passes
// them in the start-up.
#include <gtest/gtest.h>

#include <string>

#include "module/objects/well/WellObj.h"
#include "module/shell/app/CorvaneApp.h"
#include "module/shell/app/CorvaneFrm.h"
#include "module/shell/app/ModuleEntry.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/core/MessageBox.h"
#include "tests/support/ModuleTestSetup.h"

class PlotFixture : public ::testing::Test {
 protected:
  explicit PlotFixture(const CorvaneModuleStartup& startup = {});
  ~PlotFixture() override;

  // A data file with a curve GR from top to bottom and, unless NAN, the elevation "EGL".
  std::string DataFile(const std::string& name, double top, double bottom, float egl);
  // A well on the file (empty: none), added to the document, at 1 m = 16 plot units.
  CWellObj* AddWell(CCorvaneDoc& doc, const std::string& file, const CRect& rect);
  CWellObj* AddWell(CCorvaneDoc& doc, const CRect& rect) { return AddWell(doc, "", rect); }
  // The template folder "logplot" (made and set as the suite's template folder).
  std::string TemplateFolder();
  // Opens a path through the application; nullptr when nothing opened.
  CCorvaneDoc* Open(const std::string& path);
  // A new plot through the template, with its child frame and view.
  CCorvaneDoc* NewPlot();
  static CCorvaneView* FirstView(CCorvaneDoc* doc);

  static constexpr double kDepC = 0.0625;

  TestTempDir temp{"corvane-plot"};
  CScriptedMessageBox boxes;
  CCorvaneApp app;
  CCorvaneFrm* main = nullptr;  // the application's main frame
  BOOL initialised = FALSE;     // whether the module started
};
