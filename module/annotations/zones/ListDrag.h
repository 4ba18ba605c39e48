#pragma once
// What the zone and point lists share while the mouse works on their items:
// the limits of moving the selected items together, the band that follows
// the mouse within them, the XOR band drawn through the well, and selection
// indices carried along when items change places.
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/WordArray.h"

class CDraxelView;
class CWellObj;

namespace corvane::list_drag {

// The plot Ys of one item: a zone's top and bottom, a point's Y twice.
struct Span {
  int top = 0;
  int bottom = 0;
};

// How far the selected items (ascending indices into items) may move as one
// group: yMin for the first one's top, yMax for the last one's bottom, so
// that no selected item passes an unselected neighbour or leaves the body.
void GroupLimits(const std::vector<Span>& items, const CWordArray& selected, int bodyTop, int bodyBottom, int& yMin,
                 int& yMax);

// An edge moved by dy, stopping at the limits; an edge already beyond a
// limit does not move further out.
void MoveEdge(LONG& edge, int dy, int yMin, int yMax);
// The whole band moved by dy, its top stopping at yMin and its bottom at
// yMax; a band already beyond a limit does not move further out.
void MoveBand(CRect& band, int dy, int yMin, int yMax);

// A horizontal line of the band, from left to right.
struct Line {
  bool shown = false;
  int left = 0;
  int right = 0;
};

// The band's two sides and the lines asked for, in the view's context with a
// dotted black pen in XOR, along the well's trajectory (straight outside a
// well); drawing it twice erases it. The band is in drawing units already.
void DrawXorBand(CDraxelView* view, CWellObj* well, const CRect& band, const Line& top, const Line& bottom);

// A point in drawing units as the screen point a popup menu opens at.
CPoint ToScreen(CDraxelView* view, const CPoint& drawing);

// The selection after the items changed places: each entry i becomes
// newIndex[i] (entries mapped to -1 leave), in ascending order.
void Remap(CWordArray& selected, const std::vector<int>& newIndex);
// newIndex for an item inserted at index into a list of count items.
std::vector<int> InsertionMap(int count, int index);

// Whether index is one of the selected.
bool Contains(const CWordArray& selected, int index);
// Ascending, each index once.
void SortUnique(CWordArray& selected);

}  // namespace corvane::list_drag
