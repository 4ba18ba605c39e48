#pragma once
// A page of a property sheet: created when first shown; OnKillActive (the
// page's data exchange) may keep the sheet on it; OnApply runs OnOK.
#include "platform/ui/Dialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)

 public:
  CPropertyPage() = default;
  explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

  virtual BOOL OnSetActive() { return TRUE; }
  // Saves and validates the page's data; FALSE keeps the sheet on the page.
  virtual BOOL OnKillActive() { return UpdateData(TRUE); }
  virtual BOOL OnApply();
  void OnOK() override {}
  void OnCancel() override {}
  virtual void OnReset() {}
  virtual BOOL OnQueryCancel() { return TRUE; }

  void SetModified(BOOL bChanged = TRUE) { m_bModified = bChanged; }
  BOOL IsModified() const { return m_bModified; }
  // Whether the sheet has created the page (it was shown at least once).
  BOOL IsCreated() const { return m_hWnd != nullptr; }
  CPropertySheet* GetSheet() const { return m_pSheet; }
  CString GetCaption() const;

 private:
  friend class CPropertySheet;
  CPropertySheet* m_pSheet = nullptr;
  UINT m_nIDCaption = 0;
  BOOL m_bModified = FALSE;
};
