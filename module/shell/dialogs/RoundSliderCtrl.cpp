/*
 * Implements a slider bent into a circle, where the position is shown as a knob on a dial and its
 * value as text in the middle. ReconstructControl derives the centre and radius from the client
 * size, and both drawing and hit testing rely on them, so it runs on creation and on every resize.
 * PositionAngle and PointPosition are inverse mappings between position and angle and must change
 * together. Mouse and key handlers set the position, request a repaint and post WM_HSCROLL to the
 * parent, as a standard slider would.
 */
#include "module/shell/dialogs/RoundSliderCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WindowDC.h"

IMPLEMENT_DYNAMIC(CRoundSliderCtrl, CSliderCtrl)

BEGIN_MESSAGE_MAP(CRoundSliderCtrl, CSliderCtrl)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_ERASEBKGND()
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_WM_KEYDOWN()
  ON_WM_KEYUP()
  ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace {
constexpr double kPi = std::numbers::pi;

// A weight of 0 gives a and 1 gives b. Channels are truncated, so 0 and 255 at weight 0.5 give
// 127.
COLORREF Blend(COLORREF a, COLORREF b, double w) {
  const auto channel = [w](int x, int y) { return static_cast<int>((1 - w) * x + w * y); };
  return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
             channel(GetBValue(a), GetBValue(b)));
}

// Lit from the top left: the weight of the second colour at a pixel offset.
double ShadeWeight(int dx, int dy) {
  // The y axis points down, hence the minus sign, and 2.356 is three quarters of pi, the direction
  // of the top left. Offset (-5, -5) gives phi 0 and weight 1, the second colour; (5, 5) gives
  // about -pi and weight 0, the first colour.
  double phi = -std::atan2(static_cast<double>(dy), static_cast<double>(dx)) - 2.356;
  if (phi < -3.1415) phi += 6.293;
  if (phi > 3.1415) phi = 6.293 - phi;
  return (1 + std::cos(phi)) / 2;
}

// Traces a circle with the midpoint algorithm; plot gets each of the eight
// symmetric offsets of every step, and the step's index.
template <typename Plot>
void TraceCircle(int r, Plot plot) {
  // Only the eighth from the x axis to the diagonal is computed, and the signs and swaps supply
  // the rest. The error e decides with integers whether x must shrink: radius 3 visits (3,0),
  // (3,1) and (2,2). Offsets on an axis or diagonal come up twice, so plot has to tolerate
  // repeats.
  int x = r, y = 0, e = -r;
  for (int step = 0; x >= y; ++step) {
    const int offsets[8][2] = {{x, y}, {-x, y}, {x, -y}, {-x, -y}, {y, x}, {-y, x}, {y, -x}, {-y, -x}};
    for (const auto& o : offsets) plot(o[0], o[1], step);
    if (e + 2 * y + 1 < 0) {
      e += 2 * y + 1;
    } else {
      e += 2 * y + 3 - 2 * x;
      --x;
    }
    ++y;
  }
}

// Brings a position back into [min, max] by whole turns.
int WrapPosition(int pos, int min, int max) {
  // Both ends count as positions, so 0 to 359 makes a turn of 360: 365 becomes 5 and -10 becomes
  // 350. An empty range returns min, because the loops below would never end with a turn of 0.
  const int turn = max + 1 - min;
  if (turn <= 0) return min;
  while (pos < min) pos += turn;
  while (pos > max) pos -= turn;
  return pos;
}
}  // namespace

CRoundSliderCtrl::CRoundSliderCtrl() : m_crText(::GetSysColor(COLOR_WINDOWTEXT)) {
  if (auto* font = dynamic_cast<CFont*>(GetStockObject(DEFAULT_GUI_FONT))) m_lf = font->Desc();
  m_font.CreateFontIndirect(&m_lf);
  m_brKnob.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
  m_brDial.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
}

CRoundSliderCtrl::~CRoundSliderCtrl() = default;

// ---- settings -------------------------------------------------------------------------------

