// The channel editor's preview of the rows its grid shows, its zoom, the
// depth slider and the selection of rows by dragging in the preview.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "module/curves/CurveEditDlg.h"
#include "module/curves/CurveIds.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SelectGuard.h"
#include "platform/ui/WindowDC.h"

namespace {
// Preview X of a value on the scale minimum .. maximum over r. A missing
// value lies at the left edge; with no spread every row does.
int PreviewX(double value, double minimum, double maximum, const CRect& r) {
  if (maximum == minimum) return r.left;
  // With r spanning 0 to 200 and a scale of 0 to 100, a value of 25 lands at 50, and -9999 comes
  // out far negative and is clamped to the left edge below.
  const double x = std::trunc((value - minimum) * (r.right - r.left) / (maximum - minimum) + r.left);
  // A pasted "nan", or a scale of infinite values, gives no place: the left edge.
  if (std::isnan(x)) return r.left;
  // Clamped while still a double, because converting a double that does not fit an int is
  // undefined.
  return static_cast<int>(std::clamp(x, static_cast<double>(r.left), static_cast<double>(r.right)));
}

// A scale end as a whole number; one beyond an int (a pasted 1e38 or "inf") shows at the int's edge.
int WholeLabel(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}
}  // namespace

int CCurveEditDlg::FirstVisibleRow() const {
  // The fixed row count is the lower bound, so a header row is never taken for data.
  return std::max(m_Grid.GetTopleftNonFixedCell().row, m_Grid.GetFixedRowCount());
}

void CCurveEditDlg::CurvePreview() {
  if (!m_PreviewFrame.GetSafeHwnd()) return;
  // The grid is only marked for repainting, while the preview is drawn at once from the grid's
  // cell texts; the cells must therefore be up to date before this call.
  m_Grid.Invalidate();
  CRect r;
  m_PreviewFrame.GetClientRect(&r);
  CClientDC dc(&m_PreviewFrame);
  DrawPreview(&dc, r);
}

void CCurveEditDlg::DrawPreview(CDC* dc, const CRect& r) {
  dc->Rectangle(r);
  // The first visible row is drawn at y0, one header height down, and each later row m_nZoom
  // pixels below the last. PreviewRowAt inverts this mapping, so the two must change together.
  const int y0 = r.top + m_Grid.GetFixedRowHeight();
  LOGFONT description{};
  if (auto* gui = dynamic_cast<CFont*>(GetStockObject(DEFAULT_GUI_FONT))) gui->GetLogFont(&description);
  CFont font;
  font.CreateFontIndirect(&description);
  CSelectGuard<CFont> fontGuard(*dc, &font);
  const int mode = dc->SetBkMode(TRANSPARENT);
  const COLORREF textColour = dc->SetTextColor(kPreviewRed);
  const UINT align = dc->GetTextAlign();
  dc->SetTextAlign(TA_BOTTOM | TA_CENTER);
  dc->TextOut((r.left + r.right) / 2, y0 - 2, m_CurveName);
  dc->SetTextAlign(TA_BOTTOM | TA_LEFT);
  dc->TextOut(r.left + 2, y0 - 2, corvane::Format("%d", WholeLabel(m_PreviewMin)).c_str());
  dc->SetTextAlign(TA_BOTTOM | TA_RIGHT);
  // The cut to a whole number follows the added 0.8: a maximum of 12.3 shows as 13, 12.1 as 12,
  // and 12 stays 12.
  dc->TextOut(r.right - 2, y0 - 2, corvane::Format("%d", WholeLabel(m_PreviewMax + 0.8)).c_str());
  dc->SetTextAlign(align);
  dc->SetTextColor(textColour);
  dc->SetBkMode(mode);

  CPen red(PS_SOLID, 1, kPreviewRed);
  CPen grey(PS_SOLID, 1, kPreviewRule);
  CSelectGuard<CPen> penGuard(*dc, &red);
  dc->MoveTo(r.left, y0);
  dc->LineTo(r.right, y0);
  const int f = FirstVisibleRow();
  int y = y0;
  for (int row = f; row <= m_Grid.GetRowCount() - 1 && y <= r.bottom; ++row, y += m_nZoom) {
    const double v = std::atof(m_Grid.GetItemText(row, 1).c_str());
    const int x = PreviewX(v, m_PreviewMin, m_PreviewMax, r);
    // The first visible row only sets the starting point; its rule is the red line already drawn
    // at y0.
    if (row == f) {
      dc->MoveTo(x, y);
      continue;
    }
    dc->SelectObject(&red);
    dc->LineTo(x, y);
    dc->SelectObject(&grey);
    dc->MoveTo(r.left + 1, y);
    dc->LineTo(r.right - 1, y);
    // Drawing the grey rule moved the pen position, so it returns to the curve's point for the
    // next red segment to join on.
    dc->MoveTo(x, y);
  }
  dc->SelectObject(&red);
  int a = 0, b = 0;
  // Inverted last, over the finished curve. With f = 1 and a zoom of 5, rows 3 to 5 cover y0 + 10
  // up to y0 + 21; the extra pixel keeps a single selected row visible.
  if (SelectedRows(a, b)) dc->InvertRect(CRect(r.left + 1, (a - f) * m_nZoom + y0, r.right - 1, (b - f) * m_nZoom + y0 + 1));
}

