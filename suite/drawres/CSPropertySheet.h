#pragma once
// The property sheet the plot objects show their pages in: a title and the
// pages in the order added; DoModal answers IDOK or IDCANCEL.
#include "platform/ui/PropertySheet.h"

class CCSPropertySheet : public CPropertySheet {
  DECLARE_DYNAMIC(CCSPropertySheet)

 public:
  explicit CCSPropertySheet(const char* pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  explicit CCSPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
};
