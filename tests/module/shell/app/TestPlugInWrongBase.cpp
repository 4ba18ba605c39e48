// A library whose export names a class that is no depth-indexed object.
#include "platform/core/Object.h"

class CNotAPlotObj : public CObject {
  DECLARE_SERIAL(CNotAPlotObj)
};

IMPLEMENT_SERIAL(CNotAPlotObj, CObject, 0)

extern "C" const CRuntimeClass* GetObjRuntimeClass() { return RUNTIME_CLASS(CNotAPlotObj); }
