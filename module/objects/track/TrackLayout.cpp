// What the track's drawing, gestures and sheet need of its layout: depth
// range and scale, moving and resizing, the title band, the head band and
// the depth column, adding and removing children, minimum sizes and the
// children's notifications. The arrangement and alignment of the heads
// inside their areas, and the head areas themselves, come with the
// arrangement routines (TrackArrangement.cpp).
#include <algorithm>
#include <vector>

#include "module/objects/base/PlotContext.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/grid/GridObj.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "platform/core/MessageBox.h"
#include "suite/drawres/PlotDepthDialog.h"
#include "module/res/ModuleResources.h"
#include "suite/plotbase/DraxelDoc.h"
#include "module/objects/track/TrackChildren.h"

using namespace track_children;

namespace {
// Change hints of the document.
constexpr int kHintMoved = 2;
constexpr int kHintResized = 3;
constexpr int kHintRemoved = 4;
// Floors of the minimum sizes.
constexpr int kMinSize = 20;
constexpr int kMinTitleHeight = 10;
constexpr int kMinDepthWidth = 10;

// Sums head widths, for heads placed side by side; gaps are not counted, and an empty list gives
// 0.
int TotalWidth(const std::vector<CVokDrawObj*>& objects) {
  int total = 0;
  for (CVokDrawObj* vok : objects) total += vok->GetHeadRect().Width();
  return total;
}

int TotalHeight(const std::vector<CVokDrawObj*>& objects) {
  int total = 0;
  for (CVokDrawObj* vok : objects) total += vok->GetHeadRect().Height();
  return total;
}

int TallestHead(const std::vector<CVokDrawObj*>& objects) {
  int tallest = 0;
  for (CVokDrawObj* vok : objects) tallest = std::max<int>(tallest, vok->GetHeadRect().Height());
  return tallest;
}

int LargestMinHeight(const std::vector<CVokDrawObj*>& objects) {
  int largest = 0;
  for (CVokDrawObj* vok : objects) largest = std::max(largest, vok->GetMinHeight());
  return largest;
}

// Heads of one kind by their alignment code: 0 their union's height, 3 the
// largest minimum height, any other code the tallest head.
int HeadsMinHeight(const std::vector<CVokDrawObj*>& objects, int alignCode) {
  // Code 0 leaves heads where they stand, so the space between them counts too: heads at 100..120
  // and 130..160 need 60, while any code but 0 and 3 would give 30.
  if (alignCode == 0) return HeadUnion(objects).Height();
  if (alignCode == 3) return LargestMinHeight(objects);
  return TallestHead(objects);
}

// Moves the heads of every depth-indexed child of that direction, whatever its parent type.
void MoveHeadsOf(CQndObList& list, int direction, int dy) {
  POSITION pos = list.GetHeadPosition();
  while (pos) {
    auto* vok = dynamic_cast<CVokDrawObj*>(list.GetNextObj(pos));
    // Shifts the head rectangle alone; the body of the child stays where it is.
    if (vok && vok->GetDrawDirect() == direction) vok->m_HeadRect.OffsetRect(0, dy);
  }
}
}  // namespace

// ---- depth range and scale ------------------------------------------------------

void CTrackObj::SetDepth(double top, double bottom) {
  // Measured before the new range is stored, so the new top depth is read on the old one. If it
  // lies at y 150 and the client area starts at 100, the shift is -50, and children that are not
  // laid out move up by 50.
  const int shift = m_ClientRect.top - DepthToYCoor(top);
  m_TopDepth = top;
  m_BottomDepth = bottom;
  // Read again now that both depths are stored. Just the bottoms change below; the title and head
  // bands stay put.
  const int y = DepthToYCoor(bottom);
  m_Rect.bottom = m_ClientRect.bottom = m_DepthRect.bottom = y;
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    CDrawObj* child = m_ObjList.GetNextObj(pos);
    // Laid-out children take over the range and work out their own bottoms, nested tracks by
    // running this method in turn. Other children have no range set here and are just shifted.
    if (auto* track = dynamic_cast<CTrackObj*>(child); track && LaidOut(track)) track->SetDepth(top, bottom);
    else if (auto* vok = dynamic_cast<CVokDrawObj*>(child); vok && LaidOut(vok)) vok->SetDepth(top, bottom);
    else MoveBy(child, 0, shift);
  }
  if (m_pGridObj) {
    m_pGridObj->SetDepth(top, bottom);
    CRect grid = m_pGridObj->GetRect();
    grid.bottom = y;
    m_pGridObj->SetRect(grid);
  }
  if (m_pDocument) m_pDocument->OnChildHeightChange(this);
}

// The new scale is put in for a moment to find the new bottom, then taken out again, because the
// base handler must still find the old m_DepC. The new value is stored for good at the end. The
// second argument is ignored here; the base gets this track's own head bottom instead.
void CTrackObj::OnChangeDepC(double depC, int) {
  const double saved = m_DepC;
  m_DepC = depC;
  const int y = DepthToYCoor(m_BottomDepth);
  m_DepC = saved;
  m_Rect.bottom = m_ClientRect.bottom = m_DepthRect.bottom = y;
  if (m_pGridObj) {
    m_pGridObj->SetDepC(depC);
    CRect grid = m_pGridObj->GetRect();
    grid.bottom = y;
    m_pGridObj->SetRect(grid);
  }
  CDrawObj::OnChangeDepC(depC, m_HeadRect.bottom);
  m_DepC = depC;
}

