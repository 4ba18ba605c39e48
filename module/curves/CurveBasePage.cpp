/*
 * Edits a curve's data source, names, value method and number format through page members that are
 * copied from the curve on opening and written back in OnOK. A new path or curve name re-reads the
 * depth range into the slider at once, while the list of curve names is refilled when the path
 * field loses focus or a file is browsed. The property sheet calls OnKillActive before OnOK, so
 * the name and alias rules are enforced there and OnOK copies without checking again.
 */
#include "module/curves/CurveBasePage.h"

#include <algorithm>
#include <initializer_list>

#include "module/curves/CurveIds.h"
#include "module/curves/CurveObj.h"
#include "module/curves/ValueFormat.h"
#include "module/objects/base/VokBasePage.h"
#include "module/objects/track/TrackObj.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "suite/datalib/LogIO.h"

IMPLEMENT_DYNAMIC(CCurveBasePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CCurveBasePage, CPropertyPage)
  ON_BN_CLICKED(IDC_CURVE_BROWSE, OnBrowse)
  ON_EN_SETFOCUS(IDC_CURVE_WELLNAME, OnSetfocusWellName)
  ON_EN_CHANGE(IDC_CURVE_WELLNAME, OnChangeWellName)
  ON_EN_KILLFOCUS(IDC_CURVE_WELLNAME, OnKillfocusWellName)
  ON_CBN_EDITCHANGE(IDC_CURVE_NAME, OnEditchangeName)
  ON_CBN_CLOSEUP(IDC_CURVE_NAME, OnCloseupName)
END_MESSAGE_MAP()

namespace {
constexpr double kDefaultStep = 0.125;
// Display names that stand for the column's edges in the track's look-ups.
const char* const kReservedAliases[] = {"左边界", "右边界", "LEFT", "RIGHT"};

// Null when the control is absent or is no combo box; callers test for it.
CComboBox* Combo(CWnd& page, UINT id) { return dynamic_cast<CComboBox*>(page.GetDlgItem(static_cast<int>(id))); }
}  // namespace

CCurveBasePage::CCurveBasePage(CCurveObj* curve) : CPropertyPage(IDD_CURVE_BASE_PAGE), m_pCurve(curve) {}

void CCurveBasePage::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_CURVE_DEPTH_SLIDER, m_DepthSlider);
  DDX_Text(pDX, IDC_CURVE_WELLNAME, m_WellName);
  DDX_CBStringExact(pDX, IDC_CURVE_NAME, m_VokObjName);
  DDX_Text(pDX, IDC_CURVE_ALIAS, m_AliasName);
  DDX_Text(pDX, IDC_CURVE_UNIT, m_Unit);
  DDX_Check(pDX, IDC_CURVE_HAND_EDIT, m_bHandEdit);
  DDX_CBIndex(pDX, IDC_CURVE_VALUE_METHOD, m_ValueMethod);
  DDX_Check(pDX, IDC_CURVE_SHOW_HEAD, m_bShowHead);
  DDX_Text(pDX, IDC_CURVE_FORMAT_DIGITS, m_nDigits);
  DDX_Text(pDX, IDC_CURVE_FORMAT_DECIMALS, m_nDecimals);
}

