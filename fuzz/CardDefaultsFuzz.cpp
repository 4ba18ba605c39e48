// The method's defaults file as the processing card made from a result's
// zones reads it: an input is written as the file and read into the block
// that every card layer carries.
#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

#include <vector>

#include "fuzz/support/FuzzHost.h"
#include "module/annotations/results/ResultObj.h"

namespace {
// A defaults file as written, one without anything, blank lines and CR ends, and names in other cases.
std::vector<FuzzSeed> Seeds() {
  return {{"four-lines.def", "0,9999\r\nPOR=0.1,\r\nSW=0.3\r\nend\r\n"},
          {"empty.def", ""},
          {"blank-lines.def", "0,9999\n\n\n\r\r\n"},
          {"lower-case-name.def", "0,9999\ntrend=1,\n  POR=0.1  \nEND\nSW=0.5\n"}};
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CFuzzHost::WriteSeedsWhenAsked(Seeds);
  return 0;
}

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
