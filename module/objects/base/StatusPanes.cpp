/*
 * Formats a box's size and place into status panes. Lengths arrive as whole hundredths and are
 * multiplied by 0.01 for display. Every text goes through SetPane, so the callers need no check
 * for a missing bar or pane.
 */
#include "module/objects/base/StatusPanes.h"

#include "module/res/ResourceIds.h"
#include "platform/ui/StatusBar.h"
#include "suite/plotbase/DrawObj.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace corvane::status {
namespace {
CString Label(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

void ShowEdge(CStatusBar* bar, UINT sizeLabel, int length, int edge) {
  CString size, place;
  size.Format("%s%6.2f", Label(sizeLabel).c_str(), length * 0.01);
  SetPane(bar, 3, size);
  place.Format("%s%7.2f", Label(IDS_STATUS_POSITION).c_str(), edge * 0.01);
  SetPane(bar, 2, place);
}
}  // namespace

void StartGesture(CDrawObj& obj, CStatusBar* bar, UINT startText, const CString& name) {
  if (!bar) return;
  CString text;
  AfxFormatString1(text, startText, name);
  SetPane(bar, 0, text);
  const int mode = CDrawObj::m_SelectMode;
  // The select mode is shared by all objects, so it is changed only around ShowStatus and put back
  // before the gesture goes on.
  CDrawObj::m_SelectMode = SELECT_NONE;
  obj.ShowStatus();
  CDrawObj::m_SelectMode = mode;
}

void SetPane(CStatusBar* bar, int pane, const CString& text) {
  if (bar && pane < bar->GetCount()) bar->SetPaneText(pane, text);
}

void ShowMove(CStatusBar* bar, const CRect& mm, bool withSize) {
  if (withSize) {
    CString size;
    size.Format("%s%6.2f,%6.2f", Label(IDS_STATUS_SIZE).c_str(), mm.Width() * 0.01, mm.Height() * 0.01);
    SetPane(bar, 3, size);
  }
  CString place;
  place.Format("%s%7.2f,%7.2f", Label(IDS_STATUS_POSITION).c_str(), mm.left * 0.01, mm.top * 0.01);
  SetPane(bar, 2, place);
}

void ShowWidth(CStatusBar* bar, const CRect& mm, bool leftEdge) {
  // A box from left 1000 to right 3550 shows width 25.50, and position 10.00 when the left edge is
  // dragged or 35.50 for the right.
  ShowEdge(bar, IDS_STATUS_WIDTH, mm.Width(), leftEdge ? mm.left : mm.right);
}

void ShowHeight(CStatusBar* bar, const CRect& mm, bool topEdge) {
  ShowEdge(bar, IDS_STATUS_HEIGHT, mm.Height(), topEdge ? mm.top : mm.bottom);
}

}  // namespace corvane::status
