/*
 * Shows a frame static by collecting what its dialog paints at the frame's place. A toolkit paint
 * makes a new back image, sends the dialog WM_PAINT and copies the matching part of the recorded
 * painting into it; drawing on the static itself is replayed there too. The border goes on last
 * and the image to the screen. Mouse events travel the other way, moved to the dialog's
 * coordinates.
 */
#include "hosts/gui/host/FrameStaticPeer.h"

#include <algorithm>

#include <cairo.h>

#include <wx/dcclient.h>

#include "hosts/gui/host/GuiCursorHost.h"
#include "hosts/gui/host/InputTranslation.h"
#include "hosts/gui/host/OwnerItemPaint.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/RecordingReplay.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Static.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowStyles.h"
#include "render/ImageDC.h"

namespace {

// The frame whose paint is collecting its dialog's painting.
CFrameStaticPeer* g_collecting = nullptr;

COLORREF FrameColour(DWORD kind) {
  if (kind == SS_GRAYFRAME) return RGB(128, 128, 128);
  if (kind == SS_WHITEFRAME) return RGB(255, 255, 255);
  return RGB(0, 0, 0);
}

}  // namespace

bool CFrameStaticPeer::Shows(const CWnd* model) {
  const DWORD kind = model->GetStyle() & SS_TYPEMASK;
  // The frame kinds black, grey and white are consecutive values, so a range test covers them.
  return dynamic_cast<const CStatic*>(model) && kind >= SS_BLACKFRAME && kind <= SS_WHITEFRAME;
}

CFrameStaticPeer::CFrameStaticPeer(wxWindow* parent, CWnd* model)
    : wxWindow(parent, wxID_ANY, ModelPosition(model), ModelSize(model), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      CControlPeer(model) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CFrameStaticPeer::OnPaintEvent, this);
  for (const auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MOTION}) {
    Bind(type, &CFrameStaticPeer::OnMouseEvent, this);
  }
}

CFrameStaticPeer::~CFrameStaticPeer() {
  // A frame destroyed while it collects must not be handed the dialog's painting afterwards.
  if (g_collecting == this) g_collecting = nullptr;
}

void CFrameStaticPeer::Invalidate(const CRect* rect) {
  CControlPeer::Invalidate(rect);
  Refresh(false);
}

void CFrameStaticPeer::PaintFrame() {
  const wxSize size = GetClientSize();
  m_back = std::make_unique<CImageDC>(std::max(1, size.x), std::max(1, size.y), AfxScreenLogPixels(),
                                      DcKind::Screen);
  CWnd* model = Model();
  if (!model || !model->m_hWnd) return;
  // Must be set before the dialog paints: Drawn then replays into the back image instead of asking
  // for yet another paint.
  m_painting = true;
  // The dialog paints its previews in its own WM_PAINT; a dialog that
  // draws on the frame with a window context does so from there too.
  CWnd* dialog = model->GetParent();
  if (dialog && dialog->m_hWnd && dialog->FindMessageEntry(WM_PAINT)) {
    // Kept and put back, so that a frame painting inside another's paint does not end the outer
    // one's collecting.
    CFrameStaticPeer* outer = g_collecting;
    g_collecting = this;
    dialog->SendMessage(WM_PAINT);
    g_collecting = outer;
  }
  m_painting = false;
  if (!m_back) return;  // the paint closed the dialog
  // Drawn after the dialog's painting, which would otherwise cover the border.
  CBrush frame(FrameColour(model->GetStyle() & SS_TYPEMASK));
  const CRect border(0, 0, m_back->Width(), m_back->Height());
  m_back->FrameRect(&border, &frame);
}

void CFrameStaticPeer::DialogPainted(const CWnd* dialog, const CRecordingDC& dc) {
  // Only painting by the collecting frame's own parent is taken; other dialogs may paint
  // meanwhile.
  if (g_collecting && g_collecting->Model() && g_collecting->Model()->GetParent() == dialog) {
    g_collecting->TakeDialogPaint(dc);
  }
}

void CFrameStaticPeer::TakeDialogPaint(const CRecordingDC& dc) {
  if (!m_back) return;
  // Drawn at the dialog's coordinates, shown from the frame's corner.
  const CRect placement = Model()->GetPlacement();
  CRect dialogArea;
  Model()->GetParent()->GetClientRect(&dialogArea);
  // Large enough for the client area and the frame: a dialog 200 wide with a frame ending at 240
  // gives 240.
  const int width = std::max<int>({1, dialogArea.Width(), static_cast<int>(placement.right)});
  const int height = std::max<int>({1, dialogArea.Height(), static_cast<int>(placement.bottom)});
  CImageDC dialogImage(width, height, AfxScreenLogPixels(), DcKind::Screen);
  ReplayRecording(dc.Ops(), dialogImage);
  cairo_surface_flush(dialogImage.Surface());
  cairo_surface_flush(m_back->Surface());
  cairo_t* cr = cairo_create(m_back->Surface());
  // With the frame at (30, 50), the negative offset brings the dialog's pixel (30, 50) to the back
  // image's (0, 0).
  cairo_set_source_surface(cr, dialogImage.Surface(), -placement.left, -placement.top);
  // SOURCE replaces the pixels, alpha included, instead of blending them over the old ones.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_mark_dirty(m_back->Surface());
}

void CFrameStaticPeer::Drawn(const CRecordingDC& dc, bool) {
  // A window context on the frame outside a paint: painted anew, the
  // dialog draws it again from its WM_PAINT.
  if (!m_painting || !m_back) {
    Refresh(false);
    return;
  }
  ReplayRecording(dc.Ops(), *m_back);
}

void CFrameStaticPeer::OnPaintEvent(wxPaintEvent&) {
  wxPaintDC dc(this);
  PaintFrame();
  if (m_back) dc.DrawBitmap(BitmapOfImage(*m_back), 0, 0, false);
}

void CFrameStaticPeer::OnMouseEvent(wxMouseEvent& event) {
  event.Skip();
  CWnd* model = Model();
  CWnd* dialog = model ? model->GetParent() : nullptr;
  if (!dialog || !dialog->m_hWnd) return;
  const CRect placement = model->GetPlacement();
  // A click at (5, 5) in a frame placed at (30, 50) reaches the dialog as (35, 55).
  const LPARAM point = PointParam(event.GetX() + placement.left, event.GetY() + placement.top);
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_MOTION) {
    // The dialog may set a cursor of its own over what it shows there; else the arrow.
    if (CGuiCursorHost* cursors = CGuiCursorHost::Instance()) cursors->PointerOver(this);
    ::SetCursor(AfxLoadSystemCursor(IDC_ARROW));
    // Sent without a user action, so that moving the pointer does not sync the windows at each
    // step.
    dialog->SendMessage(WM_MOUSEMOVE, MouseFlagsOf(event), point);
    return;
  }
  const UINT message = type == wxEVT_LEFT_DOWN ? WM_LBUTTONDOWN : type == wxEVT_LEFT_UP ? WM_LBUTTONUP : WM_LBUTTONDBLCLK;
  // Lives until the message returns; its end then syncs the windows and closes a dialog the click
  // ended.
  UserAction action(*this);
  dialog->SendMessage(message, MouseFlagsOf(event), point);
}
