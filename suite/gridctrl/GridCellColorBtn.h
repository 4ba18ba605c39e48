#pragma once
// A cell that shows a colour swatch and is edited by picking a colour; its
// text is the colour's number, as a table stores it.
#include "suite/gridctrl/GridCell.h"

class CGridCellColorBtn : public CGridCell {
  DECLARE_DYNCREATE(CGridCellColorBtn)

 public:
  CGridCellColorBtn() = default;

  COLORREF GetColour() const;
  void SetColour(COLORREF color);
  // Only numbers are colours.
  bool AcceptsText(const char* text) const override;
};