BOOL CCurveBasePage::OnInitDialog() {
  m_WellName = m_pCurve->m_WellName;
  m_VokObjName = m_pCurve->m_VokObjName;
  m_AliasName = m_pCurve->GetDisplayName();
  m_Unit = m_pCurve->m_Unit;
  m_bHandEdit = m_pCurve->m_bHandEdit;
  m_bShowHead = m_pCurve->m_bShowHead;
  m_ValueMethod = m_pCurve->m_ValueMethod;
  // A stored format that is no number format shows as "%8.3f" does.
  const corvane::curves::ValueFormat format = corvane::curves::ValueFormatOf(m_pCurve->m_ValueFormat.str());
  m_nDecimals = std::clamp(format.precision, 0, kMaxDecimals);
  // The width counts the digits, the decimal point and the decimals: "%8.3f" gives 3 decimals and
  // 8 - 3 - 1 = 4 digits, and OnOK builds 4 + 3 + 1 = 8 again. The clamps keep both within the
  // spin ranges set below.
  m_nDigits = std::clamp(format.width - format.precision - 1, 1, kMaxDigits);
  // The base class runs the first data exchange, which needs the members set above and attaches
  // the slider that InitDepthSlider uses below.
  CPropertyPage::OnInitDialog();
  // m_ValueMethod is the index into this list, so the order of the entries must not change.
  if (CComboBox* methods = Combo(*this, IDC_CURVE_VALUE_METHOD)) {
    for (const char* method : {"极大", "极小", "平均值", "面积平均值", "1/3幅点", "半幅点", "2/3幅点", "加权平均值",
                               "交互取值"})
      methods->AddString(method);
  }
  FillCurveList();
  InitDepthSlider();
  // The path can be browsed only for a curve without a parent object.
  if (CWnd* browse = GetDlgItem(static_cast<int>(IDC_CURVE_BROWSE))) browse->EnableWindow(!m_pCurve->GetParentObj());
  const std::pair<UINT, UINT> spins[2] = {{IDC_CURVE_FORMAT_DIGITS_SPIN, IDC_CURVE_FORMAT_DIGITS},
                                          {IDC_CURVE_FORMAT_DECIMALS_SPIN, IDC_CURVE_FORMAT_DECIMALS}};
  for (const auto& [spinId, editId] : spins) {
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(spinId)))) {
      spin->SetBuddy(GetDlgItem(static_cast<int>(editId)));
      spin->SetRange32(spinId == IDC_CURVE_FORMAT_DIGITS_SPIN ? 1 : 0,
                       spinId == IDC_CURVE_FORMAT_DIGITS_SPIN ? kMaxDigits : kMaxDecimals);
    }
  }
  // A second exchange is needed: the method list was still empty during the first, so its index
  // could not be selected.
  UpdateData(FALSE);
  return TRUE;
}

void CCurveBasePage::FillCurveList() {
  CComboBox* names = Combo(*this, IDC_CURVE_NAME);
  if (!names) return;
  names->ResetContent();
  CLogIO file(m_WellName);
  if (!m_WellName.IsEmpty() && file.Open(VOK_OPEN_READ, 1024, 512, 0)) {
    char name[64] = {};
    // The search resumes one past the last index found and ends at a negative one. Channels that
    // cannot be opened are left out of the list.
    for (int at = file.FindObjectName(name, 0, VOK_KIND_CHANNEL, -1); at >= 0;
         at = file.FindObjectName(name, at + 1, VOK_KIND_CHANNEL, -1)) {
      const int handle = file.OpenCurve(name);
      if (handle <= 0) continue;
      file.CloseCurve(handle);
      names->AddString(name);
    }
    file.Close();
  }
  // ResetContent also clears the edit field, so the name is put back, even when the file has no
  // such curve.
  names->SetWindowText(m_VokObjName);
}

// Starts from the curve's own range and replaces it with the one stored in the file when the named
// curve can be read there. The found flag tells ShowDepthRange which of the two it gets.
void CCurveBasePage::InitDepthSlider() {
  double top = m_pCurve->m_TopDepth;
  double bottom = m_pCurve->m_BottomDepth;
  // A curve with no step yet gets the default one.
  double step = m_pCurve->m_Step != 0 ? m_pCurve->m_Step : kDefaultStep;
  bool found = false;
  CLogIO file(m_WellName);
  if (!m_WellName.IsEmpty() && file.Open(VOK_OPEN_READ, 1024, 512, 0)) {
    tagVOK_CURVE info{};
    const int handle = file.OpenCurve(m_VokObjName);
    if (handle > 0 && file.GetCurveInfo(handle, info)) {
      top = info.top;
      bottom = info.bottom;
      step = info.step;
      found = true;
    }
    if (handle > 0) file.CloseCurve(handle);
    file.Close();
  }
  CVokBasePage::ShowDepthRange(m_DepthSlider, *m_pCurve, top, bottom, step, found);
}

// ---- the path and the name -------------------------------------------------------------

void CCurveBasePage::OnSetfocusWellName() { GetDlgItemText(static_cast<int>(IDC_CURVE_WELLNAME), m_FocusWellName); }

