#pragma once
// CChangeDepthDlg: the change-depth dialog of zones: a start and an end that
// must lie, in order, within a range. Callers preset all four values and
// read start and end back after OK.
#include "platform/ui/Dialog.h"

class CChangeDepthDlg : public CDialog {
  DECLARE_DYNAMIC(CChangeDepthDlg)

 public:
  explicit CChangeDepthDlg(CWnd* pParent = nullptr);

  double m_StartDepth = 0;
  double m_EndDepth = 0;
  double m_MinDepth = 0;
  double m_MaxDepth = 0;

  void DoDataExchange(CDataExchange* pDX) override;
  // Accepts min <= start <= end <= max; otherwise says so and stays open.
  void OnOK() override;
};
