#pragma once
// The status-bar texts of a box being moved or sized: pane 3 its size and
// pane 2 its place, in millimetres (the box is given in 0.01 mm).
#include "platform/core/Rect.h"
#include "platform/core/String.h"

class CDrawObj;
class CStatusBar;

namespace corvane::status {

// The start of a gesture on obj: pane 0 names it (startText, "%1" the name),
// then obj shows its box as it stands (its ShowStatus with no select mode, so
// a move shows the size too). Nothing without a bar.
void StartGesture(CDrawObj& obj, CStatusBar* bar, UINT startText, const CString& name);
// Sets one pane; a missing bar or pane is left alone.
void SetPane(CStatusBar* bar, int pane, const CString& text);
// A moved box: its top-left corner, and its size unless withSize is false (a plain move).
void ShowMove(CStatusBar* bar, const CRect& mm, bool withSize);
// A box whose left or right edge is dragged: its width and that edge.
void ShowWidth(CStatusBar* bar, const CRect& mm, bool leftEdge);
// A box whose top or bottom edge is dragged: its height and that edge.
void ShowHeight(CStatusBar* bar, const CRect& mm, bool topEdge);

}  // namespace corvane::status
