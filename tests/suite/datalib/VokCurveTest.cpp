// Curves, waves and channels: records, samples, widening.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/core/String.h"
#include "suite/datalib/LogIO.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "tests/support/TestTempDir.h"

namespace {

using corvane::CopyToField;
using corvane::FromField;

// Fields not set here stay zero through the braces. The data code and sample size belong together:
// a float takes 4 bytes. CopyToField gets the size of each field, so the text is bounded by it.
tagVOK_CURVE FilledCurve(const char* name, float top, float bottom, float step) {
  tagVOK_CURVE curve{};
  CopyToField(curve.name, sizeof curve.name, name);
  CopyToField(curve.alias, sizeof curve.alias, "Alias");
  CopyToField(curve.text1, sizeof curve.text1, "API");
  CopyToField(curve.text2, sizeof curve.text2, "gamma ray");
  curve.dataCode = VOK_TYPE_FLOAT;
  curve.sampleBytes = 4;
  curve.minimum = 0.0f;
  curve.maximum = 150.0f;
  curve.top = top;
  curve.bottom = bottom;
  curve.step = step;
  CopyToField(curve.depthUnit, sizeof curve.depthUnit, "M");
  return curve;
}

class CurveTest : public ::testing::Test {
 protected:
  std::string Path() const { return m_folder.File("well.vok"); }
  TestTempDir m_folder{"datalib"};
};

// The first file object goes out of scope before the second one opens the path, so the values
// checked come from the file and not from memory.
TEST_F(CurveTest, CreatedCurveKeepsEveryRecordFieldAcrossReopen) {
  {
    CLogIO file(Path().c_str());
    ASSERT_TRUE(file.Open(VOK_OPEN_READWRITE | VOK_OPEN_CREATE));
    const int handle = file.CreateCurve(FilledCurve("GR", 1000.0f, 1010.0f, 0.125f), 0);
    EXPECT_GE(handle, 1);
  }
  CLogIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  tagVOK_CURVE curve{};
  CopyToField(curve.name, sizeof curve.name, "gr");  // names ignore case
  // OpenCurve finds the curve by the name in the record and fills in the rest. The name comes back
  // as it was stored, "GR", not as it was asked for.
  const int handle = file.OpenCurve(curve);
  ASSERT_GE(handle, 1);
  EXPECT_EQ(FromField(curve.name, 16), "GR");
  EXPECT_EQ(FromField(curve.alias, 16), "Alias");
  EXPECT_EQ(FromField(curve.text1, 8), "API");
  EXPECT_EQ(FromField(curve.text2, 16), "gamma ray");
  EXPECT_EQ(curve.dataCode, VOK_TYPE_FLOAT);
  EXPECT_EQ(curve.sampleBytes, 4);
  EXPECT_FLOAT_EQ(curve.minimum, 0.0f);
  EXPECT_FLOAT_EQ(curve.maximum, 150.0f);
  EXPECT_FLOAT_EQ(curve.top, 1000.0f);
  EXPECT_FLOAT_EQ(curve.bottom, 1010.0f);
  EXPECT_FLOAT_EQ(curve.step, 0.125f);
  EXPECT_EQ(FromField(curve.depthUnit, 8), "M");
  tagVOK_CHANNEL channel{};
  ASSERT_TRUE(file.GetChannelInfo(handle, channel));
  EXPECT_EQ(FromField(channel.unit, 8), "API");
  EXPECT_EQ(channel.dimensions, 1);
  // Both ends count: 10 m at 0.125 is 80 steps, so 81 samples.
  EXPECT_EQ(channel.dimension[0].count, 81);
  EXPECT_TRUE(corvane::EqualsNoCase(FromField(channel.dimension[0].axisName, 8), "depth"));
}

// The bottom follows from the count: 99999 steps of 0.125 are 12499.875. The values are multiples
// of 0.5 and exact in a float, so whole vectors can be compared.
TEST_F(CurveTest, SamplesRoundTripInFloatAndDouble) {
  std::vector<float> samples(100000);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i) * 0.5f;
  ASSERT_TRUE(CVokFixture(Path()).Curve("AC", "us/m", 0.0, 12499.875, 0.125, samples).Build());
  CLogIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  const int handle = file.OpenCurve("AC");
  ASSERT_GE(handle, 1);
  std::vector<float> floats(samples.size());
  EXPECT_EQ(file.ReadCurve(handle, 0.0f, 100000, floats.data()), 100000);
  EXPECT_EQ(floats, samples);
  // A window crossing block boundaries, into doubles.
  std::vector<double> doubles(50000);
  EXPECT_EQ(file.ReadCurve(handle, 4000.0f, 50000, doubles.data()), 50000);
  // 4000 / 0.125 is 32000, the index of the first sample in the window.
  for (std::size_t i = 0; i < doubles.size(); ++i) ASSERT_DOUBLE_EQ(doubles[i], samples[32000 + i]) << i;
}

