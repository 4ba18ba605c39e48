/*
 * Keeps a Cairo back buffer for one framework window and turns toolkit events into the window
 * messages that its model expects. Invalidate gathers a dirty box in m_invalid, the next paint
 * event redraws that part or the whole buffer, and the buffer is then copied to the screen. Mouse,
 * key, wheel and scroll handlers record key states first where they matter, then send a message to
 * Model() or move its scroll view. SyncScrollBars runs after painting, sizing and scrolling so
 * that the bars follow the model. The end of the code holds the measuring context for text and the
 * zoom shared by the views.
 */
#include "hosts/gui/host/WindowCanvas.h"

#include <algorithm>
#include <vector>

#include <wx/dcclient.h>
#include <wx/graphics.h>

#include "hosts/gui/host/ControlPeer.h"
#include "hosts/gui/host/GuiCursorHost.h"
#include "hosts/gui/host/InputTranslation.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/RecordingReplay.h"
#include "platform/gdi/TextMeasurer.h"
#include "platform/os/Printer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/WindowDC.h"

namespace {

// CView's own WM_PAINT handler: a view that keeps it paints through OnDraw
// straight onto the Cairo context; one with its own handler is replayed.
struct CViewMapAccess : CView {
  // Deriving from CView gives access to its own static map; no object of this struct is made.
  static const AFX_MSGMAP* Map() { return CView::GetThisMessageMap(); }
};

// The table ends with an entry whose pfn is null, which stops the loop.
AFX_PMSG FrameworkPaintHandler() {
  for (const AFX_MSGMAP_ENTRY* e = CViewMapAccess::Map()->lpEntries; e->pfn; ++e) {
    if (e->nMessage == WM_PAINT) return e->pfn;
  }
  return nullptr;
}

// The lookup starts at the view's real class, so a derived WM_PAINT handler is found before
// CView's and the pointers differ. Such a view is painted by message instead of by a direct OnDraw
// call.
bool PaintsThroughOnDraw(const CView* view) {
  const AFX_MSGMAP_ENTRY* entry = view->FindMessageEntry(WM_PAINT);
  return entry && entry->pfn == FrameworkPaintHandler();
}

// In the anisotropic mode 100 logical units make one inch: 250 units become 240 pixels at 96 dpi
// and 300 at 120 dpi. In other modes the value passes through unchanged.
int ToDevice(int logical, bool anisotropic) {
  return anisotropic ? MulDiv(logical, AfxScreenLogPixels(), 100) : logical;
}

// Reverses ToDevice except for rounding: at 24 dpi, 10 units become 2 pixels, and those come back
// as 8 units.
int ToLogical(int device, bool anisotropic) {
  return anisotropic ? MulDiv(device, 100, AfxScreenLogPixels()) : device;
}

}  // namespace

namespace {

wxPoint PlacementPos(CWnd* wnd, bool view) {
  return view ? wxDefaultPosition : wxPoint(wnd->GetPlacement().left, wnd->GetPlacement().top);
}

wxSize PlacementSize(CWnd* wnd, bool view) {
  return view ? wxDefaultSize : wxSize(wnd->GetPlacement().Width(), wnd->GetPlacement().Height());
}

long CanvasStyle(bool view) {
  return wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE | (view ? wxHSCROLL | wxVSCROLL : 0);
}

}  // namespace

// The view test is a cast on wnd rather than View(), because the CWindowPeer base that holds the
// model is constructed after the wxWindow base that needs these arguments.
CWindowCanvas::CWindowCanvas(wxWindow* parent, CWnd* wnd)
    : wxWindow(parent, wxID_ANY, PlacementPos(wnd, dynamic_cast<CView*>(wnd) != nullptr),
               PlacementSize(wnd, dynamic_cast<CView*>(wnd) != nullptr),
               CanvasStyle(dynamic_cast<CView*>(wnd) != nullptr)),
      CWindowPeer(wnd) {
  // Tells the toolkit not to erase the background itself, which would flicker before OnPaintEvent
  // copies the buffer over it.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CWindowCanvas::OnPaintEvent, this);
  Bind(wxEVT_SIZE, &CWindowCanvas::OnSizeEvent, this);
  for (const auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                          wxEVT_RIGHT_DCLICK, wxEVT_MOTION, wxEVT_ENTER_WINDOW}) {
    Bind(type, &CWindowCanvas::OnMouseEvent, this);
  }
  Bind(wxEVT_MOUSEWHEEL, &CWindowCanvas::OnWheelEvent, this);
  Bind(wxEVT_KEY_DOWN, &CWindowCanvas::OnKeyDownEvent, this);
  Bind(wxEVT_KEY_UP, &CWindowCanvas::OnKeyUpEvent, this);
  Bind(wxEVT_CHAR, &CWindowCanvas::OnCharEvent, this);
  Bind(wxEVT_CONTEXT_MENU, &CWindowCanvas::OnContextMenuEvent, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CWindowCanvas::OnCaptureLost, this);
  Bind(wxEVT_SET_FOCUS, &CWindowCanvas::OnFocusEvent, this);
  for (const auto type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                          wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                          wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE}) {
    Bind(type, &CWindowCanvas::OnScrollEvent, this);
  }
}

