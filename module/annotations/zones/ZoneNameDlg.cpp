/*
 * Offers the strata systems of a table kind, names the target table after the chosen one and lets
 * the dialog close only with texts that fit. The combo is filled from the default table definition
 * of m_TableKind as the caller left it. The opening selection and later choices run through the
 * same handler, so the table name is already set when the dialog appears. The caller sets the
 * members beforehand and reads them after IDOK.
 */
#include "module/annotations/zones/ZoneNameDlg.h"

#include <algorithm>

#include "module/annotations/zones/ZoneResourceIds.h"
#include "module/res/ModuleResources.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/DataExchange.h"
#include "suite/datalib/DefaultTableManager.h"

IMPLEMENT_DYNAMIC(CZoneNameDlg, CDialog)

BEGIN_MESSAGE_MAP(CZoneNameDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_ZONE_STRATA, OnSelchangeStrata)
END_MESSAGE_MAP()

namespace {
// The strata field of a layering table's definition.
constexpr int kStrataField = 1;
}  // namespace

// The comma expression registers the module's resources before the base constructor receives the
// template id.
CZoneNameDlg::CZoneNameDlg(CWnd* pParent) : CDialog((RegisterModuleResources(), IDD_ZONE_NAME), pParent) {}

CComboBox* CZoneNameDlg::StrataCombo() { return dynamic_cast<CComboBox*>(GetDlgItem(IDC_ZONE_STRATA)); }

void CZoneNameDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_CBIndex(pDX, IDC_ZONE_STRATA, m_nStrata);
  DDX_Text(pDX, IDC_ZONE_TABLE_NAME, m_TableName);
  DDX_Text(pDX, IDC_ZONE_TABLE_KIND, m_TableKind);
  DDX_Text(pDX, IDC_ZONE_LAYER_NAME, m_LayerName);
}

BOOL CZoneNameDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CComboBox* combo = StrataCombo();
  if (!combo) return TRUE;
  CDefaultTableManager tables("rt");
  const tagVOK_DEFAULT_TABLE* definition = tables.Read() ? tables.GetTablePointer(m_TableKind) : nullptr;
  if (definition && definition->GetFieldCount() > kStrataField) {
    const tagVOK_TABLE_FIELD& field = definition->fields[kStrataField];
    const int options = std::min<int>(field.optionCount, VOK_MAX_OPTIONS);
    // A field with fewer than two options offers no choice, so the list stays empty.
    if (options >= 2)
      for (int i = 0; i < options; ++i)
        combo->AddString(corvane::FromField(field.options[i], sizeof field.options[i]).c_str());
  }
  // SetCurSel sends no selection message, so the handler is called by hand to name the table.
  combo->SetCurSel(m_nStrata);
  OnSelchangeStrata();
  return TRUE;
}

void CZoneNameDlg::OnSelchangeStrata() {
  CComboBox* combo = StrataCombo();
  if (!combo) return;
  // What was typed meanwhile stays.
  UpdateData(TRUE);
  m_nStrata = combo->GetCurSel();
  // With an empty list, or an index from the caller beyond its end, nothing is selected and the
  // table name stays.
  if (m_nStrata == CB_ERR) return;
  combo->GetLBText(m_nStrata, m_TableName);
  UpdateData(FALSE);
}

void CZoneNameDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  // The record and the object entry have fixed fields: longer texts are refused, never cut.
  if (m_LayerName.IsEmpty()) {
    AfxMessageBox(IDS_ZONE_NAME_EMPTY, MB_ICONSTOP);
    return;
  }
  if (m_LayerName.GetLength() > kMaxLayerNameBytes) {
    AfxMessageBox(IDS_ZONE_NAME_TOO_LONG, MB_ICONSTOP);
    return;
  }
  if (m_TableKind.GetLength() > kMaxKindBytes) {
    AfxMessageBox(IDS_ZONE_KIND_TOO_LONG, MB_ICONSTOP);
    return;
  }
  EndDialog(IDOK);
}
