/*
 * Lets the user edit up to four fills through one set of controls, working on copies. AddFill
 * collects the fills before the page exists, ShowItem loads one copy into the controls, and a
 * saving DoDataExchange stores the controls in the copy at m_nCurrent. OnOK then writes the copies
 * through the caller's pointers.
 */
#include "suite/drawres/BitmapFillListPage.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "suite/drawres/DrawResIds.h"
#include "suite/drawres/SymbolLib.h"
#include "suite/drawres/res/DrawResResources.h"

IMPLEMENT_DYNAMIC(CBitmapFillListPage, CLabelledListPage)

BEGIN_MESSAGE_MAP(CBitmapFillListPage, CLabelledListPage)
  ON_CBN_SELCHANGE(IDC_FILL_GROUP, OnSelectGroup)
  ON_BN_CLICKED(IDC_FILL_FORE, OnForeColour)
  ON_BN_CLICKED(IDC_FILL_BACK, OnBackColour)
END_MESSAGE_MAP()

namespace {

// The groups that make area fills.
const char* const kFillGroups[] = {"SYSTEM", "LITH"};

}  // namespace

// The comma expression registers the resources before the base constructor receives the template's
// id.
CBitmapFillListPage::CBitmapFillListPage() : CLabelledListPage((RegisterDrawResResources(), IDD_FILL_LIST_PAGE)) {}

BOOL CBitmapFillListPage::AddFill(LOGSYMBOL& fill, UINT nLabelID) {
  // Refused once the page exists, because OnInitDialog has already put the labels in the list. The
  // three vectors below share one index and must grow together.
  if (GetItemCount() >= kMaxItems || IsCreated()) return FALSE;
  m_targets.push_back(&fill);
  m_edited.push_back(fill);
  m_labels.push_back(nLabelID);
  return TRUE;
}

CComboBox* CBitmapFillListPage::Groups() const { return static_cast<CComboBox*>(GetDlgItem(IDC_FILL_GROUP)); }

BOOL CBitmapFillListPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  for (const char* group : kFillGroups) Groups()->AddString(group);
  FillItemList(m_labels);
  return TRUE;
}

void CBitmapFillListPage::ShowItem(int index) {
  if (index < 0) return;
  const LOGSYMBOL& fill = m_edited[static_cast<size_t>(index)];
  m_bTransparent = fill.IsTransparent() ? 1 : 0;
  // Sends m_bTransparent to the check box, so it has to be set first.
  UpdateData(FALSE);
  // A group the list does not offer (a stored record of another kind) is added, so it survives.
  int group = Groups()->FindStringExact(-1, fill.lsGroup);
  if (group < 0) group = Groups()->AddString(fill.lsGroup);
  Groups()->SetCurSel(group);
  m_pattern.SetGroup(fill.lsGroup);
  m_pattern.Fill();
  // A pattern that the group lacks falls back to -1, the plain fill.
  if (!m_pattern.SetPattern(fill.lsIndex)) m_pattern.SetPattern(-1);
  m_fore.SetColour(fill.lsForeColor);
  m_back.SetColour(fill.lsBackColor);
}

void CBitmapFillListPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_FILL_PATTERN, m_pattern);
  DDX_Control(pDX, IDC_FILL_FORE, m_fore);
  DDX_Control(pDX, IDC_FILL_BACK, m_back);
  DDX_Check(pDX, IDC_FILL_TRANSPARENT, m_bTransparent);
  // With no item selected there is no copy to store into.
  if (pDX->m_bSaveAndValidate && m_nCurrent >= 0) {
    LOGSYMBOL& fill = m_edited[static_cast<size_t>(m_nCurrent)];
    fill.lsGroup = m_pattern.GetGroup();
    fill.lsIndex = m_pattern.GetPattern();
    fill.lsForeColor = m_fore.GetColour();
    fill.lsBackColor = m_back.GetColour();
    if (m_bTransparent) {
      // The mode changes only when the transparency does, so a non-transparent mode other than
      // SYMBOL_MODE_OPAQUE is kept.
      fill.lsMode = SYMBOL_MODE_TRANSPARENT;
    } else if (fill.IsTransparent()) {
      fill.lsMode = SYMBOL_MODE_OPAQUE;
    }
  }
}

void CBitmapFillListPage::OnSelectGroup() {
  CString group;
  if (Groups()->GetLBText(Groups()->GetCurSel(), group) == CB_ERR) return;
  m_pattern.SetGroup(group);
  m_pattern.Fill();
  // The old index counted within the previous group, so the choice starts again at plain.
  m_pattern.SetPattern(-1);
}

void CBitmapFillListPage::OnOK() {
  // A page that was never created holds no edits, so the fills are left alone.
  if (!IsCreated()) return;
  for (size_t i = 0; i < m_targets.size(); ++i) *m_targets[i] = m_edited[i];
}