TEST_F(CurveTest, ReadsPastTheEndsReturnWhatExists) {
  ASSERT_TRUE(CVokFixture(Path()).Curve("SP", "mV", 100.0, 101.0, 0.125, [](double d) { return float(d); }).Build());
  CLogIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  const int handle = file.OpenCurve("SP");
  // Filled with 1 so that entries the read sets to null can be told from untouched ones.
  std::vector<float> buffer(20, 1.0f);
  // Nine samples exist; from 100.5 five of them.
  EXPECT_EQ(file.ReadCurve(handle, 100.5f, 20, buffer.data()), 5);
  // 100.5 is sample 4 of 0 to 8, so five samples follow. The return value counts those, while the
  // rest of the buffer is set to the null value.
  EXPECT_FLOAT_EQ(buffer[0], 100.5f);
  EXPECT_FLOAT_EQ(buffer[4], 101.0f);
  EXPECT_FLOAT_EQ(buffer[5], VOK_NULL_VALUE);
  // Above the top: leading entries are null, the count runs to the last sample.
  EXPECT_EQ(file.ReadCurve(handle, 99.75f, 4, buffer.data()), 4);
  // 99.75 lies two steps above the top, so the first two entries are null and the third is the
  // sample at 100. The two nulls are part of the returned 4.
  EXPECT_FLOAT_EQ(buffer[0], VOK_NULL_VALUE);
  EXPECT_FLOAT_EQ(buffer[1], VOK_NULL_VALUE);
  EXPECT_FLOAT_EQ(buffer[2], 100.0f);
  // A window that misses the curve altogether, below or above it, returns 0.
  EXPECT_EQ(file.ReadCurve(handle, 200.0f, 4, buffer.data()), 0);
  EXPECT_EQ(file.ReadCurve(handle, 50.0f, 4, buffer.data()), 0);
}

TEST_F(CurveTest, WriteCurveChangesOnlyItsWindowAndStaysInsideTheCurve) {
  // 9999.875 / 0.125 is 79999, so the curve has 80000 samples, indices 0 to 79999.
  ASSERT_TRUE(CVokFixture(Path()).Curve("CAL", "in", 0.0, 9999.875, 0.125, [](double) { return 8.5f; }).Build());
  {
    CLogIO file(Path().c_str());
    ASSERT_TRUE(file.Open(VOK_OPEN_READWRITE_DENYWRITE));
    const int handle = file.OpenCurve("CAL");
    const std::vector<double> values(40000, 12.0);
    EXPECT_EQ(file.WriteCurve(handle, 1000.0f, 40000, values.data()), 40000);
    // Runs past the bottom: only the samples inside are written.
    const std::vector<float> tail(100, 3.0f);
    // 9990 is index 79920, which leaves 80 samples to the end; the other 20 are dropped and the
    // curve doesn't grow.
    EXPECT_EQ(file.WriteCurve(handle, 9990.0f, 100, tail.data()), 80);
  }
  CLogIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  const int handle = file.OpenCurve("CAL");
  std::vector<float> all(80000);
  ASSERT_EQ(file.ReadCurve(handle, 0.0f, 80000, all.data()), 80000);
  // Checks both sides of each border. The first write covers 8000 to 47999, from 1000 / 0.125 and
  // 40000 values, and the second starts at 79920; the samples just outside must still be 8.5.
  EXPECT_FLOAT_EQ(all[7999], 8.5f);
  EXPECT_FLOAT_EQ(all[8000], 12.0f);
  EXPECT_FLOAT_EQ(all[47999], 12.0f);
  EXPECT_FLOAT_EQ(all[48000], 8.5f);
  EXPECT_FLOAT_EQ(all[79919], 8.5f);
  EXPECT_FLOAT_EQ(all[79920], 3.0f);
  EXPECT_FLOAT_EQ(all[79999], 3.0f);
}

