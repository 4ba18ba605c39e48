#pragma once
// CCorvaneFrm: the main frame of the well-plot module. The options the plot
// documents read live here (the automatic page length is the chart frame's).
#include "suite/chartframe/SembrinFrm.h"

class CCorvaneFrm : public CSembrinFrm {
  DECLARE_DYNCREATE(CCorvaneFrm)

 public:
  CCorvaneFrm();

  int m_bSymmetricHead = 0;  // new documents draw their scale heads symmetrically
};
