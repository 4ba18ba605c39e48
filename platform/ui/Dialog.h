#pragma once
// CDialog: a dialog built from a dialog template; DoModal goes through the
// host's dialog runner. Data exchange moves members into the controls on
// OnInitDialog and back (validated) on OnOK.
#include <memory>
#include <vector>

#include "platform/ui/Wnd.h"

class CDataExchange;
struct DialogTemplate;

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  CDialog();
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // IDOK, IDCANCEL or another EndDialog value; -1 when the template is missing.
  virtual INT_PTR DoModal();
  // A modeless dialog (a pane's body).
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  virtual void DoDataExchange(CDataExchange*) {}
  // Reports a value the exchange cannot take and answers FALSE; the dialog stays.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  void EndDialog(int nResult);

  UINT GetTemplateId() const { return m_nIDTemplate; }
  CWnd* GetParentWnd() const { return m_pParentWnd; }
  // Whether a modal run goes on (EndDialog not yet called).
  bool IsModalOpen() const { return m_hWnd && m_bModal && !m_bEnded; }
  int GetModalResult() const { return m_nModalResult; }

  // Control helpers.
  void CheckDlgButton(int nIDButton, UINT nCheck);
  UINT IsDlgButtonChecked(int nIDButton) const;
  void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
  int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;
  void SetDlgItemText(int nID, const char* text);
  int GetDlgItemText(int nID, CString& text) const;
  void SetDlgItemInt(int nID, UINT value, BOOL bSigned = TRUE);
  UINT GetDlgItemInt(int nID, BOOL* pTranslated = nullptr, BOOL bSigned = TRUE) const;
  void GotoDlgCtrl(CWnd* pWndCtrl);
  void NextDlgCtrl();
  void SetDefID(UINT nID) { m_nDefID = nID; }
  DWORD GetDefID() const { return m_nDefID; }

  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Enter presses the default button (not in a multi-line edit that wants
  // returns); Escape presses Cancel. TRUE when the key was used.
  BOOL IsDialogMessage(MSG* pMsg);

  // The modal run's steps, for dialog runners: build the window and its
  // controls and run OnInitDialog; then, after EndDialog, take it down.
  BOOL BeginModalWindow();
  void EndModalWindow();
  // Builds the window and controls from the template into pParent (nullptr: top level).
  BOOL CreateFromTemplate(CWnd* pParent, bool modal);
  // The runner presses a button: IDOK, IDCANCEL or a control's id.
  void PressButton(UINT nID);
  // A key typed while the control with the focus (or the dialog) has it.
  void PressKey(UINT vk);

 protected:
  LRESULT OnInitDialogMessage(WPARAM, LPARAM);
  afx_msg void OnOKCommand() { OnOK(); }
  afx_msg void OnCancelCommand() { OnCancel(); }
  DECLARE_MESSAGE_MAP()

 protected:
  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;

 private:
  std::vector<std::unique_ptr<CWnd>> m_ownedControls;
  bool m_bModal = false;
  bool m_bEnded = false;
  int m_nModalResult = -1;
  UINT m_nDefID = 1;
};

constexpr UINT WM_DIALOG_INIT = WM_INITDIALOG;