// Every sample holds its own index, so a shift by even one place shows up. Floats represent whole
// numbers of this size exactly.
TEST_F(CurveTest, ExpandDepthWidensBothEndsAndKeepsSamplesAtTheirDepths) {
  std::vector<float> samples(70000);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i);
  const double bottom = 1000.0 + 69999 * 0.125;
  ASSERT_TRUE(CVokFixture(Path()).Curve("DEN", "g/cc", 1000.0, bottom, 0.125, samples).Build());
  {
    CLogIO file(Path().c_str());
    ASSERT_TRUE(file.Open(VOK_OPEN_READWRITE));
    const int handle = file.OpenCurve("DEN");
    // 5000.125 m above, 2 m below.
    ASSERT_TRUE(file.ExpandDepth(handle, 1000.0f - 5000.125f, static_cast<float>(bottom) + 2.0f));
    // The new range must show on the open handle straight away; the samples are checked later from
    // a newly opened file.
    tagVOK_CURVE curve{};
    ASSERT_TRUE(file.GetCurveInfo(handle, curve));
    EXPECT_FLOAT_EQ(curve.top, 1000.0f - 5000.125f);
    EXPECT_FLOAT_EQ(curve.bottom, static_cast<float>(bottom) + 2.0f);
  }
  CLogIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  const int handle = file.OpenCurve("DEN");
  // 5000.125 / 0.125 adds 40001 samples above and 2 / 0.125 adds 16 below, 110017 in all. Old
  // sample i is now at 40001 + i, and the added ones on both sides read as null.
  std::vector<float> buffer(70000 + 40001 + 16);
  const float top = 1000.0f - 5000.125f;
  ASSERT_EQ(file.ReadCurve(handle, top, static_cast<int>(buffer.size()), buffer.data()), static_cast<int>(buffer.size()));
  for (std::size_t i = 0; i < 40001; ++i) ASSERT_FLOAT_EQ(buffer[i], VOK_NULL_VALUE) << i;
  for (std::size_t i = 0; i < samples.size(); ++i) ASSERT_FLOAT_EQ(buffer[40001 + i], samples[i]) << i;
  for (std::size_t i = 40001 + samples.size(); i < buffer.size(); ++i) ASSERT_FLOAT_EQ(buffer[i], VOK_NULL_VALUE);
}

// Failure is a negative handle, success one of at least 1. "gr" collides with "GR" because names
// ignore case; a zero step and a bottom above the top are refused as well.
TEST_F(CurveTest, CreateCurveRefusesDuplicatesAndBadRanges) {
  CLogIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READWRITE | VOK_OPEN_CREATE));
  EXPECT_GE(file.CreateCurve(FilledCurve("GR", 0.0f, 10.0f, 0.125f), 0), 1);
  EXPECT_LT(file.CreateCurve(FilledCurve("gr", 0.0f, 10.0f, 0.125f), 0), 0);
  EXPECT_LT(file.CreateCurve(FilledCurve("ZERO", 0.0f, 10.0f, 0.0f), 0), 0);
  EXPECT_LT(file.CreateCurve(FilledCurve("UPSIDE", 10.0f, 0.0f, 0.125f), 0), 0);
  // A refused curve must leave nothing behind that could be opened.
  EXPECT_LT(file.OpenCurve("ZERO"), 0);
}

