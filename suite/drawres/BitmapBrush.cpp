#include "suite/drawres/BitmapBrush.h"

#include <vector>

#include "platform/gdi/Bitmap.h"
#include "suite/drawres/SymbolLib.h"

namespace {

// Monochrome rows for CreateBitmap: MSB first, 16-bit padded, 1 = white. Set
// cells become black, which a pattern brush paints in the text (fore) colour.
std::vector<BYTE> MonochromeRows(const SymbolBitmap& symbol) {
  const int rowBytes = ((symbol.Width() + 15) / 16) * 2;
  std::vector<BYTE> bits(static_cast<size_t>(rowBytes) * symbol.Height(), 0xFF);
  for (int y = 0; y < symbol.Height(); ++y) {
    for (int x = 0; x < symbol.Width(); ++x) {
      if (symbol.Test(x, y)) bits[static_cast<size_t>(y * rowBytes + x / 8)] &= static_cast<BYTE>(~(0x80 >> (x % 8)));
    }
  }
  return bits;
}

}  // namespace

CBitmapBrush::CBitmapBrush(const LOGSYMBOL& symbol, CDC* /*dc*/) : m_symbol(symbol) {
  m_bitmap = GetSymbolLib()->GetSymbolBitmap(symbol.lsGroup.c_str(), symbol.lsIndex);
  if (m_bitmap == nullptr || m_bitmap->IsEmpty()) {
    m_bitmap = nullptr;
    CreateSolidBrush(symbol.lsBackColor);
    return;
  }
  const std::vector<BYTE> bits = MonochromeRows(*m_bitmap);
  CBitmap pattern;
  pattern.CreateBitmap(m_bitmap->Width(), m_bitmap->Height(), 1, 1, bits.data());
  CreatePatternBrush(&pattern);
}

CSize CBitmapBrush::GetSymbolSize() const { return m_bitmap ? m_bitmap->Size() : CSize(0, 0); }
