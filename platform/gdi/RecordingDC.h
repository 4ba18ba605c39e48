#pragma once
// A context that draws nothing and records every call with the state in
// force, so drawing tests assert on operations instead of pixels. Its text
// metrics come from TextMetricsModel.
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/DC.h"

struct RecordedState {
  PenDesc pen;
  BrushDesc brush;
  LOGFONT font;
  COLORREF textColor = 0;
  COLORREF bkColor = 0;
  int bkMode = OPAQUE;
  UINT textAlign = 0;
  int rop2 = R2_COPYPEN;
  int polyFillMode = ALTERNATE;
  CPoint brushOrg;
  int mapMode = MM_TEXT;
  CPoint windowOrg;
  CPoint viewportOrg;
  CSize windowExt;
  CSize viewportExt;
  CRect clipBox;  // logical units
  std::vector<RegionShape> clip;  // device units, as the context holds them
  int saveDepth = 0;
};

struct RecordedOp {
  DrawKind kind = DrawKind::MoveTo;
  std::vector<CPoint> points;
  std::vector<int> counts;
  CRect rect;
  CPoint point;
  std::string text;
  COLORREF color = 0;
  COLORREF color2 = 0;
  bool horizontal = false;
  std::optional<BrushDesc> brush;       // FillRect, FrameRect, FillRgn
  std::optional<RegionShape> region;    // FillRgn, InvertRgn
  DWORD rop = 0;
  bool hasSource = false;
  RecordedState state;

  // "Kind args", e.g. "LineTo (0,0)-(10,5)" or "TextOut (3,4) \"abc\"".
  std::string Describe() const;
};

class CRecordingDC : public CDC {
 public:
  explicit CRecordingDC(DcKind kind = DcKind::Screen, CSize deviceSize = CSize(4000, 4000),
                        int dpi = 96);

  void SetDeviceSize(CSize size) { m_deviceSize = size; }
  void SetResolution(int dpi) { m_dpi = dpi; }
  std::unique_ptr<CDC> CreateCompatibleDC() override;

  const std::vector<RecordedOp>& Ops() const { return m_ops; }
  std::vector<const RecordedOp*> OpsOfKind(DrawKind kind) const;
  // Every op's Describe(), skipping MoveTo when asked.
  std::vector<std::string> Describe(bool withMoves = true) const;
  void Clear() { m_ops.clear(); }

  // Whether the pen, brush and font selected now are the ones selected when
  // the baseline was taken (at construction, or by MarkSelectionBaseline).
  bool SelectionRestored() const;
  void MarkSelectionBaseline();
  int PageCount() const { return m_pages; }
  int EndPage() override { ++m_pages; return 1; }

 protected:
  void Render(const DrawCall& call) override;
  CSize MeasureText(std::string_view text) override;
  TEXTMETRIC MeasureFont() override;
  CSize DeviceSize() const override { return m_deviceSize; }
  int DeviceResolution() const override { return m_dpi; }
  void BitmapSelected(CBitmap* bitmap) override;

 private:
  RecordedState Snapshot() const;

  CSize m_deviceSize;
  int m_dpi;
  int m_pages = 0;
  std::vector<RecordedOp> m_ops;
  CPen* m_basePen = nullptr;
  CBrush* m_baseBrush = nullptr;
  CFont* m_baseFont = nullptr;
};
