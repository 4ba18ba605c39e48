#include "suite/datalib/VokCoalescingVfs.h"

#include <pthread.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// Beyond this, held bytes go down before the next write is held. SQLite
// writes a page or less a call, far below it.
constexpr std::size_t kMaxHeldBytes = 1 << 20;
// The system VFS writes at most 0x1FFFF bytes a call (and nothing of a
// multiple of 0x20000), so a run goes down in pieces of whole 4 KiB below that.
constexpr std::size_t kPieceBytes = 0x20000 - 0x1000;

struct File {
  sqlite3_file base;
  sqlite3_file* real;  // the system VFS's file, in the same allocation
  int deferredError;   // a failed write of this file's held bytes, for its next call
};

// The one run of held bytes in the process. One run for every connection, so
// that a write to another file (the database after its journal) or any other
// call first puts it down and the system sees SQLite's order.
struct HeldRun {
  std::mutex mutex;
  File* file = nullptr;
  sqlite3_int64 offset = 0;
  std::vector<unsigned char> bytes;
};

HeldRun& Held() {
  static HeldRun run;
  return run;
}

// A forked child must not write its parent's held bytes: the parent writes
// them, and may have written newer ones there by the time the child would.
void LockForFork() { Held().mutex.lock(); }
void UnlockAfterFork() { Held().mutex.unlock(); }
void DropInChild() {
  Held().file = nullptr;
  Held().bytes.clear();
  Held().mutex.unlock();
}

File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Of(file)->real; }
sqlite3_vfs* RealVfs(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

// Writes the held run; the caller holds the mutex. A failure that is not the
// caller's own is kept for the file it belongs to as well.
int PutDownLocked(HeldRun& run, File* caller) {
  File* file = run.file;
  run.file = nullptr;
  if (!file || run.bytes.empty()) return SQLITE_OK;
  int rc = SQLITE_OK;
  for (std::size_t at = 0; rc == SQLITE_OK && at < run.bytes.size(); at += kPieceBytes) {
    const std::size_t piece = std::min(kPieceBytes, run.bytes.size() - at);
    rc = file->real->pMethods->xWrite(file->real, run.bytes.data() + at, static_cast<int>(piece),
                                      run.offset + static_cast<sqlite3_int64>(at));
  }
  run.bytes.clear();
  if (rc != SQLITE_OK && file != caller) file->deferredError = rc;
  return rc;
}

// The failed write of the file's held bytes that another call put down, once.
int TakeDeferredError(File* file) {
  if (!file) return SQLITE_OK;
  const int deferred = file->deferredError;
  file->deferredError = SQLITE_OK;
  return deferred;
}

// Puts down the held run and hands the caller its own deferred failure; the
// caller holds the mutex.
int SettleLocked(HeldRun& run, File* caller) {
  const int rc = PutDownLocked(run, caller);
  return rc != SQLITE_OK ? rc : TakeDeferredError(caller);
}

// Every call but a write that extends the held run starts here.
int PutDown(File* caller) {
  HeldRun& run = Held();
  std::lock_guard<std::mutex> lock(run.mutex);
  return SettleLocked(run, caller);
}

// Reads need only the file's own held bytes: writes elsewhere keep their
// order, and a read changes nothing another process could see.
int PutDownOwn(File* caller) {
  HeldRun& run = Held();
  std::lock_guard<std::mutex> lock(run.mutex);
  if (run.file != caller && caller->deferredError == SQLITE_OK) return SQLITE_OK;
  return SettleLocked(run, caller);
}

int Close(sqlite3_file* file) {
  const int rc = PutDown(Of(file));
  const int closed = Real(file)->pMethods->xClose(Real(file));
  return rc != SQLITE_OK ? rc : closed;
}

int Read(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
  const int rc = PutDownOwn(Of(file));
  return rc != SQLITE_OK ? rc : Real(file)->pMethods->xRead(Real(file), out, amount, offset);
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  File* self = Of(file);
  HeldRun& run = Held();
  std::lock_guard<std::mutex> lock(run.mutex);
  if (const int deferred = TakeDeferredError(self); deferred != SQLITE_OK) return deferred;
  const std::size_t bytes = static_cast<std::size_t>(amount);
  const bool extends = run.file == self && offset == run.offset + static_cast<sqlite3_int64>(run.bytes.size());
  if (!extends || run.bytes.size() + bytes > kMaxHeldBytes) {
    const int rc = PutDownLocked(run, self);
    if (rc != SQLITE_OK) return rc;
  }
  if (run.bytes.empty()) {
    run.file = self;
    run.offset = offset;
  }
  const auto* begin = static_cast<const unsigned char*>(data);
  run.bytes.insert(run.bytes.end(), begin, begin + bytes);
  return SQLITE_OK;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  const int rc = PutDown(Of(file));
  return rc != SQLITE_OK ? rc : Real(file)->pMethods->xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags) {
  const int rc = PutDown(Of(file));
  return rc != SQLITE_OK ? rc : Real(file)->pMethods->xSync(Real(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  const int rc = PutDownOwn(Of(file));
  return rc != SQLITE_OK ? rc : Real(file)->pMethods->xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level) {
  const int rc = PutDown(Of(file));
  return rc != SQLITE_OK ? rc : Real(file)->pMethods->xLock(Real(file), level);
}

int Unlock(sqlite3_file* file, int level) {
  const int rc = PutDown(Of(file));
  const int unlocked = Real(file)->pMethods->xUnlock(Real(file), level);
  return rc != SQLITE_OK ? rc : unlocked;
}

int CheckReservedLock(sqlite3_file* file, int* reserved) {
  const int rc = PutDown(Of(file));
  return rc != SQLITE_OK ? rc : Real(file)->pMethods->xCheckReservedLock(Real(file), reserved);
}

int FileControl(sqlite3_file* file, int op, void* arg) {
  const int rc = PutDown(Of(file));
  return rc != SQLITE_OK ? rc : Real(file)->pMethods->xFileControl(Real(file), op, arg);
}

int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }

int DeviceCharacteristics(sqlite3_file* file) {
  return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** out) {
  const int rc = PutDown(Of(file));
  if (rc != SQLITE_OK) return rc;
  if (Real(file)->pMethods->iVersion < 2) return SQLITE_IOERR_SHMMAP;
  return Real(file)->pMethods->xShmMap(Real(file), page, pageSize, extend, out);
}

int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  const int rc = PutDown(Of(file));
  if (rc != SQLITE_OK) return rc;
  if (Real(file)->pMethods->iVersion < 2) return SQLITE_IOERR_SHMLOCK;
  return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}

void ShmBarrier(sqlite3_file* file) {
  PutDown(Of(file));
  if (Real(file)->pMethods->iVersion >= 2) Real(file)->pMethods->xShmBarrier(Real(file));
}

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
  const int rc = PutDown(Of(file));
  if (Real(file)->pMethods->iVersion < 2) return rc;
  const int unmapped = Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
  return rc != SQLITE_OK ? rc : unmapped;
}

