/*
 * Presents channels as curves and waves with float records, on top of the handles of CVokIO. A
 * handle leads to an open object with a cached layout; the layout turns a depth into a frame
 * number, and the sample store moves the frames. Changes to the file run inside a transaction that
 * is undone unless committed. Whatever changes a channel's depth range must also reload the cached
 * layouts, as ExpandDepth does.
 */
#include "suite/datalib/LogIO.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/String.h"
#include "suite/datalib/VokFaults.h"

namespace {

// The frame count includes both ends: start 100, step 0.5 and 5 frames end at 102. It needs at
// least one frame, so FillCurveRecord uses the top for an empty channel.
float BottomOf(const VokChannelLayout& layout) {
  return static_cast<float>(layout.start + layout.step * static_cast<double>(layout.frames - 1));
}

}  // namespace

int CLogIO::OpenCurve(const char* name) { return OpenChannelOfDimensions(name, 1); }

int CLogIO::OpenCurve(tagVOK_CURVE& curve) {
  const int handle = OpenCurve(corvane::FromField(curve.name, sizeof curve.name).c_str());
  // The caller gets no handle when the record cannot be filled, so the handle is closed here or it
  // would stay in use.
  if (handle > 0 && !GetCurveInfo(handle, curve)) {
    CloseCurve(handle);
    return -1;
  }
  return handle;
}

BOOL CLogIO::CloseCurve(int handle) { return CloseChannel(handle); }

// Texts and value limits come from the database, type and depth range from the cached layout. The
// record is overwritten only after a row is found, so a failure leaves the caller's record as it
// was.
bool CLogIO::FillCurveRecord(const OpenObject& object, tagVOK_CURVE& curve) {
  auto row = m_db.Statement(
      "SELECT o.name, c.alias, c.text1, c.text2, c.depth_unit, c.minimum, c.maximum FROM vok_objects o "
      "JOIN vok_channels c ON c.id = o.id WHERE o.id = ?");
  row.Bind(1, object.id);
  if (!row.Step()) return false;
  curve = tagVOK_CURVE{};
  corvane::CopyToField(curve.name, sizeof curve.name, row.Text(0));
  corvane::CopyToField(curve.alias, sizeof curve.alias, row.Text(1));
  corvane::CopyToField(curve.text1, sizeof curve.text1, row.Text(2));
  corvane::CopyToField(curve.text2, sizeof curve.text2, row.Text(3));
  corvane::CopyToField(curve.depthUnit, sizeof curve.depthUnit, row.Text(4));
  curve.minimum = static_cast<float>(row.Real(5));
  curve.maximum = static_cast<float>(row.Real(6));
  const VokChannelLayout& layout = object.layout;
  curve.dataCode = layout.dataType;
  curve.sampleBytes = static_cast<WORD>(layout.sampleBytes);
  curve.top = static_cast<float>(layout.start);
  curve.bottom = layout.frames > 0 ? BottomOf(layout) : curve.top;
  curve.step = static_cast<float>(layout.step);
  return true;
}

BOOL CLogIO::GetCurveInfo(int handle, tagVOK_CURVE& curve) {
  const OpenObject* object = Find(handle, VOK_KIND_CHANNEL);
  return object && object->layout.dimensions == 1 && FillCurveRecord(*object, curve);
}

// Count is in frames, so buffer must hold count times frameSamples values; for a curve that is
// count values. The result covers entries from the first one on, including those above the
// channel's top. With 100 frames, a read of 10 from frame 95 returns 5, and one from frame -3
// returns 10.
template <typename T>
int CLogIO::ReadSamples(int handle, float top, int count, T* buffer) {
  const OpenObject* object = Find(handle, VOK_KIND_CHANNEL);
  if (!object || count <= 0 || !buffer) return 0;
  const VokChannelLayout& layout = object->layout;
  const std::int64_t first = layout.FrameOf(top);
  // The request lies wholly below the last frame or wholly above the first.
  if (first >= layout.frames || first + count <= 0) return 0;
  if (!m_samples.Read(layout, first, count, buffer)) return 0;
  const std::int64_t available = layout.frames - first;
  return static_cast<int>(available < count ? available : count);
}