TEST_F(CurveTest, WavesMoveWholeFramesAndChannelsDescribeTheirAxes) {
  // 2000 to 2010 in steps of 0.5 gives 21 frames of 64 samples. Each value names its place: sample
  // 3 at 2005 is 2005 * 100 + 3, or 200503.
  ASSERT_TRUE(CVokFixture(Path())
                  .Wave("WF", 2000.0, 2010.0, 0.5, 64, 0.0, 2.0,
                        [](double depth, int sample) { return float(depth * 100 + sample); })
                  .Curve("GR", "API", 2000.0, 2010.0, 0.125, [](double) { return 1.0f; })
                  .Build());
  {
    CLogIO file(Path().c_str());
    ASSERT_TRUE(file.Open(VOK_OPEN_READWRITE));
    tagVOK_WAVE wave{};
    CopyToField(wave.name, sizeof wave.name, "WF");
    const int handle = file.OpenWave(wave);
    ASSERT_GE(handle, 1);
    EXPECT_FLOAT_EQ(wave.top, 2000.0f);
    EXPECT_FLOAT_EQ(wave.bottom, 2010.0f);
    EXPECT_FLOAT_EQ(wave.step, 0.5f);
    EXPECT_EQ(wave.frameSamples, 64);
    std::vector<float> frame(64);
    ASSERT_EQ(file.ReadWave(handle, 2005.0f, 1, frame.data()), 1);
    EXPECT_FLOAT_EQ(frame[3], 200503.0f);
    // Changing the sign marks this one frame, so the read further down can tell it from its
    // neighbours.
    for (float& v : frame) v = -v;
    ASSERT_EQ(file.WriteWave(handle, 2005.0f, 1, frame.data()), 1);
    EXPECT_TRUE(file.CloseCurve(handle));  // curve release accepts waves
    EXPECT_LT(file.OpenCurve("WF"), 0);    // a wave is not a curve
    EXPECT_LT(file.OpenWave("GR"), 0);
  }
  CLogIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  const int handle = file.OpenWave("WF");
  std::vector<float> frames(3 * 64);
  ASSERT_EQ(file.ReadWave(handle, 2004.5f, 3, frames.data()), 3);
  // Frames lie one after another, so sample 3 of frame n is at n * 64 + 3. The frames are those at
  // 2004.5, 2005 and 2005.5, and just the middle one may be negative.
  EXPECT_FLOAT_EQ(frames[3], 200453.0f);
  EXPECT_FLOAT_EQ(frames[64 + 3], -200503.0f);
  EXPECT_FLOAT_EQ(frames[128 + 3], 200553.0f);
  const int channelHandle = file.OpenChannel("WF");
  tagVOK_CHANNEL channel{};
  ASSERT_TRUE(file.GetChannelInfo(channelHandle, channel));
  // Dimension 0 is depth with one entry for each frame, and dimension 1 is the axis within a
  // frame, whose step of 2 comes from the fixture's call.
  EXPECT_EQ(channel.dimensions, 2);
  EXPECT_EQ(FromField(channel.dimension[1].axisName, 8), "Time");
  EXPECT_FLOAT_EQ(channel.dimension[1].step, 2.0f);
  EXPECT_EQ(channel.dimension[1].count, 64);
  EXPECT_EQ(channel.dimension[0].count, 21);
}

