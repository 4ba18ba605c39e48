/*
 * Checks that pens, bitmaps and brushes keep what they were created with, and that a device
 * context selects them without side effects. An object starts empty, is filled by a create or load
 * call whose result tells success, and is read back through its description, pixels or log record.
 * The resource registry and the live object count belong to the whole process, so one test clears
 * the registry and another compares the count with an earlier reading.
 */
#include <gtest/gtest.h>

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
  // One style word carries kind, end cap and dash style together; the checks below make sure each
  // is split out of it.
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

TEST(GdiObjects, MonochromeBitmapsReadPaddedRows) {
  // 3 x 2: rows "101" and "010", each padded to 16 bits.
  const unsigned char bits[4] = {0xA0, 0x00, 0x40, 0x00};
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateBitmap(3, 2, 1, 1, bits));
  const BitmapPixels& px = *bitmap.Pixels();
  EXPECT_TRUE(px.monochrome);
  // Bits run from the high end of each row's first byte: 0xA0 is 1010 0000, so row 0 reads 1, 0,
  // 1. Row 1 starts at byte 2, where 0x40 is 0100 0000, so x = 1 is set. A set bit reads as white,
  // a clear one as black.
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
  // The registry outlives the test, so bitmap 5608 would otherwise stay visible to later ones.
  ResourceRegistry::Instance().Reset();
}

TEST(GdiObjects, BrushesCopyTheirPatternAndDescribeThemselves) {
  CBitmap bitmap;
  bitmap.CreateBitmap(8, 8, 1, 32, nullptr);
  CBrush pattern;
  ASSERT_TRUE(pattern.CreatePatternBrush(&bitmap));
  // Deleting the source first shows that the brush does not depend on the bitmap staying alive.
  bitmap.DeleteObject();
  ASSERT_TRUE(pattern.Desc().pattern);
  EXPECT_EQ(pattern.Desc().pattern->width, 8);

  CBrush hatch;
  // A refused style leaves the brush empty, so the same object can be created again on the next
  // line.
  EXPECT_FALSE(hatch.CreateHatchBrush(9, 0));
  ASSERT_TRUE(hatch.CreateHatchBrush(HS_DIAGCROSS, RGB(1, 1, 1)));
  LOGBRUSH lb;
  hatch.GetLogBrush(&lb);
  EXPECT_EQ(lb.lbStyle, BS_HATCHED);
  EXPECT_EQ(lb.lbHatch, static_cast<UINT_PTR>(HS_DIAGCROSS));
}

TEST(GdiObjects, StockObjectsNeverCountAsLive) {
  // Read before the context exists, so neither building it nor selecting stock objects may raise
  // the count.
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
  EXPECT_EQ(dc.SelectObject(&never), nullptr);
  EXPECT_EQ(dc.GetCurrentPen(), current);
}

}  // namespace