// Cancelling the dialog leaves the track untouched. After a change the plot aligns its wells
// vertically first, so the views are redrawn with the final positions.
void CTrackObj::OnSetDepth() {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CPlotDepthDialog dialog(m_TopDepth, m_BottomDepth);
  if (dialog.DoModal() != IDOK) return;
  SetDepth(dialog.m_TopDepth, dialog.m_BottomDepth);
  if (CPlotContext* plot = PlotContextOf(m_pDocument)) plot->DoVertAlign();
  if (m_pDocument) m_pDocument->UpdateAllViews(nullptr);
}

// ---- moving and resizing -----------------------------------------------------------

void CTrackObj::MoveLaidOutChildren(int dx, int dy) {
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    CDrawObj* child = m_ObjList.GetNextObj(pos);
    if (LaidOut(child)) MoveChild(child, dx, dy);
  }
}

// Shifts the three head areas and the client area, not the heads of the children; those go with
// MoveLaidOutChildren, and SetRect calls the two as a pair.
void CTrackObj::MoveChildHeads(int dx, int dy) {
  for (CRect* area : {&m_VertVokRect, &m_HoriVokRect, &m_TrackRect, &m_ClientRect}) area->OffsetRect(dx, dy);
}

// A plain shift: the bands, the head areas and the grid go with the body, or
// the track would be drawn and hit where it no longer stands.
void CTrackObj::Move(const CPoint& offset) {
  // m_Rect is not in the list below: it is left to CDrawObj::Move at the end, and shifting it here
  // as well would count the offset twice.
  if (offset.x == 0 && offset.y == 0) return;
  for (CRect* band : {&m_TitleRect, &m_HeadRect, &m_ClientRect, &m_DepthRect, &m_VertVokRect, &m_HoriVokRect,
                      &m_TrackRect})
    band->OffsetRect(offset.x, offset.y);
  if (m_pGridObj) {
    CRect grid = m_pGridObj->GetRect();
    grid.OffsetRect(offset.x, offset.y);
    m_pGridObj->SetRect(grid);
  }
  CDrawObj::Move(offset);
}

// Fits the track to a new rectangle in steps: depth column, title and head band, children that are
// not laid out, then laid-out children and client area. m_Rect keeps the old value until the end.
void CTrackObj::SetRect(const CRect& r) {
  if (r == m_Rect) return;
  const CRect old = m_Rect;
  const int dx = r.left - old.left;
  const int dy = r.top - old.top;
  // Nonzero for a shown column at the left or right, which narrows the client area. A centred
  // column lies over the client area and takes nothing from it.
  int depthWidth = DepthColumnWidthTaken();
  m_DepthRect.OffsetRect(dx, dy);
  if (m_nDepthTrackPos == DEPTH_TRACK_CENTRE) {
    const int width = m_DepthRect.Width();
    // Keeps the column's width and centres it again: in a track from 100 to 300, a column 20 wide
    // stands at 190..210.
    m_DepthRect.left = (r.right + r.left - width) / 2;
    m_DepthRect.right = m_DepthRect.left + width;
    depthWidth = 0;
  } else if (m_nDepthTrackPos == DEPTH_TRACK_RIGHT) {
    const int width = m_DepthRect.Width();
    m_DepthRect.right = r.right;
    m_DepthRect.left = r.right - width;
  }
  // The head band shares the width of the client area, while the title spans the full track, depth
  // column included.
  const int headWidth = r.Width() - depthWidth;
  const int oldClientWidth = m_ClientRect.Width();
  m_TitleRect.OffsetRect(dx, dy);
  m_HeadRect.OffsetRect(dx, dy);
  m_HeadRect.right = m_HeadRect.left + headWidth;
  m_TitleRect.right = r.right;
  // Children that are not laid out follow the middle of the client area. With dx 10 and a client
  // area growing from 200 to 260, they move by 10 + 30 = 40.
  const int carryX = dx + (headWidth - oldClientWidth) / 2;
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    CDrawObj* child = m_ObjList.GetNextObj(pos);
    if (LaidOut(child)) continue;
    if (auto* vok = dynamic_cast<CVokDrawObj*>(child)) vok->m_HeadRect.OffsetRect(carryX, dy);
    if (child->GetParentType() == PARENT_TYPE_PROPORTIONAL) child->MoveHandle(nullptr, 0, CPoint(carryX, dy));
  }
  const bool sameWidth = r.Width() == old.Width();
  // With the same width this is a pure shift by dx and dy. When the width changes too, a downward
  // move is applied here with no horizontal part, since SetClientRect below deals with the
  // horizontal placing.
  if (sameWidth || dy > 0) {
    const int moveX = sameWidth ? dx : 0;
    MoveLaidOutChildren(moveX, dy);
    MoveChildHeads(moveX, dy);
  }
  if (!sameWidth) {
    CRect client = m_ClientRect;
    // For a downward move MoveChildHeads has already carried m_ClientRect down, so adding dy again
    // would double it. Otherwise m_ClientRect still stands at its old place and needs both
    // offsets.
    if (dy <= 0) client.OffsetRect(dx, dy);
    else client.OffsetRect(dx, 0);
    client.right = client.left + headWidth;
    client.bottom = r.bottom;
    SetClientRect(client);
  }
  m_Rect = r;
  // The grid follows at once to where drawing puts it, rebuilding its
  // vertical lines for new sides, so that what a plot stores does not hang
  // on whether it was drawn since.
  SyncGridRect();
}

