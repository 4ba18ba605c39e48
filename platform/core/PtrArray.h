#pragma once
// CPtrArray: untyped pointers; the array never owns what they point to.
#include "platform/core/Array.h"

class CPtrArray : public CArray<void*, void*> {};
