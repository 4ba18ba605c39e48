#pragma once
// CStringArray: an array of strings; case-insensitive look-ups are the callers'.
#include "platform/core/Array.h"
#include "platform/core/String.h"

class CStringArray : public CArray<CString> {};