// Gives the client area a new place and width and lays out the heads in it. Other methods pass
// m_ClientRect itself to run the layout again without a change of size, for example after a child
// was added or changed its width.
void CTrackObj::SetClientRect(const CRect& c) {
  if (!m_bAutoArrangle) {
    // Every laid-out child keeps its relative place in the client area.
    const CRect u = GetUnionRect();
    // m_ClientRect must still hold the old area here, as the shift compares old and new; that is
    // why it is assigned at the end.
    const int shift = KeptShift(u, m_ClientRect, c);
    POSITION pos = m_ObjList.GetHeadPosition();
    while (pos) {
      CDrawObj* child = m_ObjList.GetNextObj(pos);
      if (LaidOut(child)) MoveChild(child, shift, 0);
    }
    // Without automatic arrangement the three head areas are not divided: each covers the whole
    // head band.
    m_VertVokRect = m_HoriVokRect = m_TrackRect = CRect(c.left, m_HeadRect.top, c.right, m_HeadRect.bottom);
  } else if (m_VertVokHoriArrangle <= 3) {
    // The areas are laid out first, because the arranging routines place heads inside them. For
    // horizontal heads an arrangement code takes precedence over an alignment code.
    LayOutHeadAreas(c);
    if (m_HoriVokHoriArrangle != 0) DoHoriArrangleHoriVok();
    else if (m_HoriVokHoriAlign != 0) DoHoriAlignHoriVok();
    if (m_TrackHoriArrangle != 0) DoHoriArrangleTrack();
  }
  m_ClientRect = c;
  m_HeadRect.left = c.left;
  m_HeadRect.right = c.right;
}

// ---- head band -----------------------------------------------------------------------

void CTrackObj::SetHeadTop(int top) {
  // The bottom of the head band stays fixed and the title is carried along on top of it. With the
  // head top going from 100 to 80, a title at 80..100 moves to 60..80, and m_Rect.top becomes 60,
  // or 80 when the title is hidden. m_TrackRect.top is left to DoVertArrangle.
  m_HeadRect.top = top;
  m_TitleRect.OffsetRect(0, m_HeadRect.top - m_TitleRect.bottom);
  m_Rect.top = m_bShowTitle ? m_TitleRect.top : m_HeadRect.top;
  m_DepthRect.top = m_VertVokRect.top = m_HoriVokRect.top = m_HeadRect.top;
}

// Settles the head band vertically: automatic height, top of the track area, heads without a
// placing code, growth to the minimum, then the coded arrangements. The band grows and shrinks at
// its top, so the depth area below is not disturbed.
void CTrackObj::DoVertArrangle() {
  const int headTop = m_HeadRect.top;
  if (m_bHeadHeightAuto) {
    const int minimum = GetMinHeadHeight();
    if (minimum != m_HeadRect.Height()) SetHeadTop(m_HeadRect.bottom - minimum);
  }
  CTrackObj* tallest = GetMaxHeightTrackObj();
  if (!tallest && !Tracks(m_ObjList).empty()) tallest = Tracks(m_ObjList).front();
  // The track area begins at the top of the tallest child track, or of the first one if none was
  // named. Without child tracks it shrinks to nothing at its bottom, leaving the whole band to the
  // horizontal heads.
  m_TrackRect.top = tallest ? tallest->GetRect().top : m_TrackRect.bottom;
  // Heads that no code places are kept inside the head band.
  if ((m_HoriVokVertArrangle == 0 && m_HoriVokVertAlign == 0) || !m_bAutoArrangle) {
    const std::vector<CVokDrawObj*> horizontal = Voks(m_ObjList, VOK_DRAW_HORIZONTAL);
    if (!horizontal.empty()) {
      const CRect u = HeadUnion(horizontal);
      // The horizontal area ends where the track area starts. When that border has moved, the
      // heads are pushed up only if they now reach below it; heads that already fit keep their
      // place.
      if (m_TrackRect.top != m_HoriVokRect.bottom) {
        m_HoriVokRect.bottom = m_TrackRect.top;
        if (u.bottom > m_HoriVokRect.bottom) MoveHeadsOf(m_ObjList, VOK_DRAW_HORIZONTAL, m_HoriVokRect.bottom - u.bottom);
      } else if (u.top < m_HeadRect.top) {
        MoveHeadsOf(m_ObjList, VOK_DRAW_HORIZONTAL,
                    std::min<int>(m_HeadRect.top - u.top, m_HeadRect.bottom - u.bottom));
      }
    }
  }
  if (m_VertVokVertAlign == 0 || !m_bAutoArrangle) {
    const std::vector<CVokDrawObj*> vertical = Voks(m_ObjList, VOK_DRAW_VERTICAL);
    if (!vertical.empty()) {
      // The shift down is the smaller of the missing space above and the free space below. In a
      // band at 100..160, heads at 90..140 move by 10 to 100..150, but heads at 90..155 move by 5
      // to 95..160, and the growth below has to cover the rest.
      const CRect u = HeadUnion(vertical);
      if (u.top < m_HeadRect.top)
        MoveHeadsOf(m_ObjList, VOK_DRAW_VERTICAL, std::min<int>(m_HeadRect.top - u.top, m_HeadRect.bottom - u.bottom));
    }
  }
  // Measured after the heads were shifted and raises the top by what is lacking: a band of 60 with
  // a minimum of 65 grows by 5. A band higher than its minimum is not shrunk here.
  const int excess = GetMinHeadHeight() - m_HeadRect.Height();
  if (excess > 0) SetHeadTop(m_HeadRect.top - excess);
  m_HoriVokRect.top = m_VertVokRect.top = m_HeadRect.top;
  m_HoriVokRect.bottom = m_TrackRect.top;
  // The coded arrangements come last, as they need the final areas. A code of 0 leaves the heads
  // where the steps above put them.
  if (m_bAutoArrangle) {
    if (m_HoriVokVertArrangle != 0) DoVertArrangleHoriVok();
    else if (m_HoriVokVertAlign != 0) DoVertAlignHoriVok();
    if (m_VertVokVertAlign != 0) DoVertAlignVertVok();
  }
  // SetHeadRectHeight sets this flag while it calls here and reports the change itself afterwards,
  // so one change is not told twice.
  if (m_bSettingHeadHeight) return;
  if (headTop != m_HeadRect.top) TellHeadHeightChange();
  // Wells pushed above the page's top margin come back down to it.
  CPlotContext* plot = PlotContextOf(m_pDocument);
  if (plot && plot->GetWellUnionRect().top < m_pDocument->GetPageOrigin().y) plot->DoVertBeginTop();
}

