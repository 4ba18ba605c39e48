#pragma once
// The module's application as a host starts it: the plot-document fixture
// with the plot document itself in the module's own child frames.
#include <gtest/gtest.h>

#include <string>

#include "tests/module/shell/document/DocumentTestSupport.h"

class CWellObj;

class AppTest : public DocumentTest {
 protected:
  AppTest();

  // A new plot through the template, with its child frame and view.
  CCorvaneDoc* NewPlot();
  // A well without a data file in the plot.
  CWellObj* AddWell(CCorvaneDoc& doc, const CRect& rect);
  // A plug-in tool in the settings store, as the suite's installer writes it.
  void AddPlugInTool(const std::string& subKey, const std::string& name, int group, int image,
                     const std::string& path);
};
