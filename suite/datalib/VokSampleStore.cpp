#include "suite/datalib/VokSampleStore.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>

#include "suite/datalib/VokRecords.h"

namespace {

constexpr int kTargetBlockBytes = 128 * 1024;

std::int64_t BlockKey(std::int64_t channelId, std::int64_t block) { return (channelId << 32) | block; }

template <typename S>
S ClampTo(double v) {
  if (std::isnan(v)) return S{};
  if constexpr (std::is_integral_v<S>) {
    v = std::round(v);
    if (v < static_cast<double>(std::numeric_limits<S>::min())) return std::numeric_limits<S>::min();
    if (v > static_cast<double>(std::numeric_limits<S>::max())) return std::numeric_limits<S>::max();
  }
  return static_cast<S>(v);
}

template <typename S, typename T>
void DecodeAs(const unsigned char* src, std::size_t n, T* dst) {
  if constexpr (std::is_same_v<S, T>) {
    std::memcpy(dst, src, n * sizeof(T));
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      S v;
      std::memcpy(&v, src + i * sizeof(S), sizeof(S));
      dst[i] = static_cast<T>(v);
    }
  }
}

template <typename S, typename T>
void EncodeAs(const T* src, std::size_t n, unsigned char* dst) {
  if constexpr (std::is_same_v<S, T>) {
    std::memcpy(dst, src, n * sizeof(T));
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      const S v = ClampTo<S>(static_cast<double>(src[i]));
      std::memcpy(dst + i * sizeof(S), &v, sizeof(S));
    }
  }
}

// Calls f with the storage type of a code.
template <typename F>
void WithStorageType(WORD type, F&& f) {
  switch (type) {
    case VOK_TYPE_SHORT: f(std::int16_t{}); break;
    case VOK_TYPE_DOUBLE: f(double{}); break;
    case VOK_TYPE_STRING:
    case VOK_TYPE_CHAR: f(std::int8_t{}); break;
    case VOK_TYPE_UCHAR: f(std::uint8_t{}); break;
    case VOK_TYPE_USHORT: f(std::uint16_t{}); break;
    case VOK_TYPE_UINT: f(std::uint32_t{}); break;
    case VOK_TYPE_INT:
    case VOK_TYPE_LONG: f(std::int32_t{}); break;
    default: f(float{}); break;
  }
}

template <typename T>
void Decode(WORD type, const unsigned char* src, std::size_t n, T* dst) {
  WithStorageType(type, [&](auto s) { DecodeAs<decltype(s)>(src, n, dst); });
}

template <typename T>
void Encode(WORD type, const T* src, std::size_t n, unsigned char* dst) {
  WithStorageType(type, [&](auto s) { EncodeAs<decltype(s)>(src, n, dst); });
}

void FillNullBytes(WORD type, unsigned char* dst, std::size_t n) {
  const double nullValue = VOK_NULL_VALUE;
  WithStorageType(type, [&](auto s) {
    const auto v = ClampTo<decltype(s)>(nullValue);
    for (std::size_t i = 0; i < n; ++i) std::memcpy(dst + i * sizeof v, &v, sizeof v);
  });
}

}  // namespace

int VokChannelLayout::FramesPerBlock() const { return std::max(1, kTargetBlockBytes / std::max(1, FrameBytes())); }

std::int64_t VokChannelLayout::FrameOf(double depth) const {
  if (!(step > 0.0)) return 0;
  const double index = std::floor((depth - start) / step + 0.5);
  if (index < -1e15 || index > 1e15 || std::isnan(index)) return index < 0 ? -(std::int64_t{1} << 50) : (std::int64_t{1} << 50);
  return static_cast<std::int64_t>(index);
}

int CVokSampleStore::SampleBytesOf(WORD dataType) {
  int bytes = 0;
  if (dataType < VOK_TYPE_INT || dataType > VOK_TYPE_UINT) return 0;
  WithStorageType(dataType, [&](auto s) { bytes = static_cast<int>(sizeof s); });
  return bytes;
}

