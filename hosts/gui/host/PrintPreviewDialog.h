#pragma once
// Print preview: the view's pages as images, one at a time.
#include <vector>

#include <wx/dialog.h>
#include <wx/image.h>

class wxStaticBitmap;
class wxStaticText;
class wxButton;

class CPrintPreviewDialog : public wxDialog {
 public:
  CPrintPreviewDialog(wxWindow* parent, std::vector<wxImage> pages);
  int CurrentPage() const { return m_current; }
  void ShowPage(int index);

 private:
  std::vector<wxImage> m_pages;
  int m_current = 0;
  wxStaticBitmap* m_bitmap = nullptr;
  wxStaticText* m_label = nullptr;
  wxButton* m_previous = nullptr;
  wxButton* m_next = nullptr;
};
