#pragma once
// Bringing up one of the suite's sibling tools (the data-file manager, the
// format converter, the calculator): a tool whose window is open is only
// brought to the front; otherwise its program in the program folder is
// started with an argument vector (never through a shell, so a path with
// blanks stays one argument), and the host hears of the new process.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CSiblingTool {
 public:
  enum Result {
    RAISED,          // its window was open and came to the front
    STARTED,         // the process runs and the host was told (code 5)
    NO_PROGRAM_DIR,  // the program folder cannot be had; nothing started
    REFUSED,         // the arguments do not fit the system's limit (message shown)
    FAILED,          // the process did not start (message 7305 shown)
  };

  // title: the tool's window title; fileName: its program in the program folder.
  static Result Start(const char* title, const char* fileName, const std::vector<std::string>& args);

  // Messages (stop icon, the program path as %1).
  static constexpr UINT kRunFailedMessage = 7305;       // "文件运行失败！\n%1"
  static constexpr UINT kCommandTooLongMessage = 7306;  // the arguments exceed the system's limit

  // How long a start waits for the tool's start-up report at most.
  static constexpr int kReadyWaitMs = 3000;

  // Whether the argument vector (the program first) fits: at most total
  // bytes of strings and pointers together, no string above perArgument bytes.
  static bool FitsArgumentSpace(const std::vector<std::string>& argv, size_t total, size_t perArgument);
  // The system's room for a new program's arguments (what the environment leaves).
  static size_t SystemArgumentSpace();
  static size_t SystemArgumentLength();
};
