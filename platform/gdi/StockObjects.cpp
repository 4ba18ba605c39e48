/*
 * Keeps one shared set of stock brushes, pens and fonts, built together on the first request and
 * looked up by index. Each object sits in the array slot of its own stock constant, so a lookup is
 * a range check and an array read. The set keeps ownership, and callers get a plain pointer they
 * must not delete.
 */
#include <array>
#include <memory>

#include "platform/gdi/DC.h"

namespace {

class StockSet {
 public:
  StockSet() {
    MakeBrush(WHITE_BRUSH, BrushDesc{BS_SOLID, RGB(255, 255, 255), 0, nullptr});
    MakeBrush(LTGRAY_BRUSH, BrushDesc{BS_SOLID, RGB(192, 192, 192), 0, nullptr});
    MakeBrush(GRAY_BRUSH, BrushDesc{BS_SOLID, RGB(128, 128, 128), 0, nullptr});
    MakeBrush(DKGRAY_BRUSH, BrushDesc{BS_SOLID, RGB(64, 64, 64), 0, nullptr});
    MakeBrush(BLACK_BRUSH, BrushDesc{BS_SOLID, RGB(0, 0, 0), 0, nullptr});
    MakeBrush(NULL_BRUSH, BrushDesc{BS_NULL, 0, 0, nullptr});
    MakePen(WHITE_PEN, PS_SOLID, RGB(255, 255, 255));
    MakePen(BLACK_PEN, PS_SOLID, RGB(0, 0, 0));
    MakePen(NULL_PEN, PS_NULL, RGB(0, 0, 0));
    MakeFont(SYSTEM_FONT);
    MakeFont(DEFAULT_GUI_FONT);
  }
  // Gives null for an index outside the array and also for a slot inside it that the constructor
  // left unfilled, so callers must be ready for null.
  CGdiObject* Get(int index) const {
    return index >= 0 && index < static_cast<int>(m_objects.size()) ? m_objects[index].get() : nullptr;
  }

 private:
  // Stock objects are created once and marked so they never count as live.
  class StockBrush : public CBrush {
   public:
    explicit StockBrush(const BrushDesc& d) { SetDesc(d); MarkStock(); }
  };
  class StockPen : public CPen {
   public:
    StockPen(UINT style, COLORREF color) {
      PenDesc d;
      d.style = style;
      d.width = 0;
      d.color = color;
      d.brush = LOGBRUSH{BS_SOLID, color, 0};
      SetDesc(d);
      MarkStock();
    }
  };
  class StockFont : public CFont {
   public:
    StockFont() {
      // Every stock font takes the same default description, so SYSTEM_FONT and DEFAULT_GUI_FONT
      // are separate objects that look alike.
      const LOGFONT lf = DefaultGuiFont();
      CreateFontIndirect(&lf);
      MarkStock();
    }
  };
  void MakeBrush(int i, const BrushDesc& d) { m_objects[i] = std::make_unique<StockBrush>(d); }
  void MakePen(int i, UINT style, COLORREF c) { m_objects[i] = std::make_unique<StockPen>(style, c); }
  void MakeFont(int i) { m_objects[i] = std::make_unique<StockFont>(); }
  // Sized by DEFAULT_GUI_FONT as the highest index in use; a stock object with a higher constant
  // needs a larger array, since the Make functions do not check the index.
  std::array<std::unique_ptr<CGdiObject>, DEFAULT_GUI_FONT + 1> m_objects;
};

}  // namespace

CGdiObject* GetStockObject(int index) {
  static const StockSet stock;
  return stock.Get(index);
}
