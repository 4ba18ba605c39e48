// Channels: samples over a depth axis (dimension 0) and up to three frame axes.
#include <cmath>

#include "platform/core/String.h"
#include "suite/datalib/VokFaults.h"
#include "suite/datalib/VokIO.h"

namespace {

// Bounds that a channel read from a file must keep, so that no reader is led
// into reading or allocating without limit.
constexpr std::int64_t kMaxCount = 0x7FFFFFFF;
// The limit applies to the product of all frame axes and may itself be reached: 4096 by 4096 is
// 16777216 and passes.
constexpr std::int64_t kMaxFrameSamples = 1 << 24;

bool IsFinite(double v) { return std::isfinite(v); }

}  // namespace

// Builds the layout that sample access relies on and refuses rows that break its rules. The layout
// may be partly filled when the result is false, so callers must not use it then.
bool CVokIO::LoadLayout(std::int64_t id, VokChannelLayout& layout) {
  auto channel = m_db.Statement("SELECT data_type, dims FROM vok_channels WHERE id = ?");
  channel.Bind(1, id);
  if (!channel.Step()) return false;
  layout = VokChannelLayout{};
  layout.id = id;
  const std::int64_t type = channel.Int(0);
  const std::int64_t dims = channel.Int(1);
  // Checked while still 64 bits wide; the narrowing below could turn a bad number into an accepted
  // one.
  if (dims < 1 || dims > VOK_MAX_DIMENSIONS || type < VOK_TYPE_INT || type > VOK_TYPE_UINT) return false;
  layout.dataType = static_cast<WORD>(type);
  layout.sampleBytes = CVokSampleStore::SampleBytesOf(layout.dataType);
  layout.dimensions = static_cast<int>(dims);
  auto axes = m_db.Statement("SELECT dim, start, step, count FROM vok_axes WHERE id = ? ORDER BY dim");
  axes.Bind(1, id);
  std::int64_t frameSamples = 1;
  int seen = 0;
  while (axes.Step()) {
    const std::int64_t dim = axes.Int(0);
    const std::int64_t count = axes.Int(3);
    // Rows arrive sorted, so comparing with the running number demands axes 0, 1, 2 and so on
    // without a gap or repeat. Two dimensions stored as 0 and 2 fail at the second row.
    if (dim != seen || dim >= dims || count < 0 || count > kMaxCount) return false;
    if (!IsFinite(axes.Real(1)) || !IsFinite(axes.Real(2))) return false;
    if (dim == 0) {
      layout.start = axes.Real(1);
      layout.step = axes.Real(2);
      layout.frames = count;
      // A positive step makes depth grow with the frame number.
      if (!(layout.step > 0.0)) return false;
    } else {
      frameSamples *= count;
      // Testing after each factor keeps the product in range: at most 2^24 times a count below
      // 2^31 stays under 2^55.
      if (frameSamples > kMaxFrameSamples) return false;
    }
    ++seen;
  }
  // The loop ends the same way after the last row and after an error, so both the number of axes
  // and the statement's state are checked.
  if (seen != dims || axes.Failed()) return false;
  // A frame axis of count 0 makes the product 0; the frame size is then kept at 1.
  layout.frameSamples = static_cast<int>(frameSamples < 1 ? 1 : frameSamples);
  return true;
}

// LoadLayout runs first, so type, dimensions and counts have been checked before they are narrowed
// into the record.
bool CVokIO::ReadChannelRecord(std::int64_t id, tagVOK_CHANNEL& channel) {
  VokChannelLayout layout;
  if (!LoadLayout(id, layout)) return false;
  auto row = m_db.Statement("SELECT unit, alias, unit_alias FROM vok_channels WHERE id = ?");
  row.Bind(1, id);
  if (!row.Step()) return false;
  channel = tagVOK_CHANNEL{};
  corvane::CopyToField(channel.unit, sizeof channel.unit, row.Text(0));
  corvane::CopyToField(channel.alias, sizeof channel.alias, row.Text(1));
  corvane::CopyToField(channel.unitAlias, sizeof channel.unitAlias, row.Text(2));
  channel.dataType = layout.dataType;
  channel.dimensions = static_cast<WORD>(layout.dimensions);
  auto axes = m_db.Statement("SELECT dim, name, unit, start, step, count, max_count FROM vok_axes WHERE id = ? ORDER BY dim");
  axes.Bind(1, id);
  while (axes.Step()) {
    const std::int64_t dim = axes.Int(0);
    // The number indexes a fixed array, so a row outside the channel's dimensions is skipped.
    if (dim < 0 || dim >= layout.dimensions) continue;
    tagVOK_DIMENSION& axis = channel.dimension[dim];
    corvane::CopyToField(axis.axisName, sizeof axis.axisName, axes.Text(1));
    corvane::CopyToField(axis.unit, sizeof axis.unit, axes.Text(2));
    axis.start = static_cast<float>(axes.Real(3));
    axis.step = static_cast<float>(axes.Real(4));
    axis.count = static_cast<int>(axes.Int(5));
    const std::int64_t maxCount = axes.Int(6);
    // A stored maximum that is negative or does not fit an int falls back to the current count.
    axis.maxCount = static_cast<int>(maxCount < 0 || maxCount > kMaxCount ? axis.count : maxCount);
  }
  return !axes.Failed();
}

