/*
 * Edits a trajectory direction, a viewing angle and a horizontal scale. DoDataExchange carries the
 * three values between the controls and the public members, while the direction buttons act on the
 * slider at once: a fixed direction pins it to its angle, the custom one frees it. The static
 * helpers convert between curve names and radio indexes and read the number out of a scale text,
 * which OnOK uses to keep the dialog open on a bad scale.
 */
#include "module/shell/dialogs/ViewParaDlg.h"

#include <cctype>
#include <climits>

#include "module/shell/dialogs/DialogIds.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNAMIC(CViewParaDlg, CDialog)

BEGIN_MESSAGE_MAP(CViewParaDlg, CDialog)
  ON_BN_CLICKED(IDC_VIEW_EAST_WEST, OnEastWest)
  ON_BN_CLICKED(IDC_VIEW_NORTH_SOUTH, OnNorthSouth)
  ON_BN_CLICKED(IDC_VIEW_HORIZONTAL, OnHorizontal)
  ON_BN_CLICKED(IDC_VIEW_CUSTOM, OnCustom)
END_MESSAGE_MAP()

namespace {
const char* const kScales[] = {"1:40",   "1:100",  "1:500",  "1:1000", "1:2000",
                               "1:3000", "1:4000", "1:5000", "1:8000", "1:10000"};
// Indexed by the direction constants, so the order must stay kEastWest, kNorthSouth, kHorizontal;
// kCustom has no entry.
const char* const kDirections[] = {"XE", "YN", "HOFS"};
}  // namespace

CViewParaDlg::CViewParaDlg(CWnd* pParent) : CDialog(IDD_VIEW_PARA, pParent) {}

int CViewParaDlg::ChoiceOfDirection(const CString& direction) {
  for (int i = 0; i < 3; ++i)
    if (!direction.IsEmpty() && direction.CompareNoCase(kDirections[i]) == 0) return i;
  return kCustom;
}

CString CViewParaDlg::DirectionOfChoice(int choice) {
  return choice >= kEastWest && choice <= kHorizontal ? CString(kDirections[choice]) : CString();
}

// "1:500" is cut after the colon and gives 500; "500" is read whole, and "1:20x" stops at the x
// and gives 20. A minus sign is no digit, so "1:-5" fails. On FALSE, scale is left as it was; 0
// counts as a number here and is turned down by OnOK.
BOOL CViewParaDlg::ParseScale(const CString& text, int& scale) {
  const std::string& all = text.str();
  const size_t colon = all.find(':');
  const std::string number = colon == std::string::npos ? all : all.substr(colon + 1);
  size_t i = 0;
  while (i < number.size() && (number[i] == ' ' || number[i] == '\t')) ++i;
  long long value = 0;
  bool digits = false;
  for (; i < number.size() && std::isdigit(static_cast<unsigned char>(number[i])); ++i) {
    digits = true;
    value = value * 10 + (number[i] - '0');
    // Tested after each digit, so value is at most INT_MAX before the next multiplication and
    // cannot overflow a long long.
    if (value > INT_MAX) return FALSE;
  }
  if (!digits) return FALSE;
  scale = static_cast<int>(value);
  return TRUE;
}

void CViewParaDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_VIEW_ANGLE, m_Slider);
  DDX_Slider(pDX, IDC_VIEW_ANGLE, m_nAngle);
  DDX_CBString(pDX, IDC_VIEW_SCALE, m_strScale);
  // The index of the checked button in the group becomes m_nChoice, so the radio buttons must
  // follow the order of the direction constants.
  DDX_Radio(pDX, IDC_VIEW_EAST_WEST, m_nChoice);
}

BOOL CViewParaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Slider.SetRange(0, 360, FALSE);
  // The base call transferred m_nAngle under the slider's earlier range; a slider keeps its
  // position within its range, so the angle is set again once 0 to 360 applies.
  m_Slider.SetPos(m_nAngle);
  m_Slider.Invalidate();
  m_Slider.SetZeroAngle(0);
  m_Slider.SetInverted(FALSE);
  m_Slider.EnableWindow(m_nChoice == kCustom);
  if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_VIEW_SCALE))) {
    combo->ResetContent();
    for (const char* scale : kScales) combo->AddString(scale);
    // ResetContent also clears the combo's edit text, so the scale is put back after the list is
    // filled.
    combo->SetWindowText(m_strScale);
  }
  return TRUE;
}

void CViewParaDlg::OnOK() {
  CString text;
  // Read straight from the control, because m_strScale is not refreshed until CDialog::OnOK
  // transfers the data.
  GetDlgItemText(IDC_VIEW_SCALE, text);
  int scale = 0;
  // The scale divides every trajectory offset: without a number, or 0, it means nothing.
  if (!ParseScale(text, scale) || scale <= 0) {
    AfxMessageBox(IDS_VIEW_SCALE_INVALID, MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* combo = GetDlgItem(IDC_VIEW_SCALE)) GotoDlgCtrl(combo);
    return;
  }
  CDialog::OnOK();
}

void CViewParaDlg::FixAngle(int angle) {
  m_nAngle = angle;
  m_Slider.SetPos(angle);
  m_Slider.Invalidate();
  m_Slider.EnableWindow(FALSE);
}

void CViewParaDlg::OnEastWest() { FixAngle(0); }
void CViewParaDlg::OnNorthSouth() { FixAngle(90); }
void CViewParaDlg::OnHorizontal() { FixAngle(180); }

void CViewParaDlg::OnCustom() {
  // Brings m_nChoice up to date with the button just clicked before it decides whether the slider
  // is enabled.
  UpdateData(TRUE);
  m_Slider.EnableWindow(m_nChoice == kCustom);
}