CWindowCanvas::~CWindowCanvas() = default;

CView* CWindowCanvas::View() const { return dynamic_cast<CView*>(Model()); }

void CWindowCanvas::SyncFromModel() {
  if (!Model()) return;
  CWindowPeer::SyncFromModel();
  // A view fills its frame; any other window sits where its model puts it.
  if (!View()) PlaceAtModel(this, Model());
  SyncScrollBars();
}

void CWindowCanvas::Invalidate(const CRect* rect) {
  // The bars come first because showing or hiding one can change the client size read next.
  SyncScrollBars();
  const wxSize size = GetClientSize();
  const CRect client(0, 0, std::max(1, size.x), std::max(1, size.y));
  CRect area = rect ? *rect : client;
  area.NormalizeRect();
  // An area wholly outside the client leaves m_invalid as it was and asks for no paint.
  if (!area.IntersectRect(area, client)) return;
  // One box holds the pending areas: (10,10,20,20) followed by (50,50,60,60) gives (10,10,60,60),
  // so the space between them is redrawn too.
  if (m_invalid.IsRectEmpty()) m_invalid = area;
  else m_invalid.UnionRect(m_invalid, area);
  RefreshRect(wxRect(area.left, area.top, area.Width(), area.Height()), false);
}

// Replaces the buffer and loses what was drawn on it. The size is at least 1 by 1, so an empty
// client still gets a surface.
void CWindowCanvas::ResetBackBuffer() {
  const wxSize size = GetClientSize();
  m_back = std::make_unique<CImageDC>(std::max(1, size.x), std::max(1, size.y), AfxScreenLogPixels(),
                                      DcKind::Screen);
}

// Uses the same minimum of 1 as ResetBackBuffer; otherwise a client of zero size would never match
// its buffer and would be repainted in full each time.
bool CWindowCanvas::BackBufferFits() const {
  const wxSize size = GetClientSize();
  return m_back && m_back->Width() == std::max(1, size.x) && m_back->Height() == std::max(1, size.y);
}

void CWindowCanvas::PaintWindow() {
  CWnd* wnd = Model();
  ResetBackBuffer();
  // Both marks are cleared before drawing, so an invalidation made while the view draws is kept
  // for the next paint.
  m_invalid.SetRectEmpty();
  m_repaintAll = false;
  if (!wnd->m_hWnd) return;
  if (CView* view = View(); view && PaintsThroughOnDraw(view)) {
    // The buffer keeps a fresh context's state between paints.
    const int saved = m_back->SaveDC();
    view->OnPrepareDC(m_back.get());
    view->OnDraw(m_back.get());
    m_back->RestoreDC(saved);
  } else {
    // A window of its own class paints with CPaintDC; the recording comes back through Drawn.
    wnd->SendMessage(WM_PAINT);
  }
  SyncScrollBars();
}

void CWindowCanvas::PaintInvalidArea() {
  CView* view = View();
  // A partial repaint needs a buffer of the right size and a view that draws through OnDraw. A
  // window painted by message gets a fresh buffer and is drawn whole.
  if (m_repaintAll || !BackBufferFits() || !view || !PaintsThroughOnDraw(view)) {
    PaintWindow();
    return;
  }
  // The box is copied and cleared before OnDraw, so that areas invalidated during the drawing
  // start a new box.
  const CRect area = m_invalid;
  m_invalid.SetRectEmpty();
  if (area.IsRectEmpty() || !view->m_hWnd) return;
  // Only the invalid area is erased and drawn again; the view's clip box
  // tells its objects what they need to draw.
  const int saved = m_back->SaveDC();
  CRgn clip;
  clip.CreateRectRgnIndirect(&area);
  m_back->SelectClipRgn(&clip);
  // The erase comes before OnPrepareDC because area is in client pixels, and the view's mapping
  // would change what those coordinates mean.
  m_back->FillSolidRect(&area, RGB(255, 255, 255));
  view->OnPrepareDC(m_back.get());
  view->OnDraw(m_back.get());
  // Drops the clip and the view's mapping together, so a later replay in Drawn reaches the whole
  // buffer in pixels.
  m_back->RestoreDC(saved);
  SyncScrollBars();
}

