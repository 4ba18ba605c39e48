/*
 * Checks how pens, brushes, bitmaps and stock objects are built and what they report afterwards.
 * The tests create an object through one of its creation calls, read it back through its
 * description, log record or pixels, and pass bad input to see the call fail. Pens and brushes
 * made from another object are checked for what they took over from it. Two things are shared
 * between tests: the resource registry, reset by the test that fills it, and the count of live
 * objects, compared with its value at the start of the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/ResourceRegistry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/RecordingDC.h"

namespace {

TEST(GdiObjects, PensKeepTheirKindStyleAndCaps) {
  CPen cosmetic(PS_DASH, 1, RGB(1, 2, 3));
  EXPECT_FALSE(cosmetic.Desc().geometric);
  EXPECT_EQ(cosmetic.Desc().style, PS_DASH);

  const LOGBRUSH lb{BS_SOLID, RGB(9, 8, 7), 0};
  CPen geometric;
  // One style word carries pen type, end cap and dash style together; the checks below read them
  // back as separate fields.
  ASSERT_TRUE(geometric.ExtCreatePen(0x10200 | PS_DASHDOT, 4, &lb));
  EXPECT_TRUE(geometric.Desc().geometric);
  EXPECT_EQ(geometric.Desc().endCap, PS_ENDCAP_FLAT);
  EXPECT_EQ(geometric.Desc().style, PS_DASHDOT);
  EXPECT_EQ(geometric.Desc().width, 4);
  EXPECT_EQ(geometric.Desc().color, RGB(9, 8, 7));

  CPen thin;
  thin.ExtCreatePen(PS_COSMETIC | PS_SOLID, 7, &lb);
  EXPECT_EQ(thin.Desc().width, 1);  // cosmetic pens are one pixel wide

  LOGPEN lp{PS_DOT, CPoint(2, 0), RGB(5, 5, 5)};
  CPen fromRecord;
  ASSERT_TRUE(fromRecord.CreatePenIndirect(&lp));
  LOGPEN back;
  fromRecord.GetLogPen(&back);
  EXPECT_EQ(back, lp);
}

// ExtCreatePen takes its colour and fill from the brush it is given.
TEST(GdiObjects, ExtCreatePenTakesItsBrush) {
  const unsigned char bits[2] = {0x80, 0x00};  // 1 x 1, white
  CBitmap tile;
  ASSERT_TRUE(tile.CreateBitmap(1, 1, 1, 1, bits));
  CBrush patternBrush;
  ASSERT_TRUE(patternBrush.CreatePatternBrush(&tile));
  CBrush hatchBrush;
  hatchBrush.CreateHatchBrush(HS_DIAGCROSS, RGB(1, 2, 3));
  struct Case {
    const char* what;
    // A callable per case lets one table cover both overloads, the one taking a LOGBRUSH record
    // and the one taking a CBrush.
    std::function<BOOL(CPen&)> make;
    BOOL made;
    UINT style;
    UINT brushStyle;
    COLORREF color;
    bool patterned;
  };
  const LOGBRUSH hatched{BS_HATCHED, RGB(4, 5, 6), HS_CROSS};
  const LOGBRUSH none{BS_NULL, RGB(4, 5, 6), 0};
  const LOGBRUSH patternRecord{BS_PATTERN, 0, 0};
  const DWORD style = PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_DASH;
  // A null brush wins over the requested dash: the pen becomes PS_NULL with colour 0 although the
  // record names RGB(4, 5, 6). In rows that expect failure the last four columns are not compared.
  const std::vector<Case> cases = {
      {"hatched record", [&](CPen& p) { return p.ExtCreatePen(style, 5, &hatched); }, TRUE, PS_DASH, BS_HATCHED,
       RGB(4, 5, 6), false},
      {"null record", [&](CPen& p) { return p.ExtCreatePen(style, 5, &none); }, TRUE, PS_NULL, BS_NULL, 0, false},
      {"pattern record without a bitmap", [&](CPen& p) { return p.ExtCreatePen(style, 5, &patternRecord); }, FALSE,
       PS_SOLID, BS_SOLID, 0, false},
      {"hatch brush", [&](CPen& p) { return p.ExtCreatePen(style, 5, &hatchBrush); }, TRUE, PS_DASH, BS_HATCHED,
       RGB(1, 2, 3), false},
      {"pattern brush", [&](CPen& p) { return p.ExtCreatePen(style, 5, &patternBrush); }, TRUE, PS_DASH, BS_PATTERN,
       patternBrush.Desc().color, true},
      {"uncreated brush", [&](CPen& p) { CBrush empty; return p.ExtCreatePen(style, 5, &empty); }, FALSE, PS_SOLID,
       BS_SOLID, 0, false},
  };
  for (const Case& c : cases) {
    CPen pen;
    EXPECT_EQ(c.make(pen), c.made) << c.what;
    EXPECT_EQ(pen.IsCreated(), c.made != FALSE) << c.what;
    if (!c.made) continue;
    EXPECT_EQ(pen.Desc().style, c.style) << c.what;
    EXPECT_EQ(pen.Desc().brush.lbStyle, c.brushStyle) << c.what;
    EXPECT_EQ(pen.Desc().color, c.color) << c.what;
    EXPECT_EQ(pen.Desc().pattern != nullptr, c.patterned) << c.what;
  }
}

TEST(GdiObjects, MonochromeBitmapsReadPaddedRows) {
  // 3 x 2: rows "101" and "010", each padded to 16 bits.
  const unsigned char bits[4] = {0xA0, 0x00, 0x40, 0x00};
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateBitmap(3, 2, 1, 1, bits));
  const BitmapPixels& px = *bitmap.Pixels();
  EXPECT_TRUE(px.monochrome);
  // 0xA0 is 1010 0000, so pixels 0 and 2 of the first row are white; 0x40 is 0100 0000, which
  // makes just pixel 1 of the second row white.
  EXPECT_EQ(px.At(0, 0), 0xFFFFFFu);
  EXPECT_EQ(px.At(1, 0), 0u);
  EXPECT_EQ(px.At(1, 1), 0xFFFFFFu);
  EXPECT_FALSE(bitmap.CreateBitmap(0, 2, 1, 1, bits));
  EXPECT_FALSE(bitmap.CreateBitmap(2, 2, 1, 8, bits));
}

TEST(GdiObjects, BitmapsLoadFromTheResourceRegistry) {
  BitmapPixels px;
  px.width = 2;
  px.height = 1;
  px.pixels = {0x0000FFu, 0xFF0000u};
  ResourceRegistry::Instance().Add(0, ResourceType::Bitmap, 5608, px);
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadBitmap(5608));
  EXPECT_EQ(bitmap.GetBitmapDimension(), CSize(2, 1));
  EXPECT_EQ(bitmap.Pixels()->At(1, 0), 0xFF0000u);
  CBitmap missing;
  EXPECT_FALSE(missing.LoadBitmap(5999));
  EXPECT_FALSE(missing.IsCreated());
  // The registry is one shared instance, so the entry has to go before another test uses it.
  ResourceRegistry::Instance().Reset();
}

TEST(GdiObjects, BrushesCopyTheirPatternAndDescribeThemselves) {
  CBitmap bitmap;
  bitmap.CreateBitmap(8, 8, 1, 32, nullptr);
  CBrush pattern;
  ASSERT_TRUE(pattern.CreatePatternBrush(&bitmap));
  // With the source bitmap deleted, the width read below must come from pixels the brush keeps for
  // itself.
  bitmap.DeleteObject();
  ASSERT_TRUE(pattern.Desc().pattern);
  EXPECT_EQ(pattern.Desc().pattern->width, 8);

  CBrush hatch;
  EXPECT_FALSE(hatch.CreateHatchBrush(9, 0));
  ASSERT_TRUE(hatch.CreateHatchBrush(HS_DIAGCROSS, RGB(1, 1, 1)));
  LOGBRUSH lb;
  hatch.GetLogBrush(&lb);
  EXPECT_EQ(lb.lbStyle, BS_HATCHED);
  EXPECT_EQ(lb.lbHatch, static_cast<UINT_PTR>(HS_DIAGCROSS));
}

TEST(GdiObjects, StockObjectsNeverCountAsLive) {
  // Counted before the context exists, so objects the context makes for itself would show in the
  // difference too.
  const long before = CGdiObject::LiveCount();
  CRecordingDC dc;
  dc.SelectStockObject(NULL_BRUSH);
  dc.SelectStockObject(NULL_PEN);
  EXPECT_TRUE(dc.State().brush.IsNull());
  EXPECT_TRUE(dc.State().pen.IsNull());
  EXPECT_EQ(CGdiObject::LiveCount(), before);
  EXPECT_EQ(GetStockObject(99), nullptr);
}

TEST(GdiObjects, SelectingAnUncreatedObjectChangesNothing) {
  CRecordingDC dc;
  CPen never;
  CPen* current = dc.GetCurrentPen();
  // Null reports the refusal, and the pen in use stays selected.
  EXPECT_EQ(dc.SelectObject(&never), nullptr);
  EXPECT_EQ(dc.GetCurrentPen(), current);
}

}  // namespace
