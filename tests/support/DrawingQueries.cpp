/*
 * Filters the operations of a recording context and turns them into text that can be compared. A
 * selection holds pointers into the recording, so the context has to outlive it and must not be
 * drawn to in the meantime. Narrowing goes through Where, which leaves the selection it is called
 * on unchanged and returns a new one in the same order. The dump takes the other route: it walks
 * the whole recording and adds the drawing state that matters for each kind of operation, and the
 * golden comparison then checks those lines against a stored file.
 */
#include "tests/support/DrawingQueries.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef CORVANE_SOURCE_DIR
// Without a source directory from the build, golden paths are taken from the working directory.
#define CORVANE_SOURCE_DIR "."
#endif

namespace {

// Wider than DrawnOps::Lines, which leaves out PolyPolyline and PolyBezier; this one only decides
// which dump lines mention the pen.
bool IsLine(DrawKind kind) {
  return kind == DrawKind::LineTo || kind == DrawKind::Polyline || kind == DrawKind::PolyPolyline ||
         kind == DrawKind::PolyBezier;
}

bool IsShape(DrawKind kind) {
  return kind == DrawKind::Rectangle || kind == DrawKind::Ellipse || kind == DrawKind::Polygon ||
         kind == DrawKind::PolyPolygon;
}

bool IsBrushFill(DrawKind kind) {
  return kind == DrawKind::FillRect || kind == DrawKind::FrameRect || kind == DrawKind::FillRgn;
}

std::string Colour(COLORREF c) {
  // Exactly enough for the hash sign, six hex digits and the closing null. RGB(255, 128, 0) gives
  // #FF8000.
  char text[8];
  std::snprintf(text, sizeof(text), "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return text;
}

std::string PenText(const PenDesc& pen) {
  return "pen " + std::to_string(pen.style) + "/" + std::to_string(pen.width) + " " + Colour(pen.color);
}

std::string BrushText(const BrushDesc& brush) {
  if (brush.IsNull()) return "brush null";
  std::string text = "brush " + std::to_string(brush.style) + " " + Colour(brush.color);
  // The hatch is told only for hatched brushes, so a change to it in any other brush does not
  // alter a golden file.
  if (brush.style == BS_HATCHED) text += " hatch " + std::to_string(brush.hatch);
  return text;
}

std::string FontText(const RecordedState& state) {
  const LOGFONT& f = state.font;
  return std::string("font \"") + f.lfFaceName + "\" " + std::to_string(f.lfHeight) + "/" +
         std::to_string(f.lfWeight) + (f.lfEscapement ? " esc " + std::to_string(f.lfEscapement) : "") + " " +
         Colour(state.textColor) + " align " + std::to_string(state.textAlign);
}

std::vector<std::string> ReadLines(const std::string& path, bool& found) {
  std::ifstream in(path);
  // Tells a missing file from an empty one, as both give no lines.
  found = static_cast<bool>(in);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

DrawnOps::DrawnOps(const CRecordingDC& dc) : m_dc(&dc) {
  for (const RecordedOp& op : dc.Ops()) m_ops.push_back(&op);
}

DrawnOps DrawnOps::Where(const Match& match) const {
  std::vector<const RecordedOp*> kept;
  for (const RecordedOp* op : m_ops)
    if (match(*op)) kept.push_back(op);
  return DrawnOps(*m_dc, std::move(kept));
}

DrawnOps DrawnOps::OfKind(DrawKind kind) const {
  return Where([kind](const RecordedOp& op) { return op.kind == kind; });
}

DrawnOps DrawnOps::Lines() const {
  return Where([](const RecordedOp& op) { return op.kind == DrawKind::LineTo || op.kind == DrawKind::Polyline; });
}

DrawnOps DrawnOps::Fills() const { return OfKind(DrawKind::FillRect); }

DrawnOps DrawnOps::Texts() const { return OfKind(DrawKind::TextOut); }

// The whole text has to be equal; a part of it does not match.
DrawnOps DrawnOps::WithText(std::string_view text) const {
  return Where([text](const RecordedOp& op) { return op.kind == DrawKind::TextOut && op.text == text; });
}

// Looks at the pen in force for operations of any kind, including those that draw without one, so
// it is usually combined with Lines.
DrawnOps DrawnOps::WithPen(COLORREF colour) const {
  return Where([colour](const RecordedOp& op) { return op.state.pen.color == colour; });
}

DrawnOps DrawnOps::FilledWith(COLORREF colour) const {
  return Where([colour](const RecordedOp& op) { return FillColourOf(op) == colour; });
}

DrawnOps DrawnOps::Horizontal() const {
  return Where([](const RecordedOp& op) {
    // Only LineTo counts, so straight runs inside a Polyline are left out. A segment whose ends
    // coincide is both horizontal and vertical.
    return op.kind == DrawKind::LineTo && op.points.size() == 2 && op.points[0].y == op.points[1].y;
  });
}

DrawnOps DrawnOps::Vertical() const {
  return Where([](const RecordedOp& op) {
    return op.kind == DrawKind::LineTo && op.points.size() == 2 && op.points[0].x == op.points[1].x;
  });
}

DrawnOps DrawnOps::Within(const CRect& area) const {
  const auto inside = [&area](CPoint p) {
    // All four edges count as inside, unlike CRect::PtInRect, which leaves out right and bottom. A
    // line drawn exactly on the area's right border is therefore kept.
    return p.x >= area.left && p.x <= area.right && p.y >= area.top && p.y <= area.bottom;
  };
  return Where([inside](const RecordedOp& op) {
    // Points decide where there are any. Otherwise texts, moves and pixels go by their single
    // point, so a text may reach beyond the area, and the rest need both corners inside.
    if (!op.points.empty()) return std::all_of(op.points.begin(), op.points.end(), inside);
    if (op.kind == DrawKind::TextOut || op.kind == DrawKind::MoveTo || op.kind == DrawKind::SetPixel)
      return inside(op.point);
    return inside(op.rect.TopLeft()) && inside(op.rect.BottomRight());
  });
}

size_t DrawnOps::FirstIndex(size_t from) const {
  const std::vector<RecordedOp>& all = m_dc->Ops();
  size_t first = all.size();
  for (const RecordedOp* op : m_ops) {
    // The selected pointers refer to elements of the recording's own vector, so subtracting its
    // start gives the position. With selected operations at 3 and 7, from = 4 gives 7.
    const auto at = static_cast<size_t>(op - all.data());
    if (at >= from && at < first) first = at;
  }
  return first;
}

std::vector<std::string> DrawnOps::Described() const {
  std::vector<std::string> lines;
  for (const RecordedOp* op : m_ops) lines.push_back(op->Describe());
  return lines;
}

std::vector<std::string> DrawnOps::TextsDrawn() const {
  std::vector<std::string> texts;
  // Gives one entry for each selected operation whatever its kind, so a selection is narrowed to
  // texts first if the counts are to agree.
  for (const RecordedOp* op : m_ops) texts.push_back(op->text);
  return texts;
}

std::vector<COLORREF> DrawnOps::FillColours() const {
  std::vector<COLORREF> colours;
  for (const RecordedOp* op : m_ops) colours.push_back(FillColourOf(*op));
  return colours;
}

std::vector<CRect> DrawnOps::Rects() const {
  std::vector<CRect> rects;
  for (const RecordedOp* op : m_ops) rects.push_back(op->rect);
  return rects;
}

DrawnOps Drawn(const CRecordingDC& dc) { return DrawnOps(dc); }
DrawnOps OpsOf(const CRecordingDC& dc, DrawKind kind) { return Drawn(dc).OfKind(kind); }
DrawnOps Fills(const CRecordingDC& dc) { return Drawn(dc).Fills(); }
DrawnOps Texts(const CRecordingDC& dc) { return Drawn(dc).Texts(); }
DrawnOps Lines(const CRecordingDC& dc) { return Drawn(dc).Lines(); }

COLORREF FillColourOf(const RecordedOp& op) { return op.brush ? op.brush->color : op.state.brush.color; }

std::vector<std::string> DrawingDump(const CRecordingDC& dc) {
  std::vector<std::string> lines;
  for (const RecordedOp& op : dc.Ops()) {
    // Because moves are skipped, a line's number in the dump is not its operation's position as
    // FirstIndex counts it.
    if (op.kind == DrawKind::MoveTo) continue;
    std::string line = op.Describe();
    if (IsLine(op.kind)) line += " | " + PenText(op.state.pen);
    if (IsShape(op.kind)) line += " | " + PenText(op.state.pen) + " | " + BrushText(op.state.brush);
    // The operation's own brush goes before the one in force, the same choice as in FillColourOf.
    if (IsBrushFill(op.kind)) line += " | " + BrushText(op.brush ? *op.brush : op.state.brush);
    if (op.kind == DrawKind::TextOut) line += " | " + FontText(op.state);
    lines.push_back(line);
  }
  return lines;
}

::testing::AssertionResult MatchesGolden(const std::vector<std::string>& lines, const std::string& goldenPath) {
  const std::string path = std::string(CORVANE_SOURCE_DIR) + "/" + goldenPath;
  const char* update = std::getenv("CORVANE_UPDATE_GOLDEN");
  // Only the exact value 1 writes the file, and nothing is compared in that run. With any other
  // value the comparison goes ahead.
  if (update && std::string(update) == "1") {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path);
    for (const std::string& line : lines) out << line << '\n';
    return out ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << path << " could not be written";
  }
  bool found = false;
  const std::vector<std::string> golden = ReadLines(path, found);
  if (!found)
    return ::testing::AssertionFailure() << path << " is missing (CORVANE_UPDATE_GOLDEN=1 writes it)";
  // The shared part is compared first, so a line that differs is reported before a difference in
  // length.
  const size_t common = std::min(golden.size(), lines.size());
  for (size_t i = 0; i < common; ++i) {
    if (golden[i] != lines[i])
      return ::testing::AssertionFailure() << goldenPath << " line " << i + 1 << ":\n  golden: " << golden[i]
                                           << "\n  drawn:  " << lines[i];
  }
  // Reached only when the shorter list is the beginning of the longer one, so the index common is
  // valid in the longer. With 5 golden and 7 drawn lines the message shows lines[5], the sixth.
  if (golden.size() != lines.size())
    return ::testing::AssertionFailure() << goldenPath << ": " << golden.size() << " golden lines, " << lines.size()
                                         << " drawn; the first extra: "
                                         << (golden.size() > lines.size() ? golden[common] : lines[common]);
  return ::testing::AssertionSuccess();
}
