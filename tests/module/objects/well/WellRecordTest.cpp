// The well's record: its own part across the version gates and both magics,
// then the track record.
#include <cstdint>
#include <string>

#include "WellTestSupport.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {
// Values for a hand-made record. Apart from showTrace they differ from what a well keeps when a
// field is not read (scale 500, index 3, zone bar 0, alignment 1, step 0.2f), so a skipped field
// shows up in the checks.
struct WellPart {
  std::string magic = "QUENDAR WPF";
  std::string tag = "3.10  ";
  bool docMode = true;  // how the writer of that version wrote the template path
  CString templateName = "/t/old.hxt";
  double scale = 200;
  int scaleIndex = 2;
  int showTrace = 0;
  int zoneBar = 1;
  int titleAlign = 2;
  double zoneStep = 0.125;
};

class WellRecordTest : public WellTest {
 protected:
  // The record an older (or newer) writer made: its own part, then a track record.
  std::vector<BYTE> Record(const WellPart& part) {
    const VersionTag tag(part.tag);
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      ar.m_pDocument = &doc;
      // The magic goes out as 11 raw bytes with no length or terminator, and the six-character tag
      // follows at once.
      ar.Write(part.magic.data(), 11);
      ar << tag;
      // Tags up to and including 3.03 carry one more 32-bit value here. A reader that does not
      // step over it takes each later field from four bytes too early.
      if (tag <= VersionTag("3.03  ")) ar << std::int32_t(0x5A5A);
      // From 3.08 on the path is written in both modes, before that in document mode alone, so a
      // reader of an older record has to know the mode it was written in.
      if (tag >= VersionTag("3.08  ") || part.docMode) ar << part.templateName;
      ar << part.scale << std::int32_t(part.scaleIndex);
      // The next three gates are strict: a 3.01 record holds the trace switch, as 3.01 is above
      // 3.0, but not the zone bar, as 3.01 is not above itself. The zone step's gate includes its
      // own tag, 3.10.
      if (tag > VersionTag("3.0   ")) ar << std::int32_t(part.showTrace);
      if (tag > VersionTag("3.01  ")) ar << std::int32_t(part.zoneBar);
      if (tag > VersionTag("3.02  ")) ar << std::int32_t(part.titleAlign);
      if (tag >= VersionTag("3.10  ")) ar << part.zoneStep;
      // The archive buffers its output, so it is closed before Detach takes the bytes; otherwise
      // the end of the record could be missing.
      ar.Close();
    }
    std::vector<BYTE> bytes = file.Detach();
    CTrackObj track;
    track.OnChangeDepC(kDepC, 0);
    // The well's own part holds no depth range. The 1000 to 1010 the version test expects comes
    // from this track.
    track.CreateObj(CRect(0, 100, 200, 300), nullptr, &doc, 1000, 1010);
    const std::vector<BYTE> trackPart = StoreRecord(track, doc);
    bytes.insert(bytes.end(), trackPart.begin(), trackPart.end());
    return bytes;
  }
};

TEST_F(WellRecordTest, RoundTripKeepsEveryField) {
  CWellObj* well = NewWell(GrFile());
  well->m_TemplateName = "/t/a.hxt";
  well->m_DepthScale = 200;
  well->m_nDepthScaleIndex = 2;
  well->m_bShowZoneBar = 0;
  well->m_nTitleAlign = 2;
  const std::vector<BYTE> bytes = StoreRecord(*well, doc);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 17), "QUENDAR WPF3.10  ");
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.find("3.06  "), std::string::npos) << "every part carries the well's tag";
  // The search starts at 17, past the 11 bytes of magic and 6 of tag, so the well's own tag cannot
  // satisfy it.
  EXPECT_NE(text.find("3.10  ", 17), std::string::npos) << "the track part begins with the well's tag";
  CWellObj copy;
  LoadRecord(copy, bytes, doc);
  EXPECT_EQ(copy.m_TemplateName, CString("/t/a.hxt"));
  EXPECT_EQ(copy.m_DepthScale, 200);
  EXPECT_EQ(copy.m_nDepthScaleIndex, 2);
  EXPECT_EQ(copy.m_bShowZoneBar, 0);
  EXPECT_EQ(copy.m_nTitleAlign, 2);
  EXPECT_EQ(copy.m_ZoneStep, well->m_ZoneStep);
  EXPECT_EQ(copy.m_WellName, well->m_WellName);
  EXPECT_EQ(copy.GetVersion(), VersionTag("3.10  "));
}

