// Writes the templates the system ships (the default well and plot
// templates, and the demo well's processing method) into the folder given
// as the only argument.
#include <cstdio>

#include "module/paracard/DemoMethod.h"
#include "module/shell/app/ModuleEntry.h"
#include "module/shell/document/DefaultTemplates.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <template folder>\n", argv[0]);
    return 2;
  }
  CorvaneModuleRegisterResources();
  if (!WriteDefaultTemplates(argv[1]) || !WriteDemoMethod(argv[1])) {
    std::fprintf(stderr, "%s: the templates could not be written into %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
