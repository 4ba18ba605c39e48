/*
 * Moves values between dialog members and controls, in the direction m_bSaveAndValidate sets: TRUE
 * reads the controls, FALSE fills them. Each exchange first prepares its control, which the
 * exchange object remembers. A rejected value shows a message and calls Fail, which throws, so the
 * exchanges after it do not run while members saved before it keep their new values. A range or
 * length check must directly follow the exchange of its own value, because Fail puts the focus on
 * the control prepared last.
 */
#include "platform/ui/DataExchange.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdlib>

#include "platform/core/MessageBox.h"
#include "platform/core/UserException.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/SliderCtrl.h"

CWnd* CDataExchange::PrepareCtrl(int nIDC) {
  CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
  if (!control) {
    // A missing control throws here directly instead of through Fail, so the focus does not move
    // to the control of an earlier exchange.
    AfxMessageBox(corvane::Format("Dialog control %d does not exist.", nIDC).c_str(), MB_ICONSTOP);
    throw CUserException();
  }
  m_pLastControl = control;
  m_bEditLastControl = false;
  return control;
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC) {
  CWnd* control = PrepareCtrl(nIDC);
  // Set after PrepareCtrl, which clears the flag.
  m_bEditLastControl = true;
  return control;
}

void CDataExchange::Fail() {
  // The focus moves only when saving, where the user has an entry to correct. A dialog does it
  // through GotoDlgCtrl; other windows get a plain SetFocus. The exception is thrown either way.
  if (m_bSaveAndValidate && m_pLastControl) {
    if (auto* dialog = dynamic_cast<CDialog*>(m_pDlgWnd)) dialog->GotoDlgCtrl(m_pLastControl);
    else m_pLastControl->SetFocus();
  }
  throw CUserException();
}

namespace {

std::string ControlText(CWnd* control) {
  CString text;
  control->GetWindowText(text);
  return text.str();
}

bool OnlyBlanks(const char* s) {
  while (*s == ' ' || *s == '\t') ++s;
  return *s == '\0';
}

// Whole text as an integer, blanks around it allowed.
bool ParseWhole(const std::string& text, long long& value) {
  const char* begin = text.c_str();
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old error would
  // otherwise reject good text.
  errno = 0;
  value = std::strtoll(begin, &end, 10);
  // Something must have been parsed, without overflow, and only blanks may follow: "12 " passes,
  // while "12x", "1.5" and an empty field fail.
  return end != begin && errno == 0 && OnlyBlanks(end) && !OnlyBlanks(begin);
}

bool ParseWhole(const std::string& text, double& value) {
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  value = std::strtod(begin, &end);
  // Exponents are accepted, so "1e3" gives 1000. A number too large for a double sets ERANGE and
  // is refused.
  return end != begin && errno != ERANGE && OnlyBlanks(end) && !OnlyBlanks(begin);
}

// Parses in long long and compares with the limits before narrowing, so one body serves every
// integer type. For UINT, "-1" is parsed as -1 and fails against the lower limit 0 instead of
// wrapping to 4294967295.
template <typename T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, long long lo, long long hi, const char* message) {
  CWnd* control = pDX->PrepareEditCtrl(nIDC);
  if (!pDX->m_bSaveAndValidate) {
    control->SetWindowText(std::to_string(value).c_str());
    return;
  }
  long long parsed = 0;
  if (!ParseWhole(ControlText(control), parsed) || parsed < lo || parsed > hi) {
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    // Fail does not return, so a rejected entry leaves the member as it was and the cast below
    // sees only values in range.
    pDX->Fail();
  }
  value = static_cast<T>(parsed);
}

void ExchangeReal(CDataExchange* pDX, int nIDC, double& value, int digits, double limit) {
  CWnd* control = pDX->PrepareEditCtrl(nIDC);
  if (!pDX->m_bSaveAndValidate) {
    // The precision counts significant digits, not decimals: with 6 digits, 1234.5678 is shown as
    // 1234.57.
    control->SetWindowText(corvane::Format("%.*g", digits, value).c_str());
    return;
  }
  double parsed = 0;
  // An entry such as "inf" parses without an error, and the limit is what refuses it.
  if (!ParseWhole(ControlText(control), parsed) || parsed > limit || parsed < -limit) {
    AfxMessageBox(framework_text::kParseReal, MB_ICONEXCLAMATION);
    pDX->Fail();
  }
  value = parsed;
}

