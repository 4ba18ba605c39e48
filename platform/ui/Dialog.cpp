/*
 * Builds a dialog window and its child controls from a template, exchanges data between members
 * and controls, and turns Enter, Escape and button presses into commands. Modal and modeless
 * dialogs share CreateFromTemplate: DoModal hands the dialog to the runner, which brackets the run
 * with BeginModalWindow and EndModalWindow, while Create builds directly. Once the controls exist,
 * WM_INITDIALOG leads to OnInitDialog, which fills them; OnOK reads them back before ending. In a
 * modal run EndDialog only records the result and a flag, so taking the window down is a separate
 * step.
 */
#include "platform/ui/Dialog.h"

#include "platform/core/MessageBox.h"
#include "platform/core/UserException.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlFactory.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogRunner.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Edit.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOKCommand)
  ON_COMMAND(IDCANCEL, OnCancelCommand)
  ON_MESSAGE(WM_INITDIALOG, OnInitDialogMessage)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

// The window is destroyed while the control objects it refers to still exist; only then are they
// freed.
CDialog::~CDialog() {
  if (m_hWnd) DestroyWindow();
  m_ownedControls.clear();
}

INT_PTR CDialog::DoModal() { return AfxDialogRunner().RunModal(*this); }

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  m_nIDTemplate = nIDTemplate;
  m_pParentWnd = pParentWnd;
  return CreateFromTemplate(pParentWnd, false);
}

// Fails without touching any state when the template is unknown or a window already exists, so a
// dialog must be taken down before it is built again.
BOOL CDialog::CreateFromTemplate(CWnd* pParent, bool modal) {
  const DialogTemplate* tmpl = AfxFindDialogTemplate(m_nIDTemplate);
  if (!tmpl || m_hWnd) return FALSE;
  m_bModal = modal;
  m_bEnded = false;
  m_nModalResult = -1;
  // Also serves as a flag below: nonzero only for a modeless dialog with a parent. A modal dialog
  // gets its parent as owner instead, and without a parent either kind is top-level.
  const DWORD childStyle = pParent && !modal ? WS_CHILD : 0;
  // The dialog's own window: top-level for modal runs, a child for modeless panes.
  if (!CWnd::Create("#32770", tmpl->caption.c_str(), (tmpl->style & ~WS_VISIBLE) | childStyle,
                    AfxDialogUnitsToPixels(tmpl->rect), childStyle ? pParent : nullptr, m_nIDTemplate)) {
    return FALSE;
  }
  if (!childStyle) SetOwner(pParent);
  m_ownedControls.clear();
  for (const DialogControlTemplate& control : tmpl->controls) {
    std::unique_ptr<CWnd> wnd(AfxCreateControlObject(control.className));
    // A class with no control object of its own is wrapped in a plain CWnd, still created under
    // the template's class name.
    if (!wnd) wnd = std::make_unique<CWnd>();
    if (!wnd->CreateEx(control.exStyle, control.className.c_str(), control.text.c_str(), control.style | WS_CHILD,
                       AfxDialogUnitsToPixels(control.rect), this, control.id)) {
      // A control that cannot be created is left out and the dialog still opens, so lookups by id
      // must expect null.
      continue;
    }
    m_ownedControls.push_back(std::move(wnd));
  }
  // Controls that take a neighbour (an auto-buddy spin) look once all exist.
  for (const auto& control : m_ownedControls) control->OnCreatedFromTemplate();
  // The last default push button in the list wins; with none, m_nDefID keeps its earlier value.
  for (CWnd* child : Children()) {
    if (auto* button = dynamic_cast<CButton*>(child); button && button->GetButtonStyle() == BS_DEFPUSHBUTTON) {
      m_nDefID = static_cast<UINT>(button->GetDlgCtrlID());
    }
  }
  // Sent after every control is built, so OnInitDialog can reach them, and before ShowWindow, so
  // the dialog appears already filled.
  SendMessage(WM_INITDIALOG);
  ShowWindow(SW_SHOW);
  return TRUE;
}

LRESULT CDialog::OnInitDialogMessage(WPARAM, LPARAM) {
  const BOOL setFocus = OnInitDialog();
  // An OnInitDialog override that places the focus itself returns FALSE, or simply leaves a
  // focused window, and this search is skipped.
  if (setFocus && !GetFocus()) {
    // The first enabled, visible tab stop gets the focus.
    for (CWnd* child : Children()) {
      // Visibility is read from the child's own style bit because the dialog itself is still
      // hidden during creation.
      if ((child->GetStyle() & WS_TABSTOP) && child->IsWindowEnabled() && (child->GetStyle() & WS_VISIBLE)) {
        child->SetFocus();
        break;
      }
    }
  }
  return setFocus;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // A rejected value returns before EndDialog, so m_bEnded stays false and a modal run goes on.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// DoDataExchange rejects a value by throwing CUserException, which becomes FALSE here; other
// exceptions pass to the caller.
BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (const CUserException&) {
    return FALSE;
  }
  return TRUE;
}

void CDialog::EndDialog(int nResult) {
  m_nModalResult = nResult;
  m_bEnded = true;
  // A modeless dialog is hidden but not destroyed; its window and controls stay until
  // DestroyWindow or the destructor. A modal one is left for EndModalWindow.
  if (!m_bModal && m_hWnd) ShowWindow(SW_HIDE);
}

BOOL CDialog::BeginModalWindow() { return CreateFromTemplate(m_pParentWnd, true); }

