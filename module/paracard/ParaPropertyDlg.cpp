/*
 * Edits one parameter definition by splitting its type text into a type word and option lines, and
 * joins them again on OK. The caller fills the public strings before the dialog is shown.
 * OnInitDialog splits the type before the base class copies the members into the controls; OnOK
 * reads the controls back and rebuilds m_strType. Changes of name or type in between only enable
 * or disable the OK button and the option field.
 */
#include "module/paracard/ParaPropertyDlg.h"

#include "module/paracard/CardText.h"
#include "module/paracard/ParaCardIds.h"
#include "module/paracard/ParaPropKinds.h"
#include "module/res/ModuleResources.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNAMIC(CParaPropertyDlg, CDialog)

BEGIN_MESSAGE_MAP(CParaPropertyDlg, CDialog)
  ON_EN_CHANGE(IDC_PARA_PROP_NAME, OnChangeName)
  ON_CBN_SELCHANGE(IDC_PARA_PROP_TYPE, OnSelchangeType)
END_MESSAGE_MAP()

namespace {
const char* const kTypes[] = {"INT", "FLOAT", "STRING", "BOOL", "COLOR", "ENUM", "ENUMN"};
}  // namespace

CParaPropertyDlg::CParaPropertyDlg(CWnd* pParent) : CDialog((RegisterModuleResources(), IDD_PARA_PROPERTY), pParent) {}

CComboBox* CParaPropertyDlg::TypeCombo() const { return dynamic_cast<CComboBox*>(GetDlgItem(IDC_PARA_PROP_TYPE)); }

void CParaPropertyDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_PARA_PROP_NAME, m_strName);
  DDX_Text(pDX, IDC_PARA_PROP_DEFAULT, m_strDefault);
  DDX_Text(pDX, IDC_PARA_PROP_ALIAS, m_strAlias);
  DDX_Text(pDX, IDC_PARA_PROP_DESC, m_strDesc);
  DDX_CBStringExact(pDX, IDC_PARA_PROP_TYPE, m_strTypeWord);
  DDX_Text(pDX, IDC_PARA_PROP_OPTIONS, m_strOptions);
}

BOOL CParaPropertyDlg::OnInitDialog() {
  // The type word goes to the type field, its options one a line to the option field.
  const CString upper = CString(m_strType).MakeUpper();
  // ENUMN is looked for first because it contains ENUM: "ENUMN a b" gives 5, "ENUM a b" gives 4,
  // and a type with neither keeps its whole text as the type word.
  const int word = upper.Find("ENUMN") >= 0 ? 5 : upper.Find("ENUM") >= 0 ? 4 : -1;
  m_strTypeWord = word < 0 ? m_strType : m_strType.Left(word);
  m_strOptions.Empty();
  if (word >= 0) {
    for (const CString& option : corvane::card::TypeOptions(m_strType))
      m_strOptions += (m_strOptions.IsEmpty() ? "" : "\r\n") + option.str();
  }
  // The combo is filled before the base call, whose data exchange selects the type word by exact
  // match among these entries.
  if (CComboBox* combo = TypeCombo())
    for (const char* type : kTypes) combo->AddString(type);
  CDialog::OnInitDialog();
  OnChangeName();
  OnSelchangeType();
  return TRUE;
}

bool CParaPropertyDlg::TypeHasOptions() const {
  CString type;
  if (const CComboBox* combo = TypeCombo(); combo && combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), type);
  return corvane::card::IsOptionKind(corvane::card::KindOf(type));
}

void CParaPropertyDlg::OnChangeName() {
  CString name;
  GetDlgItemText(IDC_PARA_PROP_NAME, name);
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(!name.IsEmpty());
}

void CParaPropertyDlg::OnSelchangeType() {
  if (CWnd* options = GetDlgItem(IDC_PARA_PROP_OPTIONS)) options->EnableWindow(TypeHasOptions());
}

void CParaPropertyDlg::OnOK() {
  CString name;
  GetDlgItemText(IDC_PARA_PROP_NAME, name);
  if (name.IsEmpty()) return;
  // Kept because UpdateData overwrites the type word with what the combo holds.
  const CString before = m_strTypeWord;
  if (!UpdateData(TRUE)) return;
  if (m_strAlias.IsEmpty()) m_strAlias = m_strName;
  // A type the list does not offer (CHAR) stays what it was when none was chosen.
  if (m_strTypeWord.IsEmpty()) m_strTypeWord = before;
  m_strType = m_strTypeWord;
  // Option lines "a" and "b" under ENUM give "ENUM a b". Blanks and tabs separate too, so an
  // option cannot contain one.
  if (TypeHasOptions()) {
    for (const CString& option : corvane::card::SplitItems(m_strOptions.str(), " \t\r\n")) m_strType += " " + option.str();
  }
  EndDialog(IDOK);
}
