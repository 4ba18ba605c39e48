/*
 * Runs a set of pages inside one window. BeginModalWindow creates the sheet and shows the start
 * page, PressButton applies or cancels, EndDialog records the result, and EndModalWindow destroys
 * the windows. Pages get their windows on first showing, and a page without one is skipped by
 * apply and cancel. The sheet holds plain pointers and does not delete its pages.
 */
#include "platform/ui/PropertySheet.h"

#include <algorithm>

#include "platform/core/MessageBox.h"
#include "platform/ui/DialogRunner.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

CPropertySheet::CPropertySheet(const char* pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_strCaption(pszCaption), m_pParentWnd(pParentWnd) {
  m_psh.nStartPage = iSelectPage;
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) : m_pParentWnd(pParentWnd) {
  m_strCaption.LoadString(nIDCaption);
  m_psh.nStartPage = iSelectPage;
}

CPropertySheet::~CPropertySheet() {
  // EndModalWindow walks the pages, so they must still be alive if the sheet is destroyed while
  // its window is open.
  if (m_hWnd) EndModalWindow();
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
  // A page already in the sheet is ignored, so each page has one index.
  if (!pPage || GetPageIndex(pPage) >= 0) return;
  pPage->m_pSheet = this;
  m_pages.push_back(pPage);
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) {
  const int index = GetPageIndex(pPage);
  if (index < 0) return;
  if (pPage->m_hWnd) pPage->EndModalWindow();
  pPage->m_pSheet = nullptr;
  m_pages.erase(m_pages.begin() + index);
  if (m_active >= GetPageCount()) m_active = GetPageCount() - 1;
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
  return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const {
  const auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
  return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

INT_PTR CPropertySheet::DoModal() { return AfxDialogRunner().RunSheet(*this); }

BOOL CPropertySheet::BeginModalWindow() {
  if (m_pages.empty() || m_hWnd) return FALSE;
  // Results of an earlier run are cleared, so the same sheet can be run again after
  // EndModalWindow.
  m_bEnded = false;
  m_nResult = -1;
  m_active = -1;
  if (!CWnd::Create("#32770", m_strCaption, WS_POPUP | WS_CAPTION, CRect(0, 0, 400, 300), nullptr, 0)) return FALSE;
  SetOwner(m_pParentWnd);
  OnInitDialog();
  // Checked after OnInitDialog, so pages added by an override count. With three pages, a start
  // page of 5 falls back to 0.
  const int start = static_cast<int>(m_psh.nStartPage) < GetPageCount() ? static_cast<int>(m_psh.nStartPage) : 0;
  if (!ShowPage(start)) ShowPage(0);
  ShowWindow(SW_SHOW);
  return TRUE;
}

void CPropertySheet::EndModalWindow() {
  for (CPropertyPage* page : m_pages) {
    if (page->m_hWnd) page->EndModalWindow();
  }
  if (m_hWnd) DestroyWindow();
  m_active = -1;
}

// Creates and activates the new page before hiding the old one, so a failure leaves m_active and
// the old page as they were. It does not ask the old page's OnKillActive; a caller that needs its
// consent asks first.
BOOL CPropertySheet::ShowPage(int nPage) {
  CPropertyPage* page = GetPage(nPage);
  if (!page) return FALSE;
  if (!page->m_hWnd && !page->CreateFromTemplate(this, false)) return FALSE;
  if (!page->OnSetActive()) {
    page->ShowWindow(SW_HIDE);
    return FALSE;
  }
  if (CPropertyPage* old = GetActivePage(); old && old != page) old->ShowWindow(SW_HIDE);
  m_active = nPage;
  page->ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CPropertySheet::SetActivePage(int nPage) {
  if (!GetPage(nPage)) return FALSE;
  if (!m_hWnd) {  // before the run: the page to start on
    m_psh.nStartPage = static_cast<UINT>(nPage);
    return TRUE;
  }
  // Choosing the page already shown returns early, without validating or activating it again.
  if (nPage == m_active) return TRUE;
  if (CPropertyPage* current = GetActivePage(); current && !current->OnKillActive()) return FALSE;
  return ShowPage(nPage);
}

// The active page is validated first, then the pages are applied in order up to the first refusal.
// If page 1 of 0 to 2 refuses, page 0 stays applied, page 2 is not asked, and page 1 is shown.
BOOL CPropertySheet::ApplyAll() {
  if (CPropertyPage* current = GetActivePage(); current && !current->OnKillActive()) return FALSE;
  for (int i = 0; i < GetPageCount(); ++i) {
    CPropertyPage* page = m_pages[static_cast<size_t>(i)];
    if (!page->IsCreated()) continue;  // never shown: nothing to apply
    if (!page->OnApply()) {
      ShowPage(i);
      return FALSE;
    }
  }
  return TRUE;
}

CString CPropertySheet::GetButtonText(int nButton) {
  switch (nButton) {
    case PSBTN_OK: return "确定";
    case PSBTN_CANCEL: return "取消";
    case PSBTN_APPLYNOW: return "应用(&A)";
    default: return CString();
  }
}

void CPropertySheet::PressButton(int nButton) {
  switch (nButton) {
    case PSBTN_OK:
      if (ApplyAll()) EndDialog(IDOK);
      break;
    case PSBTN_APPLYNOW:
      ApplyAll();
      break;
    case PSBTN_CANCEL:
      // All created pages are asked before any is cancelled, so a refusal by a later page leaves
      // the earlier ones untouched.
      for (CPropertyPage* page : m_pages) {
        if (page->IsCreated() && !page->OnQueryCancel()) return;
      }
      for (CPropertyPage* page : m_pages) {
        if (page->IsCreated()) {
          page->OnCancel();
          page->OnReset();
        }
      }
      EndDialog(IDCANCEL);
      break;
    default:
      break;
  }
}

// Only marks the run as ended; the windows stay until EndModalWindow, so the caller's page code
// can finish while they still exist.
void CPropertySheet::EndDialog(int nResult) {
  m_nResult = nResult;
  m_bEnded = true;
}
