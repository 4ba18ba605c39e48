// The depth bar's record: what each tag holds, and storing every field.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "module/annotations/depthbar/DepthBarObj.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "suite/drawres/LogRecordArchive.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "tests/module/annotations/zones/ZonesTestSupport.h"
#include "tests/support/RecordImage.h"

namespace {

// Fills the bar's scale with values that can be told apart, so a field that is skipped, swapped or
// left at its default shows in the loaded copy. WrittenWith builds records by hand, and the tests
// set them against what the bar loads and stores.
class DepthBarRecordTest : public ZoneListTest {
 protected:
  DepthBarRecordTest() {
    bar = AddList<CDepthBarObj>(0, 50);
    DEPTH_SCALE& s = bar->m_DepthScale;
    s.crLabelColor = 0x123456;
    s.nLabelPos = DEPTH_LABEL_LEFT;
    s.nDepthType = DEPTH_TYPE_BOTH;
    s.nTick[0] = 2;
    s.nTick[1] = 4;
    s.nTick[2] = 8;
    s.nTickLen[0] = 3;
    s.nTickLen[1] = 6;
    s.nTickLen[2] = 9;
    // Only the medium pen is changed, so a reader that takes the three pens in the wrong order
    // does not find green and width 3 at index 1.
    s.TickPen[1] = SolidLogPen(0x00FF00, 3);
    s.bRealDepth = 0;
    s.lfLabelFont.lfHeight = -14;
  }

  // Where the bar's own part of its record starts: the third tag.
  static long OwnPart(const std::vector<BYTE>& bytes) {
    long at = -1;
    // Starting from -1 makes the first search begin at byte 0; each later one begins a byte past
    // the last hit. The first two hits belong to the parts stored by the base classes.
    for (int i = 0; i < 3; ++i) at = FindBytes(bytes, CDepthBarObj::kVersion, static_cast<size_t>(at + 1));
    return at;
  }

  // The bar's record as a program of that tag wrote it: the tag in every
  // part, and in the bar's own part the fields it had then.
  std::vector<BYTE> WrittenWith(const char* tag) {
    // The base parts are taken from a real stored record and only their tags are exchanged. The
    // bar's own part is written field by field, so it does not depend on the bar's storing code.
    const std::vector<BYTE> stored = StoreRecord(*bar, *doc);
    const long own = OwnPart(stored);
    EXPECT_GT(own, 0);
    std::vector<BYTE> bytes(stored.begin(), stored.begin() + own);
    // The new tag has the same six bytes as the old, so no offset moves. The search must go on one
    // byte past the hit: when the tag is the current one, the replaced bytes still match and the
    // loop would otherwise never end.
    for (long at = FindBytes(bytes, CDepthBarObj::kVersion); at >= 0;
         at = FindBytes(bytes, CDepthBarObj::kVersion, static_cast<size_t>(at) + 1))
      std::copy(tag, tag + 6, bytes.begin() + at);
    const VersionTag version = tag;
    DEPTH_SCALE s = bar->m_DepthScale;
    CMemFile file;
    {
      // The archive buffers its output, so it is closed and goes out of scope before the file's
      // bytes are taken.
      CArchive ar(&file, CArchive::store);
      ar << version;
      // Tags before 3.02 carry a text and a number that the loader has to read past; otherwise
      // every field after them would be read from the wrong place.
      if (version < VersionTag("3.02  ")) ar << CString("旧深度棒") << std::int32_t{77};
      ar << static_cast<std::int32_t>(s.crLabelColor) << static_cast<std::int32_t>(s.nLabelPos);
      for (int t : s.nTick) ar << static_cast<std::int32_t>(t);
      for (int l : s.nTickLen) ar << static_cast<std::int32_t>(l);
      // The type and the flag stand in the middle of the record, before the font and the pens. A
      // wrong gate would therefore shift everything behind it, not just lose one value.
      if (version >= VersionTag("3.03  ")) ar << static_cast<std::int32_t>(s.nDepthType);
      if (version >= VersionTag("3.04  ")) ar << static_cast<std::int32_t>(s.bRealDepth);
      SerializeLogFont(ar, s.lfLabelFont);
      for (LOGPEN& pen : s.TickPen) SerializeLogPen(ar, pen);
      ar.Close();
    }
    const std::vector<BYTE> tail = file.Detach();
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
  }

