#pragma once
// CDraxelMDIChildWnd: the child frame of a plot view. It shows the depth
// scale of the document ("1:N") in its title and on the main frame.
#include "platform/ui/MDIChildWnd.h"

class CDraxelMDIChildWnd : public CMDIChildWnd {
  DECLARE_DYNCREATE(CDraxelMDIChildWnd)

 public:
  // Shows the scale of the active document again (after a well was selected).
  virtual void RefreshScale();
  const CString& GetScaleText() const { return m_strScale; }

 protected:
  afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
  DECLARE_MESSAGE_MAP()

 protected:
  CString m_strScale;
};
