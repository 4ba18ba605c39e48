#pragma once
// CSembrinApp: the chart-frame application base.
#include "suite/plotbase/DraxelApp.h"

class CSembrinApp : public CDraxelApp {
  DECLARE_DYNAMIC(CSembrinApp)

 public:
  explicit CSembrinApp(const char* lpszAppName = nullptr);
  // Sets the profile key and points the data library at the system folder; TRUE.
  virtual BOOL InitInstance(int reserved);
  BOOL InitInstance() override { return InitInstance(0); }
};
