/*
 * Supplies a page's default apply step and its caption, taken from the string resource if that
 * loads, else from the dialog template, else empty.
 */
#include "platform/ui/PropertyPage.h"

#include "platform/ui/DialogTemplate.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate), m_nIDCaption(nIDCaption) {}

BOOL CPropertyPage::OnApply() {
  // OnOK runs first, so an override still sees the page as modified.
  OnOK();
  m_bModified = FALSE;
  return TRUE;
}

CString CPropertyPage::GetCaption() const {
  CString caption;
  if (m_nIDCaption && caption.LoadString(m_nIDCaption)) return caption;
  if (const DialogTemplate* tmpl = AfxFindDialogTemplate(m_nIDTemplate)) caption = tmpl->caption;
  return caption;
}
