#pragma once
// A property sheet as a tabbed dialog: one tab per page (a page's panel is
// made when the sheet first shows it), and OK, Cancel and Apply. Leaving a
// tab asks the sheet, which may keep the user on the page.
#include <vector>

#include <wx/dialog.h>

#include "hosts/gui/host/WindowPeer.h"

class CPropertyPage;
class CPropertySheet;
class wxButton;
class wxNotebook;
class wxPanel;

class CSheetWindow : public wxDialog, public CWindowPeer {
 public:
  CSheetWindow(wxWindow* parent, CPropertySheet* sheet);
  wxWindow* Widget() override { return this; }
  void SyncFromModel() override;

  // The tab's area where a page's panel goes.
  wxWindow* PageArea(const CPropertyPage* page) const;
  wxNotebook* Tabs() const { return m_tabs; }
  wxButton* Button(int psbtn) const;

 private:
  void Press(int psbtn);
  CPropertySheet* Sheet() const;
  wxNotebook* m_tabs = nullptr;
  std::vector<wxPanel*> m_areas;
  wxButton* m_ok = nullptr;
  wxButton* m_cancel = nullptr;
  wxButton* m_apply = nullptr;
};
