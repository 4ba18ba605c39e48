/*
 * Finds the pictures and prompt texts of commands. ToolbarButtonImage first asks
 * StockCommandImage, which searches a fixed table, and then cuts the picture out of the toolbar's
 * bitmap resource; an invalid bitmap tells the caller that neither gave one. ShowCommandPrompt
 * hands the text from CommandPrompt to the main frame.
 */
#include "hosts/gui/host/ToolbarArt.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/WinApp.h"

#include <wx/artprov.h>
#include <wx/image.h>

#include "platform/core/ResourceRegistry.h"
#include "platform/core/String.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/PixelArt.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/ToolBar.h"
#include "suite/plotbase/DraxelDoc.h"

namespace {

struct StockArt {
  UINT command;
  const char* art;
};

// A command listed here gets the toolkit's image even if its toolbar resource has a picture for
// it.
const StockArt kStock[] = {
    {ID_FILE_NEW, wxART_NEW},        {ID_FILE_OPEN, wxART_FILE_OPEN},   {ID_FILE_SAVE, wxART_FILE_SAVE},
    {ID_FILE_SAVE_AS, wxART_FILE_SAVE_AS}, {ID_FILE_PRINT, wxART_PRINT}, {ID_FILE_PRINT_PREVIEW, wxART_FIND},
    {ID_EDIT_CUT, wxART_CUT},        {ID_EDIT_COPY, wxART_COPY},        {ID_EDIT_PASTE, wxART_PASTE},
    {ID_EDIT_CLEAR, wxART_DELETE},   {ID_EDIT_UNDO, wxART_UNDO},        {ID_PLOT_EDIT_REDO, wxART_REDO},
    {ID_APP_EXIT, wxART_QUIT},
};

// Picture n of a strip of pictures of the given size, the strip's
// transparent colour masked.
wxBitmap FromStrip(const BitmapPixels& strip, int n, const wxSize& size) {
  // The picture must lie wholly inside the strip: with pictures 16 wide and a strip 64 wide, n = 3
  // ends at 64 and fits, while n = 4 would end at 80 and gives an invalid bitmap.
  if (n < 0 || size.x <= 0 || (n + 1) * size.x > strip.width || size.y > strip.height) return wxBitmap();
  wxImage image(size.x, size.y, false);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const std::uint32_t c = strip.At(n * size.x + x, y);
      image.SetRGB(x, y, static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                   static_cast<unsigned char>(c));
    }
  }
  // Split into red, green and blue like the pixels above; only pixels of exactly this colour
  // become transparent.
  image.SetMaskColour(kToolbarTransparent >> 16, (kToolbarTransparent >> 8) & 0xFF, kToolbarTransparent & 0xFF);
  return wxBitmap(image);
}

}  // namespace

wxBitmap StockCommandImage(UINT command, const wxSize& size) {
  for (const StockArt& stock : kStock) {
    if (stock.command == command) return wxArtProvider::GetBitmap(stock.art, wxART_TOOLBAR, size);
  }
  return wxBitmap();
}

wxBitmap ToolbarButtonImage(const CToolBar& bar, int index) {
  const CSize image = bar.GetImageSize();
  const wxSize size(image.cx, image.cy);
  // A listed command whose image the art provider cannot supply falls through to the strip as
  // well.
  if (wxBitmap stock = StockCommandImage(bar.GetItemID(index), size); stock.IsOk()) return stock;
  const auto* strip = ResourceRegistry::Instance().Find<BitmapPixels>(ResourceType::Bitmap, bar.GetResourceId());
  return strip ? FromStrip(*strip, bar.GetButtonImage(index), size) : wxBitmap();
}

wxString CommandPrompt(UINT command) {
  CString prompt;
  if (!prompt.LoadString(command)) return wxString();
  // A text such as "Opens a file\nOpen" gives "Opens a file"; without a newline the whole text is
  // used.
  const int nl = prompt.Find('\n');
  return wxString::FromUTF8((nl >= 0 ? prompt.Left(nl) : prompt).str());
}

void ShowCommandPrompt(UINT command) {
  // Does nothing while the main window is missing or is not a frame.
  if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
    frame->SetMessageText(command ? CommandPrompt(command).utf8_string().c_str() : "");
}