// A track without a parent tells its plot, or the document where there is no plot. A laid-out
// child tells its parent track, whose own DoVertArrangle may report further up, so a change climbs
// through nested tracks. A child that is not laid out tells nobody.
void CTrackObj::TellHeadHeightChange() {
  if (!m_pParentObj) {
    if (CPlotContext* plot = PlotContextOf(m_pDocument)) plot->OnChildTrackHeadHeightChange(this);
    else if (m_pDocument) m_pDocument->OnChildHeightChange(this);
  } else if (auto* parent = dynamic_cast<CTrackObj*>(m_pParentObj); parent && LaidOut(this)) {
    parent->OnChildTrackHeadHeightChange(this);
  }
}

void CTrackObj::SetHeadRectHeight(int h) {
  if (h == m_HeadRect.Height()) return;
  const int headTop = m_HeadRect.top;
  // The height asked for is not binding: DoVertArrangle raises it to the minimum, so 30 with a
  // minimum of 45 ends at 45, and with m_bHeadHeightAuto set it goes back to exactly the minimum.
  SetHeadTop(m_HeadRect.bottom - h);
  m_bSettingHeadHeight = 1;
  DoVertArrangle();
  m_bSettingHeadHeight = 0;
  // Compares with the top from before the first step, so a height that DoVertArrangle has put back
  // causes no message.
  if (headTop != m_HeadRect.top) TellHeadHeightChange();
}

void CTrackObj::AutoHeadHeight() { SetHeadRectHeight(GetMinHeadHeight()); }

// Switching off just clears the flag; the band keeps the height it has.
void CTrackObj::SetHeadHeightAuto(int on) {
  if (on == m_bHeadHeightAuto) return;
  m_bHeadHeightAuto = on;
  if (on) AutoHeadHeight();
}

void CTrackObj::AutoChildTrackHeadHeight() {
  if (!m_bChildTrackHeadHeightAuto) return;
  // Each new height would otherwise come back through OnChildTrackHeadHeightChange, which calls
  // this method again.
  NotifyOff off(*this);
  for (CTrackObj* track : Tracks(m_ObjList)) track->SetHeadRectHeight(track->GetMinHeadHeight());
}

// Gives the child tracks the height of the highest head among them: heads of 30, 45 and 40 all go
// to 45. Without child tracks there is nothing to level and just this track's own band is
// arranged.
void CTrackObj::AlignChildTrackHeadHeight() {
  if (!m_bAlignChildTrackHeadHeight || !m_bAutoArrangle) return;
  const std::vector<CTrackObj*> tracks = Tracks(m_ObjList);
  if (tracks.empty()) {
    DoVertArrangle();
    return;
  }
  // The first track's flag stands for the group. It has to be off while the heights are set,
  // because DoVertArrangle in SetHeadRectHeight would otherwise take the lower heads straight back
  // to their minimum; it is set again on the tracks at the end.
  const bool firstAuto = tracks.front()->m_bHeadHeightAuto != 0;
  if (firstAuto)
    for (CTrackObj* track : tracks) track->m_bHeadHeightAuto = 0;
  {
    NotifyOff off(*this);
    int largest = 0;
    for (CTrackObj* track : tracks) largest = std::max<int>(largest, track->GetHeadRect().Height());
    for (CTrackObj* track : tracks) track->SetHeadRectHeight(largest);
  }
  // Runs once, after the child heads have their common height, since the top of the track area is
  // read from them.
  DoVertArrangle();
  if (firstAuto)
    for (CTrackObj* track : tracks) track->m_bHeadHeightAuto = 1;
}

void CTrackObj::SetChildTrackHeadHeightAlignMax(int on) {
  if (on == m_bAlignChildTrackHeadHeight) return;
  m_bAlignChildTrackHeadHeight = on;
  // Switching off keeps the heights as they are, so there is nothing to redraw.
  if (!on) return;
  AlignChildTrackHeadHeight();
  ChangedInAllViews();
}

