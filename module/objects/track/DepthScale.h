#pragma once
// DEPTH_SCALE and DrawDepthScale: the settings and the one tick-and-label
// rule of a depth scale, drawn by every track's depth column and by the
// depth bar. The scale shows measured depth, or vertical depth read from the
// data file's curve "TVD" when that curve is usable.
#include <functional>

#include "platform/core/GdiRecords.h"
#include "platform/core/String.h"

class CDC;
class CDraxelDoc;

// Label positions.
constexpr int DEPTH_LABEL_NONE = 0;
constexpr int DEPTH_LABEL_LEFT = 1;
constexpr int DEPTH_LABEL_RIGHT = 2;
constexpr int DEPTH_LABEL_MIDDLE = 3;

// Depth types.
constexpr int DEPTH_TYPE_MEASURED = 0;
constexpr int DEPTH_TYPE_VERTICAL = 1;
constexpr int DEPTH_TYPE_BOTH = 2;  // ticks at measured depth, labels in vertical depth

// The font escapement of text that runs downward.
constexpr int kDownwardEscapement = 2700;

// The name of the vertical-depth curve.
extern const char kVerticalDepthCurve[];  // "TVD"

struct DEPTH_SCALE {
  DEPTH_SCALE();

  COLORREF crLabelColor = 0;
  LOGFONT lfLabelFont;  // the default GUI font, height -10, escapement 2700
  int nLabelPos = DEPTH_LABEL_MIDDLE;
  int nDepthType = DEPTH_TYPE_MEASURED;
  int nTick[3] = {1, 5, 10};      // intervals of levels 0 (finest) to 2 (coarsest)
  int nTickLen[3] = {5, 8, 12};
  LOGPEN TickPen[3];              // solid, width 1; 0xC0C0C0, 0x808080, black
  int bRealDepth = 1;             // 0 masks each label's first character with "X"
};

// Where and against what one scale is drawn.
struct DepthScaleArea {
  int left = 0;
  int right = 0;
  // The depth mapping of the object the scale stands beside.
  std::function<double(int)> yToDepth;
  std::function<int(double)> depthToY;
  // Y of the top and bottom of the depth range to cover.
  int rangeTop = 0;
  int rangeBottom = 0;
  // A label must fit between these.
  int labelTop = 0;
  int labelBottom = 0;
  CString wellName;
  // Horizontal offset by depth (the hole's trajectory); none means 0.
  std::function<int(double)> offsetX;
  // The depth bar's unit test of the vertical-depth curve, and where its step goes.
  std::function<bool(const char*)> unitOk;
  double* curveStep = nullptr;
  // Converts tick Y to page units while the well-base flag asks for it.
  const CDraxelDoc* document = nullptr;
};

// An interval below 1 counts as 1, so the rule never divides by zero.
int UsableInterval(int interval);

// A solid pen record: the default of the ticks, the track's frame and the grid's lines.
LOGPEN SolidLogPen(COLORREF colour, int width = 1);

// Draws the ticks and labels; the context's pen and font are restored.
void DrawDepthScale(CDC* dc, const DEPTH_SCALE& scale, const DepthScaleArea& area);

// The label text of a depth (or of a vertical depth, when vertical is set).
CString DepthLabelText(long depth, double verticalDepth, bool vertical, int realDepth);

// One label placed as the scale places its labels between the column's
// edges, in the settings' label font and colour (the pages' previews).
void DrawDepthLabel(CDC* dc, const CString& text, const DEPTH_SCALE& scale, int left, int right, int y);
