// The well's title band: its fill, and the title in its own alignment.
#include "module/objects/well/WellObj.h"
#include "platform/core/PathUtil.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/SelectGuard.h"
#include "suite/drawres/BitmapBrush.h"
#include "suite/drawres/FillFunctions.h"

namespace {
// The text keeps this far from the band's edges.
constexpr int kTitleMargin = 2;
constexpr int kAlignCentre = 1;
constexpr int kAlignRight = 2;
}  // namespace

// Draws nothing without a context, with an empty title rectangle or when the band lies outside the
// clip region.
void CWellObj::DrawTitle(CDraxelView*, CDC* dc) {
  if (!dc || m_TitleRect.IsRectEmpty()) return;
  const CRect band = ToDrawing(m_TitleRect);
  if (!dc->RectVisible(band)) return;
  CBitmapBrush brush(m_TitleFill, dc);
  FillBox(band.left, band.top, band.right, band.bottom, &brush, dc);
  // The file's title is stored in the well, so later draws find it there.
  if (m_Title.IsEmpty()) m_Title = corvane::FileTitle(m_WellName.str());

  CFont font;
  font.CreateFontIndirect(&m_TitleFont);
  // Declared after the font, so the guard is destroyed while the font still exists.
  CSelectGuard<CFont> fontGuard(*dc, &font);
  const COLORREF oldColor = dc->SetTextColor(m_TitleTextColor);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  // The positions below are the text's top left corner, which needs this alignment.
  const UINT oldAlign = dc->SetTextAlign(TA_LEFT | TA_TOP);
  CRect inner = band;
  inner.DeflateRect(kTitleMargin, kTitleMargin);
  const CSize text = dc->GetTextExtent(m_Title);
  const int y = (inner.top + inner.bottom) / 2 - text.cy / 2;
  int x = inner.left;
  // For a band from 0 to 200 and a text 60 wide, centred gives 100 - 30 = 70 and right gives 198 -
  // 60 = 138; other codes stay at 2.
  if (m_nTitleAlign == kAlignCentre) x = (inner.left + inner.right) / 2 - text.cx / 2;
  else if (m_nTitleAlign == kAlignRight) x = inner.right - text.cx;
  dc->TextOut(x, y, m_Title);
  dc->SetTextAlign(oldAlign);
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldColor);
}
