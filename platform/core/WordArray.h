#pragma once
// CWordArray: 16-bit values, e.g. the zone indices handed to the zone tools.
#include "platform/core/Array.h"
#include "platform/core/WinTypes.h"

class CWordArray : public CArray<WORD, WORD> {};
