/*
 * Plays recorded operations back onto another context. For each one the target first takes the
 * drawing state that was in force at recording, then a switch on the kind issues the matching call
 * with the recorded points, rectangle, text or colours. Operations run in list order, so later
 * ones paint over earlier ones as they did when recorded. The target's own state is saved before
 * the first operation and restored after the last.
 */
#include "platform/gdi/RecordingReplay.h"

#include "platform/gdi/DrawingAttributes.h"

namespace {

DcState StateOf(const RecordedOp& op) {
  DcState s;
  CopyDrawingAttributes(op.state, s);
  return s;
}

int Count(const RecordedOp& op) { return static_cast<int>(op.points.size()); }

void ReplayOne(const RecordedOp& op, CDC& dc) {
  switch (op.kind) {
    case DrawKind::MoveTo: dc.MoveTo(op.point); break;
    case DrawKind::LineTo:
      // The record holds both ends of the line, so the start is set here and the result does not
      // hang on where the previous operation left the current position.
      dc.MoveTo(op.points[0]);
      dc.LineTo(op.points[1]);
      break;
    case DrawKind::Polyline: dc.Polyline(op.points.data(), Count(op)); break;
    case DrawKind::PolyPolyline: {
      // PolyPolyline takes its counts as DWORD while the record keeps int, hence the converted
      // copy; PolyPolygon takes the int counts as they are.
      const std::vector<DWORD> counts(op.counts.begin(), op.counts.end());
      dc.PolyPolyline(op.points.data(), counts.data(), static_cast<int>(counts.size()));
      break;
    }
    case DrawKind::Polygon: dc.Polygon(op.points.data(), Count(op)); break;
    case DrawKind::PolyPolygon:
      dc.PolyPolygon(op.points.data(), op.counts.data(), static_cast<int>(op.counts.size()));
      break;
    case DrawKind::Rectangle: dc.Rectangle(&op.rect); break;
    case DrawKind::Ellipse: dc.Ellipse(&op.rect); break;
    case DrawKind::PolyBezier: dc.PolyBezier(op.points.data(), Count(op)); break;
    case DrawKind::FillRect:
    case DrawKind::FrameRect: {
      CBrush brush;
      brush.CreateSolidBrush(0);
      // The recorded description replaces the solid colour 0 given at creation. The record must
      // carry a brush for these kinds, as the optional is read without a check.
      brush.SetDesc(*op.brush);
      if (op.kind == DrawKind::FillRect) dc.FillRect(&op.rect, &brush); else dc.FrameRect(&op.rect, &brush);
      break;
    }
    case DrawKind::InvertRect: dc.InvertRect(&op.rect); break;
    case DrawKind::DrawFocusRect: dc.DrawFocusRect(&op.rect); break;
    case DrawKind::SetPixel: dc.SetPixel(op.point, op.color); break;
    case DrawKind::TextOut:
      dc.MoveTo(op.point);  // text aligned with TA_UPDATECP starts there
      dc.TextOut(op.point.x, op.point.y, op.text.c_str(), static_cast<int>(op.text.size()));
      break;
    case DrawKind::FillRgn:
    case DrawKind::InvertRgn: {
      CRgn region;
      region.CreateFromShape(*op.region);
      if (op.kind == DrawKind::InvertRgn) {
        dc.InvertRgn(&region);
      } else {
        CBrush brush;
        brush.CreateSolidBrush(0);
        brush.SetDesc(*op.brush);
        dc.FillRgn(&region, &brush);
      }
      break;
    }
    case DrawKind::BitBlt: break;
    case DrawKind::GradientFill: dc.GradientFillRect(op.rect, op.color, op.color2, op.horizontal); break;
  }
}

}  // namespace

void ReplayRecording(const std::vector<RecordedOp>& ops, CDC& target) {
  const int saved = target.SaveDC();
  for (const RecordedOp& op : ops) {
    target.ApplyRecordedState(StateOf(op));
    ReplayOne(op, target);
  }
  target.RestoreDC(saved);
}