void CWindowCanvas::Drawn(const CRecordingDC& dc, bool paint) {
  if (!m_back) ResetBackBuffer();
  ReplayRecording(dc.Ops(), *m_back);
  // With paint set, the recording arrives during PaintWindow and another refresh would ask for a
  // needless paint. Otherwise a refresh is needed, but m_invalid stays untouched, so the paint
  // event copies the buffer without redrawing the view over the new marks.
  if (!paint) Refresh(false);
}

void CWindowCanvas::OnPaintEvent(wxPaintEvent&) {
  // A paint handler must create this context even when it draws nothing, or the toolkit may keep
  // sending paint events.
  wxPaintDC pdc(this);
  // A missing buffer counts as one that does not fit, so m_back exists after this line. When
  // nothing is pending, the buffer is just copied again, for example after another window
  // uncovered this one.
  if (m_repaintAll || !m_invalid.IsRectEmpty() || !BackBufferFits()) PaintInvalidArea();
  wxGraphicsContext* gc = pdc.GetGraphicsContext();
  // Owns a context created here; one that came from pdc belongs to pdc and must not be deleted.
  std::unique_ptr<wxGraphicsContext> made;
  if (!gc) {
    made.reset(wxGraphicsContext::Create(pdc));
    gc = made.get();
  }
  auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
  if (!cr) return;
  // Finishes pending drawing on the buffer before its surface is read as a source.
  cairo_surface_flush(m_back->Surface());
  // The context is already placed at the client origin; only what the
  // toolkit asks for is shown again.
  const wxRect shown = GetUpdateRegion().GetBox();
  cairo_save(cr);
  if (!shown.IsEmpty()) {
    cairo_rectangle(cr, shown.x, shown.y, shown.width, shown.height);
    cairo_clip(cr);
  }
  // Replaces the window's pixels instead of blending with them, so old content cannot show
  // through.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, m_back->Surface(), 0, 0);
  cairo_rectangle(cr, 0, 0, m_back->Width(), m_back->Height());
  cairo_fill(cr);
  // With a window of 800 by 600 and a buffer of 785 by 585, the right strip is 15 by 600 and the
  // bottom one 785 by 15, so they meet without overlapping.
  const wxSize whole = GetSize();
  if (View() && (whole.x > m_back->Width() || whole.y > m_back->Height())) {
    // GTK's overlay scroll bars lie over the window beyond its client size,
    // where the buffer does not reach: those strips show the view's paper.
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_rectangle(cr, m_back->Width(), 0, std::max(0, whole.x - m_back->Width()), whole.y);
    cairo_rectangle(cr, 0, m_back->Height(), m_back->Width(), std::max(0, whole.y - m_back->Height()));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void CWindowCanvas::OnSizeEvent(wxSizeEvent& event) {
  const wxSize size = GetClientSize();
  // The toolkit lays out a view, so its model is told the new size. Other windows get their place
  // from the model in SyncFromModel, and nothing is reported back.
  if (View()) ReportGeometry(CRect(0, 0, size.x, size.y));
  m_repaintAll = true;
  SyncScrollBars();
  Refresh(false);
  event.Skip();
}

void CWindowCanvas::OnMouseEvent(wxMouseEvent& event) {
  event.Skip();
  CWnd* view = Model();
  if (!view || !view->m_hWnd) return;
  if (CGuiCursorHost* cursors = CGuiCursorHost::Instance()) cursors->PointerOver(this);
  // Modifier and button states are stored before the message goes out, so a handler that asks for
  // them sees the state of this event.
  RecordModifierKeys(event);
  AfxSetKeyState(VK_LBUTTON, event.LeftIsDown());
  AfxSetKeyState(VK_RBUTTON, event.RightIsDown());
  const UINT flags = MouseFlagsOf(event);
  const LPARAM point = PointParam(event.GetX(), event.GetY());
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN) {
    // The first call moves the toolkit's focus and the second the framework's; the test avoids a
    // second change when OnFocusEvent has already made it.
    SetFocus();
    if (CWnd::GetFocus() != view) view->SetFocus();
  }
  if (type == wxEVT_MOTION || type == wxEVT_ENTER_WINDOW) {
    UpdateCursor();
    if (type == wxEVT_MOTION) view->SendMessage(WM_MOUSEMOVE, flags, point);
  } else if (type == wxEVT_LEFT_DOWN) {
    view->SendMessage(WM_LBUTTONDOWN, flags, point);
  } else if (type == wxEVT_LEFT_UP) {
    view->SendMessage(WM_LBUTTONUP, flags, point);
  } else if (type == wxEVT_LEFT_DCLICK) {
    view->SendMessage(WM_LBUTTONDBLCLK, flags, point);
  } else if (type == wxEVT_RIGHT_DOWN) {
    view->SendMessage(WM_RBUTTONDOWN, flags, point);
  } else if (type == wxEVT_RIGHT_UP) {
    view->SendMessage(WM_RBUTTONUP, flags, point);
    // The context menu follows the button's release, in screen coordinates.
    if (view->m_hWnd) {
      CPoint screen(event.GetX(), event.GetY());
      view->ClientToScreen(&screen);
      SendContextMenu(wxPoint(screen.x, screen.y));
    }
  } else if (type == wxEVT_RIGHT_DCLICK) {
    view->SendMessage(WM_RBUTTONDBLCLK, flags, point);
  }
}

void CWindowCanvas::OnWheelEvent(wxMouseEvent& event) {
  CWnd* view = Model();
  if (!view || event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.GetWheelDelta() == 0) return;
  // Scales the rotation to units of WHEEL_DELTA, which is 120: a rotation of -30 with a delta of
  // 120 gives -30, a quarter notch.
  const int steps = event.GetWheelRotation() * WHEEL_DELTA / event.GetWheelDelta();
  if (event.ControlDown()) {
    // Control and the wheel zoom the views, as in other viewers.
    SetViewZoom(ViewZoomPercent() + (steps > 0 ? 25 : -25));
    return;
  }
  RecordModifierKeys(event);
  CPoint screen(event.GetX(), event.GetY());
  view->ClientToScreen(&screen);
  // The cast through short keeps the sign in the high word: -120 travels as 0xFF88 and reads back
  // as -120. The point is in screen coordinates, as WM_MOUSEWHEEL requires, unlike the button
  // messages.
  const WPARAM wParam = MAKEWPARAM(MouseFlagsOf(event), static_cast<WORD>(static_cast<short>(steps)));
  view->SendMessage(WM_MOUSEWHEEL, wParam, PointParam(screen.x, screen.y));
}

void CWindowCanvas::SendKeyMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The top-level window pre-translated the key already (frames and dialogs hook keys first).
  CWnd* view = Model();
  if (view && view->m_hWnd) view->SendMessage(message, wParam, lParam);
}