// A mapping shows the file, so the held bytes go down first.
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  *out = nullptr;
  const int rc = PutDownOwn(Of(file));
  if (rc != SQLITE_OK || Real(file)->pMethods->iVersion < 3) return rc;
  return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  if (Real(file)->pMethods->iVersion < 3) return SQLITE_OK;
  return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

const sqlite3_io_methods kMethods = {
    3,        Close,      Read,     Write,     Truncate,   Sync,    FileSize, Lock,  Unlock, CheckReservedLock,
    FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch,
};

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File* self = Of(file);
  self->real = reinterpret_cast<sqlite3_file*>(self + 1);
  self->deferredError = SQLITE_OK;
  std::memset(self->real, 0, static_cast<std::size_t>(RealVfs(vfs)->szOsFile));
  const int rc = RealVfs(vfs)->xOpen(RealVfs(vfs), name, self->real, flags, outFlags);
  // SQLite closes the file when pMethods is set, even after a failed open.
  self->base.pMethods = self->real->pMethods ? &kMethods : nullptr;
  return rc;
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
  const int rc = PutDown(nullptr);
  return rc != SQLITE_OK ? rc : RealVfs(vfs)->xDelete(RealVfs(vfs), name, syncDir);
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
  const int rc = PutDown(nullptr);
  return rc != SQLITE_OK ? rc : RealVfs(vfs)->xAccess(RealVfs(vfs), name, flags, result);
}

int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return RealVfs(vfs)->xFullPathname(RealVfs(vfs), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) { return RealVfs(vfs)->xDlOpen(RealVfs(vfs), name); }
void DlError(sqlite3_vfs* vfs, int size, char* out) { RealVfs(vfs)->xDlError(RealVfs(vfs), size, out); }
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
  return RealVfs(vfs)->xDlSym(RealVfs(vfs), handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle) { RealVfs(vfs)->xDlClose(RealVfs(vfs), handle); }
int Randomness(sqlite3_vfs* vfs, int size, char* out) { return RealVfs(vfs)->xRandomness(RealVfs(vfs), size, out); }
int Sleep(sqlite3_vfs* vfs, int micros) { return RealVfs(vfs)->xSleep(RealVfs(vfs), micros); }
int CurrentTime(sqlite3_vfs* vfs, double* now) { return RealVfs(vfs)->xCurrentTime(RealVfs(vfs), now); }
int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
  return RealVfs(vfs)->xGetLastError ? RealVfs(vfs)->xGetLastError(RealVfs(vfs), size, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) {
  return RealVfs(vfs)->xCurrentTimeInt64(RealVfs(vfs), now);
}

const char* Register() {
  static sqlite3_vfs vfs;
  sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
  if (!real || sqlite3_initialize() != SQLITE_OK) return nullptr;
  vfs.iVersion = real->iVersion >= 2 && real->xCurrentTimeInt64 ? 2 : 1;
  vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
  vfs.mxPathname = real->mxPathname;
  vfs.zName = "corvane-coalescing";
  vfs.pAppData = real;
  vfs.xOpen = Open;
  vfs.xDelete = Delete;
  vfs.xAccess = Access;
  vfs.xFullPathname = FullPathname;
  vfs.xDlOpen = DlOpen;
  vfs.xDlError = DlError;
  vfs.xDlSym = DlSym;
  vfs.xDlClose = DlClose;
  vfs.xRandomness = Randomness;
  vfs.xSleep = Sleep;
  vfs.xCurrentTime = CurrentTime;
  vfs.xGetLastError = GetLastError;
  if (vfs.iVersion >= 2) vfs.xCurrentTimeInt64 = CurrentTimeInt64;
  if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK) return nullptr;
  pthread_atfork(LockForFork, UnlockAfterFork, DropInChild);
  return vfs.zName;
}

}  // namespace

const char* CVokCoalescingVfs::Name() {
  static const char* const name = Register();
  return name;
}

void CVokCoalescingVfs::PutDownHeld() { PutDown(nullptr); }
