// A plug-in object library: a depth-indexed object that registers its class
// when the library loads.
#include "module/objects/base/VokDrawObj.h"

class CTestPlugInObj : public CVokDrawObj {
  DECLARE_SERIAL(CTestPlugInObj)
};

IMPLEMENT_SERIAL(CTestPlugInObj, CVokDrawObj, 0)

extern "C" const CRuntimeClass* GetObjRuntimeClass() { return RUNTIME_CLASS(CTestPlugInObj); }
