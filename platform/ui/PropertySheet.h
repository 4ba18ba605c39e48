#pragma once
// A property sheet of pages. Leaving a page asks its OnKillActive; OK asks
// the active page, then applies every page that was created, in page order.
#include <vector>

#include "platform/ui/PropertyPage.h"

constexpr DWORD PSH_NOAPPLYNOW = 0x00000080;
constexpr int ID_APPLY_NOW = 0x3021;

struct PROPSHEETHEADER {
  DWORD dwFlags = 0;
  UINT nStartPage = 0;
};

class CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)

 public:
  CPropertySheet() = default;
  explicit CPropertySheet(const char* pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  ~CPropertySheet() override;

  void AddPage(CPropertyPage* pPage);
  void RemovePage(CPropertyPage* pPage);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int nPage) const;
  int GetPageIndex(CPropertyPage* pPage) const;
  CPropertyPage* GetActivePage() const { return GetPage(m_active); }
  int GetActiveIndex() const { return m_active; }
  // FALSE when the active page refuses to be left.
  BOOL SetActivePage(int nPage);
  BOOL SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }
  void SetTitle(const char* text) { m_strCaption = text ? text : ""; }
  const CString& GetTitle() const { return m_strCaption; }
  CWnd* GetParentWnd() const { return m_pParentWnd; }

  virtual INT_PTR DoModal();
  virtual BOOL OnInitDialog() { return TRUE; }
  // The sheet's buttons: OK, Cancel and Apply (ID_APPLY_NOW).
  void PressButton(int nButton);
  // What a button of the sheet's own frame reads (a PSBTN_ id; empty for others).
  static CString GetButtonText(int nButton);
  void EndDialog(int nResult);
  bool IsModalOpen() const { return m_hWnd && !m_bEnded; }
  int GetModalResult() const { return m_nResult; }

  // The modal run's steps, for dialog runners.
  BOOL BeginModalWindow();
  void EndModalWindow();

  PROPSHEETHEADER m_psh;

 private:
  BOOL ApplyAll();
  BOOL ShowPage(int nPage);
  std::vector<CPropertyPage*> m_pages;
  CString m_strCaption;
  CWnd* m_pParentWnd = nullptr;
  int m_active = -1;
  bool m_bEnded = false;
  int m_nResult = -1;
};

// PSBTN_ ids for PressButton.
constexpr int PSBTN_OK = 1;
constexpr int PSBTN_CANCEL = 2;
constexpr int PSBTN_APPLYNOW = 3;
