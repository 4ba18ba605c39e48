/*
 * Sets up the application at startup, keeping a registry key that is already set and passing on
 * the system folder only when one is found.
 */
#include "suite/chartframe/SembrinApp.h"

#include "suite/datalib/DefaultTableManager.h"
#include "suite/wellbase/WellBase.h"

IMPLEMENT_DYNAMIC(CSembrinApp, CDraxelApp)

CSembrinApp::CSembrinApp(const char* lpszAppName) : CDraxelApp(lpszAppName) {}

BOOL CSembrinApp::InitInstance(int) {
  if (m_pszRegistryKey.IsEmpty()) SetRegistryKey("Brivo");
  CString systemDir;
  if (GetOstranSystemDir(systemDir)) CDefaultTableManager::SetSystemDir(systemDir.str());
  return TRUE;
}