void CTrackObj::SetChildTrackHeadHeightAuto(int on) {
  if (on == m_bChildTrackHeadHeightAuto) return;
  m_bChildTrackHeadHeightAuto = on;
  {
    NotifyOff off(*this);
    for (CTrackObj* track : Tracks(m_ObjList)) {
      // A child that already has the wanted setting keeps its height. For the others, switching on
      // brings the head to its minimum, while switching off changes only the flag.
      if (track->m_bHeadHeightAuto == on) continue;
      track->m_bHeadHeightAuto = on;
      if (on) track->SetHeadRectHeight(track->GetMinHeadHeight());
    }
  }
  if (!on) return;
  if (m_bAlignChildTrackHeadHeight) AlignChildTrackHeadHeight();
  else DoVertArrangle();
  ChangedInAllViews();
}

void CTrackObj::DrawChildTrackTitle(int show) {
  {
    // A title moves the top of its track, and each move would make this track arrange itself. The
    // guard holds that back, and one DoVertArrangle afterwards covers the whole group.
    NotifyOff off(*this);
    for (CTrackObj* track : Tracks(m_ObjList)) track->OnShowTitle(show);
  }
  DoVertArrangle();
  ChangedInAllViews();
}

void CTrackObj::ChangedInAllViews() {
  if (!m_pDocument) return;
  m_pDocument->SetModifiedFlag(TRUE);
  m_pDocument->UpdateAllViews(nullptr);
}

// The title grows upwards from a fixed bottom: with the bottom at 100 and a height of 15, the
// track begins at 85. Height 0 hides it, and m_TitleRect keeps its old size, from which
// OnShowTitle later restores the height.
void CTrackObj::SetTitleRectHeight(int h) {
  const int top = m_Rect.top;
  if (h != 0) {
    m_bShowTitle = 1;
    m_TitleRect.top = m_TitleRect.bottom - h;
    m_Rect.top = m_TitleRect.top;
  } else {
    m_bShowTitle = 0;
    m_Rect.top = m_HeadRect.top;
    m_DepthRect.top = m_HeadRect.top;
  }
  // The parent is told only if the track's top really moved, for it has no other reason to arrange
  // itself again.
  if (m_Rect.top == top) return;
  NotifyParent(&CDrawObj::OnChildHeightChange, HINT_OBJECT_RESIZED);
}

void CTrackObj::OnShowTitle(int show) {
  // Both sides are reduced to true or false, so any nonzero argument counts as shown.
  if ((show != 0) == (m_bShowTitle != 0)) return;
  SetTitleRectHeight(show ? std::max<int>(m_TitleRect.Height(), kMinTitleHeight) : 0);
}

// ---- depth column ------------------------------------------------------------------------

void CTrackObj::OnShowDepth(int show) {
  if ((show != 0) == (m_bShowDepth != 0)) return;
  // The column keeps its last width while hidden; one that never had a width gets the floor of 10.
  const int w = std::max<int>(m_DepthRect.Width(), kMinDepthWidth);
  const bool side = m_nDepthTrackPos == DEPTH_TRACK_LEFT || m_nDepthTrackPos == DEPTH_TRACK_RIGHT;
  if (show) {
    if (m_nDepthTrackPos == DEPTH_TRACK_CENTRE) {
      m_DepthRect.left = (m_Rect.right + m_Rect.left - w) / 2;
      m_DepthRect.right = m_DepthRect.left + w;
    } else if (m_ClientRect.Width() - w < GetMinHeadWidth()) {
      AfxMessageBox(IDS_DEPTH_SHOW_ERROR, MB_ICONSTOP);
      return;
    }
    if (side) {
      CRect client = m_ClientRect;
      if (m_nDepthTrackPos == DEPTH_TRACK_LEFT) {
        m_DepthRect.left = m_Rect.left;
        m_DepthRect.right = m_Rect.left + w;
        client.left += w;
      } else {
        m_DepthRect.right = m_Rect.right;
        m_DepthRect.left = m_Rect.right - w;
        client.right -= w;
      }
      m_DepthRect.top = m_HeadRect.top;
      m_DepthRect.bottom = m_ClientRect.bottom;
      SetClientRect(client);
    }
    // Set only once the space has been taken. Until then DepthColumnWidthTaken gives 0, and a
    // refused column leaves the flag clear.
    m_bShowDepth = 1;
    return;
  }
  // Hiding is the reverse of showing: a side column returns its width to the client area, while a
  // centred one had taken none.
  m_bShowDepth = 0;
  if (!side) return;
  CRect client = m_ClientRect;
  if (m_nDepthTrackPos == DEPTH_TRACK_LEFT) client.left -= m_DepthRect.Width();
  else client.right += m_DepthRect.Width();
  SetClientRect(client);
}

