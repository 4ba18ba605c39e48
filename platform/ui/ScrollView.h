#pragma once
// CScrollView: a view larger than its window. In plot units (MM_ANISOTROPIC
// here: hundredths of an inch, Y down) one logical unit is dpi / 100 device
// pixels; the scroll position is kept in logical units and applied as the
// window origin, so LPtoDP and DPtoLP convert mouse points exactly.
#include "platform/ui/View.h"

class CScrollView : public CView {
  DECLARE_DYNAMIC(CScrollView)

 public:
  static const CSize sizeDefault;

  void SetScrollSizes(int nMapMode, CSize sizeTotal, const CSize& sizePage = sizeDefault,
                      const CSize& sizeLine = sizeDefault);
  CSize GetTotalSize() const { return m_totalLog; }
  int GetMapMode() const { return m_nMapMode; }
  CPoint GetScrollPosition() const { return m_scrollLog; }
  CPoint GetDeviceScrollPosition() const;
  // Clamped to the scroll range.
  void ScrollToPosition(CPoint pt);
  BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);
  // Logical units per device pixel come from the context's resolution.
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
  // Device (client) point to logical point, as OnPrepareDC maps it.
  CPoint DeviceToLogical(CPoint device) const;
  CPoint LogicalToDevice(CPoint logical) const;

 protected:
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  DECLARE_MESSAGE_MAP()

 private:
  void ScrollByCode(int bar, UINT code, UINT pos);
  int LogPixels() const;
  CSize ClientLogicalSize() const;

  int m_nMapMode = 1;  // MM_TEXT
  CSize m_totalLog;
  CSize m_pageLog;
  CSize m_lineLog;
  CPoint m_scrollLog;
};
