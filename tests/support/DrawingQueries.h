#pragma once
// The vocabulary drawing tests use over what a recording context drew.
//
// A selection (DrawnOps) holds recorded operations in drawing order and is
// narrowed step by step: Drawn(dc).Lines().WithPen(kGrey).Vertical(). It
// reads back as the operations themselves, their descriptions
// (RecordedOp::Describe), texts, fill colours or rectangles, and tells where
// its first operation stands in the whole recording, so tests can assert the
// order of parts. Where one picture of the whole drawing shows a rule better
// than queries, DrawingDump tells every operation with the pen, brush or font
// in force, and MatchesGolden holds it against a file kept with the tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/RecordingDC.h"

class DrawnOps {
 public:
  using Match = std::function<bool(const RecordedOp&)>;

  // Every operation of the recording.
  explicit DrawnOps(const CRecordingDC& dc);

  // ---- narrowing
  DrawnOps Where(const Match& match) const;
  DrawnOps OfKind(DrawKind kind) const;
  DrawnOps Lines() const;  // LineTo and Polyline
  DrawnOps Fills() const;  // FillRect
  DrawnOps Texts() const;  // TextOut
  DrawnOps WithText(std::string_view text) const;
  // The pen in force was of this colour.
  DrawnOps WithPen(COLORREF colour) const;
  // Filled with a brush of this colour (the operation's own brush, else the one in force).
  DrawnOps FilledWith(COLORREF colour) const;
  // Line segments that run straight across or down.
  DrawnOps Horizontal() const;
  DrawnOps Vertical() const;
  // Every point (or the rectangle) lies inside the area.
  DrawnOps Within(const CRect& area) const;

  // ---- reading
  size_t size() const { return m_ops.size(); }
  bool empty() const { return m_ops.empty(); }
  const RecordedOp* operator[](size_t i) const { return m_ops[i]; }
  const RecordedOp* front() const { return m_ops.front(); }
  std::vector<const RecordedOp*>::const_iterator begin() const { return m_ops.begin(); }
  std::vector<const RecordedOp*>::const_iterator end() const { return m_ops.end(); }
  // Where the first selected operation at or after position `from` stands in
  // the whole recording; the recording's size when there is none.
  size_t FirstIndex(size_t from = 0) const;
  std::vector<std::string> Described() const;
  std::vector<std::string> TextsDrawn() const;
  std::vector<COLORREF> FillColours() const;
  std::vector<CRect> Rects() const;

 private:
  DrawnOps(const CRecordingDC& dc, std::vector<const RecordedOp*> ops) : m_dc(&dc), m_ops(std::move(ops)) {}
  const CRecordingDC* m_dc;
  std::vector<const RecordedOp*> m_ops;
};

DrawnOps Drawn(const CRecordingDC& dc);
DrawnOps OpsOf(const CRecordingDC& dc, DrawKind kind);
DrawnOps Fills(const CRecordingDC& dc);
DrawnOps Texts(const CRecordingDC& dc);
DrawnOps Lines(const CRecordingDC& dc);

// The colour an operation fills with: its own brush, else the brush in force.
COLORREF FillColourOf(const RecordedOp& op);

// The whole drawing, one line an operation (moves left out, as the line
// that follows carries both ends): its description, then the pen of lines and
// outlines, the brush of fills and shapes, the font and colour of texts.
std::vector<std::string> DrawingDump(const CRecordingDC& dc);

// Whether the lines are those of the golden file, a path below the source
// tree (tests/.../golden/NAME.txt); the failure names the first line that
// differs. With CORVANE_UPDATE_GOLDEN=1 in the environment the file is
// written instead, for a person to review in the change.
::testing::AssertionResult MatchesGolden(const std::vector<std::string>& lines, const std::string& goldenPath);
