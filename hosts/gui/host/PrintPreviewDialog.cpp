/*
 * Pages through images made beforehand, one at a time, at a chosen zoom. The buttons lead to
 * ShowPage or SetZoom, and SetZoom ends in ShowPage too, so picture, label and enabled buttons are
 * renewed together there. Page index and zoom percent are the shared state; both are clamped, so a
 * caller may ask for one step too far.
 */
#include "hosts/gui/host/PrintPreviewDialog.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

// The bytes are copied when they fill the image exactly, three per pixel: a 100 by 50 page needs
// 15000.
wxImage ToImage(const PageImage& page) {
  wxImage image(page.width, page.height, false);
  if (image.IsOk() && page.rgb.size() == static_cast<size_t>(page.width) * page.height * 3)
    std::copy(page.rgb.begin(), page.rgb.end(), image.GetData());
  return image;
}

namespace {

// Over the main window, a little inside it, or a usual size without one.
wxSize FittedSize(wxWindow* parent) {
  if (!parent) return wxSize(880, 720);
  // A 1000 by 700 parent gives 960 by 660; a 300 by 200 one gives the least size, 320 by 240.
  const wxSize around = parent->GetSize();
  return wxSize(std::max(320, around.x - 40), std::max(240, around.y - 40));
}

}  // namespace

CPrintPreviewDialog::CPrintPreviewDialog(wxWindow* parent, std::vector<PageImage> pages)
    : wxDialog(parent, wxID_ANY, "Print Preview", wxDefaultPosition, FittedSize(parent),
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
  m_zoomOut = new wxButton(this, wxID_ZOOM_OUT, "Zoom Out");
  m_zoomIn = new wxButton(this, wxID_ZOOM_IN, "Zoom In");
  auto* close = new wxButton(this, wxID_CLOSE, "Close");
  m_label = new wxStaticText(this, wxID_ANY, wxString());
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(m_previous, 0, wxALL, 4);
  buttons->Add(m_next, 0, wxALL, 4);
  buttons->Add(m_zoomOut, 0, wxALL, 4);
  buttons->Add(m_zoomIn, 0, wxALL, 4);
  buttons->Add(m_label, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  buttons->Add(close, 0, wxALL, 4);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(buttons, 0, wxEXPAND);
  top->Add(scroller, 1, wxEXPAND);
  SetSizer(top);

  m_previous->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowPage(m_current - 1); });
  m_next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowPage(m_current + 1); });
  m_zoomIn->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SetZoom(m_zoom + kZoomStep); });
  m_zoomOut->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SetZoom(m_zoom - kZoomStep); });
  close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CLOSE); });
  SetEscapeId(wxID_CLOSE);
  ShowPage(0);
  if (parent) CentreOnParent();
}

void CPrintPreviewDialog::SetZoom(int percent) {
  m_zoom = std::clamp(percent, kMinZoom, kMaxZoom);
  ShowPage(m_current);
}

void CPrintPreviewDialog::UpdateButtons() {
  const int count = static_cast<int>(m_pages.size());
  m_previous->Enable(m_current > 0);
  m_next->Enable(m_current + 1 < count);
  m_zoomIn->Enable(count > 0 && m_zoom < kMaxZoom);
  m_zoomOut->Enable(count > 0 && m_zoom > kMinZoom);
}

void CPrintPreviewDialog::ShowPage(int index) {
  const int count = static_cast<int>(m_pages.size());
  // Without pages there is no range to clamp to: the index stays 0 and UpdateButtons disables all
  // four buttons.
  if (count == 0) {
    m_label->SetLabel("Nothing to print");
    UpdateButtons();
    return;
  }
  m_current = std::clamp(index, 0, count - 1);
  // Scaling starts from the stored page, not from the picture on show, so repeated zooming does
  // not add up losses. At 125 percent an 800 by 600 page becomes 1000 by 750.
  wxImage image = ToImage(m_pages[static_cast<size_t>(m_current)]);
  if (m_zoom != 100 && image.IsOk()) {
    image.Rescale(std::max(1, image.GetWidth() * m_zoom / 100), std::max(1, image.GetHeight() * m_zoom / 100),
                  wxIMAGE_QUALITY_HIGH);
  }
  m_bitmap->SetBitmap(wxBitmap(image));
  m_label->SetLabel(wxString::Format("Page %d of %d, %d%%", m_current + 1, count, m_zoom));
  UpdateButtons();
  // The sizer takes in the bitmap's new size first; FitInside then sets the scrollable area from
  // it, or the scroll bars would still fit the previous picture.
  m_bitmap->GetParent()->Layout();
  m_bitmap->GetParent()->FitInside();
}
