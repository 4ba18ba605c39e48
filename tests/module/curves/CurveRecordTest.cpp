// The curve's record and its fills': what each version tag holds, the
// values older records stored differently, and a curve with fills read back
// equal.
#include <cstring>

#include "CurveTestSupport.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "suite/drawres/LogRecordArchive.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {

using CurveRecord = CurveTest;

// A curve whose every field differs from its default.
void Customise(CCurveObj& curve) {
  // The tests of older tags tell a field that was read from one left at its default by comparing
  // the two. A field set here to its default would pass in both cases and prove nothing, so a new
  // field needs a value unlike its default.
  curve.m_FillPen.lopnWidth.x = 3;
  curve.m_FillPen.lopnColor = 0x123456;
  curve.m_LineWidth = 2;
  curve.m_LineStyle = 4;
  curve.m_LineColor = 0x00FF00;
  curve.m_ScaleType = CURVE_SCALE_LOG;
  curve.m_CurveOperation = CURVE_OP_ABSOLUTE;
  curve.m_SecondScale = -2;
  curve.m_ScaleFont.lfHeight = -15;
  curve.m_UnitFont.lfHeight = -9;
  curve.m_FillFont.lfWeight = 700;
  curve.m_bHandEdit = 1;
  curve.m_bFillInHead = 0;
  curve.m_ScaleHeadStyle = CURVE_HEAD_COMPACT;
  curve.m_bScaleInFill = 0;
  curve.m_SymbolType = 3;
  curve.m_SymbolRadius = 5;
  curve.m_bStick = 1;
  curve.m_bLine = 0;
  curve.m_bPoints = 1;
  curve.m_SymbolPenWidth = 2;
  curve.m_SymbolPenColor = 0x0000AA;
  curve.m_SymbolFillColor = 0x00AA00;
  curve.m_ValueMethod = 7;
  curve.m_ValueFormat = "%10.4f";
}

// The record of a curve written as a curve of an older tag would be: the
// part up to the fields that tag lacks, its tag in both places.
std::vector<BYTE> OldRecord(CCurveObj& curve, const char* tag, CCorvaneDoc& doc) {
  // Starts from a record in today's layout, overwrites the tags, then removes the newer fields
  // from the tail. This works only as long as later fields are stored after earlier ones.
  std::vector<BYTE> bytes = StoreRecord(curve, doc);
  // Each search resumes one byte after the last hit. That ends the loop even when the tag is the
  // current one, where the overwritten bytes would still match.
  for (long at = FindBytes(bytes, CCurveObj::kVersion); at >= 0;
       at = FindBytes(bytes, CCurveObj::kVersion, static_cast<size_t>(at) + 1))
    std::memcpy(bytes.data() + at, VersionTag(tag).Bytes(), 6);
  // Cut what the older tag does not have, from the end of the record.
  size_t cut = 0;
  // Each limit is the last tag without the field, so the cuts add up: 3.0 loses all three groups,
  // 3.01 the pen and the format, 3.02 the format alone, and 3.04 nothing.
  const bool noFormat = VersionTag(tag) <= VersionTag("3.02  ");
  const bool noPen = VersionTag(tag) <= VersionTag("3.01  ");
  const bool noStyle = VersionTag(tag) <= VersionTag("3.0   ");
  // The string is stored as one length byte and its characters, so "%10.4f" takes 1 + 6 = 7 bytes.
  if (noFormat) cut += 1 + curve.m_ValueFormat.GetLength();
  if (noPen) {
    // The pen's stored size is measured by writing it to memory, which stays right if its
    // serialization changes. The archive must be closed first so that its buffer reaches the file.
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    SerializeLogPen(ar, curve.m_FillPen);
    ar.Close();
    cut += file.Detach().size();
  }
  if (noStyle) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    // Only these two fonts came with the later tag. The scale font is in every record and must not
    // be cut.
    SerializeLogFont(ar, curve.m_UnitFont);
    SerializeLogFont(ar, curve.m_FillFont);
    ar.Close();
    // The other fields of this group are eleven values of four bytes each, 44 bytes on top of the
    // fonts.
    cut += file.Detach().size() + 11 * 4;
  }
  bytes.resize(bytes.size() - cut);
  // The base part of such a record lacks its show-head flag, just before the curve's tag.
  if (noStyle) {
    // The first occurrence of the tag belongs to the base part and the second to the curve's own.
    // Both already carry the old tag, so that is the one to search for.
    const long second = FindBytes(bytes, tag, static_cast<size_t>(FindBytes(bytes, tag)) + 1);
    bytes.erase(bytes.begin() + second - 4, bytes.begin() + second);
  }
  return bytes;
}

