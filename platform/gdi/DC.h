#pragma once
// The device context every plot object draws through, in the shape of the
// framework's CDC. It keeps the drawing state (selected objects, colours,
// mapping, clipping, saved states) itself and hands each drawing call to a
// backend: the recording context for tests, Cairo surfaces for images, PDF
// and SVG, and the GUI host's screen context.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DcState.h"
#include "platform/gdi/DrawCall.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Rgn.h"

// The process-wide stock objects (never deleted).
CGdiObject* GetStockObject(int index);

class CDC {
 public:
  explicit CDC(DcKind kind);
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  virtual ~CDC() = default;

  // --- kind of context
  DcKind GetKind() const { return m_kind; }
  void SetKind(DcKind kind) { m_kind = kind; }
  // Printing includes print preview, as in the framework.
  BOOL IsPrinting() const { return m_kind == DcKind::Printer || m_kind == DcKind::PrintPreview; }
  BOOL IsPrintPreview() const { return m_kind == DcKind::PrintPreview; }
  BOOL IsMetafile() const { return m_kind == DcKind::Metafile; }
  int GetDeviceCaps(int index) const;
  // A memory context compatible with this one (select a bitmap into it).
  virtual std::unique_ptr<CDC> CreateCompatibleDC() = 0;

  // Document and pages; meaningful on paged contexts, otherwise no-ops that succeed.
  virtual int StartDoc(const char* /*docName*/) { return 1; }
  virtual int StartPage() { return 1; }
  virtual int EndPage() { return 1; }
  virtual int EndDoc() { return 1; }