void CTrackObj::OnDepthTrackPosition(int pos) {
  if (!m_bShowDepth || pos == m_nDepthTrackPos) return;
  const bool placed = m_nDepthTrackPos == DEPTH_TRACK_LEFT || m_nDepthTrackPos == DEPTH_TRACK_RIGHT ||
                      m_nDepthTrackPos == DEPTH_TRACK_CENTRE;
  if (!placed) {
    // A column shown before any position was chosen takes no width yet: show it anew.
    m_bShowDepth = 0;
    // With the flag cleared OnShowDepth does not return early, and the position must be stored
    // before the call because it decides where the column goes.
    m_nDepthTrackPos = static_cast<WORD>(pos);
    OnShowDepth(1);
    return;
  }
  if (pos == DEPTH_TRACK_CENTRE || m_nDepthTrackPos == DEPTH_TRACK_CENTRE) {
    // Between the centre and a side the client width changes. The column is hidden under the old
    // position, so that its width is returned correctly, and shown under the new one; swapping
    // these steps would adjust the wrong side.
    OnShowDepth(0);
    m_nDepthTrackPos = static_cast<WORD>(pos);
    OnShowDepth(1);
    return;
  }
  const int w = m_DepthRect.Width();
  // From side to side the client width stays the same and the contents just slide across. In a
  // track at 0..200 with a column of 20, going from right to left moves the client area from
  // 0..180 to 20..200.
  const int shift = pos == DEPTH_TRACK_LEFT ? w : -w;
  if (pos == DEPTH_TRACK_LEFT) {
    m_DepthRect.left = m_Rect.left;
    m_DepthRect.right = m_Rect.left + w;
  } else {
    m_DepthRect.right = m_Rect.right;
    m_DepthRect.left = m_Rect.right - w;
  }
  POSITION p = m_ObjList.GetHeadPosition();
  while (p) {
    CDrawObj* child = m_ObjList.GetNextObj(p);
    const CRect body = child->GetRect();
    // Carries along children whose body lies within the old client area, laid out or not. The area
    // itself is shifted after the loop, or this test would use the wrong borders.
    if (body.left >= m_ClientRect.left && body.right <= m_ClientRect.right) MoveChild(child, shift, 0);
  }
  for (CRect* area : {&m_HeadRect, &m_VertVokRect, &m_HoriVokRect, &m_TrackRect, &m_ClientRect})
    area->OffsetRect(shift, 0);
  m_nDepthTrackPos = static_cast<WORD>(pos);
}

void CTrackObj::OnDepthPosition(int pos) {
  if (pos != m_nDepthLabelPos) m_nDepthLabelPos = static_cast<WORD>(pos);
}

// ---- minimum sizes and union ---------------------------------------------------------------

int CTrackObj::GetVertVokMinWidth() {
  const std::vector<CVokDrawObj*> vertical = Voks(m_ObjList, VOK_DRAW_VERTICAL);
  // Arranged heads stand side by side, so their widths add up; otherwise the space they now cover
  // is what counts.
  return m_VertVokHoriArrangle != 0 ? TotalWidth(vertical) : HeadUnion(vertical).Width();
}

int CTrackObj::GetVertVokMinHeight() { return HeadsMinHeight(Voks(m_ObjList, VOK_DRAW_VERTICAL), m_VertVokVertAlign); }

int CTrackObj::GetHoriVokMinHeight() {
  const std::vector<CVokDrawObj*> horizontal = Voks(m_ObjList, VOK_DRAW_HORIZONTAL);
  return m_HoriVokVertArrangle != 0 ? TotalHeight(horizontal) : HeadsMinHeight(horizontal, m_HoriVokVertAlign);
}

int CTrackObj::GetHoriVokMinWidth() {
  const std::vector<CVokDrawObj*> horizontal = Voks(m_ObjList, VOK_DRAW_HORIZONTAL);
  // The smallest minimum width of the heads applies in this case. The flag lets the first head set
  // the start value, as a start of 0 would win each comparison; without heads the result is 0.
  if (m_HoriVokHoriArrangle == 0 && m_HoriVokHoriAlign == 3) {
    int smallest = 0;
    bool first = true;
    for (CVokDrawObj* vok : horizontal) {
      smallest = first ? vok->GetMinWidth() : std::min(smallest, vok->GetMinWidth());
      first = false;
    }
    return smallest;
  }
  // Finds how far the whole can shrink in proportion before the first head reaches its minimum.
  // Heads of 100 and 200 with minimums 50 and 40 give 0.5 and 0.2; 0.5 decides, so an arranged
  // total of 300 may go down to 150. Heads without width are left out to avoid dividing by zero.
  double k = 0;
  for (CVokDrawObj* vok : horizontal) {
    const int w = vok->GetHeadRect().Width();
    if (w > 0) k = std::max(k, static_cast<double>(vok->GetMinWidth()) / w);
  }
  return Round(k * (m_HoriVokHoriArrangle != 0 ? TotalWidth(horizontal) : m_HoriVokRect.Width()));
}

int CTrackObj::DepthColumnWidthTaken() const {
  const bool side = m_nDepthTrackPos == DEPTH_TRACK_LEFT || m_nDepthTrackPos == DEPTH_TRACK_RIGHT;
  return m_bShowDepth && side ? m_DepthRect.Width() : 0;
}

// Uses the same proportion for child tracks, whose minimum comes from GetMinHeadWidth and so
// reaches down through nested tracks. Tracks of 100 and 150 that both need 60 give 0.6 and 0.4, so
// an arranged total of 250 may shrink to 150.
int CTrackObj::GetTrackMinWidth() {
  double k = 0;
  int total = 0;
  for (CTrackObj* track : Tracks(m_ObjList)) {
    const int w = track->GetRect().Width();
    total += w;
    const int m = std::max(kMinSize, track->GetMinHeadWidth() + track->DepthColumnWidthTaken());
    if (w > 0 && static_cast<double>(m) / w < 1) k = std::max(k, static_cast<double>(m) / w);
  }
  return Round(k * (m_TrackHoriArrangle != 0 ? total : m_TrackRect.Width()));
}

