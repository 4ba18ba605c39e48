// corvane-demo-data <folder>: writes <folder>/demo.vok, the demo well.
#include <cstdio>
#include <filesystem>
#include <string>

#include "suite/datalib/DefaultTableManager.h"
#include "suite/datalib/fixture/DemoWell.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(argv[1], error);
  if (error) {
    std::fprintf(stderr, "cannot create %s: %s\n", argv[1], error.message().c_str());
    return 1;
  }
  // The result table is laid out by the system's definitions: the build's own unless told otherwise.
  if (CDefaultTableManager::GetSystemDir().empty()) CDefaultTableManager::SetSystemDir(CORVANE_BUILD_SYSTEM_DIR);
  const std::string path = (std::filesystem::path(argv[1]) / "demo.vok").string();
  if (!WriteDemoWell(path)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return 1;
  }
  std::printf("%s\n", path.c_str());
  return 0;
}
