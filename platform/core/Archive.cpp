/*
 * Moves binary data between memory and a CFile through one buffer, in a direction fixed at
 * construction. Storing collects bytes up to m_bufferEnd; loading consumes them from m_bufferPos
 * to m_bufferEnd. Strings and counts carry length prefixes that widen with their size, and an
 * object is its class name, schema and own data, with an empty name for null. Errors are thrown as
 * archive exceptions. Call Close explicitly when storing, because the destructor also flushes but
 * swallows any failure.
 */
#include "platform/core/Archive.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace {

// CheckClass refuses this schema even when the registered class carries the same value.
constexpr WORD kNotSerializable = 0xFFFF;
constexpr size_t kMinBufferSize = 16;

}  // namespace

// The file is used but not deleted here, so it must outlive the archive. A size of 0 or less gives
// 4096 bytes, and a size of 5 is raised to 16.
CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void* buffer)
    : m_file(file),
      m_loading((mode & load) != 0),
      m_noFlushOnDelete((mode & bNoFlushOnDelete) != 0),
      m_buffer(std::max(kMinBufferSize, static_cast<size_t>(bufferSize > 0 ? bufferSize : 4096))) {
  (void)buffer;  // the archive always owns its buffer
  if (!m_file) AfxThrowArchiveException(CArchiveException::genericException);
  m_fileName = m_file->GetFilePath();
}

CArchive::~CArchive() {
  if (m_closed) return;
  if (m_noFlushOnDelete) {
    Abort();
    return;
  }
  // An exception must not leave a destructor, so a failed close ends in Abort and the remaining
  // bytes are dropped.
  try {
    Close();
  } catch (...) {
    Abort();
  }
}

void CArchive::Fail(int cause) const { AfxThrowArchiveException(cause, m_fileName); }

void CArchive::RequireOpen() const {
  if (m_closed) Fail(CArchiveException::genericException);
}

// The cause names what the archive is, not what was tried: reading from a storing archive reports
// writeOnly.
void CArchive::RequireLoading() const {
  RequireOpen();
  if (!m_loading) Fail(CArchiveException::writeOnly);
}

void CArchive::RequireStoring() const {
  RequireOpen();
  if (m_loading) Fail(CArchiveException::readOnly);
}

// The stored form is the same on either kind of host: the DWORD 0x12345678 becomes 78 56 34 12.
void CArchive::ToLittleEndian(const void* value, BYTE* out, size_t size) {
  std::memcpy(out, value, size);
  if constexpr (std::endian::native == std::endian::big) std::reverse(out, out + size);
}

void CArchive::FromLittleEndian(const BYTE* in, void* value, size_t size) {
  // Limits size to 8 bytes. The copy is needed because the input is const and cannot be reversed
  // in place.
  BYTE bytes[sizeof(ULONGLONG)];
  std::memcpy(bytes, in, size);
  if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + size);
  std::memcpy(value, bytes, size);
}

void CArchive::FlushBuffer() {
  if (m_bufferEnd == 0) return;
  const size_t n = m_bufferEnd;
  // Cleared before the write, so that if it throws, a later flush does not send the same bytes
  // again.
  m_bufferEnd = 0;
  m_file->Write(m_buffer.data(), static_cast<UINT>(n));
}

void CArchive::Flush() {
  RequireOpen();
  if (m_loading) {
    // Give unread bytes back so the file position is where the archive stopped.
    const size_t unread = m_bufferEnd - m_bufferPos;
    m_bufferPos = m_bufferEnd = 0;
    // With 4096 bytes buffered and 100 consumed, the file moves back by 3996.
    if (unread) m_file->Seek(-static_cast<LONGLONG>(unread), CFile::current);
  } else {
    FlushBuffer();
    m_file->Flush();
  }
}

void CArchive::Close() {
  if (m_closed) return;
  Flush();
  // Set only after Flush succeeds; if that throws, the archive still counts as open.
  m_closed = true;
}

void CArchive::Abort() {
  m_closed = true;
  m_bufferPos = m_bufferEnd = 0;
}

void CArchive::Write(const void* buffer, UINT count) {
  RequireStoring();
  if (count == 0) return;
  const BYTE* in = static_cast<const BYTE*>(buffer);
  if (count >= m_buffer.size()) {
    // Earlier buffered bytes must reach the file before this block, which bypasses the buffer, or
    // the order would be wrong.
    FlushBuffer();
    m_file->Write(in, count);
    return;
  }
  if (m_bufferEnd + count > m_buffer.size()) FlushBuffer();
  std::memcpy(m_buffer.data() + m_bufferEnd, in, count);
  m_bufferEnd += count;
}