void CRoundSliderCtrl::SetValueFormat(const CString& format) { m_strText = format; }
CString CRoundSliderCtrl::GetValueFormat() const { return m_strText; }
// The dial radius depends on this value and is derived from it in ReconstructControl.
void CRoundSliderCtrl::SetKnobRadius(int radius) { m_nKnobRadius = radius; }
int CRoundSliderCtrl::GetKnobRadius() const { return m_nKnobRadius; }
void CRoundSliderCtrl::SetDragByKnob(BOOL byKnob) { m_bDragByKnob = byKnob ? 1 : 0; }
BOOL CRoundSliderCtrl::GetDragByKnob() const { return m_bDragByKnob; }
void CRoundSliderCtrl::SetZeroAngle(int angle) { m_nZero = angle; }
int CRoundSliderCtrl::GetZeroAngle() const { return m_nZero; }
void CRoundSliderCtrl::SetInverted(BOOL inverted) { m_bInverted = inverted ? 1 : 0; }
BOOL CRoundSliderCtrl::GetInverted() const { return m_bInverted; }
void CRoundSliderCtrl::SetInnerKnob(BOOL inner) { m_bInnerKnob = inner ? 1 : 0; }
BOOL CRoundSliderCtrl::GetInnerKnob() const { return m_bInnerKnob; }

void CRoundSliderCtrl::SetDialColor(COLORREF color) {
  // The brush object is reused, so its old GDI handle is released before a new one is created. No
  // repaint is requested here; the colour appears with the next one.
  m_brDial.DeleteObject();
  m_brDial.CreateSolidBrush(color);
}

void CRoundSliderCtrl::SetKnobColor(COLORREF color) {
  m_brKnob.DeleteObject();
  m_brKnob.CreateSolidBrush(color);
}

void CRoundSliderCtrl::SetTextColor(COLORREF color) { m_crText = color; }

void CRoundSliderCtrl::SetFontWeight(BYTE weight) {
  m_lf.lfWeight = weight;
  RecreateFont();
}

void CRoundSliderCtrl::SetFontUnderline(BOOL underline) {
  m_lf.lfUnderline = underline ? 1 : 0;
  RecreateFont();
}

void CRoundSliderCtrl::SetFontItalic(BOOL italic) {
  m_lf.lfItalic = italic ? 1 : 0;
  RecreateFont();
}

void CRoundSliderCtrl::SetFontSize(int size) {
  // A negative height asks GDI for the character height, without the internal leading that a
  // positive cell height includes.
  m_lf.lfHeight = -size;
  RecreateFont();
}

void CRoundSliderCtrl::SetFontName(const CString& name) {
  m_lf.SetFaceName(name);
  RecreateFont();
}

CString CRoundSliderCtrl::GetValueText() const {
  char text[64] = {};
  // The format receives exactly one long, so it needs a matching conversion such as %ld. Longer
  // results are cut to 63 characters.
  std::snprintf(text, sizeof(text), m_strText.c_str(), static_cast<long>(GetPos()));
  return text;
}

void CRoundSliderCtrl::RecreateFont() {
  m_font.DeleteObject();
  m_font.CreateFontIndirect(&m_lf);
  // Font setters may be called before the window exists, when there is nothing to repaint.
  if (m_hWnd) Invalidate();
}

// ---- geometry -------------------------------------------------------------------------------

void CRoundSliderCtrl::ReconstructControl() {
  CRect client;
  GetClientRect(&client);
  // The dial is the largest square at the top left of the client area. A 100 by 80 client with
  // knob radius 10 gives side 80, centre (40, 40) and radius 40 - 10 - 1 = 29, which leaves room
  // for the knob to stick out over the rim.
  const int side = std::min(client.Width(), client.Height());
  m_ptCenter = CPoint(client.left + side / 2, client.top + side / 2);
  m_nRadius = side / 2 - m_nKnobRadius - 1;
  m_rgn.DeleteObject();
  m_rgn.CreateEllipticRgn(client.left, client.top, client.left + side, client.top + side);
  // The window region cuts the control to the circle, so the corners are neither painted nor
  // clickable.
  if (m_hWnd) SetWindowRgn(&m_rgn, TRUE);
  m_ptKnobCenter = KnobCenter();
}

