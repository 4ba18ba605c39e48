#pragma once
// Cross-process sharing of a data file: an opener that writes, and an opener
// that denies writes to others, exclude each other. Open-file-description
// locks on bytes SQLite never locks, so they neither disturb SQLite's own
// locking nor vanish when SQLite closes its descriptors.
#include <string>

class CVokShareLock {
 public:
  CVokShareLock() = default;
  ~CVokShareLock();
  CVokShareLock(const CVokShareLock&) = delete;
  CVokShareLock& operator=(const CVokShareLock&) = delete;

  // False when another opener's access conflicts with this one's.
  bool Acquire(const std::string& path, bool writes, bool deniesWrite);
  void Release();

 private:
  int m_fd = -1;
};
