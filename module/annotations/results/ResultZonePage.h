#pragma once
// CResultZonePage (dialog 4620, "层"): one zone of a result, read-only: its
// number, depths, thickness, effective thickness and name, its interlayers
// and its zone data table.
#include "platform/ui/PropertyPage.h"
#include "suite/gridctrl/GridCtrl.h"

class CResultObj;
struct RESULT_DATA;

class CResultZonePage : public CPropertyPage {
  DECLARE_DYNAMIC(CResultZonePage)

 public:
  CResultZonePage(CResultObj* result, RESULT_DATA* zone);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // Fills the interlayer grid (and the effective thickness) and the zone data grid.
  void OnInitGrid();
  // Writes nothing back.
  void OnOK() override;

  CResultObj* m_pResult;  // not owned
  RESULT_DATA* m_pZone;   // not owned
  float m_fTop = 0;
  float m_fBottom = 0;
  float m_fThickness = 0;
  float m_fEffective = 0;
  CString m_strName;
  int m_nNumber = 0;
  CGridCtrl m_DataGrid;
  CGridCtrl m_InterlineGrid;

 private:
  void FillInterlineGrid();
  void FillDataGrid();
};
