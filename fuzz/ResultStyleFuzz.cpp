// The result style file "drawresult.inf": an input is read as the file,
// and every style it gives is drawn into a zone of a result on the
// recording DC, so that what the reader lets through is drawn too.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <vector>

#include "fuzz/support/FuzzHost.h"
#include "module/annotations/results/ResultObj.h"
#include "platform/gdi/RecordingDC.h"

namespace {
// A full block of every key, damaged pairs, and line ends and numbers at their extremes.
std::vector<FuzzSeed> Seeds() {
  return {
      {"full-block.inf",
       "; oil: a solid left half, a cross and a gas mark every 40 units\nRESULT oil 2\nLTHICK 2 40\n"
       "FILL 0 0 0.5 0 0.5 1 0 1\nFCOLOR 255 190 0\nLINE 0.5 0 1 1 1 0 0.5 1\nLCOLOR 200 0 0\n"
       "SYMBOL 0.75 0.45 gas 0.25 0.5 WATER 0.5 0.9 \xe6\xb2\xb9\nSCOLOR 0 0 255\nSSIZE 12\nEND\n"
       "RESULT ignored 3\nLINE 0 0 1 1\n"},
      {"incomplete-pairs.inf",
       "RESULT=7\nFILL 0,0,(1,0),1,1\nFCOLOR 1 2\nLTHICK 3\nLCOLOR 9 9 9 9 9\nSYMBOL 0.1\nEND"},
      {"crlf-and-extremes.inf",
       "RESULT 5\r\nLTHICK 1 1\r\nFILL 0 0 1 0 1 1\r\nSYMBOL 0.5 0.5 x\r\nSSIZE -2147483648\r\nRESULT 6\r\n"
       "LTHICK 2147483647 -5\r\nLINE 1e308 -1e308 nan inf\r\n"},
  };
}

// One result for every input: its styles are replaced each time.
CResultObj& Result() {
  static CResultObj result;
  return result;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CFuzzHost::WriteSeedsWhenAsked(Seeds);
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
