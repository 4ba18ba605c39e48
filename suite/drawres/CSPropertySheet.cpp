/*
 * Builds a property sheet without an Apply button; both constructors also register the drawing
 * resources, so these are in place before the sheet is shown.
 */
#include "suite/drawres/CSPropertySheet.h"

#include "suite/drawres/res/DrawResResources.h"

IMPLEMENT_DYNAMIC(CCSPropertySheet, CPropertySheet)

CCSPropertySheet::CCSPropertySheet(const char* pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {
  RegisterDrawResResources();
  // Changes take effect when the sheet closes with OK.
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

CCSPropertySheet::CCSPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {
  RegisterDrawResResources();
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
}
