/*
 * Renders one small plot-like scene and compares it with a stored PNG, then draws it at two
 * resolutions to see that positions scale. DrawScene works in plot units on any CDC, so the same
 * calls serve each image size. Compare counts the pixels that clearly differ, and the test allows
 * a small share of them. Setting CORVANE_UPDATE_REFERENCE rewrites the stored picture before the
 * comparison, so that run is checked against its own output.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "RenderTestSupport.h"
#include "platform/gdi/SelectGuard.h"

namespace {

const std::string kReference = std::string(CORVANE_RENDER_TEST_DATA) + "/scene.png";

LOGFONT PinnedFont(LONG height, LONG escapement = 0) {
  LOGFONT lf;
  // Negative, so the size is that of the em square and not of the whole cell.
  lf.lfHeight = height;
  lf.lfEscapement = escapement;
  lf.SetFaceName("DejaVu Sans");
  return lf;
}

// A small plot-like scene in plot units: a filled head box with a title,
// a hatched zone, a dashed grid line, a curve, symbols, a rotated label and a
// Chinese caption.
void DrawScene(CDC& dc) {
  rendertest::MapPlotUnits(dc);
  CBrush head(RGB(230, 240, 255));
  CPen frame;
  const LOGBRUSH lb{BS_SOLID, RGB(0, 0, 128), 0};
  frame.ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_SOLID, 2, &lb);
  CSelectGuard<CPen> pen(dc, &frame);
  CSelectGuard<CBrush> brush(dc, &head);
  dc.Rectangle(5, 5, 195, 40);

  const LOGFONT titleFont = PinnedFont(-14);
  CFont title;
  title.CreateFontIndirect(&titleFont);
  CSelectGuard<CFont> font(dc, &title);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_CENTER | TA_BASELINE);
  dc.TextOut(100, 28, CString("GR  0-150"));

  CBrush hatch;
  hatch.CreateHatchBrush(HS_DIAGCROSS, RGB(0, 128, 0));
  dc.SelectObject(&hatch);
  // Without a pen the rectangle shows its hatch alone, with no outline.
  dc.SelectStockObject(NULL_PEN);
  dc.Rectangle(10, 50, 60, 140);

  CPen dashed(PS_DASH, 1, RGB(128, 128, 128));
  dc.SelectObject(&dashed);
  dc.MoveTo(5, 95);
  dc.LineTo(195, 95);

  CPen curve(PS_SOLID, 2, RGB(200, 0, 0));
  dc.SelectObject(&curve);
  CPoint points[40];
  // A fixed zigzag, the same on each run: x jumps within 80..139 while y never decreases. The
  // first points are (80,45), (117,48), (94,51) and (131,51).
  for (int i = 0; i < 40; ++i) points[i] = CPoint(80 + (i * 37) % 60, 45 + i * 2 + (i % 3));
  dc.Polyline(points, 40);

  CBrush fill(RGB(255, 200, 0));
  dc.SelectObject(&fill);
  CPen black(PS_SOLID, 1, RGB(0, 0, 0));
  dc.SelectObject(&black);
  dc.Ellipse(150, 50, 170, 70);
  const CPoint triangle[3] = {{160, 80}, {150, 100}, {170, 100}};
  dc.Polygon(triangle, 3);

  const LOGFONT downFont = PinnedFont(-10, 2700);
  CFont down;
  down.CreateFontIndirect(&downFont);
  dc.SelectObject(&down);
  // Centring follows the text's direction, so the downward label is centred on y = 95.
  dc.SetTextAlign(TA_CENTER | TA_TOP);
  dc.SetTextColor(RGB(0, 0, 160));
  dc.TextOut(190, 95, CString("1250.0"));

  LOGFONT cjkFont = PinnedFont(-12);
  cjkFont.SetFaceName("Noto Sans CJK SC");
  CFont cjk;
  cjk.CreateFontIndirect(&cjkFont);
  dc.SelectObject(&cjk);
  dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
  dc.SetTextColor(RGB(0, 0, 0));
  dc.TextOut(10, 148, CString("\xE6\xB7\xB1\xE5\xBA\xA6 depth"));
}

struct Difference {
  long differing = 0;
  int largest = 0;
};

Difference Compare(const CImageDC& image, cairo_surface_t* reference) {
  Difference d;
  const int stride = cairo_image_surface_get_stride(reference);
  const unsigned char* data = cairo_image_surface_get_data(reference);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      // Cairo keeps a pixel as a 32-bit word with red in bits 16 to 23, whereas a COLORREF has red
      // lowest, so the channels are taken apart separately. Rows are stepped by stride, which may
      // be longer than the pixels need.
      const auto px = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
      const COLORREF got = image.GetPixel(x, y);
      const int dr = std::abs(static_cast<int>((px >> 16) & 0xFF) - GetRValue(got));
      const int dg = std::abs(static_cast<int>((px >> 8) & 0xFF) - GetGValue(got));
      const int db = std::abs(static_cast<int>(px & 0xFF) - GetBValue(got));
      const int worst = std::max(dr, std::max(dg, db));
      d.largest = std::max(d.largest, worst);
      // The worst channel decides: a difference of 48 still passes, 49 counts. The largest
      // difference is kept either way, for the failure message.
      if (worst > 48) ++d.differing;
    }
  }
  return d;
}

TEST(ImageContext, SmallSceneMatchesTheStoredReference) {
  CImageDC image(200, 150, 100);
  image.SetAntialias(true);
  DrawScene(image);
  if (std::getenv("CORVANE_UPDATE_REFERENCE")) {
    ASSERT_TRUE(image.WritePng(kReference));
  }

  cairo_surface_t* reference = cairo_image_surface_create_from_png(kReference.c_str());
  // On failure Cairo returns an error surface, not null, so the status has to be asked first.
  ASSERT_EQ(cairo_surface_status(reference), CAIRO_STATUS_SUCCESS) << kReference;
  // Compare walks the image's size over the reference's data, so a smaller reference would be read
  // past its end.
  ASSERT_EQ(cairo_image_surface_get_width(reference), 200);
  ASSERT_EQ(cairo_image_surface_get_height(reference), 150);
  // The limit is one pixel in 200: of 30000, up to 149 may differ, and 150 fail.
  const Difference d = Compare(image, reference);
  cairo_surface_destroy(reference);
  // Glyph edges may move by a fraction of a pixel between library versions.
  EXPECT_LT(d.differing, 200 * 150 / 200) << "largest channel difference " << d.largest;
}

TEST(ImageContext, SceneIsResolutionIndependentInPlotUnits) {
  CImageDC low(200, 150, 100);
  // Twice the pixels at twice the resolution give the same plot area, so plot point (20,20) is
  // pixel (40,40) here.
  CImageDC high(400, 300, 200);
  DrawScene(low);
  DrawScene(high);
  // The head box's fill sits at the same plot place at both resolutions.
  EXPECT_EQ(low.GetPixel(20, 20), RGB(230, 240, 255));
  EXPECT_EQ(high.GetPixel(40, 40), RGB(230, 240, 255));
  // Plot position (199.5,149.5) is beyond everything drawn and shows the white ground.
  EXPECT_EQ(high.GetPixel(399, 299), RGB(255, 255, 255));
}

}  // namespace
