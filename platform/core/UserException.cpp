#include "platform/core/UserException.h"

IMPLEMENT_DYNAMIC(CUserException, CException)

// The user has seen the reason already; answer as if OK was pressed.
int CUserException::ReportError(UINT, UINT) const { return 1; }

void AfxThrowUserException() { throw CUserException(); }
