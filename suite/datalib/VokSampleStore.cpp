/*
 * Keeps channel samples as blobs in the table vok_blocks, one row per block of whole frames, and
 * converts between the stored sample type and the caller's float or double. A read lists the
 * window's stored keys once, then copies each block's part through an incremental blob handle that
 * moves from row to row. A write chooses per block between patching the row in place and inserting
 * a new row under the block's other key, and deletes the replaced rows last. The handle is state
 * shared by reading, writing and shifting, so each of them closes it before returning.
 */
#include "suite/datalib/VokSampleStore.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>

#include "suite/datalib/VokRecords.h"

namespace {

// Part of the stored format: frames per block follow from it, and rows whose size no longer
// matches the layout read as null.
constexpr int kTargetBlockBytes = 128 * 1024;
// Whole blocks in one write from which on they are stored as new rows.
constexpr std::int64_t kNewRowBlocks = 8;

// A block lives under one of two keys: a rewrite of the whole block inserts it
// under the other key and drops the old row.
std::int64_t BlockKey(std::int64_t channelId, std::int64_t block, int generation = 0) {
  // Channel 3, block 5, generation 1 gives 3 * 2^32 + 11. The block index must stay below 2^31, or
  // it would spill into the channel's bits.
  return (channelId << 32) | (block << 1) | generation;
}
std::int64_t BlockOfKey(std::int64_t key) { return (key & 0xFFFFFFFF) >> 1; }
// With BlockKey(id, 0) this bounds every row of a channel, so one BETWEEN on the key covers the
// channel and nothing of its neighbours.
std::int64_t LastKey(std::int64_t channelId) { return (channelId << 32) | 0xFFFFFFFF; }

// Converts a value to a storage type without an out-of-range integer cast, which would be
// undefined. NaN becomes 0; integers are rounded with halves away from zero (2.5 to 3) and then
// limited, so 300 becomes 127 in a signed byte.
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
      // The byte buffer promises no alignment for S, so each value is copied out rather than read
      // through a cast pointer.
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
  // The layout's sampleBytes must equal the width picked here: buffers are sized from the one and
  // filled by the other. The default branch serves VOK_TYPE_FLOAT and also takes unknown codes.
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

// The null value passes through the same clamping as samples: a short holds -9999, a signed byte
// ends at -128 and the unsigned types at 0.
void FillNullBytes(WORD type, unsigned char* dst, std::size_t n) {
  const double nullValue = VOK_NULL_VALUE;
  WithStorageType(type, [&](auto s) {
    const auto v = ClampTo<decltype(s)>(nullValue);
    for (std::size_t i = 0; i < n; ++i) std::memcpy(dst + i * sizeof v, &v, sizeof v);
  });
}

}  // namespace

// One float per frame gives 131072 / 4 = 32768 frames a block. A frame larger than the target
// still gets a block of its own, and the inner max keeps an empty frame from dividing by zero.
int VokChannelLayout::FramesPerBlock() const { return std::max(1, kTargetBlockBytes / std::max(1, FrameBytes())); }

std::int64_t VokChannelLayout::FrameOf(double depth) const {
  // Written as a negation so that a NaN step also ends here, along with zero and negative steps.
  if (!(step > 0.0)) return 0;
  // With start 100 and step 0.5, depth 101.3 gives floor(2.6 + 0.5) = 3. Using floor keeps the
  // rounding uniform above the start too, where the index is negative.
  const double index = std::floor((depth - start) / step + 0.5);
  // Casting a huge or NaN double to an integer is undefined, so such depths become plus or minus
  // 2^50, far outside a channel yet with room for further arithmetic. NaN takes the positive one.
  if (index < -1e15 || index > 1e15 || std::isnan(index)) return index < 0 ? -(std::int64_t{1} << 50) : (std::int64_t{1} << 50);
  return static_cast<std::int64_t>(index);
}

