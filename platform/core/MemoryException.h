/*
 * Gives allocation failures their own exception type with a fixed message.
 */
#pragma once
// CMemoryException: an allocation failed.
#include "platform/core/Exception.h"

class CMemoryException : public CException {
  DECLARE_DYNAMIC(CMemoryException)

 public:
  CMemoryException() : CException("Out of memory.") {}
};

[[noreturn]] void AfxThrowMemoryException();