void CWindowCanvas::OnKeyDownEvent(wxKeyEvent& event) {
  const UINT vk = VirtualKeyOf(event);
  // Characters follow; but the arrows, Tab and the page keys of a control
  // that takes its own keys (a grid, a dial) are not the dialog's to move the focus with.
  CWnd* wnd = Model();
  const bool ownKeys = wnd && !View() && wnd->FindMessageEntry(WM_KEYDOWN);
  // The range from VK_PRIOR to VK_DOWN covers Page Up, Page Down, End, Home and the four arrows.
  const bool moves = vk == VK_TAB || (vk >= VK_PRIOR && vk <= VK_DOWN);
  // Skipping lets the toolkit go on to make the character event; without it OnCharEvent would get
  // nothing for this key.
  if (!(ownKeys && moves)) event.Skip();
  if (vk == 0) return;
  RecordModifierKeys(event);
  AfxSetKeyState(static_cast<int>(vk), true);
  SendKeyMessage(WM_KEYDOWN, vk, MAKELPARAM(1, 0));
}

void CWindowCanvas::OnKeyUpEvent(wxKeyEvent& event) {
  event.Skip();
  const UINT vk = VirtualKeyOf(event);
  if (vk == 0) return;
  RecordModifierKeys(event);
  AfxSetKeyState(static_cast<int>(vk), false);
  // The high word 0xC000 sets bits 30 and 31, which mark a key that was down and is now released;
  // the low word is a repeat count of 1.
  SendKeyMessage(WM_KEYUP, vk, MAKELPARAM(1, 0xC000));
}