bool CVokSampleStore::Read(const VokChannelLayout& layout, std::int64_t first, int count, float* out) {
  return ReadFrames(layout, first, count, out);
}
bool CVokSampleStore::Read(const VokChannelLayout& layout, std::int64_t first, int count, double* out) {
  return ReadFrames(layout, first, count, out);
}
bool CVokSampleStore::Write(const VokChannelLayout& layout, std::int64_t first, int count, const float* in) {
  return WriteFrames(layout, first, count, in);
}
bool CVokSampleStore::Write(const VokChannelLayout& layout, std::int64_t first, int count, const double* in) {
  return WriteFrames(layout, first, count, in);
}

template <typename T>
bool CVokSampleStore::ReadFrames(const VokChannelLayout& layout, std::int64_t first, int count, T* out) {
  if (count <= 0) return true;
  const std::size_t frameSamples = static_cast<std::size_t>(layout.frameSamples);
  const std::int64_t fpb = layout.FramesPerBlock();
  const std::int64_t end = first + count;
  std::int64_t next = first;  // first frame not yet filled
  auto fillNull = [&](std::int64_t upTo) {
    if (upTo > next)
      std::fill(out + (next - first) * static_cast<std::int64_t>(frameSamples),
                out + (upTo - first) * static_cast<std::int64_t>(frameSamples), static_cast<T>(VOK_NULL_VALUE));
    next = std::max(next, upTo);
  };
  const std::int64_t lo = std::max<std::int64_t>(first, 0);
  const std::int64_t hi = std::min(end, layout.frames);
  bool ok = true;
  if (lo < hi) {
    auto& rows = m_db.Statement("SELECT key, data FROM vok_blocks WHERE key BETWEEN ? AND ? ORDER BY key");
    rows.Bind(1, BlockKey(layout.id, lo / fpb)).Bind(2, BlockKey(layout.id, (hi - 1) / fpb));
    const std::size_t blockBytes = static_cast<std::size_t>(layout.BlockBytes());
    while (rows.Step()) {
      const std::int64_t blockStart = (rows.Int(0) & 0xFFFFFFFF) * fpb;
      const std::int64_t from = std::max(blockStart, lo);
      const std::int64_t to = std::min(blockStart + fpb, hi);
      // A block of the wrong size is damage: its frames read as null.
      if (from >= to || static_cast<std::size_t>(rows.Bytes(1)) != blockBytes) continue;
      fillNull(from);
      const auto* src = static_cast<const unsigned char*>(rows.Blob(1)) +
                        static_cast<std::size_t>(from - blockStart) * static_cast<std::size_t>(layout.FrameBytes());
      Decode(layout.dataType, src, static_cast<std::size_t>(to - from) * frameSamples,
             out + (from - first) * static_cast<std::int64_t>(frameSamples));
      next = to;
    }
    ok = !rows.Failed();
  }
  fillNull(end);
  return ok;
}

template <typename T>
bool CVokSampleStore::WriteFrames(const VokChannelLayout& layout, std::int64_t first, int count, const T* in) {
  const std::int64_t lo = std::max<std::int64_t>(first, 0);
  const std::int64_t hi = std::min(first + count, layout.frames);
  const std::int64_t fpb = layout.FramesPerBlock();
  const std::size_t frameSamples = static_cast<std::size_t>(layout.frameSamples);
  const std::size_t frameBytes = static_cast<std::size_t>(layout.FrameBytes());
  std::vector<unsigned char> block;
  for (std::int64_t b = lo / fpb; lo < hi && b <= (hi - 1) / fpb; ++b) {
    const std::int64_t blockStart = b * fpb;
    const std::int64_t from = std::max(blockStart, lo);
    const std::int64_t to = std::min(blockStart + fpb, hi);
    if (to - from < fpb) {
      if (!LoadBlock(layout, b, block)) return false;
    } else {
      block.resize(static_cast<std::size_t>(layout.BlockBytes()));
    }
    Encode(layout.dataType, in + (from - first) * static_cast<std::int64_t>(frameSamples),
           static_cast<std::size_t>(to - from) * frameSamples,
           block.data() + static_cast<std::size_t>(from - blockStart) * frameBytes);
    if (!StoreBlock(layout, b, block.data())) return false;
  }
  return true;
}

