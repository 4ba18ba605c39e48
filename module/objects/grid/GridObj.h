#pragma once
// CGridObj: the background grid of one track. Inside the track's client
// area it draws depth lines at three depth intervals, vertical lines on a
// linear, logarithmic or dip scale, and an optional small grid. The track
// keeps its rectangle, depth range and depth per plot unit current and
// stores its record inside its own.
#include <vector>

#include "platform/core/GdiRecords.h"
#include "platform/core/Object.h"
#include "platform/core/Rect.h"

class CDC;
class CTrackObj;

// Scale types of the vertical lines.
constexpr int GRID_SCALE_LINEAR = 0;
constexpr int GRID_SCALE_LOG = 1;
constexpr int GRID_SCALE_DIP = 2;

// Small-grid styles.
constexpr int SMALL_GRID_CROSS = 0;
constexpr int SMALL_GRID_DOT = 1;
constexpr int SMALL_GRID_LINE = 2;
constexpr int SMALL_GRID_BOTH_TICKS = 3;
constexpr int SMALL_GRID_LEFT_TICKS = 4;
constexpr int SMALL_GRID_RIGHT_TICKS = 5;
constexpr int SMALL_GRID_VERTICAL_TICKS = 6;

class CGridObj : public CObject {
  DECLARE_SERIAL(CGridObj)

 public:
  // Before a record is loaded: the defaults, no lines.
  CGridObj();
  // For a track: the defaults and the vertical lines of the area.
  CGridObj(const CRect& rect, double top, double bottom, int scaleType);

  // Nothing when equal; a new left or right rebuilds the vertical lines.
  void SetRect(const CRect& rect);
  const CRect& GetRect() const { return m_GridRect; }
  void SetDepth(double top, double bottom);
  void SetDepC(double depC) { m_DepC = depC; }
  // Rebuilds the line positions (and values, for the dip scale).
  void CreateVerLine();
  void DrawHoriLine(CDC* dc);
  void DrawVertLine(CDC* dc);
  void DrawSmallGrid(CDC* dc);
  void Serialize(CArchive& ar) override;

  double YCoorToDepth(int y) const;
  int DepthToYCoor(double depth) const;

  // The line positions: x of each, negative for a major line at its absolute value.
  const std::vector<int>& LinePositions() const { return m_pLinePos; }
  const std::vector<double>& LineValues() const { return m_pLineValue; }

  CRect m_GridRect;
  double m_TopDepth = 0;
  double m_BottomDepth = 0;
  int m_bShowHoriLine = 1;
  int m_bShowVertLine = 1;
  int m_bHoriLineOver = 0;
  int m_bVertLineOver = 0;
  int m_nLineCount = 0;
  int m_nPartCount = 5;
  int m_nMajorPart = 5;
  int m_nScaleType = GRID_SCALE_LINEAR;
  int m_nThinInterval = 1;
  int m_nMediumInterval = 5;
  int m_nThickInterval = 10;
  LOGPEN m_ThinPen;
  LOGPEN m_MediumPen;
  LOGPEN m_ThickPen;
  LOGPEN m_MinorPen;
  LOGPEN m_MajorPen;
  int m_nSmallGridStyle = SMALL_GRID_DOT;
  int m_nMarkSize = 1;
  int m_nSubRows = 10;
  int m_nSubColumns = 5;
  LOGPEN m_SmallGridPen;
  int m_bSmallGrid = 0;
  double m_LeftValue = 1.0;
  double m_RightValue = 100.0;
  std::vector<int> m_pLinePos;
  std::vector<double> m_pLineValue;
  double m_DepC = 0.127;
  CTrackObj* m_pTrack = nullptr;

  static const char kVersion[];
  // The logarithmic scale holds at most this many positions.
  static constexpr int kMaxLogLines = 100;

 private:
  void CreateLinearLines();
  void CreateLogLines();
  void CreateDipLines();
  // The grid area cut to the context's clip box; false when nothing is visible.
  bool DrawingArea(CDC* dc, CRect& area) const;
  // Crosses or blocks of the small grid at the points (pixel-exact on the screen).
  void DrawSymbols(CDC* dc, std::vector<CPoint>& points) const;
  // The small grid's X positions and Y positions within the area, at most one a plot unit.
  std::vector<int> SmallGridColumns(const CRect& area) const;
  std::vector<int> SmallGridRows(const CRect& area) const;
  // The divisors of the line rules, never below 1.
  void KeepDivisorsPositive();
};