void CWindowCanvas::OnCharEvent(wxKeyEvent& event) {
  const int code = event.GetKeyCode();
  const wxChar unicode = event.GetUnicodeKey();
  // Control characters come from the key code, so Enter arrives as 13; other characters come from
  // the Unicode value.
  const WPARAM ch = code > 0 && code < 32 ? static_cast<WPARAM>(code) : static_cast<WPARAM>(unicode);
  // Keys that make no character (F10) and Alt with a letter are the menus'
  // (the toolkit's menu key and mnemonics), so they go on to the frame.
  const bool menuKey = event.AltDown() && !event.ControlDown();
  if (menuKey || ((ch == 0 || unicode == WXK_NONE) && (code <= 0 || code >= 32))) {
    event.Skip();
    return;
  }
  SendKeyMessage(WM_CHAR, ch, MAKELPARAM(1, 0));
}

void CWindowCanvas::OnContextMenuEvent(wxContextMenuEvent& event) {
  // Mouse-made ones were sent on the button's release; the keyboard's has no point.
  if (event.GetPosition() == wxDefaultPosition) SendContextMenu(wxPoint(-1, -1));
}

// A point of (-1,-1) tells the handler that the menu was asked for by keyboard, so it must choose
// a place itself.
void CWindowCanvas::SendContextMenu(wxPoint screen) {
  CWnd* view = Model();
  if (!view || !view->m_hWnd) return;
  view->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(view->m_hWnd), PointParam(screen.x, screen.y));
}

// Needs a model, which OnMouseEvent has checked. A nonzero answer means that the handler chose a
// cursor; zero brings back the arrow, so a shape set earlier does not linger.
void CWindowCanvas::UpdateCursor() {
  CWnd* view = Model();
  const LRESULT handled = view->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(view->m_hWnd),
                                            MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  if (!handled) ::SetCursor(AfxLoadSystemCursor(IDC_ARROW));
}

void CWindowCanvas::SyncScrollBars() {
  auto* view = dynamic_cast<CScrollView*>(Model());
  // Before the window has a size the toolkit cannot lay scroll bars out.
  if (!view || m_syncingScroll || GetClientSize().x <= 0 || GetClientSize().y <= 0) return;
  // Setting a bar can resize the client area and lead back here through OnSizeEvent; the flag
  // stops that nested call.
  m_syncingScroll = true;
  const bool aniso = view->GetMapMode() == MM_ANISOTROPIC;
  const CSize total = view->GetTotalSize();
  const CPoint pos = view->GetDeviceScrollPosition();
  const wxSize client = GetClientSize();
  const int totalX = ToDevice(total.cx, aniso);
  const int totalY = ToDevice(total.cy, aniso);
  // A bar is set only when its range, position or thumb differs, which avoids needless layout and
  // redrawing. The thumb is the client size, so range and thumb are both in pixels.
  if (GetScrollRange(wxHORIZONTAL) != totalX || GetScrollPos(wxHORIZONTAL) != pos.x ||
      GetScrollThumb(wxHORIZONTAL) != client.x) {
    SetScrollbar(wxHORIZONTAL, pos.x, client.x, totalX);
  }
  if (GetScrollRange(wxVERTICAL) != totalY || GetScrollPos(wxVERTICAL) != pos.y ||
      GetScrollThumb(wxVERTICAL) != client.y) {
    SetScrollbar(wxVERTICAL, pos.y, client.y, totalY);
  }
  m_syncingScroll = false;
}

void CWindowCanvas::ScrollTo(int orientation, int devicePos) {
  CWnd* view = Model();
  if (auto* scroll = dynamic_cast<CScrollView*>(view)) {
    const bool aniso = scroll->GetMapMode() == MM_ANISOTROPIC;
    // Starts from the current position so that the other axis stays put. At 96 dpi in the
    // anisotropic mode, a thumb at pixel 480 becomes logical 500.
    CPoint target = scroll->GetScrollPosition();
    (orientation == wxHORIZONTAL ? target.x : target.y) = ToLogical(devicePos, aniso);
    scroll->ScrollToPosition(target);
  } else {
    const UINT message = orientation == wxHORIZONTAL ? WM_HSCROLL : WM_VSCROLL;
    view->SendMessage(message, MAKEWPARAM(SB_THUMBTRACK, static_cast<WORD>(devicePos)));
  }
}