TEST_F(CurveTest, ChannelOfFourDimensionsKeepsEveryAxisAndType) {
  tagVOK_CHANNEL channel{};
  CopyToField(channel.unit, sizeof channel.unit, "dB");
  CopyToField(channel.alias, sizeof channel.alias, "Image");
  CopyToField(channel.unitAlias, sizeof channel.unitAlias, "decibel");
  channel.dataType = VOK_TYPE_SHORT;
  channel.dimensions = 4;
  const char* names[] = {"DEPTH", "Azimuth", "Radius", "Band"};
  // Every axis gets its own name, start, step and counts, so values swapped between axes are
  // noticed. The count stays below maxCount to keep those two apart as well.
  for (int d = 0; d < 4; ++d) {
    CopyToField(channel.dimension[d].axisName, 8, names[d]);
    CopyToField(channel.dimension[d].unit, 24, d == 0 ? "M" : "deg");
    channel.dimension[d].start = 10.0f * static_cast<float>(d);
    channel.dimension[d].step = 0.5f + static_cast<float>(d);
    channel.dimension[d].count = 2 + d;
    channel.dimension[d].maxCount = 10 + d;
  }
  // A frame is the product of all counts but the depth's, 3 * 4 * 5 = 60. With two depths that
  // makes 120 samples, from -50 to 69, whole numbers that fit a short.
  const int frameSamples = 3 * 4 * 5;
  std::vector<float> samples(static_cast<std::size_t>(2 * frameSamples));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i) - 50.0f;
  ASSERT_TRUE(CVokFixture(Path()).Channel("IMG", channel, samples).Build());
  CLogIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  // A channel of four dimensions is neither a curve nor a wave, so just OpenChannel may return a
  // handle for it.
  EXPECT_LT(file.OpenCurve("IMG"), 0);
  EXPECT_LT(file.OpenWave("IMG"), 0);
  const int handle = file.OpenChannel("IMG");
  tagVOK_CHANNEL read{};
  ASSERT_TRUE(file.GetChannelInfo(handle, read));
  EXPECT_EQ(FromField(read.unit, 8), "dB");
  EXPECT_EQ(FromField(read.alias, 16), "Image");
  EXPECT_EQ(FromField(read.unitAlias, 16), "decibel");
  EXPECT_EQ(read.dataType, VOK_TYPE_SHORT);
  ASSERT_EQ(read.dimensions, 4);
  for (int d = 0; d < 4; ++d) {
    EXPECT_EQ(FromField(read.dimension[d].axisName, 8), names[d]);
    EXPECT_FLOAT_EQ(read.dimension[d].start, 10.0f * static_cast<float>(d));
    EXPECT_FLOAT_EQ(read.dimension[d].step, 0.5f + static_cast<float>(d));
    EXPECT_EQ(read.dimension[d].count, 2 + d);
    EXPECT_EQ(read.dimension[d].maxCount, 10 + d);
  }
}

// A curve is stored as a channel with one dimension, so a handle from OpenChannel works with
// ReadCurve. Nine samples run from 0 to 1, and the last is 1 * 8.
TEST_F(CurveTest, OneDimensionalChannelHandleReadsAsACurve) {
  ASSERT_TRUE(CVokFixture(Path()).Curve("RT", "ohmm", 0.0, 1.0, 0.125, [](double d) { return float(d * 8); }).Build());
  CLogIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  const int handle = file.OpenChannel("RT");
  float values[9] = {};
  EXPECT_EQ(file.ReadCurve(handle, 0.0f, 9, values), 9);
  EXPECT_FLOAT_EQ(values[8], 8.0f);
}

TEST(VokNullValue, SamplesNearTheNullValuesAreMissing) {
  struct Case {
    double value;
    bool missing;
  };
  // The match has a small tolerance: -999.2500099 is 0.0000099 away from -999.25 and still
  // missing, while -999.2502 is 0.0002 away and a real value. The sign matters too, so 999.25 is
  // data.
  const Case cases[] = {
      {-9999.0, true},     {-999.0, true},   {-999.25, true},    {-9999.25, true},  {-9999.000009, true},
      {-999.2502, false}, {-9998.9, false}, {0.0, false},       {999.25, false},   {VOK_NULL_VALUE, true},
      {-999.2500099, true}, {-1000.0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsVokNullValue(c.value), c.missing) << c.value;
}

}  // namespace
