#pragma once
#include "suite/gridctrl/GridCellBase.h"

// The plain text cell.
class CGridCell : public CGridCellBase {
  DECLARE_DYNCREATE(CGridCell)

 public:
  CGridCell() = default;
};
