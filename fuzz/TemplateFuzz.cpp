// Templates as the template folder holds them: a well template
// ("default.hxt") or a plot template ("default.cvt"), from which the plot of
// a data file without one is built, then printed small, stored and closed.
// The first byte of an input chooses which of the two it is.
#include <filesystem>

#include "fuzz/support/FuzzHost.h"

namespace {
const char* const kTemplateNames[] = {"default.hxt", "default.cvt"};

std::vector<FuzzSeed> Seeds() {
  CFuzzHost& host = CFuzzHost::Get();
  std::vector<FuzzSeed> seeds;
  for (int i = 0; i < 2; ++i) {
    const std::string bytes = CFuzzHost::ReadAll(host.ShippedTemplates() + "logplot/" + kTemplateNames[i]);
    seeds.push_back({std::string("shipped-") + kTemplateNames[i], std::string(1, static_cast<char>(i)) + bytes});
  }
  return seeds;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CFuzzHost::WriteSeedsWhenAsked(Seeds);
  CFuzzHost::Get().SmallWell();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  CFuzzHost& host = CFuzzHost::Get();
  const std::string folder = host.Folder() + "fuzzed/";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder + "logplot", ec);
  host.Write("fuzzed/logplot/" + std::string(kTemplateNames[data[0] & 1]), data + 1, size - 1);
  host.UseTemplateFolder(folder);
  // The small well has no plot of its own: opening it builds one from the template.
  host.DrawStoreAndClose(host.Open(host.SmallWell()));
  host.UseTemplateFolder(host.ShippedTemplates());
  return 0;
}
