#pragma once
// CMemFile: a file held in memory, grown in steps of growBytes. Used for
// archives that never touch the disk (clipboard, undo, tests).
#include <vector>

#include "platform/core/File.h"

class CMemFile : public CFile {
  DECLARE_DYNAMIC(CMemFile)

 public:
  explicit CMemFile(UINT growBytes = 1024);
  // Starts with a copy of the given bytes, positioned at the start.
  CMemFile(const BYTE* data, UINT size, UINT growBytes = 1024);

  BOOL Open(const char* path, UINT flags, CFileException* error = nullptr) override;
  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetPosition() const override { return m_position; }
  ULONGLONG GetLength() const override { return m_data.size(); }
  void SetLength(ULONGLONG length) override;
  void Flush() override {}
  void Close() override;
  void Abort() override { Close(); }
  BOOL IsOpen() const override { return m_open; }

  // Replaces the content with a copy of the given bytes.
  void Attach(const BYTE* data, UINT size, UINT growBytes = 1024);
  // Hands the content over and leaves the file empty.
  std::vector<BYTE> Detach();
  const BYTE* GetData() const { return m_data.data(); }
  // The size of the file's memory block: always a whole number of growth steps.
  ULONGLONG GetAllocatedSize() const { return m_allocated; }
  UINT GetGrowBytes() const { return m_growBytes; }

 private:
  void Reserve(ULONGLONG size);

  std::vector<BYTE> m_data;
  ULONGLONG m_position = 0;
  ULONGLONG m_allocated = 0;
  UINT m_growBytes;
  bool m_open = true;
};
