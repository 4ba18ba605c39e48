#include "suite/datalib/VokShareLock.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// Past SQLite's lock bytes (0x40000000 .. 0x400001FF).
constexpr off_t kLockBase = 0x40000000 + 0x1000;
constexpr off_t kGuardByte = kLockBase;      // serialises the check-and-take
constexpr off_t kWriterByte = kLockBase + 1;  // shared-locked by every writer
constexpr off_t kDenyByte = kLockBase + 2;    // shared-locked by every write-denier

bool SetLock(int fd, short type, off_t offset, bool wait) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = offset;
  lock.l_len = 1;
  return fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) == 0;
}

// True when some other description holds a shared lock on the byte.
bool HeldByOthers(int fd, off_t offset) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = offset;
  lock.l_len = 1;
  if (fcntl(fd, F_OFD_GETLK, &lock) != 0) return true;
  return lock.l_type != F_UNLCK;
}

}  // namespace

CVokShareLock::~CVokShareLock() { Release(); }

bool CVokShareLock::Acquire(const std::string& path, bool writes, bool deniesWrite) {
  Release();
  if (!writes && !deniesWrite) return true;
  m_fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  const bool canGuard = m_fd >= 0;
  if (m_fd < 0) m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (m_fd < 0) return false;
  if (canGuard && !SetLock(m_fd, F_WRLCK, kGuardByte, true)) {
    Release();
    return false;
  }
  bool ok = true;
  if (writes && HeldByOthers(m_fd, kDenyByte)) ok = false;
  if (ok && deniesWrite && HeldByOthers(m_fd, kWriterByte)) ok = false;
  if (ok && writes) ok = SetLock(m_fd, F_RDLCK, kWriterByte, false);
  if (ok && deniesWrite) ok = SetLock(m_fd, F_RDLCK, kDenyByte, false);
  if (canGuard) SetLock(m_fd, F_UNLCK, kGuardByte, false);
  if (!ok) Release();
  return ok;
}

void CVokShareLock::Release() {
  if (m_fd >= 0) ::close(m_fd);  // closing the description drops its locks
  m_fd = -1;
}