// Only the returned number is clipped here. The store gets the unclipped start and count, so that
// buffer entry 0 still belongs to the depth top. With 100 frames, 5 frames written from frame -2
// return 3, and 5 from frame 98 return 2.
template <typename T>
int CLogIO::WriteSamples(int handle, float top, int count, const T* buffer) {
  const OpenObject* object = Find(handle, VOK_KIND_CHANNEL);
  if (!object || count <= 0 || !buffer || !CanWrite()) return 0;
  const VokChannelLayout& layout = object->layout;
  const std::int64_t first = layout.FrameOf(top);
  const std::int64_t from = first < 0 ? 0 : first;
  const std::int64_t to = first + count < layout.frames ? first + count : layout.frames;
  if (from >= to) return 0;
  CVokDatabase::Transaction transaction(m_db);
  if (!m_samples.Write(layout, first, count, buffer) || !transaction.Commit()) return 0;
  return static_cast<int>(to - from);
}

int CLogIO::ReadCurve(int handle, float top, int count, float* buffer) { return ReadSamples(handle, top, count, buffer); }
int CLogIO::GetStoredSampleCount(int handle) {
  const OpenObject* object = Find(handle, VOK_KIND_CHANNEL);
  if (!object || object->layout.dimensions != 1) return 0;
  // The stored count is 64 bits wide and is capped, so the conversion to int cannot wrap.
  return static_cast<int>(std::min<std::int64_t>(m_samples.StoredFrames(object->layout), std::numeric_limits<int>::max()));
}
int CLogIO::ReadCurve(int handle, float top, int count, double* buffer) { return ReadSamples(handle, top, count, buffer); }
int CLogIO::WriteCurve(int handle, float top, int count, const float* buffer) {
  return WriteSamples(handle, top, count, buffer);
}
int CLogIO::WriteCurve(int handle, float top, int count, const double* buffer) {
  return WriteSamples(handle, top, count, buffer);
}

// Completes the row that CreateChannel inserts with empty texts and zero limits.
bool CLogIO::SaveCurveAttributes(std::int64_t id, const tagVOK_CURVE& curve) {
  auto row = m_db.Statement(
      "UPDATE vok_channels SET text1 = ?, text2 = ?, minimum = ?, maximum = ? WHERE id = ?");
  row.Bind(1, std::string_view(corvane::FromField(curve.text1, sizeof curve.text1)))
      .Bind(2, std::string_view(corvane::FromField(curve.text2, sizeof curve.text2)))
      .Bind(3, static_cast<double>(curve.minimum))
      .Bind(4, static_cast<double>(curve.maximum))
      .Bind(5, id);
  return row.Run();
}

int CLogIO::CreateCurve(const tagVOK_CURVE& curve, int /*flag*/) {
  // Written as a negated comparison so that a step that is not a number is refused too.
  if (!(curve.step > 0.0f) || !std::isfinite(curve.top) || !std::isfinite(curve.bottom) || curve.bottom < curve.top)
    return -1;
  // The range is rounded to the nearest whole step, plus one for the top frame. Top 100, bottom
  // 102.2 and step 0.5 give 4.4 steps, hence 5 frames, and the stored curve ends at 102. Equal top
  // and bottom give one frame.
  const double frames = std::floor((static_cast<double>(curve.bottom) - curve.top) / curve.step + 0.5) + 1.0;
  // Must come before the conversion to int below, which is undefined for a value that does not
  // fit.
  if (frames > std::numeric_limits<int>::max()) return -1;
  tagVOK_CHANNEL channel{};
  std::string alias = corvane::FromField(curve.alias, sizeof curve.alias);
  if (alias.empty()) alias = corvane::FromField(curve.name, sizeof curve.name);
  corvane::CopyToField(channel.alias, sizeof channel.alias, alias);
  // The curve's first text is its unit.
  corvane::CopyToField(channel.unit, sizeof channel.unit, corvane::FromField(curve.text1, sizeof curve.text1));
  channel.dataType = curve.dataCode ? curve.dataCode : static_cast<WORD>(VOK_TYPE_FLOAT);
  channel.dimensions = 1;
  tagVOK_DIMENSION& depth = channel.dimension[0];
  corvane::CopyToField(depth.axisName, sizeof depth.axisName, "Depth");
  corvane::CopyToField(depth.unit, sizeof depth.unit, corvane::FromField(curve.depthUnit, sizeof curve.depthUnit));
  depth.start = curve.top;
  depth.step = curve.step;
  depth.count = static_cast<int>(frames);
  depth.maxCount = depth.count;
  // This encloses CreateChannel's own transaction, so that the channel and its attributes are kept
  // or dropped together.
  CVokDatabase::Transaction transaction(m_db);
  const int handle = CreateChannel(corvane::FromField(curve.name, sizeof curve.name).c_str(), channel);
  if (handle < 1) return -1;
  if (!SaveCurveAttributes(Find(handle, VOK_KIND_CHANNEL)->id, curve) || !transaction.Commit()) {
    // The rollback took the channel with it.
    CloseChannel(handle);
    return -1;
  }
  return handle;
}

