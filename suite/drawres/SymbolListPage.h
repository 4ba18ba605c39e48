#pragma once
// The page that picks one symbol of a group; its caption is the label.
#include "platform/ui/PropertyPage.h"

class CSymbolListPage : public CPropertyPage {
  DECLARE_DYNAMIC(CSymbolListPage)

 public:
  CSymbolListPage(const char* group, UINT nLabelID, int preset);

  // The chosen symbol after OK; the preset until then, and when none was chosen.
  int GetSelection() const { return m_nSelected; }
  const CString& GetGroup() const { return m_group; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CString m_group;
  UINT m_nLabelID;
  int m_nSelected;
  int m_nShown = -1;
};
