// A plug-in object library: its class registers itself when the library loads.
#include "platform/core/Object.h"

class CTestPluginObj : public CObject {
  DECLARE_SERIAL(CTestPluginObj)
 public:
  int m_nValue = 42;
};

IMPLEMENT_SERIAL(CTestPluginObj, CObject, 0)

extern "C" const CRuntimeClass* GetObjRuntimeClass() { return RUNTIME_CLASS(CTestPluginObj); }
