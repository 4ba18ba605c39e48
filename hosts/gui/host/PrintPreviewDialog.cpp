#include "hosts/gui/host/PrintPreviewDialog.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

wxImage ToImage(const PageImage& page) {
  wxImage image(page.width, page.height, false);
  if (image.IsOk() && page.rgb.size() == static_cast<size_t>(page.width) * page.height * 3)
    std::copy(page.rgb.begin(), page.rgb.end(), image.GetData());
  return image;
}

CPrintPreviewDialog::CPrintPreviewDialog(wxWindow* parent, std::vector<PageImage> pages)
    : wxDialog(parent, wxID_ANY, "Print Preview", wxDefaultPosition, wxSize(880, 720),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_pages(std::move(pages)) {
  auto* scroller = new wxScrolledWindow(this, wxID_ANY);
  scroller->SetScrollRate(16, 16);
  m_bitmap = new wxStaticBitmap(scroller, wxID_ANY, wxBitmap());
  auto* inner = new wxBoxSizer(wxVERTICAL);
  inner->Add(m_bitmap, 0, wxALL, 8);
  scroller->SetSizer(inner);

  m_previous = new wxButton(this, wxID_BACKWARD, "Previous");
  m_next = new wxButton(this, wxID_FORWARD, "Next");
  auto* close = new wxButton(this, wxID_CLOSE, "Close");
  m_label = new wxStaticText(this, wxID_ANY, wxString());
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(m_previous, 0, wxALL, 4);
  buttons->Add(m_next, 0, wxALL, 4);
  buttons->Add(m_label, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  buttons->Add(close, 0, wxALL, 4);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(buttons, 0, wxEXPAND);
  top->Add(scroller, 1, wxEXPAND);
  SetSizer(top);

  m_previous->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowPage(m_current - 1); });
  m_next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowPage(m_current + 1); });
  close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CLOSE); });
  SetEscapeId(wxID_CLOSE);
  ShowPage(0);
}

void CPrintPreviewDialog::ShowPage(int index) {
  const int count = static_cast<int>(m_pages.size());
  if (count == 0) {
    m_label->SetLabel("Nothing to print");
    m_previous->Disable();
    m_next->Disable();
    return;
  }
  m_current = std::clamp(index, 0, count - 1);
  m_bitmap->SetBitmap(wxBitmap(ToImage(m_pages[static_cast<size_t>(m_current)])));
  m_label->SetLabel(wxString::Format("Page %d of %d", m_current + 1, count));
  m_previous->Enable(m_current > 0);
  m_next->Enable(m_current + 1 < count);
  m_bitmap->GetParent()->Layout();
  m_bitmap->GetParent()->FitInside();
}
