// Renders every "LITH" and "RESULT" pattern, and the core symbols, into one
// PNG sheet in the build tree, for people to look at, and checks that each
// cell shows its pattern.
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/Font.h"
#include "render/ImageDC.h"
#include "suite/drawres/BitmapBrush.h"
#include "suite/drawres/FillFunctions.h"
#include "suite/drawres/SymbolLib.h"

namespace {

// A cell is 8 pixels wider and 24 pixels taller than its box, which leaves a gap between
// neighbours and room for the label under the box.
constexpr int kColumns = 8;
constexpr int kCellW = 120;
constexpr int kCellH = 84;
constexpr int kBoxW = 112;
constexpr int kBoxH = 60;

struct Cell {
  int left;
  int top;
};

// The 4-pixel offset keeps a margin at the sheet's edges. Row 1, column 2 starts at left 244, top
// 88.
Cell CellAt(int row, int column) { return {column * kCellW + 4, row * kCellH + 4}; }

void Label(CImageDC& dc, const Cell& cell, int index, const CString& name) {
  const std::string text = std::to_string(index) + " " + name.str();
  dc.TextOut(cell.left, cell.top + kBoxH + 2, text.c_str(), static_cast<int>(text.size()));
}

void DrawLithology(CImageDC& dc, int index, const Cell& cell) {
  CBitmapBrush brush(MakeLogSymbol("LITH", index, 0, 0xFFFFFF, SYMBOL_MODE_OPAQUE), &dc);
  // Anchors the tile at the box's corner, so a swatch shows its pattern from the tile's first row
  // and column wherever its cell lies on the sheet.
  dc.SetBrushOrg(cell.left, cell.top);
  FillBox(cell.left, cell.top, cell.left + kBoxW, cell.top + kBoxH, &brush, &dc);
  Label(dc, cell, index, GetSymbolLib()->GetSymbolName("LITH", index));
}

// An icon enlarged three times, beside it at its own size.
void DrawIcon(CImageDC& dc, const char* group, int code, const Cell& cell) {
  const SymbolBitmap* icon = GetSymbolLib()->GetSymbolBitmap(group, code);
  for (int y = 0; y < icon->Height(); ++y) {
    for (int x = 0; x < icon->Width(); ++x) {
      // A set bit becomes a 3 x 3 block in dark red, as a COLORREF keeps red in its low byte. A
      // 16-pixel-wide icon takes 48 pixels and so ends before the actual-size copy at offset 60.
      if (icon->Test(x, y)) dc.FillSolidRect(cell.left + x * 3, cell.top + y * 3, 3, 3, 0x0000C0);
    }
  }
  CBitmapBrush brush(MakeLogSymbol(group, code, 0x0000C0, 0xFFFFFF, SYMBOL_MODE_TRANSPARENT), &dc);
  DrawSymbol(&dc, cell.left + 60, cell.top + 16, &brush);
  Label(dc, cell, code, GetSymbolLib()->GetSymbolName(group, code));
}

// Compares colours exactly and ignores any others, so it depends on drawing without antialiasing;
// a blended edge pixel counts as neither ink nor blank.
bool HasBothColours(const CImageDC& dc, const Cell& cell, int w, int h, COLORREF ink) {
  bool inked = false;
  bool blank = false;
  for (int y = cell.top; y < cell.top + h; ++y) {
    for (int x = cell.left; x < cell.left + w; ++x) {
      const COLORREF c = dc.GetPixel(x, y);
      inked |= c == ink;
      blank |= c == 0xFFFFFF;
    }
  }
  return inked && blank;
}

// Rounds up, so a partly filled row still gets its space: 18 symbols need 3 rows, 64 need 8, and
// none need 0.
int RowsFor(int count) { return (count + kColumns - 1) / kColumns; }

TEST(PatternSheet, EveryLithologyAndResultPatternIsRenderedIntoOnePng) {
  const CSymbolLib* lib = GetSymbolLib();
  const int lith = lib->GetSymbolCount("LITH");
  const int results = lib->GetSymbolCount("RESULT");
  const int lithRows = RowsFor(lith);
  const char* const kIconGroups[] = {"RESULT", "SWALL_CORE_LITH", "SWALL_CORE_OG"};
  int rows = lithRows;
  for (const char* group : kIconGroups) rows += RowsFor(lib->GetSymbolCount(group));
  CImageDC dc(kColumns * kCellW + 8, rows * kCellH + 8);
  // Must be set before anything is drawn, because the checks below look for exact ink and
  // background values.
  dc.SetAntialias(false);
  CFont font;
  LOGFONT lf = DefaultGuiFont();
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);

  for (int i = 0; i < lith; ++i) DrawLithology(dc, i, CellAt(i / kColumns, i % kColumns));
  int firstRow = lithRows;
  for (const char* group : kIconGroups) {
    const int n = lib->GetSymbolCount(group);
    // The code restarts at 0 in each group while firstRow moves on by whole rows, so a group
    // begins on a fresh row even when the one before left its last row part empty.
    for (int c = 0; c < n; ++c) DrawIcon(dc, group, c, CellAt(firstRow + c / kColumns, c % kColumns));
    firstRow += RowsFor(n);
  }

  for (int i = 0; i < lith; ++i) {
    // A tile with its 1024 bits set has no background left to find, so for a solid pattern the
    // two-colour check is expected to fail.
    const bool solid = lib->GetSymbolBitmap("LITH", i)->SetCount() == 32 * 32;
    const Cell cell = CellAt(i / kColumns, i % kColumns);
    EXPECT_EQ(HasBothColours(dc, cell, kBoxW, kBoxH, 0), !solid) << "LITH " << i;
    // The two points lie 32 pixels apart both ways, exactly one tile, and both fall inside the 112
    // x 60 box.
    EXPECT_EQ(dc.GetPixel(cell.left + 1, cell.top + 1), dc.GetPixel(cell.left + 33, cell.top + 33)) << "tiles repeat";
  }
  for (int c = 0; c < results; ++c) {
    const Cell cell = CellAt(lithRows + c / kColumns, c % kColumns);
    // Looks at the actual-size icon drawn at offset 60, 16. The 18 x 18 window starts one pixel
    // higher, so even a completely filled 16 x 16 icon has white beside it.
    EXPECT_TRUE(HasBothColours(dc, Cell{cell.left + 60, cell.top + 15}, 18, 18, 0x0000C0)) << "RESULT " << c;
  }
  const std::string path = std::string(DRAWRES_SHEET_DIR) + "/drawres-patterns.png";
  ASSERT_TRUE(dc.WritePng(path)) << path;
  // The font is declared after the image and so is destroyed first; selecting the stock font back
  // keeps the image from still holding it then.
  dc.SelectStockObject(DEFAULT_GUI_FONT);
}

}  // namespace

// Fontconfig keeps its configuration for the life of the process; it is not
// ours to free. Our own objects are allocated outside it and still get reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libcairo.so\n"; }