// Fills in the lower bound first and then replaces %2 with the upper one. Both come as text, so
// the integer and real checks share this path.
void FailRange(CDataExchange* pDX, const char* format, const std::string& lo, const std::string& hi) {
  CString text = FormatPercent1(format, lo.c_str());
  text.Replace("%2", hi.c_str());
  AfxMessageBox(text, MB_ICONEXCLAMATION);
  pDX->Fail();
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
  ExchangeInteger(pDX, nIDC, value, INT_MIN, INT_MAX, framework_text::kParseInt);
}
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
  ExchangeInteger(pDX, nIDC, value, 0, UINT_MAX, framework_text::kParseUInt);
}
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
  ExchangeInteger(pDX, nIDC, value, LONG_MIN, LONG_MAX, framework_text::kParseInt);
}
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) {
  ExchangeInteger(pDX, nIDC, value, SHRT_MIN, SHRT_MAX, framework_text::kParseInt);
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value) {
  double d = value;
  // Going through double with FLT_DIG keeps conversion noise off the screen: 0.1f widens to about
  // 0.10000000149 but is shown as 0.1. FLT_MAX as the limit keeps the cast back within a float's
  // range.
  ExchangeReal(pDX, nIDC, d, FLT_DIG, FLT_MAX);
  value = static_cast<float>(d);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { ExchangeReal(pDX, nIDC, value, DBL_DIG, DBL_MAX); }

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  // Text is taken as it stands; a length limit needs a DDV_MaxChars call after this one.
  CWnd* control = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) control->GetWindowText(value);
  else control->SetWindowText(value);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  auto* button = dynamic_cast<CButton*>(pDX->PrepareCtrl(nIDC));
  // A control of another type is skipped without a message and the member keeps its value.
  if (!button) return;
  // Values outside 0 to 2 are shown as unchecked.
  if (pDX->m_bSaveAndValidate) value = button->GetCheck();
  else button->SetCheck(value >= 0 && value <= 2 ? value : 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  const auto group = AfxRadioGroup(pDX->PrepareCtrl(nIDC));
  // Starts from -1 so that a group with nothing checked reports it. Should several be checked, the
  // last one wins.
  if (pDX->m_bSaveAndValidate) value = -1;
  for (size_t i = 0; i < group.size(); ++i) {
    if (pDX->m_bSaveAndValidate) {
      if (group[i]->GetCheck() == BST_CHECKED) value = static_cast<int>(i);
    } else {
      // Every button is written, so the old choice is cleared: value 1 in a group of three gives
      // off, on, off.
      group[i]->SetCheck(static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
    }
  }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
  auto* combo = dynamic_cast<CComboBox*>(pDX->PrepareCtrl(nIDC));
  if (!combo) return;
  if (pDX->m_bSaveAndValidate) index = combo->GetCurSel();
  else combo->SetCurSel(index);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
  auto* combo = dynamic_cast<CComboBox*>(pDX->PrepareCtrl(nIDC));
  if (!combo) return;
  if (pDX->m_bSaveAndValidate) {
    combo->GetWindowText(value);
  } else if (combo->SelectString(-1, value) == CB_ERR && !combo->IsDropDownList()) {
    combo->SetWindowText(value);
  }
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
  auto* combo = dynamic_cast<CComboBox*>(pDX->PrepareCtrl(nIDC));
  if (!combo) return;
  if (pDX->m_bSaveAndValidate) {
    combo->GetWindowText(value);
    return;
  }
  // Compares whole texts, so "Re" does not select "Red" as it would in DDX_CBString; case is still
  // ignored.
  const int found = combo->FindStringExact(-1, value);
  if (found != CB_ERR) combo->SetCurSel(found);
  else if (!combo->IsDropDownList()) combo->SetWindowText(value);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
  auto* list = dynamic_cast<CListBox*>(pDX->PrepareCtrl(nIDC));
  if (!list) return;
  if (pDX->m_bSaveAndValidate) index = list->GetCurSel();
  else list->SetCurSel(index);
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) {
  auto* list = dynamic_cast<CListBox*>(pDX->PrepareCtrl(nIDC));
  if (!list) return;
  if (pDX->m_bSaveAndValidate) {
    const int sel = list->GetCurSel();
    // No selection saves an empty string, not the member's earlier value.
    value = sel == LB_ERR ? CString() : list->GetItemText(sel);
  } else if (list->SelectString(-1, value) == LB_ERR) {
    // Unlike the combo exchanges, a value without a match clears the old selection.
    list->SetCurSel(-1);
  }
}

void DDX_Slider(CDataExchange* pDX, int nIDC, int& value) {
  auto* slider = dynamic_cast<CSliderCtrl*>(pDX->PrepareCtrl(nIDC));
  if (!slider) return;
  if (pDX->m_bSaveAndValidate) value = slider->GetPos();
  else slider->SetPos(value);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  // A member that already has a window returns at once, which makes repeated exchanges harmless;
  // the control is then not prepared, so Fail would still point at the one before.
  if (rControl.m_hWnd) return;
  CWnd* existing = pDX->PrepareCtrl(nIDC);
  // Attaching happens in either direction. The lookup may already give the member itself, which
  // needs no subclassing.
  if (existing != &rControl && !rControl.SubclassDlgItem(static_cast<UINT>(nIDC), pDX->m_pDlgWnd)) pDX->Fail();
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
  // Both bounds are allowed values. The member already holds the new number by now, so a failure
  // here does not restore the old one.
  if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
    FailRange(pDX, framework_text::kRangeInt, std::to_string(minVal), std::to_string(maxVal));
  }
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
  if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
    FailRange(pDX, framework_text::kRangeInt, std::to_string(minVal), std::to_string(maxVal));
  }
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
  if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
    FailRange(pDX, framework_text::kRangeInt, std::to_string(minVal), std::to_string(maxVal));
  }
}

void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal) {
  // Widening to int loses nothing and lets the short check reuse the same test and message.
  DDV_MinMaxInt(pDX, value, minVal, maxVal);
}

void DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal) {
  if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
    // Bounds are printed with FLT_DIG digits, the precision DDX_Text uses for a float field, so
    // the message matches what the user sees.
    FailRange(pDX, framework_text::kRangeReal, corvane::Format("%.*g", FLT_DIG, static_cast<double>(minVal)),
              corvane::Format("%.*g", FLT_DIG, static_cast<double>(maxVal)));
  }
}

void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal) {
  if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
    // DBL_DIG matches the precision of a double field in the same way.
    FailRange(pDX, framework_text::kRangeReal, corvane::Format("%.*g", DBL_DIG, minVal),
              corvane::Format("%.*g", DBL_DIG, maxVal));
  }
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
  // A text of exactly nChars passes. When filling the controls a longer value is shown without
  // complaint.
  if (pDX->m_bSaveAndValidate && value.GetLength() > nChars) {
    AfxMessageBox(FormatPercent1(framework_text::kMaxChars, std::to_string(nChars).c_str()), MB_ICONEXCLAMATION);
    pDX->Fail();
  }
}
