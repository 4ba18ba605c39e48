/*
 * Draws one owner-drawn list item in order: the background first, which also yields the ink, then
 * the sample, then the name in the room left over.
 */
#include "suite/drawres/SampledItem.h"

#include <algorithm>

#include "platform/gdi/DC.h"
#include "platform/gdi/GdiDefs.h"

void DrawSampledItem(const DRAWITEMSTRUCT& dis, const CString& name, const SampleDrawer& sample) {
  CDC* dc = dis.pDC;
  const CRect& item = dis.rcItem;
  const COLORREF ink = AfxDrawItemBackground(dc, item, dis.itemState);
  // The item number is unsigned, so the -1 of an empty list shows up as negative after the cast;
  // by then the background is already painted.
  if (static_cast<int>(dis.itemID) < 0) return;
  // The sample takes about half the item, the name the rest.
  const int gap = 3;
  // Half the item, but at most 64: an item 100 wide gives a sample of 50, one 200 wide gives 64.
  const int sampleWidth = std::max(0, std::min(item.Width() / 2, 64));
  const CRect box(item.left + gap, item.top + 2, item.left + gap + sampleWidth, item.bottom - 2);
  if (!box.IsRectEmpty()) sample(dc, box, ink);
  CRect text(box.right + gap, item.top, item.right - gap, item.bottom);
  if (text.IsRectEmpty()) return;
  const int mode = dc->SetBkMode(TRANSPARENT);
  const COLORREF colour = dc->SetTextColor(ink);
  dc->DrawText(name, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  dc->SetTextColor(colour);
  dc->SetBkMode(mode);
}
