/*
 * Shows a depth range as a track and lets the user drag either end of a selection on it. Depths
 * set or dragged pass through Snap, so the selection stays inside the range and on its steps. A
 * drag runs from button down to button up, with m_dragging naming the end that moves, and each
 * move tells the parent. SetSelectDepth repaints without telling it, so the parent can call it
 * from its own handler without a loop.
 */
#include "suite/plotbase/DepthSlider.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/DC.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/SliderCtrl.h"
#include "suite/plotbase/DrawObj.h"

IMPLEMENT_DYNAMIC(CDepthSlider, CWnd)

BEGIN_MESSAGE_MAP(CDepthSlider, CWnd)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {
// Pixels kept free at both ends of the track.
constexpr int kMargin = 6;
}  // namespace

CDepthSlider::CDepthSlider() = default;

void CDepthSlider::SetStartEndDepth(double start, double end, double step) {
  if (end < start) std::swap(start, end);
  m_start = start;
  m_end = end;
  m_step = step > 0 ? step : 0.125;
  // The old selection is set again so that it falls inside the new range and on the new steps.
  SetSelectDepth(m_top, m_bottom);
}

double CDepthSlider::Snap(double depth) const {
  depth = std::clamp(depth, m_start, m_end);
  // Steps count from m_start, not from zero. With a range of 0 to 11 and a step of 3, depth 11
  // rounds to 4 steps or 12, and the cap brings it back to 11.
  const double snapped = m_start + CDrawObj::Round((depth - m_start) / m_step) * m_step;
  return std::min(snapped, m_end);
}

void CDepthSlider::SetSelectDepth(double top, double bottom) {
  if (bottom < top) std::swap(top, bottom);
  m_top = Snap(top);
  m_bottom = Snap(bottom);
  if (m_hWnd) Invalidate(FALSE);
}

void CDepthSlider::GetSelectDepth(double& top, double& bottom) const {
  top = m_top;
  bottom = m_bottom;
}

void CDepthSlider::GetStartEndDepth(double& start, double& end, double& step) const {
  start = m_start;
  end = m_end;
  step = m_step;
}

double CDepthSlider::DepthAt(int x) const {
  CRect client;
  GetClientRect(&client);
  // At least 1, so a very narrow window causes no division by zero. In a window 212 wide the track
  // is 200, and x 106 in a range of 0 to 1000 gives 500.
  const int width = std::max(1, client.Width() - 2 * kMargin);
  return Snap(m_start + (m_end - m_start) * (x - kMargin) / width);
}

int CDepthSlider::XOf(double depth) const {
  CRect client;
  GetClientRect(&client);
  const int width = std::max(1, client.Width() - 2 * kMargin);
  if (m_end <= m_start) return kMargin;
  return kMargin + CDrawObj::Round((depth - m_start) / (m_end - m_start) * width);
}

void CDepthSlider::Changed() {
  Invalidate(FALSE);
  // The message's position is left at 0; the depths have to be read with GetSelectDepth.
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 0), reinterpret_cast<LPARAM>(m_hWnd));
}

void CDepthSlider::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  const bool enabled = IsWindowEnabled() != FALSE;
  dc.FillSolidRect(&client, enabled ? RGB(255, 255, 255) : RGB(212, 208, 200));
  // The numbers in the dialog's font (a context starts with the GUI font): the
  // range's ends at the sides, the selection between them.
  if (CFont* font = GetFont() ? GetFont() : (GetParent() ? GetParent()->GetFont() : nullptr)) dc.SelectObject(font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(enabled ? RGB(0, 0, 0) : RGB(128, 128, 128));
  const int line = dc.GetTextExtent("0").cy;
  CRect numbers(client.left + kMargin, client.top + 1, client.right - kMargin, client.top + 1 + line);
  dc.DrawText(dtos(m_start), &numbers, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
  dc.DrawText(dtos(m_end), &numbers, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
  dc.DrawText(dtos(m_top) + " - " + dtos(m_bottom), &numbers, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
  // The track in the room below them.
  const int y = std::max(numbers.bottom + 5, (numbers.bottom + client.bottom) / 2);
  dc.MoveTo(kMargin, y);
  dc.LineTo(client.right - kMargin, y);
  // One pixel more on the right keeps an empty selection visible.
  CRect selection(XOf(m_top), y - 4, XOf(m_bottom) + 1, y + 4);
  dc.FillSolidRect(&selection, enabled ? RGB(0, 0, 128) : RGB(128, 128, 128));
}

void CDepthSlider::OnLButtonDown(UINT, CPoint point) {
  if (!IsWindowEnabled()) return;
  // The nearer end follows the pointer.
  m_dragging = std::abs(point.x - XOf(m_top)) <= std::abs(point.x - XOf(m_bottom)) ? 1 : 2;
  SetCapture();
  OnMouseMove(MK_LBUTTON, point);
}

void CDepthSlider::OnMouseMove(UINT, CPoint point) {
  if (!m_dragging) return;
  const double depth = DepthAt(point.x);
  if (m_dragging == 1) m_top = std::min(depth, m_bottom);
  else m_bottom = std::max(depth, m_top);
  Changed();
}

void CDepthSlider::OnLButtonUp(UINT, CPoint point) {
  if (!m_dragging) return;
  // Takes the final position while m_dragging is still set, as OnMouseMove ignores the pointer
  // without it.
  OnMouseMove(MK_LBUTTON, point);
  m_dragging = 0;
  ReleaseCapture();
}