bool CCurveEditDlg::SelectedRows(int& first, int& last) const {
  const CCellRange range = m_Grid.GetSelectedCellRange();
  if (!range.IsValid()) return false;
  // A selection that takes in the header is cut to its data rows; one of the header alone leaves
  // first above last and counts as none.
  first = std::max(range.GetMinRow(), m_Grid.GetFixedRowCount());
  last = range.GetMaxRow();
  return first <= last;
}

// ---- zoom -------------------------------------------------------------------------------

void CCurveEditDlg::OnBnClickedZoomin() {
  ++m_nZoom;
  CurvePreview();
  if (CWnd* out = GetDlgItem(static_cast<int>(IDC_CURVE_EDIT_ZOOM_OUT))) out->EnableWindow(TRUE);
}

void CCurveEditDlg::OnBnClickedZoomout() {
  // The zoom is the pixels per row, so 1 is the floor: at 0 every row would fall on the same line.
  m_nZoom = std::max(1, m_nZoom - 1);
  CurvePreview();
  if (m_nZoom == 1)
    if (CWnd* out = GetDlgItem(static_cast<int>(IDC_CURVE_EDIT_ZOOM_OUT))) out->EnableWindow(FALSE);
}

// ---- the depth slider -------------------------------------------------------------------

void CCurveEditDlg::OnHScroll(UINT, UINT, CScrollBar* pScrollBar) {
  // Only a slider the user moves (it has the focus) changes the depth.
  if (reinterpret_cast<CWnd*>(pScrollBar) != &m_DepthSlider || CWnd::GetFocus() != &m_DepthSlider) return;
  // Only the depth shown changes while the slider moves; the rows stay those of m_ShownDepth until
  // it is released. A position of 1000 with a first depth of 1000.5 gives 1000.5.
  m_CurDepth = std::clamp<double>(m_DepthSlider.GetPos(), m_FirstDepth, m_LastDepth);
  UpdateData(FALSE);
}

void CCurveEditDlg::OnNMReleasedcaptureDepthslider(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  if (!ConfirmDepthChange()) {
    m_CurDepth = m_ShownDepth;
    UpdateData(FALSE);
    return;
  }
  // The grid is refilled first, since the preview takes its values from the cells.
  RefreshGridCtrl(m_CurDepth);
  CurvePreview();
}

// ---- selecting rows in the preview ------------------------------------------------------

bool CCurveEditDlg::PreviewRowAt(CPoint point, int& row) {
  if (!m_PreviewFrame.GetSafeHwnd()) return false;
  ClientToScreen(&point);
  m_PreviewFrame.ScreenToClient(&point);
  CRect r;
  m_PreviewFrame.GetClientRect(&r);
  if (!r.PtInRect(point)) return false;
  // With a header of 20, a zoom of 5 and row 11 on top, y = 43 gives 23 / 5 = 4 and so row 15. The
  // result is not limited to existing rows; callers check or clamp it.
  row = (point.y - m_Grid.GetFixedRowHeight() - r.top) / std::max(1, m_nZoom) + FirstVisibleRow();
  return true;
}

void CCurveEditDlg::OnLButtonDown(UINT nFlags, CPoint point) {
  CDialog::OnLButtonDown(nFlags, point);
  int row = 0;
  if (!PreviewRowAt(point, row)) return;
  m_nAnchorRow = row;
  if (row < 1 || row > m_Grid.GetRowCount() - 1) return;
  m_Grid.SetSelectedRange(row, 0, row, 1);
  // This may scroll the grid and so change the first visible row, which is why the preview is
  // redrawn afterwards.
  m_Grid.EnsureVisible(row, 0);
  CurvePreview();
  m_bDragging = 1;
  // With the mouse captured, the button's release reaches the dialog even outside its window, so
  // the drag still ends.
  SetCapture();
}

void CCurveEditDlg::OnMouseMove(UINT nFlags, CPoint point) {
  CDialog::OnMouseMove(nFlags, point);
  int row = 0;
  if (!m_bDragging || !PreviewRowAt(point, row)) return;
  const int last = m_Grid.GetRowCount() - 1;
  // An anchor within 1 to last also proves last is at least 1, which the clamp below needs for its
  // bounds.
  if (m_nAnchorRow < 1 || m_nAnchorRow > last) return;
  row = std::clamp(row, 1, last);
  // Dragging upwards works too: an anchor of 7 and a pointer on row 4 select 4 to 7.
  m_Grid.SetSelectedRange(std::min(row, m_nAnchorRow), 0, std::max(row, m_nAnchorRow), 1);
  CurvePreview();
}

void CCurveEditDlg::OnLButtonUp(UINT nFlags, CPoint point) {
  CDialog::OnLButtonUp(nFlags, point);
  ReleaseCapture();
  m_bDragging = 0;
}
