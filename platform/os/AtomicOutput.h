#pragma once
// An output file written so that a failed or interrupted write never
// leaves a half-written file, nor destroys an older one:
//   - a regular file, or a name that does not exist yet, is written under a
//     temporary name beside it (".NAME.PID.N.part") and renamed onto it
//     when complete, keeping the old file's permissions;
//   - a symbolic link is followed, and the file it names is replaced in its
//     own folder; the link stays;
//   - a device or a FIFO is written directly, never replaced;
//   - anything else (a folder, a socket) is refused.
// The temporary file goes when the output is abandoned, when the process
// is ended by SIGINT, SIGTERM or SIGHUP, or, if the process died otherwise,
// when a later output to the same name finds no living process owning it.
#include <string>

class CAtomicOutput {
 public:
  explicit CAtomicOutput(std::string target);
  ~CAtomicOutput();  // removes the temporary file unless committed
  CAtomicOutput(const CAtomicOutput&) = delete;
  CAtomicOutput& operator=(const CAtomicOutput&) = delete;

  // False when the target cannot be written; Error() tells why.
  bool IsOk() const { return m_error.empty(); }
  const std::string& Error() const { return m_error; }
  // Where to write: the temporary file (made empty), or the device or FIFO itself.
  const std::string& TempPath() const { return m_temp; }
  const std::string& Target() const { return m_target; }
  // Whether the output goes straight to a device or FIFO.
  bool IsDirect() const { return m_direct; }
  // Puts the written file in the target's place (nothing to do for a
  // device); false, with the system's reason, when that failed. The writer
  // has flushed and closed the file, checking both, before.
  bool Commit(std::string* error = nullptr);

 private:
  bool Prepare();

  std::string m_target;  // as given
  std::string m_final;   // the file replaced: the target with its links followed
  std::string m_temp;
  std::string m_error;
  bool m_direct = false;
  bool m_committed = false;
  int m_slot = -1;  // in the table of temporaries that signals remove
};
