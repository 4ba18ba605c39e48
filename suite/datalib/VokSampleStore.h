#pragma once
// Channel samples in fixed-size blocks of whole frames (one frame: the samples
// at one depth). A missing block reads as null samples, so creating or widening
// a channel writes nothing until samples arrive.
#include <cstdint>
#include <vector>

#include "platform/core/WinTypes.h"
#include "suite/datalib/VokDatabase.h"

struct VokChannelLayout {
  std::int64_t id = 0;
  WORD dataType = 4;
  int sampleBytes = 4;
  int dimensions = 1;
  std::int64_t frames = 0;  // depth samples
  double start = 0.0;       // depth of frame 0
  double step = 0.0;
  int frameSamples = 1;

  int FrameBytes() const { return frameSamples * sampleBytes; }
  int FramesPerBlock() const;
  int BlockBytes() const { return FramesPerBlock() * FrameBytes(); }
  // Nearest frame index of a depth (may lie outside 0 .. frames - 1).
  std::int64_t FrameOf(double depth) const;
};

class CVokSampleStore {
 public:
  // Bytes per sample of a type code; 0 for an unknown code.
  static int SampleBytesOf(WORD dataType);

  explicit CVokSampleStore(CVokDatabase& db) : m_db(db) {}
  ~CVokSampleStore() { CloseBlob(); }
  CVokSampleStore(const CVokSampleStore&) = delete;
  CVokSampleStore& operator=(const CVokSampleStore&) = delete;

  // Reads frames [first, first + count) that exist into out (count * frameSamples
  // values); frames outside the channel are null. Returns false on a storage error.
  bool Read(const VokChannelLayout& layout, std::int64_t first, int count, float* out);
  bool Read(const VokChannelLayout& layout, std::int64_t first, int count, double* out);
  // Writes frames inside the channel; the caller holds the transaction.
  bool Write(const VokChannelLayout& layout, std::int64_t first, int count, const float* in);
  bool Write(const VokChannelLayout& layout, std::int64_t first, int count, const double* in);
  // Frames from the first up to the end of the last stored block: those the
  // file's bytes stand behind (every later frame reads as null).
  std::int64_t StoredFrames(const VokChannelLayout& layout);
  // Moves every stored frame by shift frames toward the bottom (widening at the top).
  bool ShiftFrames(const VokChannelLayout& layout, std::int64_t shift);
  bool DeleteAll(std::int64_t channelId);

 private:
  template <typename T>
  bool ReadFrames(const VokChannelLayout& layout, std::int64_t first, int count, T* out);
  template <typename T>
  bool WriteFrames(const VokChannelLayout& layout, std::int64_t first, int count, const T* in);
  // Reads the block stored under key (see CurrentKey); a missing or damaged
  // one reads as null samples.
  bool LoadBlock(const VokChannelLayout& layout, std::int64_t key, std::vector<unsigned char>& bytes);
  // Stores a block now under key old (negative: none) under its other key;
  // the replaced row's key goes to superseded, to be dropped by DropRows once
  // every new block is in.
  bool StoreBlock(const VokChannelLayout& layout, std::int64_t block, std::int64_t old, const unsigned char* bytes,
                  std::vector<std::int64_t>& superseded);
  bool DropRows(const std::vector<std::int64_t>& keys);
  bool ShiftStoredFrames(const VokChannelLayout& layout, std::int64_t shift);

  // Points the incremental-I/O handle at a block; false when the block is
  // missing or not of the channel's block size.
  bool OpenBlob(const VokChannelLayout& layout, std::int64_t key, bool write);
  // The row key holding a block now; negative when the block is missing.
  std::int64_t CurrentKey(const VokChannelLayout& layout, std::int64_t block);
  void CloseBlob();

  CVokDatabase& m_db;
  sqlite3_blob* m_blob = nullptr;
  bool m_blobWrites = false;
};
