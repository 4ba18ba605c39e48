/*
 * Implements a file over a byte vector with its own read and write position. The vector's size is
 * the file length, while m_allocated holds the size rounded up to whole growth steps. Write,
 * SetLength and Attach call Reserve before they size the vector, so running out of memory surfaces
 * there as a memory exception. After Close, reading, writing, seeking and resizing throw
 * invalidFile until Attach opens the file again.
 */
#include "platform/core/MemFile.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/core/MemoryException.h"

IMPLEMENT_DYNAMIC(CMemFile, CFile)

namespace {

// Memory files are addressed by size_t; anything larger cannot be held.
constexpr ULONGLONG kMaxMemFileSize = 0x7FFFFFFFull;

}  // namespace

CMemFile::CMemFile(UINT growBytes) : m_growBytes(growBytes ? growBytes : 1024) {}

CMemFile::CMemFile(const BYTE* data, UINT size, UINT growBytes) : CMemFile(growBytes) { Attach(data, size, growBytes); }

BOOL CMemFile::Open(const char*, UINT, CFileException* error) {
  // A memory file has no path to open.
  if (error) *error = CFileException(CFileException::genericException);
  return FALSE;
}

void CMemFile::Reserve(ULONGLONG size) {
  if (size <= m_allocated) return;
  if (size > kMaxMemFileSize) AfxThrowMemoryException();
  // Rounds up to whole steps: with m_growBytes 1024, a size of 1025 gives (1025 + 1023) / 1024 = 2
  // steps, so 2048 bytes.
  const ULONGLONG steps = (size + m_growBytes - 1) / m_growBytes;
  const ULONGLONG wanted = steps * m_growBytes;
  try {
    // The vector grows geometrically underneath so long writes stay linear.
    if (wanted > m_data.capacity()) m_data.reserve(std::max<size_t>(static_cast<size_t>(wanted), m_data.capacity() * 2));
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  m_allocated = wanted;
}

UINT CMemFile::Read(void* buffer, UINT count) {
  if (!m_open) AfxThrowFileException(CFileException::invalidFile);
  // A Seek may have left the position past the end; returning here keeps the unsigned subtraction
  // below from wrapping.
  if (m_position >= m_data.size()) return 0;
  const ULONGLONG left = m_data.size() - m_position;
  const UINT n = static_cast<UINT>(left < count ? left : count);
  std::memcpy(buffer, m_data.data() + m_position, n);
  m_position += n;
  return n;
}

void CMemFile::Write(const void* buffer, UINT count) {
  if (!m_open) AfxThrowFileException(CFileException::invalidFile);
  if (count == 0) return;
  const ULONGLONG endPos = m_position + count;
  Reserve(endPos);
  // Writing past the end fills the gap with zeros: length 10, position 20 and count 5 give length
  // 25, with bytes 10 to 19 zero.
  if (endPos > m_data.size()) m_data.resize(static_cast<size_t>(endPos));
  std::memcpy(m_data.data() + m_position, buffer, count);
  m_position = endPos;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
  if (!m_open) AfxThrowFileException(CFileException::invalidFile);
  const LONGLONG base = from == end ? static_cast<LONGLONG>(m_data.size())
                        : from == current ? static_cast<LONGLONG>(m_position)
                                          : 0;
  const LONGLONG target = base + offset;
  // Only a target before the start is refused. One past the end is kept, and the length stays as
  // it is until a Write.
  if (target < 0) AfxThrowFileException(CFileException::badSeek);
  m_position = static_cast<ULONGLONG>(target);
  return m_position;
}

void CMemFile::SetLength(ULONGLONG length) {
  if (!m_open) AfxThrowFileException(CFileException::invalidFile);
  Reserve(length);
  // Growing adds zero bytes; cutting leaves m_allocated at its old value.
  m_data.resize(static_cast<size_t>(length));
  if (m_position > length) m_position = length;
}

void CMemFile::Close() {
  m_data.clear();
  m_data.shrink_to_fit();
  m_position = 0;
  m_allocated = 0;
  m_open = false;
}

void CMemFile::Attach(const BYTE* data, UINT size, UINT growBytes) {
  m_growBytes = growBytes ? growBytes : 1024;
  m_data.clear();
  m_allocated = 0;
  m_position = 0;
  m_open = true;
  if (size == 0 || !data) return;
  Reserve(size);
  m_data.assign(data, data + size);
}

// Leaves m_open and m_growBytes alone, so an open file can be written again from position 0.
std::vector<BYTE> CMemFile::Detach() {
  std::vector<BYTE> out = std::move(m_data);
  m_data = {};
  m_position = 0;
  m_allocated = 0;
  return out;
}
