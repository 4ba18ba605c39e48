#pragma once
// CFileException: a file could not be opened, read or written.
#include "platform/core/Exception.h"

class CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)

 public:
  enum Cause {
    none = 0,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile,
  };

  CFileException() : CFileException(none) {}
  explicit CFileException(int cause, LONG osError = 0, const char* fileName = nullptr);

  // The cause that matches an errno value.
  static int OsErrorToCause(int osError);

  int m_cause;
  LONG m_lOsError;  // errno of the failed call, 0 when none
  CString m_strFileName;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG osError = 0, const char* fileName = nullptr);
