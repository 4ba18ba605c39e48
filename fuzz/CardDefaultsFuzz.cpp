// The method's defaults file as the processing card made from a result's
// zones reads it: an input is written as the file and read into the block
// that every card layer carries.
#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "module/annotations/results/ResultObj.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/corvane-carddefaults-" + std::to_string(getpid()) + ".def";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);
  const std::string block = CResultObj::DefaultsBlock(CString(path.c_str()));
  // The block never ends with a line end, and ends with ',' when it holds anything.
  if (!block.empty() && block.back() != ',') __builtin_trap();
  std::remove(path.c_str());
  return 0;
}