// The range only grows. With start 100, step 0.5 and 5 frames, widening to 99 .. 103 gives first
// frame -2 and last frame 6, so shift is 2, the count is max(5, 7) + 2 = 9 and the new start is
// 99.
BOOL CLogIO::ExpandDepth(int handle, float top, float bottom) {
  OpenObject* object = Find(handle, VOK_KIND_CHANNEL);
  if (!object || !CanWrite() || !std::isfinite(top) || !std::isfinite(bottom)) return FALSE;
  VokChannelLayout layout = object->layout;
  const std::int64_t firstFrame = layout.FrameOf(top);
  const std::int64_t lastFrame = layout.FrameOf(bottom);
  const std::int64_t shift = firstFrame < 0 ? -firstFrame : 0;
  const std::int64_t frames = std::max(layout.frames, lastFrame + 1) + shift;
  if (frames > std::numeric_limits<int>::max()) return FALSE;
  // The range is already covered, so the file is not touched.
  if (shift == 0 && frames == layout.frames) return TRUE;
  CVokDatabase::Transaction transaction(m_db);
  // Stored samples move down by the frames added on top. Without this they would appear shift
  // steps too shallow once the start changes.
  if (!m_samples.ShiftFrames(layout, shift)) return FALSE;
  auto axis = m_db.Statement("UPDATE vok_axes SET start = ?, count = ?, max_count = max(max_count, ?) WHERE id = ? AND dim = 0");
  const double start = layout.start - static_cast<double>(shift) * layout.step;
  axis.Bind(1, start).Bind(2, frames).Bind(3, frames).Bind(4, layout.id);
  if (!axis.Run() || !transaction.Commit()) return FALSE;
  // Every handle on this channel sees the new range.
  for (auto& open : m_handles)
    if (open.inUse && open.id == layout.id) LoadLayout(open.id, open.layout);
  return TRUE;
}

int CLogIO::OpenWave(const char* name) { return OpenChannelOfDimensions(name, 2); }

int CLogIO::OpenWave(tagVOK_WAVE& wave) {
  const int handle = OpenWave(corvane::FromField(wave.name, sizeof wave.name).c_str());
  if (handle > 0 && !GetWaveInfo(handle, wave)) {
    CloseWave(handle);
    return -1;
  }
  return handle;
}

BOOL CLogIO::CloseWave(int handle) { return CloseChannel(handle); }

// Shares FillCurveRecord with curves for the common fields and takes the frame size from the
// layout. The caller's record stays as it was on failure.
BOOL CLogIO::GetWaveInfo(int handle, tagVOK_WAVE& wave) {
  const OpenObject* object = Find(handle, VOK_KIND_CHANNEL);
  tagVOK_CURVE curve{};
  if (!object || object->layout.dimensions != 2 || !FillCurveRecord(*object, curve)) return FALSE;
  wave = tagVOK_WAVE{};
  // Whole fixed-size fields are copied, so each field of the curve record must be at least as wide
  // as its wave counterpart.
  std::memcpy(wave.name, curve.name, sizeof wave.name);
  std::memcpy(wave.alias, curve.alias, sizeof wave.alias);
  std::memcpy(wave.depthUnit, curve.depthUnit, sizeof wave.depthUnit);
  wave.dataCode = curve.dataCode;
  wave.sampleBytes = curve.sampleBytes;
  wave.minimum = curve.minimum;
  wave.maximum = curve.maximum;
  wave.top = curve.top;
  wave.bottom = curve.bottom;
  wave.step = curve.step;
  wave.frameSamples = object->layout.frameSamples;
  return TRUE;
}

// Count is in frames: reading 3 frames of 64 values needs a buffer of 192. A curve handle is
// refused and returns 0.
int CLogIO::ReadWave(int handle, float depth, int count, float* buffer) {
  const OpenObject* object = Find(handle, VOK_KIND_CHANNEL);
  if (!object || object->layout.dimensions < 2) return 0;
  return ReadSamples(handle, depth, count, buffer);
}

int CLogIO::WriteWave(int handle, float depth, int count, const float* buffer) {
  const OpenObject* object = Find(handle, VOK_KIND_CHANNEL);
  if (!object || object->layout.dimensions < 2) return 0;
  return WriteSamples(handle, depth, count, buffer);
}