int CRoundSliderCtrl::PositionAngle(int pos) const {
  const int min = GetRangeMin();
  // The last position lies one step before the first, not on top of it, hence the + 1. Angles run
  // clockwise from the top: in a range of 0 to 99 with zero angle 0, position 25 gives 25 * 360 /
  // 100 = 90, the right side, or 270 when inverted.
  const int turn = GetRangeMax() + 1 - min;
  if (turn <= 0) return 0;
  int angle = ((pos - min) * 360 / turn + m_nZero) % 360;
  if (angle < 0) angle += 360;
  return m_bInverted ? 360 - angle : angle;
}

CPoint CRoundSliderCtrl::KnobCenter() const {
  const double radians = PositionAngle(GetPos()) * kPi / 180;
  // An inner knob stays wholly inside the dial radius, while an outer one is centred one pixel
  // inside it.
  const int d = m_bInnerKnob ? m_nRadius - m_nKnobRadius : m_nRadius - 1;
  return CPoint(static_cast<int>(m_ptCenter.x + d * std::sin(radians)),
                static_cast<int>(m_ptCenter.y - d * std::cos(radians)));
}

int CRoundSliderCtrl::PointPosition(CPoint point) const {
  // Inversion mirrors the point left to right, which undoes the 360 - angle of PositionAngle.
  const int dx = m_bInverted ? m_ptCenter.x - point.x : point.x - m_ptCenter.x;
  const int dy = point.y - m_ptCenter.y;
  double angle;
  if (dx != 0) {
    // The arctangent covers only half a turn, so points left of the centre get another 180. With
    // dx 10 and dy -10 it is -45, giving 45 degrees clockwise from the top; dx -10 and dy 10 gives
    // 225.
    angle = 90 + std::atan(static_cast<double>(dy) / dx) * 180 / kPi;
    if (dx < 0) angle += 180;
  } else {
    // A point straight above the centre is 0; one straight below, or the centre itself, is 180.
    // This branch also avoids the division by zero.
    angle = dy < 0 ? 0 : 180;
  }
  angle -= m_nZero;
  angle = std::fmod(angle, 360.0);
  if (angle < 0) angle += 360;
  const int min = GetRangeMin();
  const int turn = GetRangeMax() - min + 1;
  return min + static_cast<int>(angle * turn / 360);
}

BOOL CRoundSliderCtrl::SetKnobFromPoint(CPoint point) {
  const int pos = PointPosition(point);
  // The result tells the mouse handlers whether the position changed, so that they notify the
  // parent only for real changes.
  if (pos == GetPos()) return FALSE;
  SetPos(pos);
  m_ptKnobCenter = KnobCenter();
  Invalidate();
  return TRUE;
}

void CRoundSliderCtrl::NotifyParent(int code) {
  CWnd* parent = GetParent();
  if (!parent) return;
  // The message is posted, so the parent handles it after the current handler has returned. It
  // carries only the low 16 bits of the position as it was when posted.
  parent->PostMessage(WM_HSCROLL, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(GetPos())),
                      reinterpret_cast<LPARAM>(m_hWnd));
}

// ---- creation and size ----------------------------------------------------------------------

void CRoundSliderCtrl::Init() {
  // One position per degree by default. Init runs during creation, so a different range has to be
  // set afterwards.
  SetRange(0, 359);
  SetLineSize(1);
  SetPageSize(10);
  ReconstructControl();
}

void CRoundSliderCtrl::OnCreatedFromTemplate() {
  CSliderCtrl::OnCreatedFromTemplate();
  Init();
}

int CRoundSliderCtrl::OnCreate(LPCREATESTRUCT) {
  Init();
  return 0;
}

void CRoundSliderCtrl::OnSize(UINT, int, int) { ReconstructControl(); }

// Draw fills the whole client area itself; claiming the erase as done avoids flicker.
BOOL CRoundSliderCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

// ---- mouse and keys -------------------------------------------------------------------------

void CRoundSliderCtrl::OnLButtonDown(UINT, CPoint point) {
  if (m_bDragByKnob) {
    const CPoint knob = KnobCenter();
    const double dx = point.x - knob.x, dy = point.y - knob.y;
    // In this mode a press counts only within the knob's radius: with radius 10 an offset of (6,
    // 8) is accepted, (8, 8) is not. Otherwise a press anywhere makes the knob jump there.
    if (std::sqrt(dx * dx + dy * dy) > m_nKnobRadius) return;
  }
  m_bDragging = 1;
  m_bDragChanged = 0;
  // Capture keeps the moves and the release coming when the pointer leaves the round window.
  SetCapture();
  SetFocus();
  if (SetKnobFromPoint(point)) {
    m_bDragChanged = 1;
    NotifyParent(TB_THUMBTRACK);
  }
  Invalidate();
}

