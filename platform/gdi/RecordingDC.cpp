/*
 * Records drawing instead of showing it: each call reaching Render becomes a RecordedOp that owns
 * its data and carries a snapshot of the drawing state. When a memory context of this class is
 * copied here with SRCCOPY, its ops are appended too, moved and clipped to where the copy put
 * them. Text is measured by TextMetricsModel from the selected font. The remaining methods search
 * the ops, describe them as text, and tell whether the selected objects are back at their
 * baseline.
 */
#include "platform/gdi/RecordingDC.h"

#include <sstream>

#include "platform/gdi/DrawingAttributes.h"
#include "platform/gdi/TextMetricsModel.h"

namespace {

void AppendPoint(std::ostringstream& out, CPoint p) { out << '(' << p.x << ',' << p.y << ')'; }

void AppendRect(std::ostringstream& out, const CRect& r) {
  AppendPoint(out, r.TopLeft());
  out << '-';
  AppendPoint(out, r.BottomRight());
}

// A drawing op of a memory context, moved by a copy of its picture onto the
// destination's device (offset) and cut to the copied rectangle and the
// destination's own clip.
RecordedOp CopiedOp(const RecordedOp& drawn, CPoint offset, const CRect& copied, const std::vector<RegionShape>& clip,
                    int saveDepth) {
  RecordedOp op = drawn;
  // The viewport origin is in device units, so shifting it moves the whole op without touching its
  // logical coordinates.
  op.state.viewportOrg.Offset(offset);
  // Moved along with the picture, so a brush pattern keeps its place within it.
  op.state.brushOrg.Offset(offset);
  // Only the op's own shapes are shifted. This must come before the insertion below, since the
  // destination's shapes are already in its device units.
  for (RegionShape& shape : op.state.clip) shape.Offset(offset.x, offset.y);
  op.state.clip.insert(op.state.clip.end(), clip.begin(), clip.end());
  op.state.clip.push_back(RegionShape{RegionShape::Kind::Rect, copied, {}, 1});
  op.state.saveDepth = saveDepth;
  return op;
}

}  // namespace

std::string RecordedOp::Describe() const {
  std::ostringstream out;
  out << DrawKindName(kind);
  switch (kind) {
    case DrawKind::MoveTo:
    case DrawKind::SetPixel:
      out << ' ';
      AppendPoint(out, point);
      break;
    case DrawKind::LineTo:
      out << ' ';
      // A LineTo op must hold both its start and its end; they are read without a check.
      AppendPoint(out, points[0]);
      out << '-';
      AppendPoint(out, points[1]);
      break;
    case DrawKind::TextOut:
      out << ' ';
      AppendPoint(out, point);
      out << " \"" << text << '"';
      break;
    case DrawKind::Polyline: case DrawKind::PolyPolyline: case DrawKind::Polygon:
    case DrawKind::PolyPolygon: case DrawKind::PolyBezier:
      // The total number of points comes first; how they divide into parts is not written.
      out << ' ' << points.size();
      for (CPoint p : points) {
        out << ' ';
        AppendPoint(out, p);
      }
      break;
    case DrawKind::FillRgn: case DrawKind::InvertRgn:
      if (region) {
        out << ' ';
        AppendRect(out, region->Bounds());
      }
      break;
    // The remaining kinds are all described by their rectangle, including BitBlt and GradientFill.
    default:
      out << ' ';
      AppendRect(out, rect);
      break;
  }
  return out.str();
}

CRecordingDC::CRecordingDC(DcKind kind, CSize deviceSize, int dpi)
    : CDC(kind), m_deviceSize(deviceSize), m_dpi(dpi) {
  MarkSelectionBaseline();
}

std::unique_ptr<CDC> CRecordingDC::CreateCompatibleDC() {
  // One pixel by one until a bitmap is selected, when BitmapSelected takes over its size.
  return std::make_unique<CRecordingDC>(DcKind::Memory, CSize(1, 1), m_dpi);
}

void CRecordingDC::BitmapSelected(CBitmap* bitmap) { m_deviceSize = bitmap->GetBitmapDimension(); }

RecordedState CRecordingDC::Snapshot() const {
  RecordedState r;
  CopyDrawingAttributes(State(), r);
  GetClipBox(&r.clipBox);
  r.saveDepth = SavedDepth();
  return r;
}

void CRecordingDC::Render(const DrawCall& call) {
  RecordedOp op;
  op.kind = call.kind;
  // Points, counts and text are copied because the call only borrows them from its caller.
  op.points.assign(call.points.begin(), call.points.end());
  op.counts.assign(call.counts.begin(), call.counts.end());
  op.rect = call.rect;
  op.point = call.point;
  op.text = std::string(call.text);
  op.color = call.color;
  op.color2 = call.color2;
  op.horizontal = call.horizontal;
  if (call.brush) op.brush = *call.brush;
  if (call.region) op.region = *call.region;
  op.rop = call.rop;
  op.hasSource = call.source != nullptr;
  // Taken at the time of the call, so later changes of pen, mapping or clip do not alter this op.
  op.state = Snapshot();
  m_ops.push_back(std::move(op));
  // A picture drawn off screen (double buffering) and copied here is what
  // this context shows: its drawing is kept here, where the copy put it.
  const auto* memory = dynamic_cast<const CRecordingDC*>(call.source);
  // Copying from itself is left out: the loop below would append to the very vector it walks.
  if (call.kind != DrawKind::BitBlt || call.rop != SRCCOPY || !memory || memory == this) return;
  CRect copied = call.rect;
  LPtoDP(&copied);
  // A mapping with a flipped axis can swap the edges, and the offset needs the true top-left
  // corner.
  copied.NormalizeRect();
  CPoint from = call.point;
  // The source point is in the memory context's logical units, so that context converts it.
  memory->LPtoDP(&from, 1);
  // A copy from (10,0) to (100,50) gives the offset (90,50), and what was drawn at (10,0) appears
  // at (100,50).
  const CPoint offset(copied.left - from.x, copied.top - from.y);
  // These ops follow the BitBlt op itself. Pictures copied into the memory context earlier are
  // among its ops and come along; what it draws later does not.
  for (const RecordedOp& each : memory->Ops()) m_ops.push_back(CopiedOp(each, offset, copied, State().clip, SavedDepth()));
}

CSize CRecordingDC::MeasureText(std::string_view text) {
  return TextMetricsModel::Extent(State().font, text);
}

TEXTMETRIC CRecordingDC::MeasureFont() { return TextMetricsModel::Metrics(State().font); }

std::vector<const RecordedOp*> CRecordingDC::OpsOfKind(DrawKind kind) const {
  std::vector<const RecordedOp*> found;
  for (const RecordedOp& op : m_ops) {
    // The pointers go into m_ops and hold only until the next recorded call.
    if (op.kind == kind) found.push_back(&op);
  }
  return found;
}

std::vector<std::string> CRecordingDC::Describe(bool withMoves) const {
  std::vector<std::string> lines;
  for (const RecordedOp& op : m_ops) {
    if (withMoves || op.kind != DrawKind::MoveTo) lines.push_back(op.Describe());
  }
  return lines;
}

bool CRecordingDC::SelectionRestored() const {
  // Compares with the objects noted by MarkSelectionBaseline, first called in the constructor; a
  // selected bitmap is not checked.
  return GetCurrentPen() == m_basePen && GetCurrentBrush() == m_baseBrush &&
         GetCurrentFont() == m_baseFont;
}

void CRecordingDC::MarkSelectionBaseline() {
  m_basePen = GetCurrentPen();
  m_baseBrush = GetCurrentBrush();
  m_baseFont = GetCurrentFont();
}
