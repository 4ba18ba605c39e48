#pragma once
// Shared set-up for the plot-document tests: a unique temp folder holding
// the settings, the template folder and the data files; the module's
// application with its main frame and the plot document's template;
// scripted message boxes; wells on fixture data files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/objects/well/WellObj.h"
#include "module/shell/app/CorvaneApp.h"
#include "module/shell/app/CorvaneFrm.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/core/MessageBox.h"
#include "tests/support/ModuleTestSetup.h"

// A plot document that records the change hints it is sent.
class CHintDoc : public CCorvaneDoc {
  DECLARE_DYNCREATE(CHintDoc)

 public:
  void OnObjectChange(CDrawObj* obj, int hint) override;
  std::vector<int> m_hints;
};

class DocumentTest : public ::testing::Test {
 protected:
  // Plots of CHintDoc in the chart frame's child frames.
  DocumentTest();
  // Plots of the given document class in the given child frames.
  DocumentTest(const CRuntimeClass* docClass, const CRuntimeClass* childFrameClass);
  ~DocumentTest() override;

  // A data file with a curve GR from top to bottom and, unless NAN, the elevation "EGL".
  std::string DataFile(const std::string& name, double top, double bottom, float egl);
  // A well on the file, added to the document, at 1 m = 16 plot units.
  CWellObj* AddWell(CCorvaneDoc& doc, const std::string& file, const CRect& rect);
  // The template folder "logplot" (made and set as the suite's template folder).
  std::string TemplateFolder();
  // Opens a path through the application; nullptr when nothing opened.
  CCorvaneDoc* Open(const std::string& path);
  CCorvaneView* FirstView(CCorvaneDoc* doc);

  static constexpr double kDepC = 0.0625;

  TestTempDir temp{"corvane-doc"};
  CScriptedMessageBox boxes;
  CCorvaneApp app;
  CCorvaneFrm* main = nullptr;
  BOOL initialised = FALSE;  // what InitInstance answered
};

// The archive images of every top-level object, in list order.
std::vector<std::vector<BYTE>> ObjectImages(CCorvaneDoc& doc);
