#pragma once
// The module's application as a host starts it: the plot fixture with the
// module's own document and child frames, and plug-in tools in the settings.
#include <string>

#include "tests/support/PlotFixture.h"

class AppTest : public PlotFixture {
 protected:
  // A plug-in tool in the settings store, as the suite's installer writes it.
  void AddPlugInTool(const std::string& subKey, const std::string& name, int group, int image,
                     const std::string& path);
};
