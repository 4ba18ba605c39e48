/*
 * Maps each drawing kind to the spelling of its enumerator, which RecordedOp::Describe writes at
 * the start of its text.
 */
#include "platform/gdi/DrawCall.h"

const char* DrawKindName(DrawKind kind) {
  switch (kind) {
    case DrawKind::MoveTo: return "MoveTo";
    case DrawKind::LineTo: return "LineTo";
    case DrawKind::Polyline: return "Polyline";
    case DrawKind::PolyPolyline: return "PolyPolyline";
    case DrawKind::Polygon: return "Polygon";
    case DrawKind::PolyPolygon: return "PolyPolygon";
    case DrawKind::Rectangle: return "Rectangle";
    case DrawKind::Ellipse: return "Ellipse";
    case DrawKind::PolyBezier: return "PolyBezier";
    case DrawKind::FillRect: return "FillRect";
    case DrawKind::FrameRect: return "FrameRect";
    case DrawKind::InvertRect: return "InvertRect";
    case DrawKind::DrawFocusRect: return "DrawFocusRect";
    case DrawKind::SetPixel: return "SetPixel";
    case DrawKind::TextOut: return "TextOut";
    case DrawKind::FillRgn: return "FillRgn";
    case DrawKind::InvertRgn: return "InvertRgn";
    case DrawKind::BitBlt: return "BitBlt";
    case DrawKind::GradientFill: return "GradientFill";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer. The switch
  // has no default label, so a compiler that checks enum switches can point out a new kind without
  // a name.
  return "?";
}
