/*
 * Shows a property sheet model as a dialog with one tab per page and a row of buttons. Tab
 * changes, button presses, Escape and the close box are handed to the model, which decides whether
 * they take effect; SyncFromModel brings its active page and modified state back to the widgets.
 * The window supplies empty page areas, found through PageArea by the page's index in the sheet.
 */
#include "hosts/gui/host/SheetWindow.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "hosts/gui/host/DialogKeys.h"
#include "hosts/gui/host/DialogStyle.h"
#include "hosts/gui/host/GuiDialogRunner.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/PropertySheet.h"

namespace {

// The largest page, as the tabs must hold every page.
wxSize LargestPage(const CPropertySheet* sheet) {
  // Width and height grow separately: pages of 300 by 80 and 180 by 240 give 300 by 240. A page
  // without a template adds nothing to the starting size.
  wxSize size(200, 100);
  for (int i = 0; i < sheet->GetPageCount(); ++i) {
    if (const DialogTemplate* tmpl = AfxFindDialogTemplate(sheet->GetPage(i)->GetTemplateId())) {
      const CRect rect = AfxDialogUnitsToPixels(tmpl->rect);
      size.IncTo(wxSize(rect.Width(), rect.Height()));
    }
  }
  return size;
}

}  // namespace

CSheetWindow::CSheetWindow(wxWindow* parent, CPropertySheet* sheet)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(sheet->GetTitle().str()), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX),
      CWindowPeer(sheet) {
  SetFont(DialogFont());
  UseCompactDialogStyle(this);
  m_tabs = new wxNotebook(this, wxID_ANY);
  const wxSize pageSize = LargestPage(sheet);
  for (int i = 0; i < sheet->GetPageCount(); ++i) {
    auto* area = new wxPanel(m_tabs, wxID_ANY, wxDefaultPosition, pageSize);
    area->SetMinSize(pageSize);
    // One area per page in sheet order, so an index means the same page in the model, the tabs and
    // this list.
    m_areas.push_back(area);
    m_tabs->AddPage(area, wxString::FromUTF8(sheet->GetPage(i)->GetCaption().str()));
  }
  auto text = [](int psbtn) { return wxString::FromUTF8(CPropertySheet::GetButtonText(psbtn).str()); };
  m_ok = new wxButton(this, wxID_OK, text(PSBTN_OK));
  m_cancel = new wxButton(this, wxID_CANCEL, text(PSBTN_CANCEL));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(m_ok, 0, wxALL, 4);
  buttons->Add(m_cancel, 0, wxALL, 4);
  if (!(sheet->m_psh.dwFlags & PSH_NOAPPLYNOW)) {
    m_apply = new wxButton(this, wxID_APPLY, text(PSBTN_APPLYNOW));
    buttons->Add(m_apply, 0, wxALL, 4);
  }
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(m_tabs, 1, wxEXPAND | wxALL, 6);
  top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
  SetSizerAndFit(top);
  m_ok->SetDefault();

  // These handlers do not skip the event, so wxDialog's own handling of the OK and Cancel ids does
  // not end the dialog before the model has decided.
  m_ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Press(PSBTN_OK); });
  m_cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Press(PSBTN_CANCEL); });
  if (m_apply) m_apply->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Press(PSBTN_APPLYNOW); });
  m_tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this](wxBookCtrlEvent& event) {
    CPropertySheet* model = Sheet();
    if (!model || event.GetSelection() == model->GetActiveIndex()) return;
    // The page being left validates its data; a refusal keeps the user there.
    if (!model->SetActivePage(event.GetSelection())) event.Veto();
  });
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    if (!Sheet()) {
      event.Skip();
      return;
    }
    // The close is vetoed and turned into a Cancel press, so the model ends the dialog. Once the
    // model is gone, the event is skipped and the toolkit closes the window itself.
    if (event.CanVeto()) event.Veto();
    Press(PSBTN_CANCEL);
  });
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (!Sheet()) {
      event.Skip();
    } else if (event.GetKeyCode() == WXK_ESCAPE) {
      // Escape is taken before the page's key handling; a key that the page does not use goes on
      // to the toolkit.
      Press(PSBTN_CANCEL);
    } else if (CPropertyPage* page = Sheet()->GetActivePage(); !PreTranslateDialogKey(event, page)) {
      event.Skip();
    }
  });
}

CPropertySheet* CSheetWindow::Sheet() const { return static_cast<CPropertySheet*>(Model()); }

wxWindow* CSheetWindow::PageArea(const CPropertyPage* page) const {
  if (!Sheet()) return nullptr;
  const int index = Sheet()->GetPageIndex(const_cast<CPropertyPage*>(page));
  // Covers a page that is not in the sheet as well as one with no area of its own.
  return index >= 0 && index < static_cast<int>(m_areas.size()) ? m_areas[static_cast<size_t>(index)] : nullptr;
}

wxButton* CSheetWindow::Button(int psbtn) const {
  switch (psbtn) {
    case PSBTN_OK: return m_ok;
    case PSBTN_CANCEL: return m_cancel;
    default: return m_apply;
  }
}

void CSheetWindow::Press(int psbtn) {
  if (!Sheet()) return;
  Sheet()->PressButton(psbtn);
  // The press may have ended the sheet, and its window is then closed here, so nothing of this
  // object is used afterwards.
  if (CGuiDialogRunner* runner = CGuiDialogRunner::Instance()) runner->CloseEndedDialogs();
}

void CSheetWindow::SyncFromModel() {
  SyncTextAndState();
  CPropertySheet* sheet = Sheet();
  if (!sheet) return;
  const int active = sheet->GetActiveIndex();
  // ChangeSelection sends no page events, unlike SetSelection, so the model's own page change does
  // not come back to it through the handler above. The test for a negative index comes before the
  // cast to unsigned.
  if (active >= 0 && m_tabs->GetSelection() != active) m_tabs->ChangeSelection(static_cast<size_t>(active));
  if (m_apply) {
    bool modified = false;
    // One modified page is enough to enable Apply.
    for (int i = 0; i < sheet->GetPageCount(); ++i) modified = modified || sheet->GetPage(i)->IsModified();
    if (m_apply->IsEnabled() != modified) m_apply->Enable(modified);
  }
}