  // --- objects
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);
  int SelectObject(CRgn* region) { return SelectClipRgn(region); }
  // Any object, by its type (as the framework's CGdiObject* form).
  CGdiObject* SelectObject(CGdiObject* object);
  CGdiObject* SelectStockObject(int index);
  CPen* GetCurrentPen() const { return m_state.penObject; }
  CBrush* GetCurrentBrush() const { return m_state.brushObject; }
  CFont* GetCurrentFont() const { return m_state.fontObject; }
  CBitmap* GetCurrentBitmap() const { return m_state.bitmapObject; }

  // --- attributes
  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const { return m_state.textColor; }
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const { return m_state.bkColor; }
  int SetBkMode(int mode);
  int GetBkMode() const { return m_state.bkMode; }
  UINT SetTextAlign(UINT flags);
  UINT GetTextAlign() const { return m_state.textAlign; }
  int SetROP2(int mode);
  int GetROP2() const { return m_state.rop2; }
  int SetPolyFillMode(int mode);
  int GetPolyFillMode() const { return m_state.polyFillMode; }
  CPoint SetBrushOrg(int x, int y);
  CPoint SetBrushOrg(CPoint p) { return SetBrushOrg(p.x, p.y); }
  CPoint GetBrushOrg() const { return m_state.brushOrg; }

  // --- mapping
  int SetMapMode(int mode);
  int GetMapMode() const { return m_state.mapMode; }
  CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(CPoint p) { return SetWindowOrg(p.x, p.y); }
  CPoint OffsetWindowOrg(int dx, int dy);
  CPoint GetWindowOrg() const { return m_state.windowOrg; }
  CPoint SetViewportOrg(int x, int y);
  CPoint SetViewportOrg(CPoint p) { return SetViewportOrg(p.x, p.y); }
  CPoint OffsetViewportOrg(int dx, int dy);
  CPoint GetViewportOrg() const { return m_state.viewportOrg; }
  CSize SetWindowExt(int cx, int cy);
  CSize SetWindowExt(CSize s) { return SetWindowExt(s.cx, s.cy); }
  CSize GetWindowExt() const { return m_state.windowExt; }
  CSize SetViewportExt(int cx, int cy);
  CSize SetViewportExt(CSize s) { return SetViewportExt(s.cx, s.cy); }
  CSize GetViewportExt() const { return m_state.viewportExt; }
  void LPtoDP(CPoint* points, int count = 1) const;
  void LPtoDP(CRect* rect) const;
  void LPtoDP(CRect& rect) const { LPtoDP(&rect); }
  void LPtoDP(CPoint& point) const { LPtoDP(&point, 1); }
  void LPtoDP(CSize& size) const { LPtoDP(&size); }
  void LPtoDP(CSize* size) const;
  void DPtoLP(CPoint* points, int count = 1) const;
  void DPtoLP(CRect* rect) const;
  void DPtoLP(CRect& rect) const { DPtoLP(&rect); }
  void DPtoLP(CPoint& point) const { DPtoLP(&point, 1); }
  void DPtoLP(CSize& size) const { DPtoLP(&size); }
  void DPtoLP(CSize* size) const;
  // Exact (unrounded) mapping for backends that draw with fractions.
  void LogicalToDevice(double x, double y, double* dx, double* dy) const;
  double DeviceScaleX() const;  // device units per logical unit, signed
  double DeviceScaleY() const;

  // --- clipping
  int GetClipBox(CRect* rect) const;
  int GetClipBox(CRect& rect) const { return GetClipBox(&rect); }
  int IntersectClipRect(int left, int top, int right, int bottom);
  int IntersectClipRect(const CRect* rect);
  int IntersectClipRect(const CRect& rect) { return IntersectClipRect(&rect); }
  // The region is in device units; nullptr removes the clip region.
  int SelectClipRgn(CRgn* region);
  BOOL RectVisible(const CRect* rect) const;
  BOOL RectVisible(const CRect& rect) const { return RectVisible(&rect); }
  BOOL PtVisible(int x, int y) const;
  BOOL PtVisible(CPoint p) const { return PtVisible(p.x, p.y); }

  // --- saved states
  int SaveDC();
  // A positive level restores that SaveDC; a negative one goes back that many.
  BOOL RestoreDC(int savedDC);
  int SavedDepth() const { return static_cast<int>(m_saved.size()); }

  // --- lines and shapes
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(CPoint p) { return MoveTo(p.x, p.y); }
  CPoint GetCurrentPosition() const { return m_state.position; }
  BOOL LineTo(int x, int y);
  BOOL LineTo(CPoint p) { return LineTo(p.x, p.y); }
  BOOL Polyline(const CPoint* points, int count);
  BOOL PolyPolyline(const CPoint* points, const DWORD* counts, int parts);
  BOOL Polygon(const CPoint* points, int count);
  BOOL PolyPolygon(const CPoint* points, const int* counts, int parts);
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(const CRect* rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
  BOOL Rectangle(const CRect& rect) { return Rectangle(&rect); }
  BOOL Ellipse(int left, int top, int right, int bottom);
  BOOL Ellipse(const CRect* rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
  BOOL Ellipse(const CRect& rect) { return Ellipse(&rect); }
  // 1 + 3n points: a start and n (control, control, end) triples.
  BOOL PolyBezier(const CPoint* points, int count);
  void FillRect(const CRect* rect, CBrush* brush);
  void FillRect(const CRect& rect, CBrush* brush) { FillRect(&rect, brush); }
  void FillSolidRect(const CRect* rect, COLORREF color);
  void FillSolidRect(const CRect& rect, COLORREF color) { FillSolidRect(&rect, color); }
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  void FrameRect(const CRect* rect, CBrush* brush);
  void FrameRect(const CRect& rect, CBrush* brush) { FrameRect(&rect, brush); }
  void InvertRect(const CRect* rect);
  void InvertRect(const CRect& rect) { InvertRect(&rect); }
  void DrawFocusRect(const CRect* rect);
  void DrawFocusRect(const CRect& rect) { DrawFocusRect(&rect); }
  COLORREF SetPixel(int x, int y, COLORREF color);
  COLORREF SetPixel(CPoint p, COLORREF color) { return SetPixel(p.x, p.y, color); }
  BOOL SetPixelV(int x, int y, COLORREF color) { SetPixel(x, y, color); return TRUE; }
  // Regions here are in logical units.
  BOOL FillRgn(CRgn* region, CBrush* brush);
  BOOL InvertRgn(CRgn* region);
  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
  // Linear gradient from one colour to another, top to bottom or left to right.
  void GradientFillRect(const CRect& rect, COLORREF from, COLORREF to, bool horizontal);

  // --- text (UTF-8)
  BOOL TextOut(int x, int y, const char* text, int length);
  BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text.c_str(), text.GetLength()); }
  int DrawText(const CString& text, CRect* rect, UINT format);
  int DrawText(const char* text, int length, CRect* rect, UINT format);
  int DrawText(const CString& text, CRect& rect, UINT format) { return DrawText(text, &rect, format); }
  // Embossed text for disabled controls (DSS_DISABLED), or plain text.
  BOOL DrawState(CPoint pos, CSize size, const char* text, UINT flags);
  // Extents along the text's own direction, whatever the escapement.
  CSize GetTextExtent(const char* text, int length);
  CSize GetTextExtent(const CString& text) { return GetTextExtent(text.c_str(), text.GetLength()); }
  CSize GetOutputTextExtent(const CString& text) { return GetTextExtent(text); }
  BOOL GetTextMetrics(TEXTMETRIC* metrics);

  const DcState& State() const { return m_state; }
  // Takes over drawing attributes, mapping and clip from a state recorded
  // elsewhere (replaying a recording); the selected objects stay as they are.
  void ApplyRecordedState(const DcState& state);

 protected:
  // Backends draw one call with the state in force (State()).
  virtual void Render(const DrawCall& call) = 0;
  // Text measures in logical units for the selected font, ignoring escapement.
  virtual CSize MeasureText(std::string_view text) = 0;
  virtual TEXTMETRIC MeasureFont() = 0;
  // Size of the drawing surface in device units, and its resolution in dpi.
  virtual CSize DeviceSize() const = 0;
  virtual int DeviceResolution() const = 0;
  // A memory context starts drawing into a newly selected bitmap.
  virtual void BitmapSelected(CBitmap* /*bitmap*/) {}
  // Device clip rectangle of the state (the surface cut by every clip shape).
  CRect DeviceClipBox() const;

 private:
  std::string FitWithEllipsis(std::string_view line, int width);
  void ApplyFixedMapMode();
  void KeepIsotropic();
  bool PolyCallValid(const CPoint* points, int count, int minimum) const;
  void DrawLines(DrawKind kind, std::span<const CPoint> points, std::span<const int> counts);
  // One call of a box kind (rectangles, ellipses, fills) with its brush, if any.
  void DrawBox(DrawKind kind, const CRect& rect, const BrushDesc* brush = nullptr);

  DcKind m_kind;
  DcState m_state;
  std::vector<DcState> m_saved;
};