TEST_F(CurveRecord, ANewCurveHasTheDocumentedDefaults) {
  CCurveObj curve;
  EXPECT_EQ(curve.GetVersion(), VersionTag("3.04  "));
  EXPECT_EQ(curve.GetClassNameText(), "CCurveObj");
  EXPECT_EQ(curve.m_LeftValue, 0);
  EXPECT_EQ(curve.m_RightValue, 100);
  // Colours are stored as blue, green, red from the high byte down, so this default is blue.
  EXPECT_EQ(curve.m_LineColor, 0xFF0000u);
  EXPECT_EQ(curve.m_LineStyle, 1);
  EXPECT_EQ(curve.m_LineWidth, 1);
  EXPECT_EQ(curve.m_ScaleHeadStyle, CURVE_HEAD_MODERN);
  EXPECT_EQ(curve.m_bLine, 1);
  EXPECT_EQ(curve.m_bStick, 0);
  EXPECT_EQ(curve.m_bPoints, 0);
  EXPECT_EQ(curve.m_bFillInHead, 1);
  EXPECT_TRUE(curve.m_FillCurves.empty());
  EXPECT_EQ(curve.m_ValueFormat, "%8.3f");
  EXPECT_EQ(curve.m_ScaleFont.lfHeight, -11);
  EXPECT_STREQ(curve.m_ScaleFont.lfFaceName, "Times New Roman");
  EXPECT_EQ(curve.m_ScaleFont.lfWeight, 0);
  // Together with the checks above, this covers all three fonts with one set of expected values.
  EXPECT_TRUE(curve.m_UnitFont == curve.m_ScaleFont && curve.m_FillFont == curve.m_ScaleFont);
  EXPECT_TRUE(curve.GetDisplayName().IsEmpty());
  EXPECT_TRUE(curve.m_VokObjName.IsEmpty());
}