void CRoundSliderCtrl::OnMouseMove(UINT, CPoint point) {
  if (!m_bDragging) return;
  if (SetKnobFromPoint(point)) {
    m_bDragChanged = 1;
    NotifyParent(TB_THUMBTRACK);
    Invalidate();
  }
}

void CRoundSliderCtrl::OnLButtonUp(UINT, CPoint point) {
  // A release without a press that started a drag is ignored.
  if (!m_bDragging) return;
  m_bDragging = 0;
  ReleaseCapture();
  if (SetKnobFromPoint(point)) {
    NotifyParent(TB_THUMBTRACK);
    m_bDragChanged = 1;
  }
  // The final TB_THUMBPOSITION follows the last TB_THUMBTRACK and is sent once per drag, only if
  // the position changed on the way, even if it ended where it began.
  if (m_bDragChanged) {
    NotifyParent(TB_THUMBPOSITION);
    m_bDragChanged = 0;
  }
  Invalidate();
}

void CRoundSliderCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // The key codes from VK_PRIOR to VK_DOWN are contiguous and cover the paging, Home, End and
  // arrow keys; all others go to the base class.
  if (nChar < VK_PRIOR || nChar > VK_DOWN) {
    CSliderCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
    return;
  }
  int pos = GetPos();
  int code;
  switch (nChar) {
    case VK_PRIOR: pos -= GetPageSize(); code = TB_PAGEUP; break;
    case VK_NEXT: pos += GetPageSize(); code = TB_PAGEDOWN; break;
    case VK_LEFT:
    case VK_UP: pos -= GetLineSize(); code = TB_LINEUP; break;
    case VK_RIGHT:
    case VK_DOWN: pos += GetLineSize(); code = TB_LINEDOWN; break;
    default: return;  // Home and End
  }
  // Keys go round the dial instead of stopping at an end: Page Down at 355 with page size 10 leads
  // to 5.
  SetPos(WrapPosition(pos, GetRangeMin(), GetRangeMax()));
  m_ptKnobCenter = KnobCenter();
  Invalidate();
  NotifyParent(static_cast<int>(code));
}

void CRoundSliderCtrl::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar < VK_PRIOR || nChar > VK_DOWN) {
    CSliderCtrl::OnKeyUp(nChar, nRepCnt, nFlags);
    return;
  }
  // Closes the series of key notifications once the key is up. Home and End moved nothing in
  // OnKeyDown, so they report nothing here.
  if (nChar != VK_HOME && nChar != VK_END) NotifyParent(TB_ENDTRACK);
}

BOOL CRoundSliderCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  // The wheel works only while the pointer is over this control, even if it has the focus.
  if (CWnd::WindowFromPoint(pt) != this) return FALSE;
  const BOOL handled = CSliderCtrl::OnMouseWheel(nFlags, zDelta, pt);
  Invalidate();
  return handled;
}

// ---- painting -------------------------------------------------------------------------------

void CRoundSliderCtrl::OnPaint() {
  CPaintDC dc(this);
  if (dc.IsPrinting()) {
    Draw(dc);
    return;
  }
  CRect clip;
  dc.GetClipBox(&clip);
  if (clip.IsRectEmpty()) GetClientRect(&clip);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, clip.Width(), clip.Height());
  std::unique_ptr<CDC> memory = dc.CreateCompatibleDC();
  CBitmap* oldBitmap = memory->SelectObject(&bitmap);
  // The bitmap is only as large as the clip box, so the origin is shifted: with a clip starting at
  // (30, 20), what Draw puts there lands on bitmap pixel (0, 0). Draw can thus use client
  // coordinates for screen and printer alike.
  memory->SetWindowOrg(clip.left, clip.top);
  Draw(*memory);
  dc.BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), memory.get(), clip.left, clip.top, SRCCOPY);
  // The bitmap has to be out of the device context before it is destroyed.
  memory->SelectObject(oldBitmap);
}

