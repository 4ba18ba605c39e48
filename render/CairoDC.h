#pragma once
// A device context on a Cairo surface: the shared backend of the image, PDF
// and SVG contexts (and of the GUI host's screen context). Cairo user space
// is the device space of the context: device pixels on raster surfaces, or
// 1/dpi inch on vector surfaces.
//
// A screen context derives from this class, attaches the window's surface
// (or a back buffer) as a raster surface, sets its kind with SetKind and
// lets the view map plot units with the mapping calls. Drawing under a
// raster operation other than R2_COPYPEN is first painted, aliased, into a
// scratch image and then handed to CombineRaster: on image surfaces it
// combines pixels exactly; a screen context may override it to paint the
// scratch onto an overlay instead.
#include <cairo.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/DC.h"

typedef struct _PangoLayout PangoLayout;
typedef struct _PangoFontDescription PangoFontDescription;

class CCairoDC : public CDC {
 public:
  ~CCairoDC() override;

  cairo_t* Context() const { return m_cr; }
  cairo_surface_t* Surface() const { return m_surface; }
  bool IsRaster() const { return m_raster; }
  // Polylines are stroked in pieces of this many points, which keeps Cairo's
  // stroker linear in the point count.
  static constexpr size_t kPolylineChunk = 3000;

 protected:
  CCairoDC(DcKind kind, int dpi, bool raster);
  // Takes over one reference to the surface; userScale converts device units
  // to the surface's own units (72 / dpi for PDF and SVG points).
  void Attach(cairo_surface_t* surface, CSize deviceSize, double userScale);
  void Detach();
  void SetAntialias(bool on);

  void Render(const DrawCall& call) override;
  CSize MeasureText(std::string_view text) override;
  TEXTMETRIC MeasureFont() override;
  CSize DeviceSize() const override { return m_deviceSize; }
  int DeviceResolution() const override { return m_dpi; }

  // Combines the scratch image of a drawing done under a raster operation
  // with the target, per pixel. A screen host may override this to draw on an
  // overlay instead, as long as drawing twice erases.
  virtual void CombineRaster(cairo_surface_t* scratch, int x0, int y0, int rop, bool blackIsInvert);

 private:
  struct DPoint { double x, y; };
  using DrawFn = std::function<void(cairo_t*)>;

  // Painting with the state's raster operation.
  void Paint(const DrawFn& draw);
  void PaintWithRop(int rop, bool blackIsInvert, const DrawFn& draw);
  void ApplyClip(cairo_t* cr) const;

  // Geometry in device space.
  DPoint ToDevice(CPoint p) const;
  DPoint ToStrokeDevice(CPoint p, double width) const;
  // The rectangle's device corners, ordered; stroked on a raster, the
  // outline's centre line so that it covers the pixels up to right - 1.
  void DeviceBox(const CRect& logical, bool forStroke, double width, DPoint& a, DPoint& b) const;
  void RectPath(cairo_t* cr, const CRect& logical, bool forStroke, double width) const;
  void EllipsePath(cairo_t* cr, const CRect& logical, bool forStroke, double width) const;
  void LinePath(cairo_t* cr, std::span<const CPoint> points, double width, bool first, bool last) const;
  void RegionPath(cairo_t* cr, const RegionShape& shape) const;

  // Pens and brushes.
  double PenDeviceWidth() const;
  bool SetupPen(cairo_t* cr) const;
  void StrokeWithPen(cairo_t* cr) const;
  bool SetupBrush(cairo_t* cr, const BrushDesc& brush) const;
  void SetColour(cairo_t* cr, COLORREF c) const;

  // One call each.
  void DrawPolyline(std::span<const CPoint> points);
  void DrawPolyPolyline(const DrawCall& call);
  void DrawPolygons(const DrawCall& call);
  void DrawRectangle(const CRect& rect);
  void DrawEllipse(const CRect& rect);
  void DrawBezier(std::span<const CPoint> points);
  void DrawFillRect(const CRect& rect, const BrushDesc& brush);
  void DrawFrameRect(const CRect& rect, const BrushDesc& brush);
  void DrawFocusFrame(const CRect& rect);
  void DrawPixel(CPoint p, COLORREF color);
  void DrawRegion(const RegionShape& region, const BrushDesc* brush);
  void DrawBitBlt(const DrawCall& call);
  void DrawGradient(const DrawCall& call);
  void DrawTextRun(CPoint p, std::string_view text);

  // Text.
  struct PlainRun;
  struct PlainText;
  // What is kept per font (its shaped plain text and its metrics), for the
  // few fonts used last.
  struct FontKept;
  struct FontKeptDeleter {
    void operator()(FontKept* kept) const;
  };
  // The font of the state, its layout and what is kept for it.
  void PrepareFont();
  void KeepFont(const LOGFONT& font, double scale);
  void PrepareLayout(std::string_view text);
  // The shaped glyphs of plain text in the font of the state; nullptr for
  // text that needs a layout.
  const PlainRun* ShapePlain(std::string_view text);
  double FontEmPixels() const;

  int m_dpi;
  bool m_raster;
  cairo_surface_t* m_surface = nullptr;
  cairo_t* m_cr = nullptr;
  CSize m_deviceSize;
  double m_userScale = 1.0;
  bool m_antialias = true;
  bool m_vectorRop = false;  // drawing under DIFFERENCE on a vector surface
  PangoLayout* m_layout = nullptr;
  PangoFontDescription* m_fontDesc = nullptr;
  LOGFONT m_layoutFont;
  double m_layoutScale = 0;
  std::vector<std::unique_ptr<FontKept, FontKeptDeleter>> m_kept;  // the last used first
};
