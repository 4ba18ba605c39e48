#pragma once
// CSembrinView: the chart-frame view, base of the plot view.
#include "suite/plotbase/DraxelView.h"

class CSembrinView : public CDraxelView {
  DECLARE_DYNCREATE(CSembrinView)

 public:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnInitialUpdate() override;
};