TEST_F(CurveRecord, EachTagReadsTheFieldsItHolds) {
  struct Case {
    const char* tag;
    bool style, pen, format;
  };
  // Each row adds one group of fields to the row before, so a group read under the wrong tag fails
  // in exactly one place.
  const Case cases[] = {
      {"3.0   ", false, false, false},
      {"3.01  ", true, false, false},
      {"3.02  ", true, true, false},
      {"3.04  ", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    CCurveObj source;
    source.CreateObj(kNoWellName, "GR", CRect(0, 0, 60, 40), nullptr, &doc);
    Customise(source);
    const std::vector<BYTE> bytes = OldRecord(source, c.tag, doc);
    CCurveObj read;
    ASSERT_FALSE(LoadFails(read, bytes, doc));
    // An untouched curve supplies the expected value for every field that the tag lacks.
    const CCurveObj fresh;
    EXPECT_EQ(read.m_LineColor, source.m_LineColor) << "always there";
    EXPECT_EQ(read.m_SecondScale, source.m_SecondScale);
    EXPECT_TRUE(read.m_ScaleFont == source.m_ScaleFont);
    // The comparison itself is compared with the flag: under an old tag the fonts must differ,
    // which they do because Customise changed the height.
    EXPECT_EQ(read.m_UnitFont == source.m_UnitFont, c.style);
    EXPECT_EQ(read.m_ScaleHeadStyle, c.style ? source.m_ScaleHeadStyle : fresh.m_ScaleHeadStyle);
    EXPECT_EQ(read.m_SymbolFillColor, c.style ? source.m_SymbolFillColor : fresh.m_SymbolFillColor);
    EXPECT_EQ(read.m_ValueMethod, c.style ? source.m_ValueMethod : fresh.m_ValueMethod);
    EXPECT_EQ(read.m_FillPen == source.m_FillPen, c.pen);
    EXPECT_EQ(read.m_ValueFormat, c.format ? source.m_ValueFormat : fresh.m_ValueFormat);
  }
}

TEST_F(CurveRecord, NewerCurveOrFillTagsStopTheLoad) {
  CCurveObj source;
  source.CreateObj(kNoWellName, "GR", CRect(0, 0, 60, 40), nullptr, &doc);
  auto* fill = new CCurveFill;
  fill->m_Target = kFillLeftEdge;
  source.AddFillCurve(fill);
  const std::vector<BYTE> good = StoreRecord(source, doc);
  struct Case {
    const char* what;
    const char* tag;
  };
  for (const Case& c : {Case{"curve", CCurveObj::kVersion}, Case{"fill", CCurveFill::kVersion}}) {
    SCOPED_TRACE(c.what);
    // Every round starts from the good record, so only one tag is too new at a time.
    std::vector<BYTE> newer = good;
    // The curve's own part: its second tag (the first belongs to the base part).
    long at = FindBytes(newer, c.tag);
    if (std::string(c.tag) == CCurveObj::kVersion) at = FindBytes(newer, c.tag, static_cast<size_t>(at) + 1);
    ASSERT_GE(at, 0);
    // Offset 2 is the first digit after the point, so 3.04 becomes 3.94, newer than the code
    // knows, while the tag's length stays the same.
    newer[static_cast<size_t>(at) + 2] = '9';
    boxes.Clear();
    CCurveObj read;
    EXPECT_TRUE(LoadFails(read, newer, doc));
    // The boxes were cleared for this round, so one box means the user is told once even though
    // the load breaks off in the middle.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].stringId, IDS_NEWER_VERSION);
  }
}

TEST_F(CurveRecord, StoredNoneColoursAndOldEdgeNamesLoadAsToday) {
  CCurveObj source;
  source.CreateObj(kNoWellName, "GR", CRect(0, 0, 60, 40), nullptr, &doc);
  // All bits set is the stored mark for no colour; loading turns it into 0, black.
  source.m_LineColor = 0xFFFFFFFF;
  source.m_SymbolPenColor = 0xFFFFFFFF;
  source.m_SymbolFillColor = 0xFFFFFFFF;
  // The first two are the old names of the left and right edges and are translated on loading. SP
  // is an ordinary curve name and must come through unchanged.
  for (const char* target : {"左边界", "右边界", "SP"}) {
    auto* fill = new CCurveFill;
    fill->m_Target = target;
    source.AddFillCurve(fill);
  }
  CCurveObj read;
  LoadRecord(read, StoreRecord(source, doc), doc);
  EXPECT_EQ(read.m_LineColor, 0u);
  EXPECT_EQ(read.m_SymbolPenColor, 0u);
  EXPECT_EQ(read.m_SymbolFillColor, 0u);
  ASSERT_EQ(read.m_FillCurves.size(), 3u);
  EXPECT_EQ(read.m_FillCurves[0]->m_Target, "LEDG");
  EXPECT_EQ(read.m_FillCurves[1]->m_Target, "REDG");
  EXPECT_EQ(read.m_FillCurves[2]->m_Target, "SP");
}

TEST_F(CurveRecord, ACurveWithFillsReadsBackEqual) {
  CCurveObj source;
  source.CreateObj(kNoWellName, "DEN", CRect(0, 0, 60, 40), nullptr, &doc);
  Customise(source);
  for (int i = 0; i < 2; ++i) {
    auto* fill = new CCurveFill;
    fill->m_ForeColor = 0x112233 + i;
    fill->m_BackColor = 0x445566;
    fill->m_Pattern = static_cast<WORD>(7 + i);
    fill->m_FillSide = CURVE_FILL_BOTH;
    fill->m_BkMode = 2;
    // The first fill is aimed at the curve's own name and the second at another curve, so both
    // kinds of target go through the record.
    fill->m_Target = i ? "CNL" : "DEN";
    fill->m_PatternCurve = i ? "LITH" : "";
    fill->m_Description = i ? "砂岩" : "mirror";
    source.AddFillCurve(fill);
  }
  const std::vector<BYTE> bytes = StoreRecord(source, doc);
  CCurveObj read;
  LoadRecord(read, bytes, doc);
  // Storing the curve again and comparing the bytes covers every stored field at once, including
  // those not checked one by one below.
  EXPECT_EQ(StoreRecord(read, doc), bytes);
  ASSERT_EQ(read.m_FillCurves.size(), 2u);
  const CCurveFill& fill = *read.m_FillCurves[1];
  // The back pointer must lead to the curve that was loaded, not to the one the record was made
  // from.
  EXPECT_EQ(fill.m_pCurve, &read);
  EXPECT_EQ(fill.m_pFillCurve, nullptr) << "resolved only in a track";
  // The test never sets the source; it comes from the name of the curve that owns the fill.
  EXPECT_EQ(fill.m_Source, "DEN");
  EXPECT_EQ(fill.m_Pattern, 8);
  EXPECT_EQ(fill.m_PatternCurve, "LITH");
  EXPECT_EQ(fill.m_Description, "砂岩");
  // The effective scale is the stored one until the data say otherwise.
  EXPECT_EQ(read.m_DrawLeft, read.m_LeftValue);
  EXPECT_EQ(read.m_DrawRight, read.m_RightValue);
}

}  // namespace
