#pragma once
// CCorvaneFrm: the main frame of the well-plot module. It keeps the three
// options that plot documents and curves read (symmetric scale head,
// automatic page length, showing the dragged curve) and the object toolbar,
// whose group buttons drop down the built-in objects and plug-in tools.
#include "module/shell/app/CorvaneToolbar.h"
#include "suite/chartframe/SembrinFrm.h"

class CCmdUI;

class CCorvaneFrm : public CSembrinFrm, public IPopupMenuOwner {
  DECLARE_DYNCREATE(CCorvaneFrm)

 public:
  CCorvaneFrm();

  // ---- operations, in their slot order
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // A group button's menu is filled by the object toolbar; TRUE.
  BOOL OnShowPopupMenu(CPopupMenu* pMenuPopup) override;
  // The chart frame's options, then this frame's three, by their labels.
  void GetOptions() override;
  void SetOptions() override;

  // The options' labels: the texts of their string ids.
  static CString SymmetricHeadLabel();
  static CString AutoLengthLabel();
  static CString ShowDragCurveLabel();

  int m_bSymmetricHead = 0;  // new documents draw their scale heads symmetrically
  int m_bShowDragCurve = 1;  // a dragged curve segment is drawn while it moves
  // The automatic page length is the chart frame's m_bAutoPageLength.
  CCorvaneToolbar m_wndObjToolbar;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpcs);
  afx_msg void OnViewObjectToolbar();
  afx_msg void OnUpdateViewObjectToolbar(CCmdUI* pCmdUI);
  afx_msg LRESULT OnVokFileUpdate(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnVokObjectUpdate(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnToolbarReset(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // Replaces an option of the options list by one with this value.
  void ShowOption(const CString& label, int value);
};
