#pragma once
// CArchiveException: an archive could not be read or written, e.g. it ends
// early or holds a record that makes no sense.
#include "platform/core/Exception.h"

class CArchiveException : public CException {
  DECLARE_DYNAMIC(CArchiveException)

 public:
  enum Cause {
    none = 0,
    genericException,
    readOnly,   // written while loading
    endOfFile,  // the archive ends before the record does
    writeOnly,  // read while storing
    badIndex,   // an object reference that points nowhere
    badClass,   // an unknown or unexpected class
    badSchema,  // a class stored with another schema
  };

  CArchiveException() : CArchiveException(none) {}
  explicit CArchiveException(int cause, const char* fileName = nullptr);

  int m_cause;
  CString m_strFileName;
};

[[noreturn]] void AfxThrowArchiveException(int cause, const char* fileName = nullptr);