TEST_F(WellRecordTest, VersionGatesReadOnlyWhatTheWriterWrote) {
  struct Case {
    const char* tag;
    int showTrace;
    int zoneBar;
    int titleAlign;
    double zoneStep;
  };
  // The float 0.2f widened to double is not equal to the double 0.2, and the steps are compared
  // exactly.
  const double unsetStep = static_cast<double>(0.2f);
  // The tags straddle the gates: 3.0 has none of the gated fields, 3.01 adds the trace switch,
  // 3.03 the zone bar and alignment, 3.10 the zone step. 3.08 no longer has the extra 32-bit value
  // that 3.03 still carries.
  for (const Case& c : {Case{"3.0   ", 0, 0, 1, unsetStep}, Case{"3.01  ", 1, 0, 1, unsetStep},
                        Case{"3.03  ", 1, 1, 2, unsetStep}, Case{"3.08  ", 1, 1, 2, unsetStep},
                        Case{"3.10  ", 1, 1, 2, 0.125}}) {
    WellPart part;
    part.tag = c.tag;
    part.showTrace = 1;
    CWellObj well;
    LoadRecord(well, Record(part), doc);
    EXPECT_EQ(well.m_bShowTrace, c.showTrace) << c.tag;
    EXPECT_EQ(well.m_bShowZoneBar, c.zoneBar) << c.tag;
    EXPECT_EQ(well.m_nTitleAlign, c.titleAlign) << c.tag;
    EXPECT_EQ(well.m_ZoneStep, c.zoneStep) << c.tag;
    EXPECT_EQ(well.m_DepthScale, 200) << c.tag;
    EXPECT_EQ(well.m_TopDepth, 1000) << c.tag;
    EXPECT_EQ(well.m_BottomDepth, 1010) << c.tag;
  }
}

TEST_F(WellRecordTest, MagicOfTheOtherModeIsRefusedWith7009) {
  struct Case {
    const char* magic;
    WORD docMode;
  };
  for (const Case& c : {Case{"QUENDAR WPT", 1}, Case{"QUENDAR WPF", 0}}) {
    boxes.Clear();
    doc.m_bDocMode = c.docMode;
    WellPart part;
    part.magic = c.magic;
    part.docMode = c.docMode != 0;
    const std::vector<BYTE> bytes = Record(part);
    CWellObj well;
    // The box names the template the well held before loading, so the name is set here to be found
    // again in its argument.
    well.m_TemplateName = "/t/named.hxt";
    EXPECT_TRUE(LoadFails(well, bytes, doc)) << c.magic;
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].stringId, IDS_BAD_MAGIC);
    EXPECT_EQ(boxes.Shown()[0].argument, "/t/named.hxt");
  }
  doc.m_bDocMode = 1;
}

TEST_F(WellRecordTest, NewerTagIsRefusedWith7010) {
  WellPart part;
  // One step above 3.10, the tag the well itself writes.
  part.tag = "3.11  ";
  CWellObj well;
  EXPECT_TRUE(LoadFails(well, Record(part), doc));
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().stringId, IDS_NEWER_VERSION);
}

TEST_F(WellRecordTest, TemplateModeDropsTheZoneStepAndPathOnly) {
  doc.m_bDocMode = 0;
  WellPart part;
  part.magic = "QUENDAR WPT";
  part.docMode = false;
  CWellObj well;
  LoadRecord(well, Record(part), doc);
  doc.m_bDocMode = 1;
  // The record does hold 0.125, as its tag is 3.10, so the reader must consume the value to reach
  // the track part and still leave the well's own step alone.
  EXPECT_EQ(well.m_ZoneStep, static_cast<double>(0.2f));
  EXPECT_EQ(well.m_WellName, CString("########"));
  EXPECT_EQ(well.m_DepthScale, 200);
}

TEST_F(WellRecordTest, ScaleOfZeroOrBelowInARecordIsIgnored) {
  for (double scale : {0.0, -500.0}) {
    WellPart part;
    part.scale = scale;
    // A refused scale takes its index with it: the 5 is dropped too, and the well keeps 500 and 3
    // as a pair.
    part.scaleIndex = 5;
    CWellObj well;
    LoadRecord(well, Record(part), doc);
    EXPECT_EQ(well.m_DepthScale, 500) << scale;
    EXPECT_EQ(well.m_nDepthScaleIndex, 3) << scale;
  }
}
}  // namespace