// Leaves m_nModalResult alone, so the runner can still read the result after the window is gone.
void CDialog::EndModalWindow() {
  if (m_hWnd) DestroyWindow();
  m_ownedControls.clear();
  m_bModal = false;
}

void CDialog::PressButton(UINT nID) {
  if (CWnd* control = GetDlgItem(static_cast<int>(nID))) {
    if (!control->IsWindowEnabled()) return;
    if (auto* button = dynamic_cast<CButton*>(control)) {
      button->Click();
      return;
    }
  }
  // Reached when no control has this id or the control is not a CButton. Escape therefore cancels
  // even a dialog without a Cancel button, because the message map routes IDCANCEL to OnCancel.
  SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED));
}

void CDialog::PressKey(UINT vk) {
  CWnd* focus = GetFocus();
  // A focus outside this dialog is ignored and the key goes to the dialog itself.
  CWnd* target = focus && (focus == this || IsChild(focus)) ? focus : this;
  MSG msg{target->m_hWnd, WM_KEYDOWN, vk, 1};
  // A key used here, such as Enter or Escape, is never sent to the target, and no key-up follows.
  if (WalkPreTranslateTree(m_hWnd, &msg)) return;
  target->SendMessage(WM_KEYDOWN, vk, 1);
  MSG up{target->m_hWnd, WM_KEYUP, vk, 1};
  if (!WalkPreTranslateTree(m_hWnd, &up) && CWnd::FromHandle(up.hwnd)) target->SendMessage(WM_KEYUP, vk, 1);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) { return IsDialogMessage(pMsg); }

BOOL CDialog::IsDialogMessage(MSG* pMsg) {
  if (!pMsg || pMsg->message != WM_KEYDOWN) return FALSE;
  if (pMsg->wParam == VK_ESCAPE) {
    PressButton(IDCANCEL);
    return TRUE;
  }
  if (pMsg->wParam == VK_RETURN) {
    if (auto* edit = dynamic_cast<CEdit*>(CWnd::FromHandle(pMsg->hwnd));
        edit && (edit->GetStyle() & ES_MULTILINE) && (edit->GetStyle() & ES_WANTRETURN)) {
      return FALSE;
    }
    PressButton(m_nDefID);
    return TRUE;
  }
  return FALSE;
}

void CDialog::CheckDlgButton(int nIDButton, UINT nCheck) {
  if (auto* button = dynamic_cast<CButton*>(GetDlgItem(nIDButton))) button->SetCheck(static_cast<int>(nCheck));
}

UINT CDialog::IsDlgButtonChecked(int nIDButton) const {
  auto* button = dynamic_cast<CButton*>(GetDlgItem(nIDButton));
  return button ? static_cast<UINT>(button->GetCheck()) : 0;
}

void CDialog::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
  // Both ends are included and ids without a button are skipped. For 100 to 102 with 101 chosen,
  // the buttons get 0, 1, 0; a chosen id outside the range clears them all.
  for (int id = nIDFirstButton; id <= nIDLastButton; ++id) CheckDlgButton(id, id == nIDCheckButton ? 1 : 0);
}

int CDialog::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const {
  for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
    if (IsDlgButtonChecked(id)) return id;
  }
  return 0;
}

void CDialog::SetDlgItemText(int nID, const char* text) {
  if (CWnd* w = GetDlgItem(nID)) w->SetWindowText(text);
}

int CDialog::GetDlgItemText(int nID, CString& text) const {
  CWnd* w = GetDlgItem(nID);
  if (!w) {
    text.Empty();
    return 0;
  }
  w->GetWindowText(text);
  return text.GetLength();
}

void CDialog::SetDlgItemInt(int nID, UINT value, BOOL bSigned) {
  // The sign flag decides how the same bits are written: 0xFFFFFFFF gives "-1" when signed and
  // "4294967295" when not.
  SetDlgItemText(nID, bSigned ? std::to_string(static_cast<int>(value)).c_str() : std::to_string(value).c_str());
}

UINT CDialog::GetDlgItemInt(int nID, BOOL* pTranslated, BOOL) const {
  CString text;
  GetDlgItemText(nID, text);
  text.Trim();
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // The whole trimmed text must be a number: " 42 " gives 42, while "42a" and an empty or missing
  // control give 0. pTranslated tells such a failure from a real 0.
  const bool ok = !text.IsEmpty() && end && *end == '\0';
  if (pTranslated) *pTranslated = ok;
  return ok ? static_cast<UINT>(value) : 0;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
  if (!pWndCtrl) return;
  pWndCtrl->SetFocus();
  if (auto* edit = dynamic_cast<CEdit*>(pWndCtrl)) edit->SetSel(0, -1);
}

// Starts just after the focused child and wraps round, trying that child last. With four children
// and the focus on index 2, the order is 3, 0, 1, 2; if no direct child has the focus, it starts
// at 0.
void CDialog::NextDlgCtrl() {
  const auto& children = Children();
  if (children.empty()) return;
  CWnd* focus = GetFocus();
  size_t start = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i] == focus) start = i + 1;
  }
  for (size_t n = 0; n < children.size(); ++n) {
    CWnd* candidate = children[(start + n) % children.size()];
    if ((candidate->GetStyle() & WS_TABSTOP) && candidate->IsWindowEnabled() && candidate->IsWindowVisible()) {
      GotoDlgCtrl(candidate);
      return;
    }
  }
}
