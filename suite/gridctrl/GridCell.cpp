/*
 * Gives the plain text cell its runtime class, the grid's initial default type.
 */
#include "suite/gridctrl/GridCell.h"

IMPLEMENT_DYNCREATE(CGridCell, CGridCellBase)