// Returns fewer bytes than asked only when the file delivers none; short reads are continued. The
// buffer is refilled only once it is used up, and requests at least as large as the buffer go
// straight to the caller's memory.
UINT CArchive::FillAndRead(BYTE* out, UINT count) {
  UINT done = 0;
  while (done < count) {
    if (m_bufferPos == m_bufferEnd) {
      const UINT want = count - done;
      if (want >= m_buffer.size()) {
        const UINT got = m_file->Read(out + done, want);
        done += got;
        if (got == 0) break;
        continue;
      }
      m_bufferPos = 0;
      m_bufferEnd = m_file->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
      if (m_bufferEnd == 0) break;
    }
    const size_t n = std::min<size_t>(count - done, m_bufferEnd - m_bufferPos);
    std::memcpy(out + done, m_buffer.data() + m_bufferPos, n);
    m_bufferPos += n;
    done += static_cast<UINT>(n);
  }
  return done;
}

UINT CArchive::Read(void* buffer, UINT count) {
  RequireLoading();
  if (count == 0) return 0;
  // A short read is an error, though the bytes that did arrive are already in the caller's buffer.
  if (FillAndRead(static_cast<BYTE*>(buffer), count) != count) Fail(CArchiveException::endOfFile);
  return count;
}

ULONGLONG CArchive::BytesLeft() const {
  if (!m_loading || m_closed) return 0;
  const ULONGLONG length = m_file->GetLength();
  const ULONGLONG position = m_file->GetPosition();
  const ULONGLONG inFile = length > position ? length - position : 0;
  // The file position is ahead of the reader by the unread buffer. For a file of 10000 bytes with
  // 4096 buffered and 100 consumed, this gives 5904 + 3996 = 9900.
  return inFile + (m_bufferEnd - m_bufferPos);
}

void CArchive::WriteCountedString(std::string_view text) {
  const size_t n = text.size();
  if (n > std::numeric_limits<DWORD>::max() - 1) Fail(CArchiveException::genericException);
  // Length 254 takes one byte; 255 takes the marker 0xFF and a WORD; 0xFFFE and above take both
  // markers and a DWORD. Stopping the WORD form below 0xFFFE keeps that value free for the marker
  // ReadCountedString rejects.
  if (n < 0xFF) {
    *this << static_cast<BYTE>(n);
  } else if (n < 0xFFFE) {
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(n);
  } else {
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(n);
  }
  Write(text.data(), static_cast<UINT>(n));
}

std::string CArchive::ReadCountedString() {
  BYTE shortLength = 0;
  *this >> shortLength;
  ULONGLONG length = shortLength;
  if (shortLength == 0xFF) {
    WORD wordLength = 0;
    *this >> wordLength;
    length = wordLength;
    if (wordLength == 0xFFFF) {
      DWORD longLength = 0;
      *this >> longLength;
      length = longLength;
    } else if (wordLength == 0xFFFE) {
      // A wide-character marker: never written by this program.
      Fail(CArchiveException::genericException);
    }
  }
  // Checked before the string is allocated, so a damaged length cannot ask for gigabytes. The file
  // is queried only if the buffered bytes do not suffice.
  if (length > BufferedBytes() && length > BytesLeft()) Fail(CArchiveException::endOfFile);
  std::string text(static_cast<size_t>(length), '\0');
  Read(text.data(), static_cast<UINT>(length));
  return text;
}

void CArchive::WriteCount(DWORD count) {
  // A count of 65534 fits the WORD, but 65535 is itself the marker and so takes the long form.
  if (count < 0xFFFF) {
    *this << static_cast<WORD>(count);
  } else {
    *this << static_cast<WORD>(0xFFFF) << count;
  }
}

DWORD CArchive::ReadCount(ULONGLONG minBytesPerItem) {
  WORD shortCount = 0;
  *this >> shortCount;
  DWORD count = shortCount;
  if (shortCount == 0xFFFF) *this >> count;
  if (minBytesPerItem > 0) {
    // Widened to 64 bits before multiplying, so a large count does not wrap. A count of 1000 with
    // 8 bytes each needs 8000 bytes; a minimum of 0 skips the test.
    const ULONGLONG needed = static_cast<ULONGLONG>(count) * minBytesPerItem;
    if (needed > BufferedBytes() && needed > BytesLeft()) Fail(CArchiveException::endOfFile);
  }
  return count;
}

