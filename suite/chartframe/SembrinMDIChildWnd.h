#pragma once
// CSembrinMDIChildWnd: the chart-frame child frame.
#include "suite/plotbase/DraxelMDIChildWnd.h"

class CSembrinMDIChildWnd : public CDraxelMDIChildWnd {
  DECLARE_DYNCREATE(CSembrinMDIChildWnd)

 public:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};
