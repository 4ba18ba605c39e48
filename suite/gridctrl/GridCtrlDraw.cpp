/*
 * Paints the grid cell by cell, row by row. A repaint request invalidates the window, and the
 * paint message hands a paint DC to the draw routine, which accepts other DCs as well. Rectangle,
 * selection state, colours, format and text are read from the grid for each visible cell.
 */
#include "platform/gdi/DC.h"
#include "platform/gdi/SaveDcGuard.h"
#include "platform/ui/WindowDC.h"
#include "suite/gridctrl/GridCellColorBtn.h"
#include "suite/gridctrl/GridCtrl.h"

namespace {

constexpr int kTextMargin = 3;
constexpr COLORREF kGridLine = 0xC0C0C0;
constexpr COLORREF kSelectedBack = 0x6A240A;  // highlight
constexpr COLORREF kSelectedText = 0xFFFFFF;

}  // namespace

void CGridCtrl::Refresh() {
  if (m_hWnd) Invalidate();
}

void CGridCtrl::OnPaint() {
  CPaintDC dc(this);
  OnDraw(&dc);
}

void CGridCtrl::OnDraw(CDC* pDC) {
  if (!pDC) return;
  CSaveDcGuard saved(*pDC);
  CPen line(PS_SOLID, 1, kGridLine);
  pDC->SelectObject(&line);
  pDC->SetBkMode(TRANSPARENT);
  for (int r = 0; r < GetRowCount(); ++r) {
    for (int c = 0; c < m_nCols; ++c) {
      CRect rect;
      if (!GetCellRect(r, c, &rect) || !pDC->RectVisible(&rect)) continue;
      // Fixed cells keep their own colours inside a selection, so headings stay readable as
      // headings.
      const bool selected = IsCellSelected(r, c) && !IsCellFixed(r, c);
      pDC->FillSolidRect(&rect, selected ? kSelectedBack : GetItemBkColour(r, c));
      // Only the bottom and right edges are drawn. LineTo leaves out its end point, so the last
      // stroke aims at top - 1 to colour the pixel at top.
      pDC->MoveTo(rect.left, rect.bottom - 1);
      pDC->LineTo(rect.right - 1, rect.bottom - 1);
      pDC->LineTo(rect.right - 1, rect.top - 1);
      if (const auto* colour = dynamic_cast<const CGridCellColorBtn*>(GetCell(r, c))) {
        // A colour cell shows its colour as a framed swatch.
        CRect swatch(rect);
        swatch.DeflateRect(kTextMargin, kTextMargin);
        pDC->FillSolidRect(&swatch, colour->GetColour());
        CBrush frame(RGB(0, 0, 0));
        pDC->FrameRect(&swatch, &frame);
        // The swatch stands in for the text, which is not drawn.
        continue;
      }
      CRect text(rect);
      text.DeflateRect(kTextMargin, 0);
      pDC->SetTextColor(selected ? kSelectedText : GetItemFgColour(r, c));
      pDC->DrawText(GetItemText(r, c), &text, GetItemFormat(r, c));
    }
  }
}
