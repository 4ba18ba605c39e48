#include "suite/drawres/ColorPickerButton.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/WinMessages.h"

IMPLEMENT_DYNAMIC(CColorPickerButton, CButton)

namespace {

const CColorPickerButton::PaletteEntry kPalette[] = {
    {RGB(0, 0, 0), "黑色"},        {RGB(128, 128, 128), "灰色"}, {RGB(192, 192, 192), "银色"},
    {RGB(255, 255, 255), "白色"},  {RGB(128, 0, 0), "褐红"},     {RGB(255, 0, 0), "红色"},
    {RGB(255, 128, 0), "橙色"},    {RGB(128, 128, 0), "橄榄"},   {RGB(255, 255, 0), "黄色"},
    {RGB(0, 128, 0), "绿色"},      {RGB(0, 255, 0), "浅绿"},     {RGB(0, 128, 128), "青色"},
    {RGB(0, 255, 255), "浅青"},    {RGB(0, 0, 128), "深蓝"},     {RGB(0, 0, 255), "蓝色"},
    {RGB(128, 0, 128), "紫色"},    {RGB(255, 0, 255), "洋红"},   {RGB(255, 255, 224), "浅黄"},
};

// Palette items are numbered from 1: 0 is the popup host's "nothing chosen".
constexpr UINT kFirstItem = 1;

// A palette item's swatch: the colour in a dark grey frame; the current
// colour's in a wider, darker frame with a tick in black or white, whichever
// shows on it. The frames are no palette colour, so none reads as a colour.
constexpr int kSwatchSize = 16;

void DrawTick(BitmapPixels& px, std::uint32_t ink) {
  // Two strokes, two pixels thick: down to the bottom of the V, then up to the right.
  auto dot = [&px, ink](int x, int y) {
    for (int dy = 0; dy < 2; ++dy) px.pixels[static_cast<size_t>(y + dy) * px.width + x] = ink;
  };
  for (int x = 3; x <= 6; ++x) dot(x, x + 4);
  for (int x = 7; x <= 12; ++x) dot(x, kSwatchSize - x);
}

void MakeSwatch(CBitmap& bitmap, COLORREF color, bool current) {
  bitmap.CreateBitmap(kSwatchSize, kSwatchSize, 1, 32, nullptr);
  BitmapPixels& px = *bitmap.Pixels();
  const std::uint32_t rgb = PixelOf(color);
  const int frame = current ? 2 : 1;
  for (int y = 0; y < kSwatchSize; ++y) {
    for (int x = 0; x < kSwatchSize; ++x) {
      const bool edge = std::min({x, y, kSwatchSize - 1 - x, kSwatchSize - 1 - y}) < frame;
      px.pixels[static_cast<size_t>(y) * kSwatchSize + x] = edge ? (current ? 0x202020u : 0x404040u) : rgb;
    }
  }
  if (!current) return;
  const int luminance = (GetRValue(color) * 299 + GetGValue(color) * 587 + GetBValue(color) * 114) / 1000;
  DrawTick(px, luminance > 128 ? 0x000000u : 0xFFFFFFu);
}

}  // namespace

const CColorPickerButton::PaletteEntry* CColorPickerButton::GetPalette(int& count) {
  count = static_cast<int>(std::size(kPalette));
  return kPalette;
}

void CColorPickerButton::SetColour(COLORREF color) {
  m_color = color & 0xFFFFFFu;
  Invalidate();
}

void CColorPickerButton::PickColour(COLORREF color) {
  SetColour(color);
  // The parent's answer to this notice must not open the palette again.
  const bool wasChoosing = m_bChoosing;
  m_bChoosing = true;
  NotifyParent(BN_CLICKED);
  m_bChoosing = wasChoosing;
}

BOOL CColorPickerButton::ChooseFromPalette(COLORREF current, CPoint screenPoint, COLORREF& chosen) {
  CMenu palette;
  if (!palette.CreatePopupMenu()) return FALSE;
  for (UINT i = 0; i < std::size(kPalette); ++i) {
    const UINT checked = kPalette[i].color == (current & 0xFFFFFFu) ? MF_CHECKED : 0;
    palette.AppendMenu(MF_STRING | checked, kFirstItem + i, kPalette[i].name);
    // A check mark cannot sit beside a picture everywhere: the marked swatch shows the current colour.
    CBitmap swatch, marked;
    MakeSwatch(swatch, kPalette[i].color, false);
    MakeSwatch(marked, kPalette[i].color, true);
    palette.SetMenuItemBitmaps(kFirstItem + i, MF_BYCOMMAND, &swatch, &marked);
  }
  // No owner: the items are colours, not commands for update handlers to disable.
  const UINT item = static_cast<UINT>(palette.TrackPopupMenu(TPM_RETURNCMD, screenPoint.x, screenPoint.y, nullptr));
  palette.DestroyMenu();
  if (item < kFirstItem || item >= kFirstItem + std::size(kPalette)) return FALSE;
  chosen = kPalette[item - kFirstItem].color;
  return TRUE;
}

BOOL CColorPickerButton::ChooseColour() {
  if (m_bChoosing || !IsWindowEnabled()) return FALSE;
  CRect rect;
  GetWindowRect(&rect);
  m_bChoosing = true;
  COLORREF chosen = m_color;
  const BOOL picked = ChooseFromPalette(m_color, CPoint(rect.left, rect.bottom), chosen);
  m_bChoosing = false;
  if (picked) PickColour(chosen);
  return picked;
}

void CColorPickerButton::OnCreatedFromTemplate() { ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW); }

void CColorPickerButton::DrawItem(DRAWITEMSTRUCT* dis) {
  CDC* dc = dis->pDC;
  const CRect swatch = AfxDrawButtonFace(dc, dis->rcItem, dis->itemState);
  if (swatch.IsRectEmpty()) return;
  const bool disabled = (dis->itemState & ODS_DISABLED) != 0;
  dc->FillSolidRect(&swatch, disabled ? RGB(192, 192, 192) : m_color);
  CBrush frame(disabled ? RGB(128, 128, 128) : RGB(0, 0, 0));
  dc->FrameRect(&swatch, &frame);
}
