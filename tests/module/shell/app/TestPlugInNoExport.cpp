// A library with an object class but without the export that names it.
#include "module/objects/base/VokDrawObj.h"

class CUnnamedPlugInObj : public CVokDrawObj {
  DECLARE_SERIAL(CUnnamedPlugInObj)
};

IMPLEMENT_SERIAL(CUnnamedPlugInObj, CVokDrawObj, 0)

extern "C" const CRuntimeClass* GetSomethingElse() { return RUNTIME_CLASS(CUnnamedPlugInObj); }
