#pragma once
// RESULT_STYLE: how one result code is drawn, read from the style file
// "drawresult.inf": lines, filled polygons and symbols, their positions
// given as fractions of the zone column's width and of one pattern
// segment's height, the segment repeating down the zone.
//
// The file is text; a line is read up to its first LF (at most 1023 bytes
// at a time) and CR counts as a separator. A block starts with "RESULT ...
// code" and holds LINE, LTHICK, LCOLOR, FILL, FCOLOR, SYMBOL, SCOLOR and
// SSIZE lines (keywords in any letter case); "END" stops the reading of the
// whole file. Values beyond the limits below are left out.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

struct RESULT_STYLE {
  static constexpr int kMaxLinePoints = 90;
  static constexpr int kMaxPolygons = 10;
  static constexpr int kMaxPolygonPoints = 30;
  static constexpr int kMaxSymbols = 30;
  // Colour entries: the line's, the symbols', then one per polygon.
  static constexpr int kLineColor = 0;
  static constexpr int kSymbolColor = 1;
  static constexpr int kFirstPolygonColor = 2;
  static constexpr int kColors = kFirstPolygonColor + kMaxPolygons;

  int nCode = 0;  // the drawing type it serves: result code + 1
  double dLineX[kMaxLinePoints] = {};
  double dLineY[kMaxLinePoints] = {};
  double dFillX[kMaxPolygons][kMaxPolygonPoints] = {};
  double dFillY[kMaxPolygons][kMaxPolygonPoints] = {};
  int nRed[kColors] = {};
  int nGreen[kColors] = {};
  int nBlue[kColors] = {};
  int nLineWidth = 2;     // the lines' and the two symbol marks' pen width
  int nRepeatHeight = 0;  // one segment's height in plot units; 0 or less: the whole zone
  int nSymbolSize = 14;   // text height: above 0 horizontal, below 0 vertical, 0 none
  int nLinePoints = 0;
  int nPolygonPoints[kMaxPolygons] = {};
  int nSymbols = 0;
  double dSymbolX[kMaxSymbols] = {};
  double dSymbolY[kMaxSymbols] = {};
  std::string strSymbol[kMaxSymbols];  // "gas" and "water" (any case) are the two marks

  int nPolygons = 0;     // FILL lines met so far
  int nFillColors = 0;   // FCOLOR triples met so far

  COLORREF Color(int entry) const;
};

using ResultStyles = std::vector<std::unique_ptr<RESULT_STYLE>>;

namespace corvane::result_style {

constexpr int kLineLimit = 1023;

// Reads the styles of an open style file, appending them; the number of
// styles read when END was met, otherwise 0.
int ReadStyles(FILE* file, ResultStyles& styles);
// One line of at most 1023 bytes into buffer (1024 bytes), cut at its first
// LF; 0 at the end of the file, else 1.
int ReadLine(FILE* file, char* buffer);
// The style file's path in the system folder; empty without one.
std::string StyleFilePath();

}  // namespace corvane::result_style
