#pragma once
// Print preview: the view's pages as the exporter paints them, one at a time.
#include <vector>

#include <wx/dialog.h>
#include <wx/image.h>

#include "hosts/common/PlotExporter.h"

class wxStaticBitmap;
class wxStaticText;
class wxButton;

class CPrintPreviewDialog : public wxDialog {
 public:
  CPrintPreviewDialog(wxWindow* parent, std::vector<PageImage> pages);
  int CurrentPage() const { return m_current; }
  void ShowPage(int index);

 private:
  std::vector<PageImage> m_pages;
  int m_current = 0;
  wxStaticBitmap* m_bitmap = nullptr;
  wxStaticText* m_label = nullptr;
  wxButton* m_previous = nullptr;
  wxButton* m_next = nullptr;
};

// The page as the toolkit's image.
wxImage ToImage(const PageImage& page);
