#pragma once
// A window that the framework paints: a view, or a control of its own
// class. It paints through a Cairo image context (the PNG backend) kept as a
// back buffer and shown on the window: a view through OnPrepareDC and
// OnDraw, any other window by replaying what its WM_PAINT drew. It maps
// scrolling to a scroll view's position and delivers mouse, key, wheel and
// context-menu messages with their flags. What client contexts draw
// outside painting (XOR outlines) goes onto the back buffer, so drawing an
// outline twice erases it. An invalidation repaints only its area (the
// bounding box of the areas invalidated since the last paint), clipped to
// it; a new size, or a window that is not a view, repaints the whole.
#include <memory>

#include <wx/window.h>

#include "hosts/gui/host/WindowPeer.h"
#include "render/ImageDC.h"

class CView;
class CWnd;

class CWindowCanvas : public wxWindow, public CWindowPeer {
 public:
  // Views fill their frame; other windows take their model's rectangle.
  CWindowCanvas(wxWindow* parent, CWnd* wnd);
  ~CWindowCanvas() override;

  wxWindow* Widget() override { return this; }
  void SyncFromModel() override;
  void Invalidate(const CRect* rect) override;
  void Drawn(const CRecordingDC& dc, bool paint) override;

  CView* View() const;  // nullptr for a window that is not a view
  // What the window shows now, nullptr before the first paint.
  const CImageDC* BackBuffer() const { return m_back.get(); }
  // Paints the window into the back buffer now, as a paint event would.
  void PaintWindow();

 private:
  void OnPaintEvent(wxPaintEvent& event);
  void OnSizeEvent(wxSizeEvent& event);
  void OnMouseEvent(wxMouseEvent& event);
  void OnWheelEvent(wxMouseEvent& event);
  void OnKeyDownEvent(wxKeyEvent& event);
  void OnKeyUpEvent(wxKeyEvent& event);
  void OnCharEvent(wxKeyEvent& event);
  void OnContextMenuEvent(wxContextMenuEvent& event);
  void OnScrollEvent(wxScrollWinEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnFocusEvent(wxFocusEvent& event);

  void SendKeyMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void SendContextMenu(wxPoint screen);
  void UpdateCursor();
  void SyncScrollBars();
  void ScrollTo(int orientation, int devicePos);
  void ResetBackBuffer();
  bool BackBufferFits() const;
  void PaintInvalidArea();

  std::unique_ptr<CImageDC> m_back;
  CRect m_invalid;  // client pixels to repaint
  bool m_repaintAll = true;
  bool m_syncingScroll = false;
};

// Text measured as the canvases paint it, for what the framework records.
struct TextMeasurer;
TextMeasurer ScreenTextMeasurer();

// Zoom of every view: the screen's resolution seen by the views, in percent of 96 dpi.
int ViewZoomPercent();
void SetViewZoom(int percent);