void CRoundSliderCtrl::Draw(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, ::GetSysColor(COLOR_BTNFACE));
  const int r = m_nRadius;
  const CPoint c = m_ptCenter;
  // The outer rim has its dark colour at the top left and looks sunken; the face rings below use
  // the reverse order and look raised.
  if (!m_bInnerKnob) {
    DrawCircle(dc, c, r, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_3DDKSHADOW));
    DrawCircle(dc, c, r - 1, ::GetSysColor(COLOR_3DLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
  }

  CGdiObject* oldPen = dc.SelectStockObject(NULL_PEN);
  const int face = m_bInnerKnob ? r + 2 : r - 3;
  // A disabled dial is not filled and shows the button-face background instead.
  if (IsWindowEnabled()) {
    CBrush* oldBrush = dc.SelectObject(&m_brDial);
    dc.Ellipse(c.x - face + 1, c.y - face + 1, c.x + face + 1, c.y + face + 1);
    dc.SelectObject(oldBrush);
  }
  DrawCircle(dc, c, face, ::GetSysColor(COLOR_3DDKSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  DrawCircle(dc, c, face - 1, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_3DLIGHT));

  m_ptKnobCenter = KnobCenter();
  const CPoint knob = m_ptKnobCenter;
  // An inner knob is drawn at four fifths of its radius, 8 for a radius of 10.
  const int k = m_bInnerKnob ? m_nKnobRadius * 4 / 5 : m_nKnobRadius;
  CBrush disabledKnob(::GetSysColor(COLOR_BTNFACE));
  CBrush* oldBrush = dc.SelectObject(IsWindowEnabled() ? &m_brKnob : &disabledKnob);
  dc.Ellipse(knob.x - k + 2, knob.y - k + 2, knob.x + k, knob.y + k);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldPen);
  const bool raised = m_bDragging || m_bInnerKnob;
  const COLORREF lit = ::GetSysColor(COLOR_BTNHIGHLIGHT), dark = ::GetSysColor(COLOR_3DDKSHADOW);
  const COLORREF light = ::GetSysColor(COLOR_3DLIGHT), shadow = ::GetSysColor(COLOR_BTNSHADOW);
  // The second colour falls at the top left. While dragging, or with an inner knob, that is the
  // dark one and the knob looks pressed in; otherwise it is the light one and the knob stands out.
  DrawCircle(dc, knob, k - 1, raised ? lit : dark, raised ? dark : lit);
  DrawCircle(dc, knob, k - 2, raised ? light : shadow, raised ? shadow : light);

  if (CWnd::GetFocus() == this && !m_bInnerKnob) DrawDottedCircle(dc, knob, k - 4, RGB(0, 0, 0));

  const CString text = GetValueText();
  if (text.IsEmpty()) return;
  CFont* oldFont = dc.SelectObject(&m_font);
  const CSize extent = dc.GetTextExtent(text);
  const CPoint at(c.x - extent.cx / 2, c.y - extent.cy / 2);
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  if (IsWindowEnabled()) {
    const COLORREF oldColor = dc.SetTextColor(m_crText);
    dc.TextOut(at.x, at.y, text);
    dc.SetTextColor(oldColor);
  } else {
    dc.DrawState(at, extent, text, DST_TEXT | DSS_DISABLED);
  }
  dc.SetBkMode(oldMode);
  // m_font must not stay selected, since RecreateFont deletes its handle.
  dc.SelectObject(oldFont);
}

void CRoundSliderCtrl::DrawCircle(CDC& dc, CPoint c, int r, COLORREF a, COLORREF b) {
  // Small controls can make a radius zero or negative, for example side 10 with knob radius 8
  // gives 5 - 8 - 1 = -4. Such circles are left out.
  if (r <= 0) return;
  TraceCircle(r, [&](int dx, int dy, int) { dc.SetPixelV(c.x + dx, c.y + dy, Blend(a, b, ShadeWeight(dx, dy))); });
}

void CRoundSliderCtrl::DrawDottedCircle(CDC& dc, CPoint c, int r, COLORREF color) {
  if (r <= 0) return;
  TraceCircle(r, [&](int dx, int dy, int step) {
    // Skipping the odd steps leaves the gaps between the dots.
    if (step % 2 == 0) dc.SetPixelV(c.x + dx, c.y + dy, color);
  });
}
