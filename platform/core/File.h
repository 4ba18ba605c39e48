#pragma once
// CFile: a binary file on disk in the framework's shape. Open reports
// failure as a result; Read, Write and Seek on a broken file throw
// CFileException. Sharing flags are accepted but not enforced.
#include <cstdio>

#include "platform/core/FileException.h"
#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)

 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

  CFile() = default;
  // Opens or throws CFileException.
  CFile(const char* path, UINT flags);
  ~CFile() override;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  virtual BOOL Open(const char* path, UINT flags, CFileException* error = nullptr);
  // Reads up to count bytes; fewer at the end of the file.
  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG length);
  // Writes what is buffered and has the system put it on the disk.
  virtual void Flush();
  // Close throws when buffered data cannot be written; Abort never throws.
  virtual void Close();
  virtual void Abort();
  virtual BOOL IsOpen() const { return m_file != nullptr; }

  // The name with extension, the full path, and the name without extension.
  virtual CString GetFileName() const;
  virtual CString GetFilePath() const { return m_strFileName; }
  virtual CString GetFileTitle() const;
  virtual void SetFilePath(const char* path) { m_strFileName = path; }

 protected:
  [[noreturn]] void ThrowOsError(int cause) const;

 private:
  std::FILE* Handle() const;

  std::FILE* m_file = nullptr;
  CString m_strFileName;
};
