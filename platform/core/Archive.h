#pragma once
// CArchive: loads or stores values over a CFile, buffered. Every value is
// little-endian; strings are counted UTF-8 bytes without terminator; objects
// carry their class name so that loading recreates them. A load that runs
// out of data or meets a record that makes no sense throws
// CArchiveException; no size read from the file is allocated before it is
// checked against the bytes that are left.
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/ArchiveException.h"
#include "platform/core/File.h"
#include "platform/core/Object.h"
#include "platform/core/Point.h"
#include "platform/core/Rect.h"
#include "platform/core/Size.h"
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

class CDocument;

class CArchive {
 public:
  enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

  CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
  // Flushes unless Close or Abort ran (or bNoFlushOnDelete was given); never throws.
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return m_loading; }
  BOOL IsStoring() const { return !m_loading; }
  CFile* GetFile() const { return m_file; }

  // Writes what is buffered (storing) or gives unread bytes back to the file
  // (loading), then detaches from the file without closing it.
  void Close();
  // Detaches at once, dropping buffered data; never throws.
  void Abort();
  void Flush();

  // Raw bytes. Read throws CArchiveException(endOfFile) unless all count
  // bytes are there, so fixed blocks (magics, tags) are never half-read.
  UINT Read(void* buffer, UINT count);
  void Write(const void* buffer, UINT count);
  // Bytes that a load can still read.
  ULONGLONG BytesLeft() const;

  // Counted strings: 1 byte length below 255; 0xFF and a 16-bit length
  // below 0xFFFE; else 0xFF, 0xFFFF and a 32-bit length.
  void WriteCountedString(std::string_view text);
  std::string ReadCountedString();

  // Element counts: 16 bits below 0xFFFF, else 0xFFFF and 32 bits. Loading
  // checks that count * minBytesPerItem bytes are left.
  void WriteCount(DWORD count);
  DWORD ReadCount(ULONGLONG minBytesPerItem = 1);

  // Objects: the class name as a counted string (empty for a null pointer),
  // the class schema as 16 bits, then the object's Serialize data. Every
  // object is written whole where it is met, so a load never hands out one
  // object twice; storing an object that contains itself throws.
  void WriteObject(const CObject* object);
  // Creates the stored object by its class name and loads it; expected (when
  // not null) must be a base of the stored class. The caller owns the result;
  // an object whose load fails is deleted before the exception goes on.
  CObject* ReadObject(const CRuntimeClass* expected);
  // A class record alone (name and schema), e.g. for a stored cell type.
  void WriteClass(const CRuntimeClass* cls);
  const CRuntimeClass* ReadClass(const CRuntimeClass* expected = nullptr);

  // One overload per width; a type without one (long, size_t) does not compile.
  CArchive& operator<<(char v) { return WriteValue(v); }
  CArchive& operator<<(signed char v) { return WriteValue(v); }
  CArchive& operator<<(BYTE v) { return WriteValue(v); }
  CArchive& operator<<(std::int16_t v) { return WriteValue(v); }
  CArchive& operator<<(std::uint16_t v) { return WriteValue(v); }
  CArchive& operator<<(std::int32_t v) { return WriteValue(v); }
  CArchive& operator<<(std::uint32_t v) { return WriteValue(v); }
  CArchive& operator<<(LONGLONG v) { return WriteValue(v); }
  CArchive& operator<<(ULONGLONG v) { return WriteValue(v); }
  CArchive& operator<<(float v) { return WriteValue(v); }
  CArchive& operator<<(double v) { return WriteValue(v); }
  CArchive& operator<<(const CObject* object) { WriteObject(object); return *this; }

  CArchive& operator>>(char& v) { return ReadValue(v); }
  CArchive& operator>>(signed char& v) { return ReadValue(v); }
  CArchive& operator>>(BYTE& v) { return ReadValue(v); }
  CArchive& operator>>(std::int16_t& v) { return ReadValue(v); }
  CArchive& operator>>(std::uint16_t& v) { return ReadValue(v); }
  CArchive& operator>>(std::int32_t& v) { return ReadValue(v); }
  CArchive& operator>>(std::uint32_t& v) { return ReadValue(v); }
  CArchive& operator>>(LONGLONG& v) { return ReadValue(v); }
  CArchive& operator>>(ULONGLONG& v) { return ReadValue(v); }
  CArchive& operator>>(float& v) { return ReadValue(v); }
  CArchive& operator>>(double& v) { return ReadValue(v); }
  CArchive& operator>>(CObject*& object) { object = ReadObject(nullptr); return *this; }

  // The document that loaded objects attach to.
  CDocument* m_pDocument = nullptr;
  // Deepest nesting of objects a load accepts; guards the stack against hostile files.
  static constexpr int kMaxObjectDepth = 256;

 private:
  template <typename T>
  CArchive& WriteValue(T v) {
    BYTE bytes[sizeof(T)];
    ToLittleEndian(&v, bytes, sizeof(T));
    Write(bytes, sizeof(T));
    return *this;
  }
  template <typename T>
  CArchive& ReadValue(T& v) {
    BYTE bytes[sizeof(T)];
    Read(bytes, sizeof(T));
    FromLittleEndian(bytes, &v, sizeof(T));
    return *this;
  }
  static void ToLittleEndian(const void* value, BYTE* out, size_t size);
  static void FromLittleEndian(const BYTE* in, void* value, size_t size);

  void RequireLoading() const;
  void RequireStoring() const;
  void RequireOpen() const;
  [[noreturn]] void Fail(int cause) const;
  UINT FillAndRead(BYTE* out, UINT count);
  ULONGLONG BufferedBytes() const { return m_bufferEnd - m_bufferPos; }
  void FlushBuffer();
  const CRuntimeClass* CheckClass(const std::string& name, const CRuntimeClass* expected);

  CFile* m_file;
  bool m_loading;
  bool m_noFlushOnDelete;
  bool m_closed = false;
  std::vector<BYTE> m_buffer;
  size_t m_bufferPos = 0;  // next byte to read
  size_t m_bufferEnd = 0;  // end of valid bytes (loading) or of written bytes (storing)
  CString m_fileName;
  int m_depth = 0;
  std::unordered_set<const CObject*> m_storing;
};

// Strings.
CArchive& operator<<(CArchive& ar, const char* s);
CArchive& operator<<(CArchive& ar, const CString& s);
CArchive& operator>>(CArchive& ar, CString& s);
CArchive& operator<<(CArchive& ar, const std::string& s);
CArchive& operator>>(CArchive& ar, std::string& s);
// Rectangles as left, top, right, bottom; points and sizes as two 32-bit integers.
CArchive& operator<<(CArchive& ar, const CRect& r);
CArchive& operator>>(CArchive& ar, CRect& r);
CArchive& operator<<(CArchive& ar, const CPoint& p);
CArchive& operator>>(CArchive& ar, CPoint& p);
CArchive& operator<<(CArchive& ar, const CSize& s);
CArchive& operator>>(CArchive& ar, CSize& s);

// Reading a typed object pointer: the stored class must derive from T.
template <typename T>
  requires std::derived_from<T, CObject> && (!std::same_as<T, CObject>)
CArchive& operator>>(CArchive& ar, T*& object) {
  object = static_cast<T*>(ar.ReadObject(RUNTIME_CLASS(T)));
  return ar;
}
