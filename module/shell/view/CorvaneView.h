#pragma once
// CCorvaneView: the plot view of the well-plot module, on the chart-frame
// view. Here: adding a well for a data file, through which the document
// builds a plot from a well template and imports further wells.
#include "platform/core/String.h"
#include "suite/chartframe/SembrinView.h"

class CDrawObj;

class CCorvaneView : public CSembrinView {
  DECLARE_DYNCREATE(CCorvaneView)

 public:
  CCorvaneView();

  // A new well for the data file (empty: the user fills the well's sheet),
  // placed right of the last selected object, else of the rightmost well,
  // else at the page's left edge; nullptr when it was not made.
  virtual CDrawObj* AddWellObject(CString file);

  // A new well's offset below the page top and its width.
  static constexpr int kNewWellTopOffset = 64;
  static constexpr int kNewWellWidth = 197;
};
