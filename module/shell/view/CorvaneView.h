#pragma once
// CCorvaneView: the plot view of the well-plot module, on the chart-frame
// view. Here: adding a well for a data file, through which the document
// builds a plot from a well template and imports further wells, and the
// well layout commands.
#include "platform/core/String.h"
#include "suite/chartframe/SembrinView.h"

class CCmdUI;
class CCorvaneDoc;
class CDrawObj;

class CCorvaneView : public CSembrinView {
  DECLARE_DYNCREATE(CCorvaneView)
  DECLARE_MESSAGE_MAP()

 public:
  CCorvaneView();

  // A new well for the data file (empty: the user fills the well's sheet),
  // placed right of the last selected object, else of the rightmost well,
  // else at the page's left edge; nullptr when it was not made.
  virtual CDrawObj* AddWellObject(CString file);

  // A new well's offset below the page top and its width.
  static constexpr int kNewWellTopOffset = 64;
  static constexpr int kNewWellWidth = 197;

 protected:
  // Well layout commands (CorvaneViewLayout.cpp).
  afx_msg BOOL OnWellArrange(UINT id);
  afx_msg void OnUpdateWellArrange(CCmdUI* pCmdUI);
  afx_msg BOOL OnWellAlign(UINT id);
  afx_msg void OnUpdateWellAlign(CCmdUI* pCmdUI);
  afx_msg void OnWellSetWidth();
  afx_msg void OnUpdateWellSetWidth(CCmdUI* pCmdUI);
  afx_msg void OnUpdateTrackSetWidth(CCmdUI* pCmdUI);
  afx_msg void OnWellUnionDepth();
  afx_msg void OnUpdateWellUnionDepth(CCmdUI* pCmdUI);
  afx_msg void OnWellBeginTop();
  afx_msg void OnUpdateWellBeginTop(CCmdUI* pCmdUI);
  afx_msg void OnWellShowTitle();
  afx_msg void OnUpdateWellShowTitle(CCmdUI* pCmdUI);
  afx_msg void OnWellTitleHeight();
  afx_msg void OnUpdateWellTitleHeight(CCmdUI* pCmdUI);
  afx_msg void OnWellHeadAuto();
  afx_msg void OnUpdateWellHeadAuto(CCmdUI* pCmdUI);
  afx_msg void OnWellHeadAlignMax();
  afx_msg void OnUpdateWellHeadAlignMax(CCmdUI* pCmdUI);

 private:
  CCorvaneDoc* PlotDocument() const;
};
