/*
 * Feeds Cairo's output to a POSIX file descriptor. The constructor opens it, Cairo then calls
 * Write with the stream as closure, and failures pass through Fail into m_error, which turns later
 * Write calls away at once. Close belongs after the surface is finished, since Cairo may write
 * until then.
 */
#include "render/CairoFileStream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

CCairoFileStream::CCairoFileStream(const std::string& path) {
  m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (m_fd < 0) Fail(errno);
}

CCairoFileStream::~CCairoFileStream() {
  if (m_fd >= 0) ::close(m_fd);
}

void CCairoFileStream::Fail(int error) {
  // An errno of zero becomes EIO, since a stored zero would read as no error.
  if (m_error == 0) m_error = error != 0 ? error : EIO;
}

cairo_status_t CCairoFileStream::Write(void* closure, const unsigned char* data, unsigned int length) {
  auto* stream = static_cast<CCairoFileStream*>(closure);
  if (!stream->IsOk()) return CAIRO_STATUS_WRITE_ERROR;
  while (length > 0) {
    const ssize_t written = ::write(stream->m_fd, data, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A return of zero sets no errno, so it is recorded as a full disk.
      stream->Fail(written < 0 ? errno : ENOSPC);
      return CAIRO_STATUS_WRITE_ERROR;
    }
    data += written;
    length -= static_cast<unsigned int>(written);
  }
  return CAIRO_STATUS_SUCCESS;
}

bool CCairoFileStream::Close() {
  if (m_fd < 0) return IsOk();
  // Pipes and devices cannot be synced; that is no failure of theirs.
  if (::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) Fail(errno);
  if (::close(m_fd) != 0 && errno != EINTR) Fail(errno);
  m_fd = -1;
  return IsOk();
}

std::string CCairoFileStream::ErrorText() const { return m_error == 0 ? std::string() : std::strerror(m_error); }