void CArchive::WriteClass(const CRuntimeClass* cls) {
  if (!cls || !cls->m_lpszClassName || !*cls->m_lpszClassName) Fail(CArchiveException::badClass);
  WriteCountedString(cls->m_lpszClassName);
  *this << static_cast<WORD>(cls->m_wSchema);
}

// Takes over right after the name, so the schema must be the next value in the stream. It has to
// equal the registered class's schema exactly.
const CRuntimeClass* CArchive::CheckClass(const std::string& name, const CRuntimeClass* expected) {
  WORD schema = 0;
  *this >> schema;
  const CRuntimeClass* cls = CRuntimeClass::FromName(name.c_str());
  if (!cls) Fail(CArchiveException::badClass);
  if (expected && !cls->IsDerivedFrom(expected)) Fail(CArchiveException::badClass);
  if (schema == kNotSerializable || schema != cls->m_wSchema) Fail(CArchiveException::badSchema);
  return cls;
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* expected) {
  RequireLoading();
  const std::string name = ReadCountedString();
  // Unlike in ReadObject, an empty name is an error here, as a class reference has no null form.
  if (name.empty()) Fail(CArchiveException::badClass);
  return CheckClass(name, expected);
}

void CArchive::WriteObject(const CObject* object) {
  RequireStoring();
  if (!object) {
    WriteCountedString({});
    return;
  }
  const CRuntimeClass* cls = object->GetRuntimeClass();
  if (!cls->IsSerializable() || !cls->m_lpszClassName || !*cls->m_lpszClassName) Fail(CArchiveException::badClass);
  // An object inside itself would never end.
  if (!m_storing.insert(object).second) Fail(CArchiveException::badIndex);
  try {
    WriteClass(cls);
    const_cast<CObject*>(object)->Serialize(*this);
  } catch (...) {
    // Removed on both paths, so the same object may be stored again later, in full; only nesting
    // within itself is refused.
    m_storing.erase(object);
    throw;
  }
  m_storing.erase(object);
}

// The caller owns the returned object; nullptr stands for a stored null.
CObject* CArchive::ReadObject(const CRuntimeClass* expected) {
  RequireLoading();
  const std::string name = ReadCountedString();
  if (name.empty()) return nullptr;
  const CRuntimeClass* cls = CheckClass(name, expected);
  // Tested before the object is created, so nothing needs freeing, and nested data cannot recurse
  // without limit.
  if (m_depth >= kMaxObjectDepth) Fail(CArchiveException::genericException);
  CObject* object = cls->CreateObject();
  if (!object) Fail(CArchiveException::badClass);
  ++m_depth;
  try {
    object->Serialize(*this);
  } catch (...) {
    --m_depth;
    delete object;
    throw;
  }
  --m_depth;
  return object;
}

CArchive& operator<<(CArchive& ar, const char* s) {
  // A null pointer is stored as an empty string and reads back as one.
  ar.WriteCountedString(s ? std::string_view(s) : std::string_view());
  return ar;
}

CArchive& operator<<(CArchive& ar, const CString& s) {
  ar.WriteCountedString(s.str());
  return ar;
}

CArchive& operator>>(CArchive& ar, CString& s) {
  s = ar.ReadCountedString();
  return ar;
}

CArchive& operator<<(CArchive& ar, const std::string& s) {
  ar.WriteCountedString(s);
  return ar;
}

CArchive& operator>>(CArchive& ar, std::string& s) {
  s = ar.ReadCountedString();
  return ar;
}

// The reader below must keep this field order.
CArchive& operator<<(CArchive& ar, const CRect& r) { return ar << r.left << r.top << r.right << r.bottom; }
CArchive& operator>>(CArchive& ar, CRect& r) { return ar >> r.left >> r.top >> r.right >> r.bottom; }
CArchive& operator<<(CArchive& ar, const CPoint& p) { return ar << p.x << p.y; }
CArchive& operator>>(CArchive& ar, CPoint& p) { return ar >> p.x >> p.y; }
CArchive& operator<<(CArchive& ar, const CSize& s) { return ar << s.cx << s.cy; }
CArchive& operator>>(CArchive& ar, CSize& s) { return ar >> s.cx >> s.cy; }
