/*
 * Lends a writer a temporary name and moves the finished file to its target on Commit(); without a
 * successful commit the destructor deletes it.
 */
#include "hosts/common/AtomicOutput.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

namespace {

std::string TempNameFor(const std::string& target) {
  static std::atomic<int> counter{0};
  const std::filesystem::path path(target);
  // Hidden, and unique per process and output, so parallel runs never meet.
  const std::string name = "." + path.filename().string() + "." + std::to_string(getpid()) + "." +
                           std::to_string(counter++) + ".part";
  // Stays in the target's folder, because a rename cannot cross file systems.
  return (path.parent_path() / name).string();
}

}  // namespace

CAtomicOutput::CAtomicOutput(std::string target) : m_target(std::move(target)), m_temp(TempNameFor(m_target)) {}

CAtomicOutput::~CAtomicOutput() {
  if (m_committed) return;
  std::error_code ec;
  // The error code overload keeps the destructor from throwing, also when no file was written.
  std::filesystem::remove(m_temp, ec);
}

bool CAtomicOutput::Commit(std::string* error) {
  std::error_code ec;
  std::filesystem::rename(m_temp, m_target, ec);
  if (ec) {
    if (error) *error = ec.message();
    return false;
  }
  m_committed = true;
  return true;
}
