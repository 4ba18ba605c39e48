#pragma once
// The suite's sibling tools (data-file manager, format converter, ...):
// programs in the suite's program folder, each known by its window title.
// A tool already running is brought to the front; otherwise it is started
// with an argument vector (never through a shell) and the host hears of it.
// Also the request the module sends the host's main window (WM_USER + 2).
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CMethodInfor;

namespace corvane::sibling_tools {

// Codes of the host request.
constexpr WPARAM kRequestToolStarted = 5;
constexpr WPARAM kRequestRunMethod = 6;
constexpr WPARAM kRequestEditMethodInput = 7;

// How long a start waits for the tool to come up; a tool that never gets
// ready must not hang the plot.
constexpr int kReadyWaitMs = 5000;

// The window titled by string titleId to the front, or program (in the
// program folder) started with args. A failed start shows message 7305
// with the program path; a started tool is announced with request 5.
void Start(UINT titleId, const char* program, const std::vector<std::string>& args);

// The request sent synchronously to the main window; 0 when there is none.
LRESULT SendHostRequest(WPARAM code, CMethodInfor* record);

}  // namespace corvane::sibling_tools
