#pragma once
// What the screen shows in a rectangle, read back from the display server:
// for screenshots of windows as a person sees them (overlapping windows included).
#include <wx/gdicmn.h>
#include <wx/image.h>

class wxWindow;

// An invalid image when the display cannot be read.
wxImage CaptureScreen(const wxRect& screenRect);
// The client area of a window, or the whole window with its frame.
wxImage CaptureWindow(wxWindow* window, bool clientOnly = true);
// Waits until the display server has drawn everything asked of it so far.
void SyncDisplay();