void CWindowCanvas::OnScrollEvent(wxScrollWinEvent& event) {
  CWnd* view = Model();
  if (!view || !view->m_hWnd) return;
  const wxEventType type = event.GetEventType();
  const int orientation = event.GetOrientation();
  if (type == wxEVT_SCROLLWIN_THUMBTRACK || type == wxEVT_SCROLLWIN_THUMBRELEASE) {
    ScrollTo(orientation, event.GetPosition());
  } else {
    UINT code = SB_ENDSCROLL;
    if (type == wxEVT_SCROLLWIN_TOP) code = SB_TOP;
    else if (type == wxEVT_SCROLLWIN_BOTTOM) code = SB_BOTTOM;
    else if (type == wxEVT_SCROLLWIN_LINEUP) code = SB_LINEUP;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN) code = SB_LINEDOWN;
    else if (type == wxEVT_SCROLLWIN_PAGEUP) code = SB_PAGEUP;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN) code = SB_PAGEDOWN;
    view->SendMessage(orientation == wxHORIZONTAL ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(code, 0));
  }
  // Puts the bars where the model ended up, which may differ from where the user dragged them.
  SyncScrollBars();
}

void CWindowCanvas::OnCaptureLost(wxMouseCaptureLostEvent&) {
  // The toolkit requires this event to be handled by a window that captures the mouse. The
  // framework's capture is released only if this model holds it, so another window's is left
  // alone.
  if (CWnd::GetCapture() == Model()) ReleaseCapture();
}

void CWindowCanvas::OnFocusEvent(wxFocusEvent& event) {
  event.Skip();
  CWnd* view = Model();
  // The test keeps the two focus systems from setting each other in a circle.
  if (view && view->m_hWnd && CWnd::GetFocus() != view) view->SetFocus();
}

namespace {

int g_zoomPercent = 100;

// One small context like the canvases' back buffers serves every measure
// (windows record texts on every paint); a new screen resolution makes it anew.
CImageDC& MeasuringContext() {
  static std::unique_ptr<CImageDC> context;
  static int logPixels = 0;
  if (!context || logPixels != AfxScreenLogPixels()) {
    logPixels = AfxScreenLogPixels();
    context = std::make_unique<CImageDC>(1, 1, logPixels, DcKind::Screen);
  }
  return *context;
}

// Measures with the font selected on the measuring context.
template <typename Measure>
auto MeasureInFont(const LOGFONT& font, Measure measure) {
  CImageDC& dc = MeasuringContext();
  CFont chosen;
  chosen.CreateFontIndirect(&font);
  CFont* old = dc.SelectObject(&chosen);
  auto result = measure(dc);
  // The old font goes back before chosen is destroyed, so the shared context is not left with a
  // deleted font.
  dc.SelectObject(old);
  return result;
}

}  // namespace

TextMeasurer ScreenTextMeasurer() {
  TextMeasurer measurer;
  measurer.extent = [](const LOGFONT& font, std::string_view text) {
    // The length is passed because a string_view need not end with a null character.
    return MeasureInFont(font, [text](CDC& dc) { return dc.GetTextExtent(text.data(), static_cast<int>(text.size())); });
  };
  measurer.metrics = [](const LOGFONT& font) {
    return MeasureInFont(font, [](CDC& dc) {
      TEXTMETRIC metrics{};
      dc.GetTextMetrics(&metrics);
      return metrics;
    });
  };
  return measurer;
}

int ViewZoomPercent() { return g_zoomPercent; }

void SetViewZoom(int percent) {
  percent = std::clamp(percent, 25, 800);
  if (percent == g_zoomPercent) return;
  g_zoomPercent = percent;
  // Whole-number division gives the resolution: 125 percent becomes 120 dpi, and the limits 25 and
  // 800 become 24 and 768. It is set before the walk so that the views scroll and repaint with the
  // new value.
  AfxSetScreenLogPixels(96 * percent / 100);
  for (CWnd* top : CWnd::TopLevelWindows()) {
    // Walks each window tree with its own stack instead of recursion. Scroll views apply their
    // position again under the new resolution, and views at any depth are repainted.
    std::vector<CWnd*> pending{top};
    while (!pending.empty()) {
      CWnd* wnd = pending.back();
      pending.pop_back();
      if (auto* scroll = dynamic_cast<CScrollView*>(wnd)) scroll->ScrollToPosition(scroll->GetScrollPosition());
      if (dynamic_cast<CView*>(wnd)) wnd->Invalidate(TRUE);
      for (CWnd* child : wnd->Children()) pending.push_back(child);
    }
  }
}
