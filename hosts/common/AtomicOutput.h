#pragma once
// An output file written under a temporary name beside its target and
// renamed onto it only when complete, so a failed or interrupted export
// never leaves a half-written file (nor destroys an older one). Every file
// the hosts write goes through here: the exporter's PDF, PNG and SVG files
// and the command's demo well.
#include <string>

class CAtomicOutput {
 public:
  explicit CAtomicOutput(std::string target);
  ~CAtomicOutput();  // removes the temporary file unless committed
  CAtomicOutput(const CAtomicOutput&) = delete;
  CAtomicOutput& operator=(const CAtomicOutput&) = delete;

  // Where to write: a fresh name in the target's folder.
  const std::string& TempPath() const { return m_temp; }
  const std::string& Target() const { return m_target; }
  // Renames the temporary file onto the target; false (with the reason) when that failed.
  bool Commit(std::string* error = nullptr);

 private:
  std::string m_target;
  std::string m_temp;
  bool m_committed = false;
};