int CVokSampleStore::SampleBytesOf(WORD dataType) {
  int bytes = 0;
  // Tested first because WithStorageType would treat an unknown code as float and report 4 bytes.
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

std::int64_t CVokSampleStore::StoredFrames(const VokChannelLayout& layout) {
  auto row = m_db.Statement("SELECT MAX(key) FROM vok_blocks WHERE key BETWEEN ? AND ?");
  row.Bind(1, BlockKey(layout.id, 0, 0)).Bind(2, LastKey(layout.id));
  if (!row.Step() || row.IsNull(0)) return 0;
  // Counts to the end of the highest stored block, gaps below it included. With 32768 frames a
  // block and block 1 the highest, the end is 65536, cut to the channel's length if that is 40000.
  const std::int64_t end = (BlockOfKey(row.Int(0)) + 1) * layout.FramesPerBlock();
  return std::min(end, layout.frames);
}

std::int64_t CVokSampleStore::CurrentKey(const VokChannelLayout& layout, std::int64_t block) {
  // Should both keys of a block exist, the lower one wins; ReadFrames makes the same choice by
  // walking its keys in ascending order.
  auto row = m_db.Statement("SELECT key FROM vok_blocks WHERE key BETWEEN ? AND ? ORDER BY key LIMIT 1");
  row.Bind(1, BlockKey(layout.id, block, 0)).Bind(2, BlockKey(layout.id, block, 1));
  return row.Step() ? row.Int(0) : -1;
}

bool CVokSampleStore::OpenBlob(const VokChannelLayout& layout, std::int64_t key, bool write) {
  if (key < 0) return false;
  // Moving the handle is cheap; opening one compiles a statement. A handle
  // whose row was replaced cannot move, so it is opened afresh.
  bool open = m_blob && m_blobWrites == write && sqlite3_blob_reopen(m_blob, key) == SQLITE_OK;
  if (!open) {
    CloseBlob();
    open = sqlite3_blob_open(m_db.Handle(), "main", "vok_blocks", "data", key, write ? 1 : 0, &m_blob) == SQLITE_OK;
    m_blobWrites = write;
  }
  if (!open) {
    // A failed open or reopen leaves the handle unusable.
    CloseBlob();
    return false;
  }
  // On a size mismatch the handle stays open on the row although the result is false; callers must
  // not use it then, and a later CloseBlob releases it.
  return sqlite3_blob_bytes(m_blob) == layout.BlockBytes();
}

void CVokSampleStore::CloseBlob() {
  if (m_blob) sqlite3_blob_close(m_blob);
  m_blob = nullptr;
}

template <typename T>
bool CVokSampleStore::ReadFrames(const VokChannelLayout& layout, std::int64_t first, int count, T* out) {
  if (count <= 0) return true;
  const std::size_t frameSamples = static_cast<std::size_t>(layout.frameSamples);
  const std::size_t frameBytes = static_cast<std::size_t>(layout.FrameBytes());
  const std::int64_t fpb = layout.FramesPerBlock();
  const std::int64_t end = first + count;
  // Maps a frame number to its place in the caller's buffer, which starts at frame first, not at
  // frame 0.
  auto at = [&](std::int64_t frame) { return out + (frame - first) * static_cast<std::int64_t>(frameSamples); };
  const std::int64_t lo = std::max<std::int64_t>(first, 0);
  // For 100 frames, a window of 5 from frame 98 gives lo 98 and hi 100, so the last 3 frames are
  // filled with null. A window starting past the end gets hi equal to lo and is null throughout.
  const std::int64_t hi = std::max(lo, std::min(end, layout.frames));
  std::fill(at(first), at(lo), static_cast<T>(VOK_NULL_VALUE));
  std::fill(at(hi), at(end), static_cast<T>(VOK_NULL_VALUE));
  // Stored floats wanted as floats need no conversion, so they are read straight into the caller's
  // buffer without the scratch copy.
  const bool direct = layout.dataType == VOK_TYPE_FLOAT && std::is_same_v<T, float>;
  std::vector<unsigned char> scratch;
  bool ok = true;
  std::vector<std::int64_t> keys;  // the window's stored blocks, in order
  if (lo < hi) {
    auto rows = m_db.Statement("SELECT key FROM vok_blocks WHERE key BETWEEN ? AND ? ORDER BY key");
    // One query for the whole window replaces a key lookup per block. The bounds take in both
    // possible keys of the first and the last block.
    rows.Bind(1, BlockKey(layout.id, lo / fpb, 0)).Bind(2, BlockKey(layout.id, (hi - 1) / fpb, 1));
    while (rows.Step()) keys.push_back(rows.Int(0));
    ok = !rows.Failed();
  }
  std::size_t nextKey = 0;
  for (std::int64_t b = lo / fpb; ok && lo < hi && b <= (hi - 1) / fpb; ++b) {
    while (nextKey < keys.size() && BlockOfKey(keys[nextKey]) < b) ++nextKey;
    // Key -1 marks a block with no row; OpenBlob refuses it without asking the database.
    const std::int64_t key = nextKey < keys.size() && BlockOfKey(keys[nextKey]) == b ? keys[nextKey] : -1;
    const std::int64_t blockStart = b * fpb;
    const std::int64_t from = std::max(blockStart, lo);
    const std::int64_t to = std::min(blockStart + fpb, hi);
    const std::size_t bytes = static_cast<std::size_t>(to - from) * frameBytes;
    const int offset = static_cast<int>(static_cast<std::size_t>(from - blockStart) * frameBytes);
    // A missing block, or one of the wrong size (damage), reads as null.
    if (!OpenBlob(layout, key, false)) {
      std::fill(at(from), at(to), static_cast<T>(VOK_NULL_VALUE));
      continue;
    }
    if (direct) {
      ok = sqlite3_blob_read(m_blob, at(from), static_cast<int>(bytes), offset) == SQLITE_OK;
      continue;
    }
    scratch.resize(bytes);
    ok = sqlite3_blob_read(m_blob, scratch.data(), static_cast<int>(bytes), offset) == SQLITE_OK;
    if (ok) Decode(layout.dataType, scratch.data(), static_cast<std::size_t>(to - from) * frameSamples, at(from));
  }
  // The handle holds a read lock: never keep it past the call.
  CloseBlob();
  return ok;
}

template <typename T>
bool CVokSampleStore::WriteFrames(const VokChannelLayout& layout, std::int64_t first, int count, const T* in) {
  // Frames outside the channel are skipped without an error; the source pointer below still counts
  // from first, so the rest stay aligned with their samples.
  const std::int64_t lo = std::max<std::int64_t>(first, 0);
  const std::int64_t hi = std::min(first + count, layout.frames);
  const std::int64_t fpb = layout.FramesPerBlock();
  const std::size_t frameSamples = static_cast<std::size_t>(layout.frameSamples);
  const std::size_t frameBytes = static_cast<std::size_t>(layout.FrameBytes());
  const bool direct = layout.dataType == VOK_TYPE_FLOAT && std::is_same_v<T, float>;
  std::vector<unsigned char> bytes;
  std::vector<std::int64_t> superseded;
  bool ok = true;
  // Whole blocks go to new rows in free pages only when there are enough of
  // them to pay for the rows' own cost; a few are cheaper written in place.
  const std::int64_t wholeBlocks = lo < hi ? (hi / fpb) - ((lo + fpb - 1) / fpb) : 0;
  // With 100 frames a block, writing frames 50 to 1049 gives 10 - 1 = 9 whole blocks, so blocks 1
  // to 9 get new rows while blocks 0 and 10 are patched. A window inside one block can give -1,
  // which simply fails this test.
  const bool newRows = wholeBlocks >= kNewRowBlocks;
  for (std::int64_t b = lo / fpb; ok && lo < hi && b <= (hi - 1) / fpb; ++b) {
    const std::int64_t blockStart = b * fpb;
    const std::int64_t from = std::max(blockStart, lo);
    const std::int64_t to = std::min(blockStart + fpb, hi);
    const std::size_t offset = static_cast<std::size_t>(from - blockStart) * frameBytes;
    const std::size_t length = static_cast<std::size_t>(to - from) * frameBytes;
    const std::size_t samples = static_cast<std::size_t>(to - from) * frameSamples;
    const T* src = in + (from - first) * static_cast<std::int64_t>(frameSamples);
    // The window's bytes in the stored type: the caller's own when they match.
    auto encoded = [&]() -> const unsigned char* {
      if (direct) return reinterpret_cast<const unsigned char*>(src);
      bytes.resize(length);
      Encode(layout.dataType, src, samples, bytes.data());
      return bytes.data();
    };
    // Looked up before anything is stored for this block: afterwards both the old and the new row
    // exist until DropRows runs.
    const std::int64_t key = CurrentKey(layout, b);
    if (to - from == fpb && newRows) {
      // A whole block is written anew to free pages, which need no journal
      // copy; only the row pointers change in place.
      ok = StoreBlock(layout, b, key, encoded(), superseded);
    } else if (OpenBlob(layout, key, true)) {
      // Part of a block: in place, only the pages the window touches change.
      ok = sqlite3_blob_write(m_blob, encoded(), static_cast<int>(length), static_cast<int>(offset)) == SQLITE_OK;
    } else {
      // Reached when the block has no row or cannot be opened at the expected size. The full block
      // is built from its stored or null samples, so frames around the window have defined
      // contents.
      ok = LoadBlock(layout, key, bytes);
      // Encodes directly into the block buffer; encoded() would resize that same vector to the
      // window's length.
      if (ok) Encode(layout.dataType, src, samples, bytes.data() + offset);
      ok = ok && StoreBlock(layout, b, key, bytes.data(), superseded);
    }
  }
  CloseBlob();
  return ok && DropRows(superseded);
}

bool CVokSampleStore::LoadBlock(const VokChannelLayout& layout, std::int64_t key, std::vector<unsigned char>& bytes) {
  const std::size_t blockBytes = static_cast<std::size_t>(layout.BlockBytes());
  bytes.resize(blockBytes);
  auto row = m_db.Statement("SELECT data FROM vok_blocks WHERE key = ?");
  row.Bind(1, key);
  if (row.Step() && static_cast<std::size_t>(row.Bytes(0)) == blockBytes) {
    std::memcpy(bytes.data(), row.Blob(0), blockBytes);
    return true;
  }
  FillNullBytes(layout.dataType, bytes.data(), blockBytes / static_cast<std::size_t>(layout.sampleBytes));
  // A missing row or one of another size still counts as success, with nulls delivered; only a
  // failed query returns false.
  return !row.Failed();
}

bool CVokSampleStore::StoreBlock(const VokChannelLayout& layout, std::int64_t block, std::int64_t old,
                                 const unsigned char* bytes, std::vector<std::int64_t>& superseded) {
  // Flipping the lowest bit switches generation and leaves channel and block alone: low bits 10
  // become 11 for block 5, and 10 again on the next rewrite.
  const std::int64_t key = old < 0 ? BlockKey(layout.id, block, 0) : (old ^ 1);
  // The row is made as zeros and filled through the blob handle: a bound
  // blob would be copied once more into the record before the pages.
  auto insert = m_db.Statement("INSERT OR REPLACE INTO vok_blocks(key, data) VALUES(?, ?)");
  insert.Bind(1, key).BindZeroBlob(2, layout.BlockBytes());
  if (!insert.Run() || !OpenBlob(layout, key, true) ||
      sqlite3_blob_write(m_blob, bytes, layout.BlockBytes(), 0) != SQLITE_OK)
    return false;
  // Recorded only once the new row is filled, so a failed store never lists the old row for
  // deletion.
  if (old >= 0) superseded.push_back(old);
  return true;
}

// Dropped after the inserts: pages freed within a transaction must be
// journaled when reused in it, pages free before it need not be.
bool CVokSampleStore::DropRows(const std::vector<std::int64_t>& keys) {
  for (std::int64_t key : keys) {
    auto drop = m_db.Statement("DELETE FROM vok_blocks WHERE key = ?");
    if (!drop.Bind(1, key).Run()) return false;
  }
  return true;
}

bool CVokSampleStore::ShiftFrames(const VokChannelLayout& layout, std::int64_t shift) {
  // The work sits in a separate method so that the handle is closed on each of its early returns
  // as well.
  const bool ok = ShiftStoredFrames(layout, shift);
  CloseBlob();
  return ok;
}

bool CVokSampleStore::ShiftStoredFrames(const VokChannelLayout& layout, std::int64_t shift) {
  // Only moves toward the bottom are supported: zero is a successful no-op and a negative shift
  // fails.
  if (shift <= 0) return shift == 0;
  const std::int64_t fpb = layout.FramesPerBlock();
  // Blocks move whole and layout.frames is not consulted, so the cost follows the stored blocks
  // rather than the channel's length.
  std::set<std::int64_t> oldBlocks;
  {
    auto rows = m_db.Statement("SELECT key FROM vok_blocks WHERE key BETWEEN ? AND ?");
    rows.Bind(1, BlockKey(layout.id, 0)).Bind(2, LastKey(layout.id));
    while (rows.Step()) oldBlocks.insert(BlockOfKey(rows.Int(0)));
    if (rows.Failed()) return false;
  }
  std::set<std::int64_t> newBlocks;
  // A shifted block touches at most two new ones. With 100 frames a block and shift 30, old block
  // 2 lands on frames 230 to 329, hence blocks 2 and 3; a shift by whole blocks gives the same
  // index twice, which the set merges.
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
    // Fills the block in runs that each come from one source. Continuing the example, new block 2
    // begins at old frame 170: 30 frames come from old block 1 at offset 70, then 70 from the
    // start of old block 2.
    for (std::int64_t f = 0; f < fpb;) {
      const std::int64_t oldFrame = firstOld + f;
      std::int64_t run = fpb - f;
      unsigned char* dst = composed.data() + static_cast<std::size_t>(f) * frameBytes;
      // Frames before the old first frame are the newly opened space at the top and become null.
      if (oldFrame < 0) {
        run = std::min(run, -oldFrame);
        FillNullBytes(layout.dataType, dst, static_cast<std::size_t>(run) * static_cast<std::size_t>(layout.frameSamples));
      } else {
        const std::int64_t oldBlock = oldFrame / fpb;
        const std::int64_t offset = oldFrame % fpb;
        run = std::min(run, fpb - offset);
        // An old block without a row arrives as nulls, so gaps between stored blocks move along
        // with the samples.
        if (!LoadBlock(layout, CurrentKey(layout, oldBlock), source)) return false;
        std::memcpy(dst, source.data() + static_cast<std::size_t>(offset) * frameBytes,
                    static_cast<std::size_t>(run) * frameBytes);
      }
      f += run;
    }
    std::vector<std::int64_t> superseded;
    // Dropped at once: the blocks still to compose read only rows below this one.
    if (!StoreBlock(layout, *it, CurrentKey(layout, *it), composed.data(), superseded) || !DropRows(superseded))
      return false;
  }
  // Old blocks that no new block replaced still hold samples at their former depths. They go last,
  // since composing the new blocks read from them; after a shift of exactly one block, for
  // instance, the lowest stored block is removed here.
  for (std::int64_t b : oldBlocks) {
    if (newBlocks.count(b)) continue;
    auto drop = m_db.Statement("DELETE FROM vok_blocks WHERE key BETWEEN ? AND ?");
    if (!drop.Bind(1, BlockKey(layout.id, b, 0)).Bind(2, BlockKey(layout.id, b, 1)).Run()) return false;
  }
  return true;
}

bool CVokSampleStore::DeleteAll(std::int64_t channelId) {
  auto drop = m_db.Statement("DELETE FROM vok_blocks WHERE key BETWEEN ? AND ?");
  return drop.Bind(1, BlockKey(channelId, 0)).Bind(2, LastKey(channelId)).Run();
}
