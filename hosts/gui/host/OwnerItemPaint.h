#pragma once
// Shows what a framework drawing context drew on a toolkit context: an
// owner-drawn control's item is drawn by the framework into an image and
// the image is put on the toolkit's context.
#include <cstdint>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/gdicmn.h>

#include "platform/core/WinTypes.h"

class CImageDC;
class CWnd;
class wxDC;

// Rows of 0x00RRGGBB pixels (rowPixels apart) as the toolkit's image.
wxImage ImageOfPixelRows(const std::uint32_t* first, int width, int height, int rowPixels);
// The image's pixels for the toolkit.
wxBitmap BitmapOfImage(const CImageDC& image);
// An icon with its transparency; an invalid bitmap for none.
struct MaskedImage;
wxBitmap BitmapOfIcon(const MaskedImage* icon);
// One item of an owner-drawn control (item -1: the control itself or the
// empty field) drawn by the model into rect of dc, in the ODS_ state.
void PaintOwnerItem(wxDC& dc, const wxRect& rect, CWnd* control, int item, UINT state);
