#pragma once
// Requests to the host's main window (WM_USER + 2): a code and a method
// record, sent synchronously. The plot document (for itself and, through
// the plot context, for its wells) and the sibling tool launch all go
// through here, and so do the two checks that decide whether the
// document's processing method can run.
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

class CMethodInfor;

class CHostRequest {
 public:
  static constexpr WPARAM kToolStarted = 5;      // a sibling tool was started
  static constexpr WPARAM kRunMethod = 6;        // run the processing method
  static constexpr WPARAM kEditMethodInput = 7;  // edit the method's input card

  // Sends the request; FALSE (nothing sent) when the application has no main window.
  static BOOL Send(WPARAM code, CMethodInfor& record);
  // A processing request: the method record's data field points at a copy
  // of the data-file path (a buffer of at least 128 characters), which stays
  // valid until the next such request.
  static BOOL SendMethod(WPARAM code, CMethodInfor& method, const char* dataFile);

  // The method's program with "%QUENDARBIN%" and its separator replaced by
  // the program folder (unchanged when the folder cannot be had).
  static CString MethodProgramPath(const CMethodInfor& method);
  // A processing method (kind 0, 1 or 2) whose program file exists.
  static BOOL IsMethodProgramReady(const CMethodInfor& method);
  // TRUE when cardName is empty, or when the data file opens for reading
  // and holds a stream of that name.
  static BOOL HasCardStream(const char* dataFile, const char* cardName);
};
