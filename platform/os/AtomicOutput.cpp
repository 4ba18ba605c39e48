#include "platform/os/AtomicOutput.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// ---- temporaries that signals remove -------------------------------------------------

// A fixed table, so that the handler touches no allocator: a slot's path is
// written before it is marked in use, and read only while it is.
constexpr int kSlots = 32;
struct Slot {
  std::atomic<bool> used{false};
  char path[PATH_MAX] = {};
};
Slot g_slots[kSlots];
std::atomic<int> g_counter{0};
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction g_previous[sizeof kSignals / sizeof kSignals[0]];

void RemoveTemporariesAndEnd(int signal) {
  for (Slot& slot : g_slots)
    if (slot.used.load(std::memory_order_acquire)) unlink(slot.path);
  // What was there before (the default: ending the process) runs as if this handler never had.
  for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
    if (kSignals[i] == signal) sigaction(signal, &g_previous[i], nullptr);
  raise(signal);
}

void InstallHandlersOnce() {
  static const bool installed = [] {
    for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) {
      // A signal the process ignores (nohup) does not end it: nothing to clean up after.
      if (sigaction(kSignals[i], nullptr, &g_previous[i]) != 0 || g_previous[i].sa_handler == SIG_IGN) continue;
      struct sigaction action {};
      action.sa_handler = RemoveTemporariesAndEnd;
      sigemptyset(&action.sa_mask);
      for (int s : kSignals) sigaddset(&action.sa_mask, s);
      sigaction(kSignals[i], &action, &g_previous[i]);
    }
    return true;
  }();
  (void)installed;
}

int Register(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  InstallHandlersOnce();
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = g_slots[i];
    if (slot.used.load(std::memory_order_acquire)) continue;
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    slot.used.store(true, std::memory_order_release);
    return i;
  }
  return -1;  // more outputs at once than slots: this one is left to the next run
}

void Unregister(int slot) {
  if (slot >= 0) g_slots[slot].used.store(false, std::memory_order_release);
}

// ---- names -----------------------------------------------------------------------------

std::string TempPrefix(const std::string& fileName) { return "." + fileName + "."; }
constexpr char kTempSuffix[] = ".part";

// The owner's process id of a temporary of this name, or 0 when the entry is not one.
pid_t OwnerOf(const std::string& entry, const std::string& prefix) {
  const size_t suffix = sizeof kTempSuffix - 1;
  if (entry.size() <= prefix.size() + suffix || entry.compare(0, prefix.size(), prefix) != 0 ||
      entry.compare(entry.size() - suffix, suffix, kTempSuffix) != 0)
    return 0;
  const std::string middle = entry.substr(prefix.size(), entry.size() - prefix.size() - suffix);
  const size_t dot = middle.find('.');
  if (dot == 0 || dot == std::string::npos) return 0;
  for (size_t i = 0; i < middle.size(); ++i)
    if (i != dot && (middle[i] < '0' || middle[i] > '9')) return 0;
  const long long pid = std::atoll(middle.substr(0, dot).c_str());
  return pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

// Removes the temporaries of the name in the folder that no living process owns.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& fileName) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  const std::string prefix = TempPrefix(fileName);
  while (const dirent* entry = readdir(dir)) {
    const pid_t owner = OwnerOf(entry->d_name, prefix);
    if (owner == 0 || owner == getpid()) continue;
    if (kill(owner, 0) == 0 || errno != ESRCH) continue;  // alive, or not ours to judge
    unlinkat(dirfd(dir), entry->d_name, 0);
  }
  closedir(dir);
}

// The path with its symbolic links followed, as far as they lead (the last
// one may name a file that does not exist yet); false for a loop.
bool FollowLinks(const std::string& path, std::string& followed) {
  fs::path current = path;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(current, ec);
    if (ec || status.type() != fs::file_type::symlink) {
      followed = current.string();
      return true;
    }
    const fs::path target = fs::read_symlink(current, ec);
    if (ec) return false;
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return false;
}

}  // namespace

CAtomicOutput::CAtomicOutput(std::string target) : m_target(std::move(target)) {
  if (!Prepare() && m_error.empty()) m_error = std::strerror(errno);
}

bool CAtomicOutput::Prepare() {
  if (m_target.empty()) {
    m_error = "no file name";
    return false;
  }
  if (!FollowLinks(m_target, m_final)) {
    m_error = "its symbolic links lead round in a circle";
    return false;
  }
  struct stat info {};
  if (stat(m_final.c_str(), &info) == 0) {
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISFIFO(info.st_mode)) {
      m_direct = true;
      m_temp = m_final;
      return true;
    }
    if (S_ISDIR(info.st_mode)) {
      m_error = "is a folder";
      return false;
    }
    if (!S_ISREG(info.st_mode)) {
      m_error = "is neither a file nor a device that can be written";
      return false;
    }
  } else if (errno != ENOENT) {
    return false;
  }
  const fs::path final(m_final);
  const fs::path folder = final.parent_path();
  const std::string name = final.filename().string();
  RemoveStaleTemporaries(folder, name);
  // Made here and only here: a name that exists already (left by an earlier
  // process of this id) is nobody's output to write into; the next one is tried.
  int fd = -1;
  std::string temp;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temp = (folder / (TempPrefix(name) + std::to_string(getpid()) + "." + std::to_string(g_counter++) + kTempSuffix))
               .string();
    // Known to the signal handler before it exists, so that no signal can come between.
    m_slot = Register(temp);
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) break;
    const int error = errno;
    Unregister(m_slot);
    m_slot = -1;
    errno = error;
    if (error != EEXIST) break;
  }
  if (fd < 0) {
    if (errno == ENOENT) m_error = "the folder it goes into does not exist";
    return false;
  }
  m_temp = temp;
  // A replaced file keeps its permissions.
  if (S_ISREG(info.st_mode)) fchmod(fd, info.st_mode & 07777);
  close(fd);
  return true;
}

CAtomicOutput::~CAtomicOutput() {
  if (!m_committed && !m_direct && !m_temp.empty()) unlink(m_temp.c_str());
  Unregister(m_slot);
}

bool CAtomicOutput::Commit(std::string* error) {
  if (!IsOk()) {
    if (error) *error = m_error;
    return false;
  }
  if (m_direct) {
    m_committed = true;
    return true;
  }
  if (rename(m_temp.c_str(), m_final.c_str()) != 0) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  m_committed = true;
  Unregister(m_slot);
  m_slot = -1;
  return true;
}