  CDepthBarObj* bar = nullptr;
};

TEST_F(DepthBarRecordTest, EachTagHoldsTheFieldsOfItsTime) {
  struct Case {
    const char* tag;
    int depthType;  // as loaded
    int realDepth;
  };
  // The bar holds both depths and a cleared flag, but 3.01 writes neither and 3.03 lacks the flag.
  // What those cases expect, measured depth and 1, must then come from the loading object's
  // defaults.
  const Case cases[] = {
      {"3.01  ", DEPTH_TYPE_MEASURED, 1},  // an old text and number first, then no type nor flag
      {"3.03  ", DEPTH_TYPE_BOTH, 1},      // the type, no flag
      {"3.04  ", DEPTH_TYPE_BOTH, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    CDepthBarObj loaded;
    LoadRecord(loaded, WrittenWith(c.tag), *doc);
    const DEPTH_SCALE& s = loaded.m_DepthScale;
    EXPECT_EQ(s.crLabelColor, 0x123456u);
    EXPECT_EQ(s.nLabelPos, DEPTH_LABEL_LEFT);
    EXPECT_EQ(std::vector<int>(s.nTick, s.nTick + 3), (std::vector<int>{2, 4, 8}));
    EXPECT_EQ(std::vector<int>(s.nTickLen, s.nTickLen + 3), (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(s.nDepthType, c.depthType);
    EXPECT_EQ(s.bRealDepth, c.realDepth);
    EXPECT_EQ(s.lfLabelFont.lfHeight, -14);
    EXPECT_EQ(s.TickPen[1].lopnColor, 0x00FF00u);
    EXPECT_EQ(s.TickPen[1].lopnWidth.x, 3);
    EXPECT_EQ(loaded.m_Step, 0.125) << "the zone list's part resets the step";
  }
  // A newer tag stops the load.
  CDepthBarObj refused;
  // Clears earlier messages so that the count below belongs to this load. The 3.05 record has the
  // same fields as a 3.04 one, so the tag alone is the reason for refusing it.
  boxes.Clear();
  EXPECT_TRUE(LoadFails(refused, WrittenWith("3.05  "), *doc));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].stringId, IDS_NEWER_VERSION);
}

TEST_F(DepthBarRecordTest, StoringWritesTheTagAndEveryField) {
  const std::vector<BYTE> bytes = StoreRecord(*bar, *doc);
  const long own = OwnPart(bytes);
  ASSERT_GT(own, 0);
  // Comparing whole records also covers the font and the pens, which the list of integers below
  // does not reach.
  EXPECT_EQ(bytes, WrittenWith("3.04  ")) << "the tag and all ten ints, the font and the pens";
  std::vector<std::int32_t> ints(10);
  // Skips the six bytes of the tag and copies the next 40 bytes as ten integers: colour, label
  // position, three intervals, three lengths, depth type and flag. This pins the order by value,
  // independently of WrittenWith.
  std::memcpy(ints.data(), bytes.data() + own + 6, ints.size() * sizeof(std::int32_t));
  EXPECT_EQ(ints, (std::vector<std::int32_t>{0x123456, DEPTH_LABEL_LEFT, 2, 4, 8, 3, 6, 9, DEPTH_TYPE_BOTH, 0}));
}

TEST_F(DepthBarRecordTest, ANewBarStartsFromItsHeadFontAndTheScaleDefaults) {
  CDepthBarObj fresh;
  const DEPTH_SCALE& s = fresh.m_DepthScale;
  EXPECT_EQ(std::string(s.lfLabelFont.lfFaceName), std::string(fresh.m_HeadFont.lfFaceName));
  EXPECT_EQ(s.lfLabelFont.lfHeight, -10);
  // Escapement is in tenths of a degree counterclockwise, so 2700 is 270 degrees and the label
  // reads downwards along the bar.
  EXPECT_EQ(s.lfLabelFont.lfEscapement, 2700);
  EXPECT_EQ(s.nLabelPos, DEPTH_LABEL_MIDDLE);
  EXPECT_EQ(std::vector<int>(s.nTick, s.nTick + 3), (std::vector<int>{1, 5, 10}));
  EXPECT_EQ(s.TickPen[0].lopnColor, 0xC0C0C0u);
  EXPECT_EQ(s.bRealDepth, 1);
  EXPECT_EQ(fresh.GetVersion(), VersionTag("3.04  "));
  EXPECT_EQ(fresh.m_nDrawDirect, VOK_DRAW_VERTICAL);
  EXPECT_EQ(fresh.m_nObjType, 2);
  // Created at (100, 200): a head of 40 by 100, an empty body under it.
  fresh.CreateObj(dataFile.c_str(), "", CRect(100, 200, 500, 900), nullptr, doc);
  // Only the top left corner of the given rectangle counts: 100 + 40 gives the right edge 140 and
  // 200 + 100 the head's bottom 300. The body begins there with no height.
  EXPECT_EQ(fresh.m_HeadRect, CRect(100, 200, 140, 300));
  EXPECT_EQ(fresh.GetRect(), CRect(100, 300, 140, 300));
}

}  // namespace
