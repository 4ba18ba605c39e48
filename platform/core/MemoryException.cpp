/*
 * Defines the throw helper and the exception's run-time class record.
 */
#include "platform/core/MemoryException.h"

IMPLEMENT_DYNAMIC(CMemoryException, CException)

void AfxThrowMemoryException() { throw CMemoryException(); }
