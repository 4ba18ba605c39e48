/*
 * Reads and writes a file through a stdio stream. Open picks the stream mode and reports failure
 * by its result, the last-error value and, if asked, a CFileException; the operations that need a
 * stream fetch it with Handle, which throws when no file is open. They clear errno before the
 * system call so that ThrowOsError does not pick up a stale error. Flush, Close and Abort do
 * nothing when no file is open.
 */
#include "platform/core/File.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/LastError.h"
#include "platform/core/PathUtil.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

// The stdio mode for the framework's open flags; nullptr when the file must
// exist and be opened for update, which the caller handles.
const char* StdioMode(UINT flags) {
  const bool create = (flags & CFile::modeCreate) != 0;
  const bool keep = (flags & CFile::modeNoTruncate) != 0;
  const bool write = (flags & (CFile::modeWrite | CFile::modeReadWrite)) != 0;
  if (create && !keep) return "w+b";
  // This mode neither truncates nor creates, so Open has to create a missing file itself when
  // modeCreate allows it.
  if (write || create) return "r+b";
  return "rb";
}

}  // namespace

CFile::CFile(const char* path, UINT flags) {
  CFileException error;
  if (!Open(path, flags, &error)) throw error;
}

CFile::~CFile() { Abort(); }

BOOL CFile::Open(const char* path, UINT flags, CFileException* error) {
  // An object that is already open gives up its old file first, even if the new open then fails.
  Abort();
  m_strFileName = path;
  if (!path || !*path) {
    SetLastError(ENOENT);
    if (error) *error = CFileException(CFileException::badPath, 0, path);
    return FALSE;
  }
  const std::string native = corvane::ToNativePath(path);
  errno = 0;
  m_file = std::fopen(native.c_str(), StdioMode(flags));
  const bool mayCreate = (flags & CFile::modeCreate) != 0;
  if (!m_file && mayCreate && errno == ENOENT) m_file = std::fopen(native.c_str(), "w+b");
  if (!m_file) {
    // Saved at once, because later calls may change errno.
    const int osError = errno;
    SetLastError(static_cast<DWORD>(osError));
    if (error) *error = CFileException(CFileException::OsErrorToCause(osError), osError, path);
    return FALSE;
  }
  struct stat info {};
  // fopen can succeed on a directory in read mode, so the opened stream is checked and closed
  // again.
  if (fstat(fileno(m_file), &info) == 0 && S_ISDIR(info.st_mode)) {
    std::fclose(m_file);
    m_file = nullptr;
    SetLastError(EISDIR);
    if (error) *error = CFileException(CFileException::accessDenied, EISDIR, path);
    return FALSE;
  }
  return TRUE;
}

std::FILE* CFile::Handle() const {
  if (!m_file) AfxThrowFileException(CFileException::invalidFile, 0, m_strFileName);
  return m_file;
}

void CFile::ThrowOsError(int cause) const {
  const int osError = errno;
  // With errno still 0 the caller's cause stands, such as diskFull from a short write.
  AfxThrowFileException(osError ? CFileException::OsErrorToCause(osError) : cause, osError, m_strFileName);
}

UINT CFile::Read(void* buffer, UINT count) {
  std::FILE* f = Handle();
  if (count == 0) return 0;
  errno = 0;
  const size_t got = std::fread(buffer, 1, count, f);
  // A short count without the error flag means the end of the file and is returned as it is.
  // Clearing the flag keeps one failure from marking later reads.
  if (got < count && std::ferror(f)) {
    std::clearerr(f);
    ThrowOsError(CFileException::hardIO);
  }
  return static_cast<UINT>(got);
}

void CFile::Write(const void* buffer, UINT count) {
  std::FILE* f = Handle();
  if (count == 0) return;
  errno = 0;
  if (std::fwrite(buffer, 1, count, f) != count) {
    std::clearerr(f);
    ThrowOsError(CFileException::diskFull);
  }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  std::FILE* f = Handle();
  const int whence = from == end ? SEEK_END : from == current ? SEEK_CUR : SEEK_SET;
  errno = 0;
  if (fseeko(f, static_cast<off_t>(offset), whence) != 0) ThrowOsError(CFileException::badSeek);
  return GetPosition();
}

ULONGLONG CFile::GetPosition() const {
  errno = 0;
  const off_t pos = ftello(Handle());
  if (pos < 0) ThrowOsError(CFileException::badSeek);
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const {
  std::FILE* f = Handle();
  // Seeking (unlike fstat) counts buffered writes and keeps buffered reads valid.
  errno = 0;
  const off_t pos = ftello(f);
  if (pos < 0 || fseeko(f, 0, SEEK_END) != 0) ThrowOsError(CFileException::badSeek);
  const off_t length = ftello(f);
  // Goes back to the saved position, so asking for the length does not move the next read or
  // write.
  if (length < 0 || fseeko(f, pos, SEEK_SET) != 0) ThrowOsError(CFileException::badSeek);
  return static_cast<ULONGLONG>(length);
}

void CFile::SetLength(ULONGLONG length) {
  std::FILE* f = Handle();
  errno = 0;
  // Buffered bytes go out first; written after the cut, they could lengthen the file again.
  if (std::fflush(f) != 0 || ftruncate(fileno(f), static_cast<off_t>(length)) != 0)
    ThrowOsError(CFileException::diskFull);
}

void CFile::Flush() {
  if (!m_file) return;
  errno = 0;
  if (std::fflush(m_file) != 0) ThrowOsError(CFileException::diskFull);
  // As the framework's flush, down to the disk: a write the disk refuses late shows here.
  // Pipes and devices cannot be synced, which is no failure of theirs.
  if (fsync(fileno(m_file)) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
    ThrowOsError(CFileException::diskFull);
}

void CFile::Close() {
  if (!m_file) return;
  std::FILE* f = m_file;
  // Cleared before fclose, which ends the stream even when it fails, so that neither a second
  // Close nor the destructor closes it twice.
  m_file = nullptr;
  errno = 0;
  if (std::fclose(f) != 0) ThrowOsError(CFileException::diskFull);
}

void CFile::Abort() {
  if (!m_file) return;
  // fclose still tries to write what is buffered; its result is dropped, so no error surfaces.
  std::fclose(m_file);
  m_file = nullptr;
}

CString CFile::GetFileName() const { return CString(corvane::FileName(m_strFileName.str())); }
CString CFile::GetFileTitle() const { return CString(corvane::FileTitle(m_strFileName.str())); }
