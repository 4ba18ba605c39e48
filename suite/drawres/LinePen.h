#pragma once
// A line pen of the library's line styles. Styles with a dash pattern are
// drawn step by step: one step per unit along the line, each pattern bit
// covering `width` steps. The field order is the one the patterned-line
// procedures rely on.
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

// The styles of the line-style list.
enum LineStyle : int {
  LINE_STYLE_NONE = 0,
  LINE_STYLE_SOLID = 1,
  LINE_STYLE_DASH = 2,
  LINE_STYLE_DOT = 3,
  LINE_STYLE_DASHDOT = 4,
  LINE_STYLE_DASHDOTDOT = 5,
  LINE_STYLE_LONGDASH = 6,
  LINE_STYLE_SPARSEDOT = 7,
  LINE_STYLE_LONGSHORT = 8,
};

class CLinePen {
 public:
  COLORREF m_Color = 0;
  int m_nPosition = 0;        // steps drawn since the pattern began
  WORD m_wReserved = 0;
  int m_nPatternLength = 0;   // pattern bits in use; 0: no pattern (solid)
  int m_nWidth = 1;
  DWORD m_dwPattern = 0;      // the first step's bit highest; 1 draws
  int m_bNewStroke = 1;       // 1: the next drawn step starts a new stroke

  CLinePen() = default;
  CLinePen(int style, int width, COLORREF color) { CreateLinePen(style, width, color); }

  // FALSE (and a solid pen) for a style the list does not have.
  BOOL CreateLinePen(int style, int width, COLORREF color);
  int GetStyle() const { return m_nStyle; }
  bool HasPattern() const { return m_nPatternLength > 0; }
  void Restart() {
    m_nPosition = 0;
    m_bNewStroke = 1;
  }
  // Whether the current step is drawn; then moves on one step, wrapping
  // after width x pattern length steps.
  bool NextStep();
  // Moves on as that many NextStep calls would (steps not shown); the next
  // drawn step starts a new stroke.
  void SkipSteps(long long steps);

  static int GetStyleCount();
  static CString GetStyleName(int style);

 private:
  int m_nStyle = LINE_STYLE_SOLID;
};
