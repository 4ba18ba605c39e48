#pragma once
// Print preview: the view's pages as the exporter paints them, one at a
// time, zoomed; it opens over the main window, fitted to it and centred on it.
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
  // Percent of the printed image's size; kept between the limits.
  int Zoom() const { return m_zoom; }
  void SetZoom(int percent);
  static constexpr int kMinZoom = 25;
  static constexpr int kMaxZoom = 400;
  static constexpr int kZoomStep = 25;

 private:
  std::vector<PageImage> m_pages;
  void UpdateButtons();

  int m_current = 0;
  int m_zoom = 100;
  wxStaticBitmap* m_bitmap = nullptr;
  wxStaticText* m_label = nullptr;
  wxButton* m_previous = nullptr;
  wxButton* m_next = nullptr;
  wxButton* m_zoomIn = nullptr;
  wxButton* m_zoomOut = nullptr;
};

// The page as the toolkit's image.
wxImage ToImage(const PageImage& page);
