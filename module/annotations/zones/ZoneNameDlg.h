#pragma once
// CZoneNameDlg: names a zone as a layer of a layering table: the strata
// system (the options of the table kind's strata field), the table, its
// kind and the layer's name. Choosing a strata system names the table after it.
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

class CZoneNameDlg : public CDialog {
  DECLARE_DYNAMIC(CZoneNameDlg)
  DECLARE_MESSAGE_MAP()

 public:
  explicit CZoneNameDlg(CWnd* pParent = nullptr);

  int m_nStrata = 7;                   // the chosen strata system; the caller sets it
  CString m_TableName;
  CString m_TableKind = "GEOSTRATUM";
  CString m_LayerName;

  // The longest texts the table record and the object entry hold.
  static constexpr int kMaxLayerNameBytes = 63;
  static constexpr int kMaxKindBytes = 31;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // Refuses an empty or too long layer name and a too long kind, and stays open.
  void OnOK() override;
  afx_msg void OnSelchangeStrata();

 private:
  CComboBox* StrataCombo();
};
