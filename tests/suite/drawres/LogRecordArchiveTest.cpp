/*
 * Writes font, pen and symbol records through a storing archive and reads them back, checking
 * values, exact bytes, over-long names and cut-off input. Store runs a callback against an
 * in-memory file and returns its bytes; Load feeds such bytes to a loading archive. The same
 * Serialize functions serve both directions, since the archive's mode decides whether they write
 * or read. A test can therefore change the bytes between the two calls, as the truncation test
 * does.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "suite/drawres/LogRecordArchive.h"

namespace {

std::vector<BYTE> Store(const std::function<void(CArchive&)>& write) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
    // The archive is closed and goes out of scope before Detach takes the bytes, so anything it
    // still buffers has reached the file.
    ar.Close();
  }
  return file.Detach();
}

void Load(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  read(ar);
  ar.Close();
}

LOGFONT SampleFont() {
  LOGFONT f;
  f.lfHeight = -27;
  f.lfWidth = 3;
  f.lfEscapement = 2700;
  f.lfOrientation = 900;
  f.lfWeight = 700;
  f.lfItalic = 1;
  f.lfUnderline = 1;
  f.lfStrikeOut = 0;
  f.lfCharSet = GB2312_CHARSET;
  f.lfOutPrecision = 3;
  f.lfClipPrecision = 2;
  f.lfQuality = 1;
  f.lfPitchAndFamily = 34;
  // The face name is two characters but six bytes in UTF-8, so the round trip also covers a name
  // whose byte length differs from its character count.
  f.SetFaceName("宋体");
  return f;
}

TEST(LogRecordArchive, RecordsRoundTripExactlyAndInOrder) {
  LOGFONT font = SampleFont();
  LOGPEN pen{PS_DASH | PS_GEOMETRIC, CPoint(3, 7), 0x123456};
  LOGSYMBOL symbol = MakeLogSymbol("LITH", 57, 0x0000FF, 0xFFFFFF, SYMBOL_MODE_OPAQUE);
  const std::vector<BYTE> bytes = Store([&](CArchive& ar) {
    SerializeLogFont(ar, font);
    SerializeLogPen(ar, pen);
    SerializeLogSymbol(ar, symbol);
    ar << std::int32_t{-5};  // what follows the records stays in place
  });
  LOGFONT font2;
  LOGPEN pen2;
  LOGSYMBOL symbol2;
  std::int32_t after = 0;
  Load(bytes, [&](CArchive& ar) {
    SerializeLogFont(ar, font2);
    SerializeLogPen(ar, pen2);
    SerializeLogSymbol(ar, symbol2);
    ar >> after;
  });
  EXPECT_EQ(font2, font);
  EXPECT_EQ(pen2, pen);
  EXPECT_EQ(symbol2, symbol);
  EXPECT_EQ(after, -5);
}

TEST(LogRecordArchive, PenAndSymbolHaveAFixedLayout) {
  LOGPEN pen{PS_DOT, CPoint(2, 0), 0x00AABBCC};
  // Four 32-bit fields, low byte first: the style 2, the width's x 2 and y 0, then the colour,
  // where 0x00AABBCC becomes CC BB AA 00.
  EXPECT_EQ(Store([&](CArchive& ar) { SerializeLogPen(ar, pen); }),
            (std::vector<BYTE>{2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0xCC, 0xBB, 0xAA, 0}));
  LOGSYMBOL symbol = MakeLogSymbol("SYSTEM", -1, 0xC0C0C0, 0xFFFFFF, SYMBOL_MODE_TRANSPARENT);
  // The group name is a length byte and its characters with no terminator. The code -1 follows as
  // four FF bytes, then both colours and the mode, each in four bytes.
  EXPECT_EQ(Store([&](CArchive& ar) { SerializeLogSymbol(ar, symbol); }),
            (std::vector<BYTE>{6, 'S', 'Y', 'S', 'T', 'E', 'M', 0xFF, 0xFF, 0xFF, 0xFF, 0xC0, 0xC0, 0xC0, 0, 0xFF,
                               0xFF, 0xFF, 0, 1, 0, 0, 0}));
}

TEST(LogRecordArchive, ALongFaceNameIsCutWithoutSplittingACharacter) {
  // A face written by another program may exceed the field: 11 three-byte characters.
  std::vector<BYTE> bytes = Store([&](CArchive& ar) {
    // Builds a font record by hand: five 32-bit numbers from height to weight, then eight single
    // bytes from italic to pitch and family, then the counted face name.
    for (int i = 0; i < 5; ++i) ar << std::int32_t{0};
    for (int i = 0; i < 8; ++i) ar << BYTE{0};
    ar.WriteCountedString("宋宋宋宋宋宋宋宋宋宋宋");
  });
  LOGFONT font;
  Load(bytes, [&](CArchive& ar) { SerializeLogFont(ar, font); });
  // The name has 33 bytes and the 32-byte field holds at most 31 before its terminator. Cutting at
  // 31 would leave one byte of the eleventh character, so the cut falls back to 30.
  EXPECT_STREQ(font.lfFaceName, "宋宋宋宋宋宋宋宋宋宋");  // 30 bytes and the terminator
}

TEST(LogRecordArchive, ATruncatedRecordThrowsAndLeavesTheTargetAlone) {
  LOGSYMBOL symbol = MakeLogSymbol("LITH", 3, 1, 2, 2);
  std::vector<BYTE> bytes = Store([&](CArchive& ar) { SerializeLogSymbol(ar, symbol); });
  // Removes half of the four-byte mode at the end. The fields before it still read whole, so a
  // reader that filled the target as it went would have changed it by the time it threw.
  bytes.resize(bytes.size() - 2);
  LOGSYMBOL target = MakeLogSymbol("RESULT", 7, 5, 6, 1);
  const LOGSYMBOL before = target;
  EXPECT_THROW(Load(bytes, [&](CArchive& ar) { SerializeLogSymbol(ar, target); }), CArchiveException);
  EXPECT_EQ(target, before);
}

}  // namespace
