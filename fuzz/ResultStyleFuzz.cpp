// The result style file "drawresult.inf": an input is read as the file,
// and every style it gives is drawn into a zone of a result on the
// recording DC, so that what the reader lets through is drawn too.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "module/annotations/results/ResultObj.h"
#include "platform/gdi/RecordingDC.h"

namespace {
// One result for every input: its styles are replaced each time.
CResultObj& Result() {
  static CResultObj result;
  return result;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Result();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CResultObj& result = Result();
  // fmemopen takes no empty buffer: an empty file reads as one blank line.
  std::string bytes = size > 0 ? std::string(reinterpret_cast<const char*>(data), size) : std::string("\n");
  FILE* file = fmemopen(bytes.data(), bytes.size(), "r");
  if (!file) return 0;
  result.m_Styles.clear();
  corvane::result_style::ReadStyles(file, result.m_Styles);
  std::fclose(file);
  CRecordingDC dc(DcKind::Screen, CSize(1000, 4000));
  for (const std::unique_ptr<RESULT_STYLE>& style : result.m_Styles) {
    dc.Clear();
    result.DrawResult(&dc, CRect(100, 100, 300, 1300), style->nCode);
  }
  return 0;
}
