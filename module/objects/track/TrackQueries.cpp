// Extrema, counts and unions over the track's laid-out children. Maximum
// searches keep the first of equals; minimum searches start from the
// largest integer so that far-down heads are found too.
#include <algorithm>
#include <climits>

#include "module/objects/track/TrackChildren.h"

using namespace track_children;

namespace {
// The vok queries below all measure this head rectangle, not the object's own one.
CRect Head(CVokDrawObj* vok) { return vok->GetHeadRect(); }
}  // namespace

CVokDrawObj* CTrackObj::GetMaxWidthVokObj(int dir) {
  return Largest(Voks(m_ObjList, dir), [](CVokDrawObj* v) { return Head(v).Width(); });
}
CVokDrawObj* CTrackObj::GetMinWidthVokObj(int dir) {
  return Smallest(Voks(m_ObjList, dir), [](CVokDrawObj* v) { return Head(v).Width(); });
}
CVokDrawObj* CTrackObj::GetMaxHeightVokObj(int dir) {
  return Largest(Voks(m_ObjList, dir), [](CVokDrawObj* v) { return Head(v).Height(); });
}
CVokDrawObj* CTrackObj::GetMinHeightVokObj(int dir) {
  return Smallest(Voks(m_ObjList, dir), [](CVokDrawObj* v) { return Head(v).Height(); });
}
// Y grows downward, so the smallest top is the head that starts highest. With tops at 10 and 40
// this finds the 10, and GetMaxTopVokObj finds the 40.
CVokDrawObj* CTrackObj::GetTopVokObj(int dir) {
  return Smallest(Voks(m_ObjList, dir), [](CVokDrawObj* v) { return Head(v).top; }, true);
}
CVokDrawObj* CTrackObj::GetBottomVokObj(int dir) {
  return Largest(Voks(m_ObjList, dir), [](CVokDrawObj* v) { return Head(v).bottom; });
}
CVokDrawObj* CTrackObj::GetLeftVokObj(int dir) {
  return Smallest(Voks(m_ObjList, dir), [](CVokDrawObj* v) { return Head(v).left; });
}
CVokDrawObj* CTrackObj::GetRightVokObj(int dir) {
  return Largest(Voks(m_ObjList, dir), [](CVokDrawObj* v) { return Head(v).right; });
}
CVokDrawObj* CTrackObj::GetMaxTopVokObj(int dir) {
  return Largest(Voks(m_ObjList, dir), [](CVokDrawObj* v) { return Head(v).top; });
}
// Finds the head that ends highest, the counterpart of GetBottomVokObj, which finds the one that
// ends lowest.
CVokDrawObj* CTrackObj::GetMinBottomVokObj(int dir) {
  return Smallest(Voks(m_ObjList, dir), [](CVokDrawObj* v) { return Head(v).bottom; });
}
// Finds the head that starts furthest right; GetRightVokObj instead finds the one that ends
// furthest right, which may be another object.
CVokDrawObj* CTrackObj::GetMaxLeftVokObj(int dir) {
  return Largest(Voks(m_ObjList, dir), [](CVokDrawObj* v) { return Head(v).left; });
}
CVokDrawObj* CTrackObj::GetMinRightVokObj(int dir) {
  return Smallest(Voks(m_ObjList, dir), [](CVokDrawObj* v) { return Head(v).right; });
}

int CTrackObj::GetVokCount(int dir) { return static_cast<int>(Voks(m_ObjList, dir).size()); }

// Adds the widths alone, without regard to gaps or overlaps: heads at 0..30 and 20..50 give 60,
// though together they span 50. No heads give 0.
int CTrackObj::GetVokTotalWidth(int dir) {
  int total = 0;
  for (CVokDrawObj* vok : Voks(m_ObjList, dir)) total += Head(vok).Width();
  return total;
}

int CTrackObj::GetVokTotalHeight(int dir) {
  int total = 0;
  for (CVokDrawObj* vok : Voks(m_ObjList, dir)) total += Head(vok).Height();
  return total;
}

// Bounding box of the heads: {10, 5, 40, 25} and {30, 15, 60, 35} give {10, 5, 60, 35}. Without
// heads it stays all zero.
CRect CTrackObj::GetVokUnionRect(int dir) {
  CRect u(0, 0, 0, 0);
  bool first = true;
  for (CVokDrawObj* vok : Voks(m_ObjList, dir)) {
    // The first head replaces the zero start value, so the origin is not taken for a head of its
    // own.
    if (first) u = Head(vok);
    else u.UnionRect(u, Head(vok));
    first = false;
  }
  return u;
}

// Child tracks are compared sideways by their whole rectangle, not by a head rectangle as the voks
// are.
CTrackObj* CTrackObj::GetLeftTrackObj() {
  return Smallest(Tracks(m_ObjList), [](CTrackObj* t) { return t->GetRect().left; });
}
CTrackObj* CTrackObj::GetRightTrackObj() {
  return Largest(Tracks(m_ObjList), [](CTrackObj* t) { return t->GetRect().right; });
}
CTrackObj* CTrackObj::GetMaxLeftTrackObj() {
  return Largest(Tracks(m_ObjList), [](CTrackObj* t) { return t->GetRect().left; });
}
CTrackObj* CTrackObj::GetMinRightTrackObj() {
  return Smallest(Tracks(m_ObjList), [](CTrackObj* t) { return t->GetRect().right; });
}
CTrackObj* CTrackObj::GetMaxWidthTrackObj() {
  return Largest(Tracks(m_ObjList), [](CTrackObj* t) { return t->GetRect().Width(); });
}
CTrackObj* CTrackObj::GetMinWidthTrackObj() {
  return Smallest(Tracks(m_ObjList), [](CTrackObj* t) { return t->GetRect().Width(); });
}
// Height goes by HeadHeight, unlike the width searches, which use the track's rectangle.
CTrackObj* CTrackObj::GetMaxHeightTrackObj() { return Largest(Tracks(m_ObjList), HeadHeight); }
CTrackObj* CTrackObj::GetMinHeightTrackObj() { return Smallest(Tracks(m_ObjList), HeadHeight); }

int CTrackObj::GetTrackCount() { return static_cast<int>(Tracks(m_ObjList).size()); }

int CTrackObj::GetTrackTotalWidth() {
  int total = 0;
  for (CTrackObj* track : Tracks(m_ObjList)) total += track->GetRect().Width();
  return total;
}

// Left, top and right come from the tracks' rectangles but bottom from their heads, so the result
// covers the head band and not the plot below it. Tracks {10, 0, 110, 900} and {110, 0, 190, 900}
// with head bottoms 80 and 95 give {10, 0, 190, 95}.
CRect CTrackObj::GetTrackUnionRect() {
  CRect u(INT_MAX, INT_MAX, 0, 0);
  for (CTrackObj* track : Tracks(m_ObjList)) {
    const CRect r = track->GetRect();
    u.left = std::min<int>(u.left, r.left);
    u.top = std::min<int>(u.top, r.top);
    u.right = std::max<int>(u.right, r.right);
    u.bottom = std::max<int>(u.bottom, track->GetHeadRect().bottom);
  }
  // No child track: {0, 0, 0, 0}.
  if (u.right < u.left) u.left = u.right;
  // Without a child, top is still INT_MAX and bottom 0, so top drops to 0 as left did.
  if (u.bottom < u.top) u.top = u.bottom;
  return u;
}