int CTrackObj::GetMinHeadWidth() {
  int width = 0;
  if (m_bAutoArrangle) {
    const int a = std::max(GetHoriVokMinWidth(), GetTrackMinWidth());
    const int v = GetVertVokMinWidth();
    // With codes 1 and 2 the vertical heads stand beside the others and the widths add up;
    // otherwise they share the width. For 80 and 30 that makes 110 or 80.
    width = m_VertVokHoriArrangle == 1 || m_VertVokHoriArrangle == 2 ? a + v : std::max(a, v);
  } else {
    width = GetUnionRect().Width();
  }
  if (!m_bShowDepth) width = std::max(width, kMinSize);
  return width;
}

int CTrackObj::GetMinWidth() { return std::max(GetMinHeadWidth() + DepthColumnWidthTaken(), kMinSize); }

int CTrackObj::GetMinHeadHeight() {
  int height = 0;
  if (m_bAutoArrangle) {
    int trackHead = 0;
    for (CTrackObj* track : Tracks(m_ObjList)) trackHead = std::max(trackHead, HeadHeight(track));
    // Horizontal heads stand above the child tracks, so their heights add up, while vertical heads
    // have the whole band. With 30 + 40 against 50 the band needs 70.
    height = std::max(GetHoriVokMinHeight() + trackHead, GetVertVokMinHeight());
  } else {
    height = GetUnionRect().Height();
  }
  return std::max(height, kMinSize);
}

int CTrackObj::GetMinHeight() { return GetMinHeadHeight() + (m_bShowTitle ? m_TitleRect.Height() : 0); }

// Encloses the heads of the laid-out children and is the measure for the minimum sizes without
// automatic arrangement. With no such children it is an empty rectangle of width and height 0.
CRect CTrackObj::GetUnionRect() {
  CRect u(0, 0, 0, 0);
  bool first = true;
  auto join = [&](const CRect& r) {
    if (first) u = r;
    else u.UnionRect(u, r);
    first = false;
  };
  const std::vector<CVokDrawObj*> vertical = Voks(m_ObjList, VOK_DRAW_VERTICAL);
  if (!vertical.empty()) join(HeadUnion(vertical));
  // A child track counts from the top of its body, title included, down to the bottom of its head.
  // Its depth area is left out, or the head band would be made as high as the whole track.
  for (CTrackObj* track : Tracks(m_ObjList))
    join(CRect(track->GetRect().left, track->GetRect().top, track->GetRect().right, track->GetHeadRect().bottom));
  const std::vector<CVokDrawObj*> horizontal = Voks(m_ObjList, VOK_DRAW_HORIZONTAL);
  if (!horizontal.empty()) join(HeadUnion(horizontal));
  return u;
}

// ---- children ----------------------------------------------------------------------------------

namespace {
// A head shifted (never resized) into the area, horizontally and then vertically.
CRect ShiftedInto(CRect head, const CRect& area) {
  // Only one side is corrected in each direction. In an area of 100..200, a head at 180..230 moves
  // to 150..200. A head larger than the area still sticks out on one side, which is why AddObj
  // first narrows horizontal heads.
  if (head.left < area.left) head.OffsetRect(area.left - head.left, 0);
  else if (head.right > area.right) head.OffsetRect(area.right - head.right, 0);
  if (head.top < area.top) head.OffsetRect(0, area.top - head.top);
  else if (head.bottom > area.bottom) head.OffsetRect(0, area.bottom - head.bottom);
  return head;
}

void PlaceHead(CVokDrawObj* vok, const CRect& head) {
  const CRect body = vok->GetRect();
  vok->SetRect(CRect(head.left, body.top, head.right, body.bottom));
  // Written after SetRect, so the head ends up exactly as given, whatever SetRect did to it.
  vok->m_HeadRect = head;
}
}  // namespace