bool CVokIO::SaveAxis(std::int64_t id, int dim, const tagVOK_DIMENSION& axis) {
  auto row = m_db.Statement(
      "INSERT OR REPLACE INTO vok_axes(id, dim, name, unit, start, step, count, max_count) "
      "VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
  row.Bind(1, id)
      .Bind(2, std::int64_t{dim})
      .Bind(3, std::string_view(corvane::FromField(axis.axisName, sizeof axis.axisName)))
      .Bind(4, std::string_view(corvane::FromField(axis.unit, sizeof axis.unit)))
      .Bind(5, static_cast<double>(axis.start))
      .Bind(6, static_cast<double>(axis.step))
      .Bind(7, std::int64_t{axis.count})
      .Bind(8, std::int64_t{axis.maxCount > axis.count ? axis.maxCount : axis.count});
  return row.Run();
}

// Zero for dimensions accepts any number of them. The handle keeps its own copy of the layout,
// which does not follow later changes in the database unless it is loaded again.
int CVokIO::OpenChannelOfDimensions(const char* name, int dimensions) {
  const std::int64_t id = LookUp(ObjectName(name), VOK_KIND_CHANNEL);
  OpenObject object;
  object.kind = VOK_KIND_CHANNEL;
  object.id = id;
  if (id == 0 || !LoadLayout(id, object.layout)) return -1;
  if (dimensions > 0 && object.layout.dimensions != dimensions) return -1;
  return AddHandle(object);
}

int CVokIO::OpenChannel(const char* name) { return OpenChannelOfDimensions(name, 0); }

// Reads the record from the database anew; the handle serves only to find the channel.
BOOL CVokIO::GetChannelInfo(int handle, tagVOK_CHANNEL& channel) {
  const OpenObject* object = Find(handle, VOK_KIND_CHANNEL);
  return object && ReadChannelRecord(object->id, channel);
}

BOOL CVokIO::CloseChannel(int handle) { return Release(handle, VOK_KIND_CHANNEL); }

// All arguments are checked before the first row is written, under limits matching those of
// LoadLayout, so that the new channel can be opened again. Returns -1 on failure, otherwise an
// open handle that the caller must close.
int CVokIO::CreateChannel(const char* name, const tagVOK_CHANNEL& channel) {
  const std::string key = ObjectName(name);
  if (key.empty() || !CanWrite() || CVokFaults::ShouldFail(VokFault::Create)) return -1;
  if (channel.dimensions < 1 || channel.dimensions > VOK_MAX_DIMENSIONS) return -1;
  if (CVokSampleStore::SampleBytesOf(channel.dataType) == 0) return -1;
  std::int64_t frameSamples = 1;
  for (int d = 0; d < channel.dimensions; ++d) {
    const tagVOK_DIMENSION& axis = channel.dimension[d];
    if (axis.count < 0 || !IsFinite(axis.start) || !IsFinite(axis.step)) return -1;
    // Only the depth axis needs a positive step; a frame axis may have any finite one.
    if (d == 0 && !(axis.step > 0.0f)) return -1;
    if (d > 0) frameSamples *= axis.count;
    if (frameSamples > kMaxFrameSamples) return -1;
  }
  // Returning before Commit undoes the rows already inserted, so no channel is left without its
  // axes.
  CVokDatabase::Transaction transaction(m_db);
  const std::int64_t id = InsertObject(key, VOK_KIND_CHANNEL);
  if (id == 0) return -1;
  auto row = m_db.Statement(
      "INSERT INTO vok_channels(id, alias, text1, text2, unit, unit_alias, depth_unit, data_type, minimum, "
      "maximum, dims) VALUES(?, ?, '', '', ?, ?, ?, ?, 0, 0, ?)");
  row.Bind(1, id)
      .Bind(2, std::string_view(corvane::FromField(channel.alias, sizeof channel.alias)))
      .Bind(3, std::string_view(corvane::FromField(channel.unit, sizeof channel.unit)))
      .Bind(4, std::string_view(corvane::FromField(channel.unitAlias, sizeof channel.unitAlias)))
      .Bind(5, std::string_view(corvane::FromField(channel.dimension[0].unit, sizeof channel.dimension[0].unit)))
      .Bind(6, std::int64_t{channel.dataType})
      .Bind(7, std::int64_t{channel.dimensions});
  if (!row.Run()) return -1;
  for (int d = 0; d < channel.dimensions; ++d)
    if (!SaveAxis(id, d, channel.dimension[d])) return -1;
  if (!transaction.Commit()) return -1;
  OpenObject object;
  object.kind = VOK_KIND_CHANNEL;
  object.id = id;
  // The handle's layout is loaded from the stored rows, just as when an existing channel is
  // opened.
  if (!LoadLayout(id, object.layout)) return -1;
  return AddHandle(object);
}