bool CVokSampleStore::LoadBlock(const VokChannelLayout& layout, std::int64_t block, std::vector<unsigned char>& bytes) {
  const std::size_t blockBytes = static_cast<std::size_t>(layout.BlockBytes());
  bytes.resize(blockBytes);
  auto& row = m_db.Statement("SELECT data FROM vok_blocks WHERE key = ?");
  row.Bind(1, BlockKey(layout.id, block));
  if (row.Step() && static_cast<std::size_t>(row.Bytes(0)) == blockBytes) {
    std::memcpy(bytes.data(), row.Blob(0), blockBytes);
    return true;
  }
  FillNullBytes(layout.dataType, bytes.data(), blockBytes / static_cast<std::size_t>(layout.sampleBytes));
  return !row.Failed();
}

bool CVokSampleStore::StoreBlock(const VokChannelLayout& layout, std::int64_t block, const unsigned char* bytes) {
  auto& row = m_db.Statement("INSERT OR REPLACE INTO vok_blocks(key, data) VALUES(?, ?)");
  row.Bind(1, BlockKey(layout.id, block)).BindBlob(2, bytes, static_cast<std::size_t>(layout.BlockBytes()));
  return row.Run();
}

bool CVokSampleStore::ShiftFrames(const VokChannelLayout& layout, std::int64_t shift) {
  if (shift <= 0) return shift == 0;
  const std::int64_t fpb = layout.FramesPerBlock();
  std::set<std::int64_t> oldBlocks;
  {
    auto& rows = m_db.Statement("SELECT key FROM vok_blocks WHERE key BETWEEN ? AND ?");
    rows.Bind(1, BlockKey(layout.id, 0)).Bind(2, BlockKey(layout.id, 0xFFFFFFFF));
    while (rows.Step()) oldBlocks.insert(rows.Int(0) & 0xFFFFFFFF);
    if (rows.Failed()) return false;
  }
  std::set<std::int64_t> newBlocks;
  for (std::int64_t b : oldBlocks) {
    newBlocks.insert((b * fpb + shift) / fpb);
    newBlocks.insert(((b + 1) * fpb - 1 + shift) / fpb);
  }
  // Highest first: a new block only draws on old blocks at or below its own index.
  const std::size_t frameBytes = static_cast<std::size_t>(layout.FrameBytes());
  std::vector<unsigned char> composed(static_cast<std::size_t>(layout.BlockBytes()));
  std::vector<unsigned char> source;
  for (auto it = newBlocks.rbegin(); it != newBlocks.rend(); ++it) {
    const std::int64_t firstOld = *it * fpb - shift;  // old frame of the block's first frame
    for (std::int64_t f = 0; f < fpb;) {
      const std::int64_t oldFrame = firstOld + f;
      std::int64_t run = fpb - f;
      unsigned char* dst = composed.data() + static_cast<std::size_t>(f) * frameBytes;
      if (oldFrame < 0) {
        run = std::min(run, -oldFrame);
        FillNullBytes(layout.dataType, dst, static_cast<std::size_t>(run) * static_cast<std::size_t>(layout.frameSamples));
      } else {
        const std::int64_t oldBlock = oldFrame / fpb;
        const std::int64_t offset = oldFrame % fpb;
        run = std::min(run, fpb - offset);
        if (!LoadBlock(layout, oldBlock, source)) return false;
        std::memcpy(dst, source.data() + static_cast<std::size_t>(offset) * frameBytes,
                    static_cast<std::size_t>(run) * frameBytes);
      }
      f += run;
    }
    if (!StoreBlock(layout, *it, composed.data())) return false;
  }
  for (std::int64_t b : oldBlocks) {
    if (newBlocks.count(b)) continue;
    auto& drop = m_db.Statement("DELETE FROM vok_blocks WHERE key = ?");
    if (!drop.Bind(1, BlockKey(layout.id, b)).Run()) return false;
  }
  return true;
}

bool CVokSampleStore::DeleteAll(std::int64_t channelId) {
  auto& drop = m_db.Statement("DELETE FROM vok_blocks WHERE key BETWEEN ? AND ?");
  return drop.Bind(1, BlockKey(channelId, 0)).Bind(2, BlockKey(channelId, 0xFFFFFFFF)).Run();
}