void CCurveBasePage::OnChangeWellName() {
  CWnd* edit = GetDlgItem(static_cast<int>(IDC_CURVE_WELLNAME));
  // Setting the text from code also sends this message; only typing in the focused field counts
  // here.
  if (!edit || CWnd::GetFocus() != edit) return;
  CString text;
  edit->GetWindowText(text);
  if (text == m_WellName) return;
  m_WellName = text;
  InitDepthSlider();
}

void CCurveBasePage::OnKillfocusWellName() {
  // Compares with the path noted when the field got focus, so passing through it unchanged does
  // not read the file again.
  if (m_WellName != m_FocusWellName) FillCurveList();
}

void CCurveBasePage::TakeName(CString name) {
  name.MakeUpper();
  // Compared after upper-casing, so typing the same name in lower case does not reload the slider.
  if (name == m_VokObjName) return;
  m_VokObjName = name;
  InitDepthSlider();
}

void CCurveBasePage::OnEditchangeName() {
  CString text;
  GetDlgItemText(static_cast<int>(IDC_CURVE_NAME), text);
  TakeName(text);
}

void CCurveBasePage::OnCloseupName() {
  CComboBox* names = Combo(*this, IDC_CURVE_NAME);
  if (!names) return;
  CString text;
  // When the list closes, the edit field may not show the picked entry yet, so the text comes from
  // the list while there is a selection.
  if (names->GetCurSel() >= 0) names->GetLBText(names->GetCurSel(), text);
  else names->GetWindowText(text);
  TakeName(text);
}

void CCurveBasePage::OnBrowse() {
  const CString chosen = CVokBasePage::BrowseDataFile(m_WellName, this);
  if (chosen.IsEmpty()) return;
  // Set directly, because OnChangeWellName ignores changes made while the field lacks focus; the
  // slider and the list are therefore refreshed here as well.
  m_WellName = chosen;
  SetDlgItemText(static_cast<int>(IDC_CURVE_WELLNAME), m_WellName);
  InitDepthSlider();
  FillCurveList();
}

// ---- leaving and OK --------------------------------------------------------------------

BOOL CCurveBasePage::OnKillActive() {
  if (!UpdateData(TRUE)) return FALSE;
  // An empty name holds the user back only while the page is showing.
  if (m_VokObjName.IsEmpty() && IsWindowVisible()) {
    AfxMessageBox(IDS_CURVE_NAME_EMPTY, MB_ICONSTOP);
    return FALSE;
  }
  m_VokObjName.MakeUpper();
  // Filled in before the reserved names are checked, so a curve named LEFT with no alias is
  // refused too.
  if (m_AliasName.IsEmpty()) m_AliasName = m_VokObjName;
  for (const char* reserved : kReservedAliases) {
    if (m_AliasName != reserved) continue;
    AfxMessageBox(IDS_CURVE_ALIAS_USED, MB_ICONSTOP, m_AliasName);
    return FALSE;
  }
  return TRUE;
}

void CCurveBasePage::OnOK() {
  // Fills of the track's curves find their target by display name: a renamed curve leaves none behind.
  auto* track = dynamic_cast<CTrackObj*>(m_pCurve->GetParentObj());
  // Read before SetObjAliasName replaces it, since fills have to be removed under the old name.
  const CString oldAlias = m_pCurve->GetDisplayName();
  if (track && m_pCurve->GetParentType() == PARENT_TYPE_LAYOUT && m_AliasName != oldAlias)
    track->RemoveFillCurve(oldAlias);
  m_pCurve->m_Unit = m_Unit;
  m_pCurve->SetObjAliasName(m_AliasName);
  m_pCurve->m_WellName = m_WellName;
  m_pCurve->m_VokObjName = m_VokObjName;
  m_pCurve->m_bHandEdit = m_bHandEdit;
  m_pCurve->m_ValueMethod = m_ValueMethod;
  m_pCurve->m_bShowHead = m_bShowHead;
  // A missing or disabled slider has no selection to take, and the curve keeps its depths.
  if (m_DepthSlider.GetSafeHwnd() && m_DepthSlider.IsWindowEnabled())
    m_DepthSlider.GetSelectDepth(m_pCurve->m_TopDepth, m_pCurve->m_BottomDepth);
  m_pCurve->m_ValueFormat = corvane::Format("%%%d.%df", m_nDigits + m_nDecimals + 1, m_nDecimals).c_str();
  SetModified();
}
