#pragma once
// The module's application as a host starts it: settings and resources in a
// temp folder, InitInstance, the main frame and the plot document's template
// (document, child frame, view), scripted message boxes.
#include <gtest/gtest.h>

#include <string>

#include "module/shell/app/CorvaneApp.h"
#include "module/shell/app/CorvaneFrm.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/core/MessageBox.h"
#include "tests/_support/ModuleTestSetup.h"

class CWellObj;

class AppTest : public ::testing::Test {
 protected:
  AppTest();
  ~AppTest() override;

  // A new plot through the template, with its child frame and view.
  CCorvaneDoc* NewPlot();
  CCorvaneView* FirstView(CCorvaneDoc* doc);
  // A well without a data file in the plot.
  CWellObj* AddWell(CCorvaneDoc& doc, const CRect& rect);
  // A plug-in tool in the settings store, as the suite's installer writes it.
  void AddPlugInTool(const std::string& subKey, const std::string& name, int group, int image,
                     const std::string& path);

  TestTempDir temp{"corvane-app"};
  CScriptedMessageBox boxes;
  CCorvaneApp app{"Corvane"};
  CCorvaneFrm* main = nullptr;
  BOOL initialised = FALSE;
};
