#pragma once
// CUserException: thrown after the user was already told what went wrong
// (for example a record newer than this program); it abandons the operation
// and is not reported again.
#include "platform/core/Exception.h"

class CUserException : public CException {
  DECLARE_DYNAMIC(CUserException)

 public:
  CUserException() : CException("The operation was abandoned.") {}
  int ReportError(UINT flags = MB_ICONEXCLAMATION, UINT messageId = 0) const override;
};

[[noreturn]] void AfxThrowUserException();