// Returns 1 when the child was taken in and 0 when it was refused. Other parent types go to the
// base class; the rest handles horizontal heads, vertical heads and tracks, each with its own
// placing.
int CTrackObj::AddObj(CDrawObj* obj, WORD parentType) {
  if (!obj) return 0;
  if (parentType != PARENT_TYPE_LAYOUT) return CDrawObj::AddObj(obj, parentType);
  auto* vok = dynamic_cast<CVokDrawObj*>(obj);
  auto* track = dynamic_cast<CTrackObj*>(obj);
  // A track may not go into itself or into one of its descendants; the resulting circle would make
  // the recursive methods, such as SetDepth, run without end.
  if (track && (track == this || track->IsAncestorOf(this))) return 0;
  if (!obj->GetDocument() && m_pDocument) obj->SetDocument(m_pDocument);
  if (vok && vok->GetDrawDirect() == VOK_DRAW_HORIZONTAL) {
    CRect head = vok->m_HeadRect;
    // Too wide a head is cut to the area, as shifting alone could not bring it inside.
    if (head.Width() > m_HoriVokRect.Width()) {
      head.left = m_HoriVokRect.left;
      head.right = m_HoriVokRect.right;
    }
    PlaceHead(vok, ShiftedInto(head, m_HoriVokRect));
    AddVok(vok);
    if (!corvane::EqualsNoCase(vok->m_WellName.str(), m_WellName.str())) vok->SetWellName(m_WellName);
    if (m_bAutoArrangle) {
      if (m_HoriVokHoriArrangle != 0) DoHoriArrangleHoriVok();
      else if (m_HoriVokHoriAlign != 0) DoHoriAlignHoriVok();
    }
    DoVertArrangle();
    return 1;
  }
  if (vok) {
    PlaceHead(vok, ShiftedInto(vok->m_HeadRect, m_HeadRect));
    AddVok(vok);
    vok->SetWellName(m_WellName);
    // Lays out the head areas again to make room for the new head. Without automatic arrangement
    // the vertical area is simply the whole head band.
    if (m_bAutoArrangle) SetClientRect(m_ClientRect);
    else m_VertVokRect = m_HeadRect;
    DoVertArrangle();
    return 1;
  }
  if (!track) return 0;
  m_ObjList.AddTail(track);
  track->SetParentObj(this, PARENT_TYPE_LAYOUT);
  OrderObj();
  {
    NotifyOff off(*this);
    // The new track takes over the group's setting before its head height is worked out.
    track->m_bHeadHeightAuto = m_bChildTrackHeadHeightAuto;
    if (track->m_bHeadHeightAuto) track->AutoHeadHeight();
    // Puts the bottom of the child's head on the bottom of the track area, so that the depth areas
    // start at the same height. Heads later grow upwards from this line.
    MoveBy(track, 0, m_TrackRect.bottom - track->GetHeadRect().bottom);
    if (m_bAutoArrangle && m_TrackHoriArrangle != 0) DoHoriArrangleTrack();
    AlignChildTrackHeadHeight();
    DoVertArrangle();
  }
  // Comes after the placing, because SetDepth measures its shift from the child's client top.
  track->SetDepth(m_TopDepth, m_BottomDepth);
  return 1;
}

int CTrackObj::AddVok(CVokDrawObj* obj) {
  m_ObjList.AddTail(obj);
  obj->SetParentObj(this, PARENT_TYPE_LAYOUT);
  OrderObj();
  const CRect body = obj->GetRect();
  // Moves the body to the top of the client area with its width and height unchanged, before
  // SetDepth gives it the track's range.
  obj->SetRect(CRect(body.left, m_ClientRect.top, body.right, m_ClientRect.top + body.Height()));
  obj->SetDepth(m_TopDepth, m_BottomDepth);
  return 1;
}

// Sorts the list into children that are not laid out, tracks, vertical and horizontal heads. Order
// within a group is kept, so earlier left-to-right or top-to-bottom sequences survive. The
// pointers are gathered in the vectors before the list is emptied.
void CTrackObj::OrderObj() {
  std::vector<CDrawObj*> others, tracks, vertical, horizontal;
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    CDrawObj* child = m_ObjList.GetNextObj(pos);
    auto* vok = dynamic_cast<CVokDrawObj*>(child);
    if (!LaidOut(child)) others.push_back(child);
    else if (dynamic_cast<CTrackObj*>(child)) tracks.push_back(child);
    else if (vok && vok->GetDrawDirect() == VOK_DRAW_VERTICAL) vertical.push_back(child);
    else if (vok) horizontal.push_back(child);
    else others.push_back(child);
  }
  m_ObjList.RemoveAll();
  for (const auto* group : {&others, &tracks, &vertical, &horizontal})
    for (CDrawObj* child : *group) m_ObjList.AddTail(child);
}

// ---- notifications from children -------------------------------------------------------------

void CTrackObj::OnChildWidthChange(CDrawObj* obj) {
  if (!m_bNotify) return;
  // Passing the unchanged client area runs the layout again with the child's new width.
  if (m_bAutoArrangle && obj && LaidOut(obj)) SetClientRect(m_ClientRect);
  if (m_pDocument) m_pDocument->OnObjectChange(this, kHintResized);
}

void CTrackObj::OnChildHeightChange(CDrawObj* obj) {
  if (!m_bNotify) return;
  if (obj && LaidOut(obj)) DoVertArrangle();
  if (m_pDocument) m_pDocument->OnObjectChange(this, kHintResized);
}

void CTrackObj::OnChildPosChange(CDrawObj* obj) {
  if (!m_bNotify) return;
  if (obj && LaidOut(obj)) {
    // A moved child may affect both directions, so both handlers run; each sends its own resize
    // hint before the move hint below.
    OnChildWidthChange(obj);
    OnChildHeightChange(obj);
  }
  if (m_pDocument) m_pDocument->OnObjectChange(this, kHintMoved);
}

void CTrackObj::OnChildRemove(CDrawObj* obj) {
  if (!m_bNotify) return;
  // The horizontal layout closes the gap first; the head band is fitted afterwards to the children
  // that remain.
  if (m_bAutoArrangle) SetClientRect(m_ClientRect);
  if (dynamic_cast<CTrackObj*>(obj)) AlignChildTrackHeadHeight();
  else DoVertArrangle();
  if (m_pDocument) m_pDocument->OnObjectChange(this, kHintRemoved);
}

void CTrackObj::OnChildTrackHeadHeightChange(CDrawObj* obj) {
  if (!m_bNotify) return;
  if (obj && LaidOut(obj)) {
    // Automatic heights come first, since the levelling takes the largest current height. The
    // other way round it would level to heights that are about to change.
    AutoChildTrackHeadHeight();
    AlignChildTrackHeadHeight();
  }
  if (m_pDocument) m_pDocument->OnObjectChange(this, kHintResized);
}
