#pragma once
// CCorvaneMDIChildWnd: the child frame of a plot view. Minimising it hides
// the parameter pane of the well selected in its plot, which would
// otherwise stay on screen for a plot that is out of sight.
#include "suite/chartframe/SembrinMDIChildWnd.h"

class CCorvaneMDIChildWnd : public CSembrinMDIChildWnd {
  DECLARE_DYNCREATE(CCorvaneMDIChildWnd)

 public:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

 protected:
  // Activation is the plot-base child's (it shows the plot's depth scale).
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};
