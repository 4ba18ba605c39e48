// Arrangement and alignment of the heads and child tracks inside an area,
// and the head areas that the vertical heads' code lays out in a new
// client area. An arrangement takes each placed child out of the running,
// so that the next search ignores it, and leaves the children in the order
// placed.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "module/objects/track/TrackChildren.h"

using namespace track_children;

namespace {
constexpr int kSnap = 5;  // a last edge this close to the area's edge is put on it

// Drops the fraction, so scaled widths do not add up to more than the scaled total: 10.9 becomes
// 10.
int Trunc(double value) { return static_cast<int>(std::trunc(value)); }

CRect Head(CVokDrawObj* vok) { return vok->GetHeadRect(); }

// Gives the body and the head the same left and right edges; the body's top and bottom stay. The
// head is written after SetRect, so its edges are the given ones whatever SetRect does. A right
// edge left of the left one collapses to zero width.
void PlaceHeadX(CVokDrawObj* vok, int left, int right) {
  if (right < left) right = left;
  const CRect body = vok->GetRect();
  vok->SetRect(CRect(left, body.top, right, body.bottom));
  vok->m_HeadRect.left = left;
  vok->m_HeadRect.right = right;
}

// Moves the head alone; unlike PlaceHeadX it leaves the body rectangle untouched.
void PlaceHeadY(CVokDrawObj* vok, int top, int bottom) {
  vok->m_HeadRect.top = top;
  vok->m_HeadRect.bottom = bottom;
}

// Skips SetRect when both edges already match, so callers may place a track without testing first.
void PlaceTrackX(CTrackObj* track, int left, int right) {
  if (right < left) right = left;
  const CRect r = track->GetRect();
  if (r.left != left || r.right != right) track->SetRect(CRect(left, r.top, right, r.bottom));
}

// Consumes the step's remainder one unit at a time.
int TakeRemainder(int& remainder) {
  // A spent or negative remainder yields 0, so callers can keep asking after it runs out. A
  // remainder of 2 over three steps gives 1, 1, 0.
  if (remainder <= 0) return 0;
  --remainder;
  return 1;
}

// The children still in the running, with the searches of the track's queries.
template <typename T>
class Running {
 public:
  // Works on its own copy of the list, so a caller's vector still holds all children after the
  // searches have emptied this one.
  explicit Running(std::vector<T*> all) : m_left(std::move(all)) {}
  bool Empty() const { return m_left.empty(); }
  size_t Size() const { return m_left.size(); }
  const std::vector<T*>& All() const { return m_left; }
  template <typename Key>
  T* TakeSmallest(Key key, bool lastOfEquals = false) {
    return Take(Smallest(m_left, key, lastOfEquals));
  }
  // Must not be called when Empty(), since the fallback reads the front element.
  template <typename Key>
  T* TakeLargest(Key key) {
    T* found = Largest(m_left, key);
    // Every key 0 or less: the first remaining one.
    return Take(found ? found : m_left.front());
  }
  const std::vector<T*>& Placed() const { return m_placed; }

 private:
  // The object must still be in m_left, because erase needs a valid position. Each child moves
  // from m_left to m_placed exactly once, which ends the callers' loops and records the order of
  // placing.
  T* Take(T* obj) {
    m_left.erase(std::find(m_left.begin(), m_left.end(), obj));
    m_placed.push_back(obj);
    return obj;
  }
  std::vector<T*> m_left;
  std::vector<T*> m_placed;
};

auto TopOf = [](CVokDrawObj* v) { return static_cast<long long>(Head(v).top); };
auto BottomOf = [](CVokDrawObj* v) { return static_cast<long long>(Head(v).bottom); };
auto LeftOf = [](CVokDrawObj* v) { return static_cast<long long>(Head(v).left); };
auto RightOf = [](CVokDrawObj* v) { return static_cast<long long>(Head(v).right); };
auto TrackLeft = [](CTrackObj* t) { return static_cast<long long>(t->GetRect().left); };
auto TrackRight = [](CTrackObj* t) { return static_cast<long long>(t->GetRect().right); };

// The smallest allowed head width: its own minimum, never below 1.
int HeadFloor(CVokDrawObj* vok) { return std::max(1, vok->GetMinWidth()); }

// Placed children go back to the front of the list in the order placed.
template <typename T>
void PutBackInOrder(CQndObList& list, const std::vector<T*>& placed) {
  // Removing first keeps a child from standing in the list twice. Adding at the head in reverse
  // restores the order: for A, B, C the calls add C, B, A, and the list then begins A, B, C.
  for (T* obj : placed) list.RemoveObj(obj);
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) list.AddHead(*it);
}
}  // namespace

// ---- alignment --------------------------------------------------------------------

void CTrackObj::DoVertAlignVok(CRect area, int code, int dir) {
  // Code 1 puts heads at the top, 2 at the bottom, 3 stretches them over the full height; other
  // codes change nothing. In an area from 0 to 100 a head at 20 to 50 goes to 70 to 100 with code
  // 2, and to 0 to 100 with code 3.
  for (CVokDrawObj* vok : Voks(m_ObjList, dir)) {
    const CRect h = Head(vok);
    if (code == 1 && h.top != area.top) PlaceHeadY(vok, area.top, area.top + h.Height());
    else if (code == 2 && h.bottom != area.bottom) PlaceHeadY(vok, area.bottom - h.Height(), area.bottom);
    else if (code == 3 && (h.top != area.top || h.bottom != area.bottom)) PlaceHeadY(vok, area.top, area.bottom);
  }
}

void CTrackObj::DoHoriAlignVok(CRect area, int code, int dir) {
  // The same codes across the width: 1 left, 2 right, 3 full width. As PlaceHeadX does the
  // placing, the bodies change along with their heads.
  for (CVokDrawObj* vok : Voks(m_ObjList, dir)) {
    const CRect h = Head(vok);
    if (code == 1 && h.left != area.left) PlaceHeadX(vok, area.left, area.left + h.Width());
    else if (code == 2 && h.right != area.right) PlaceHeadX(vok, area.right - h.Width(), area.right);
    else if (code == 3 && (h.left != area.left || h.right != area.right)) PlaceHeadX(vok, area.left, area.right);
  }
}

void CTrackObj::DoHoriAlignTrack(CRect area, int code) {
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    auto* track = dynamic_cast<CTrackObj*>(m_ObjList.GetNextObj(pos));
    // The list also holds children that are not tracks; they are passed over.
    if (!track) continue;
    const CRect r = track->GetRect();
    if (code == 1) PlaceTrackX(track, area.left, area.left + r.Width());
    else if (code == 2) PlaceTrackX(track, area.right - r.Width(), area.right);
    else if (code == 3) PlaceTrackX(track, area.left, area.right);
  }
}

// ---- vertical arrangement of heads -------------------------------------------------

void CTrackObj::DoVertArrangleVok(CRect area, int code, int dir) {
  // Any other code leaves positions and list order as they are.
  if (code < 1 || code > 3) return;
  Running<CVokDrawObj> heads(Voks(m_ObjList, dir));
  if (heads.Empty()) return;
  const int n = static_cast<int>(heads.Size());
  const int total = GetVokTotalHeight(dir);
  const int height = area.Height();
  const bool fits = total <= height;
  // Overlapping heads from the top: code 1, and code 3 without the clamp at the bottom.
  auto overlapFromTop = [&](bool clampBottom) {
    CVokDrawObj* lowest = GetMaxTopVokObj(dir);
    // Room for the tops to spread over while the last head still ends inside the area. With height
    // 100 and a last head of 20, the range is 80; four heads get step 26 and remainder 2, so their
    // tops are 0, 27, 54 and 80.
    const int range = height - Head(lowest ? lowest : heads.All().front()).Height();
    // An area shorter than that head leaves every head where it was.
    if (range < 0) return;
    // Needs at least two heads, or this divides by zero; both callers check n first.
    const int step = range / (n - 1);
    int remainder = range % (n - 1);
    int y = area.top;
    while (!heads.Empty()) {
      CVokDrawObj* vok = heads.TakeSmallest(TopOf, true);
      const int h = Head(vok).Height();
      int top = y;
      if (clampBottom && top + h > area.bottom) top = area.bottom - h;
      PlaceHeadY(vok, top, top + h);
      y += step + TakeRemainder(remainder);
      // When the step is larger than the head is tall, the next head starts right below this one,
      // so no hole opens. With step 30 and height 20, the 10 units left over return to the
      // remainder, which later steps draw on one unit at a time.
      if (y > top + h) {
        remainder += y - (top + h);
        y = top + h;
      }
    }
  };
  if (code == 1) {
    // Heads that fit are stacked without gaps. A single head also comes here, even when too tall,
    // because the overlapping branch needs two.
    if (fits || n < 2) {
      int y = area.top;
      while (!heads.Empty()) {
        CVokDrawObj* vok = heads.TakeSmallest(TopOf, true);
        const int h = Head(vok).Height();
        PlaceHeadY(vok, y, y + h);
        y += h;
      }
    } else {
      overlapFromTop(true);
    }
  } else if (code == 2) {
    int y = area.bottom;
    // The mirror image of code 1: heads are taken from the lowest up and stacked from the bottom
    // edge.
    if (fits) {
      while (!heads.Empty()) {
        CVokDrawObj* vok = heads.TakeLargest(BottomOf);
        const int h = Head(vok).Height();
        PlaceHeadY(vok, y - h, y);
        y -= h;
      }
    } else {
      CVokDrawObj* highest = GetMinBottomVokObj(dir);
      // Here the range is measured with the head expected to end up on top, as y steps upward and
      // that head still has to fit below the area's top.
      const int range = height - Head(highest ? highest : heads.All().front()).Height();
      if (range < 0) return;
      const int step = n > 1 ? range / (n - 1) : 0;
      int remainder = n > 1 ? range % (n - 1) : 0;
      while (!heads.Empty()) {
        CVokDrawObj* vok = heads.TakeLargest(BottomOf);
        const int h = Head(vok).Height();
        int top = y - h;
        // A head that would stick out above the area is pushed down to its top edge.
        if (top < area.top) top = area.top;
        PlaceHeadY(vok, top, top + h);
        y -= step + TakeRemainder(remainder);
        // Keeps the next head's bottom from rising above this head's top, which would leave a gap.
        // From bottom 100 with height 20 and step 30, y would become 70; it is held at 80 and 10
        // units return to the remainder.
        if (y < top) {
          remainder += top - y;
          y = top;
        }
      }
    }
  } else if (!fits && n > 1) {
    overlapFromTop(false);
  } else {
    const int gap = height - total;
    // Reached with a negative gap only by a single head taller than the area; it stays where it
    // is.
    if (gap < 0) return;
    const int step = n > 1 ? gap / (n - 1) : 0;
    int remainder = n > 1 ? gap % (n - 1) : 0;
    int y1 = area.top;
    int y2 = area.bottom;
    bool fromTop = true;
    // Places heads alternately from the top and from the bottom, working inward, with one
    // remainder shared by both ends. Three heads of 20 in a height of 100 leave a gap of 40 and a
    // step of 20: the first lands at 0 to 20, the second from below at 80 to 100, the third at 40
    // to 60.
    while (!heads.Empty()) {
      if (fromTop) {
        CVokDrawObj* vok = heads.TakeSmallest(TopOf, true);
        const int h = Head(vok).Height();
        const int top = y1 + h > area.bottom ? area.bottom - h : y1;
        PlaceHeadY(vok, top, top + h);
        y1 = top + h + step + TakeRemainder(remainder);
      } else {
        CVokDrawObj* vok = heads.TakeLargest(BottomOf);
        const int h = Head(vok).Height();
        const int bottom = y2 - h < area.top ? area.top + h : y2;
        PlaceHeadY(vok, bottom - h, bottom);
        y2 = bottom - h - step - TakeRemainder(remainder);
      }
      fromTop = !fromTop;
    }
  }
  // Runs only after the loops, since it reorders the very list the heads were collected from.
  PutBackInOrder(m_ObjList, heads.Placed());
  OrderObj();
}

// ---- horizontal arrangement of heads -------------------------------------------------

void CTrackObj::DoHoriArrangleVok(CRect area, int code, int dir) {
  if (code == 0) return;
  std::vector<CVokDrawObj*> all = Voks(m_ObjList, dir);
  if (all.empty()) return;
  const int width = area.Width();
  int total = GetVokTotalWidth(dir);
  // Shrinks horizontal heads by one common factor, raised until no head falls under its minimum.
  // With width 100 and total 200 the factor is 0.5; a head 40 wide with minimum 30 raises it to
  // 0.75 for all. Heads of zero width are left out of the ratio to avoid dividing by zero. The
  // total may still exceed the area afterwards.
  if (dir == VOK_DRAW_HORIZONTAL && total > width) {
    double k = total > 0 ? static_cast<double>(width) / total : 1;
    for (CVokDrawObj* vok : all)
      if (Head(vok).Width() > 0) k = std::max(k, static_cast<double>(vok->GetMinWidth()) / Head(vok).Width());
    for (CVokDrawObj* vok : all) {
      const CRect h = Head(vok);
      PlaceHeadX(vok, h.left, h.left + std::max(Round(h.Width() * k), HeadFloor(vok)));
    }
    total = GetVokTotalWidth(dir);
  }
  // Comes after the shrinking, so an unknown nonzero code still narrows horizontal heads but does
  // not arrange them.
  if (code < 1 || code > 3) return;
  double s = 1;
  // A second reduction for a total that is still too wide. With width 100, minimum 20 and total
  // 200 the factor is 0.4, turning a head of 50 into 20. The clamp at 0 keeps the factor from
  // going negative; at 0 each head gets its floor.
  if (total > width) s = std::max(0.0, static_cast<double>(width - GetHoriVokMinWidth()) / total);
  // A head never becomes narrower than its floor.
  auto scaled = [&](CVokDrawObj* vok) { return std::max(Trunc(Head(vok).Width() * s), HeadFloor(vok)); };
  Running<CVokDrawObj> heads(all);
  if (code == 1) {
    int x = area.left;
    CVokDrawObj* last = nullptr;
    while (!heads.Empty()) {
      last = heads.TakeSmallest(LeftOf);
      const int w = scaled(last);
      PlaceHeadX(last, x, x + w);
      x += w;
    }
    // Closes or trims the small difference left by truncated widths. With the area's edge at 300,
    // a last head ending at 297 is widened to 300 and one ending at 303 is cut back to it.
    if (std::abs(area.right - Head(last).right) <= kSnap) PlaceHeadX(last, Head(last).left, area.right);
  } else if (code == 2) {
    int x = area.right;
    CVokDrawObj* last = nullptr;
    while (!heads.Empty()) {
      last = heads.TakeLargest(RightOf);
      const int w = scaled(last);
      PlaceHeadX(last, x - w, x);
      x -= w;
    }
    if (std::abs(Head(last).left - area.left) <= kSnap) PlaceHeadX(last, area.left, Head(last).right);
  } else {
    // Packs heads from both sides in turn without gaps, so spare room collects between the two
    // groups. With widths 30, 30 and 20 in an area of 100, the heads land at 0 to 30, 80 to 100
    // and 30 to 60, leaving 60 to 80 empty.
    int x1 = area.left;
    int x2 = area.right;
    bool fromLeft = true;
    while (!heads.Empty()) {
      if (fromLeft) {
        CVokDrawObj* vok = heads.TakeSmallest(LeftOf);
        const int w = scaled(vok);
        const int left = x1 + w > area.right ? area.right - w : x1;
        PlaceHeadX(vok, left, left + w);
        x1 = left + w;
      } else {
        CVokDrawObj* vok = heads.TakeLargest(RightOf);
        const int w = scaled(vok);
        const int right = x2 - w < area.left ? area.left + w : x2;
        PlaceHeadX(vok, right - w, right);
        x2 = right - w;
      }
      fromLeft = !fromLeft;
    }
  }
  PutBackInOrder(m_ObjList, heads.Placed());
  OrderObj();
}

// ---- horizontal arrangement of child tracks ---------------------------------------------

void CTrackObj::DoHoriArrangleTrack(CRect area, int code) {
  if (code == 0) return;
  std::vector<CTrackObj*> all = Tracks(m_ObjList);
  if (all.empty()) return;
  const int width = area.Width();
  const int n = static_cast<int>(all.size());
  auto vertWidth = [](CTrackObj* t) { return t->GetVokTotalWidth(VOK_DRAW_VERTICAL); };
  int total = GetTrackTotalWidth();
  // Squeezes tracks that are too wide before any code is looked at, so even a code the switch does
  // not know narrows them. Only the width beyond the vertical heads gives way. Two tracks of 80
  // with vertical heads of 20 in a width of 100 give sumV 40, free 120 and k 0.5, so each becomes
  // 20 + 60 * 0.5 = 50.
  if (total > width) {
    int sumV = 0;
    long long free = 0;
    for (CTrackObj* t : all) {
      sumV += vertWidth(t);
      free += t->GetRect().Width() - vertWidth(t);
    }
    // Without free width there is nothing to squeeze, and k would divide by zero.
    if (free >= 1) {
      const double k = static_cast<double>(width - sumV) / static_cast<double>(free);
      for (CTrackObj* t : all) {
        const CRect r = t->GetRect();
        const int v = vertWidth(t);
        // Never narrower than its vertical heads, never below 1.
        const int w = std::max({Trunc(v + (r.Width() - v) * k), v, 1});
        PlaceTrackX(t, r.left, r.left + w);
      }
      total = GetTrackTotalWidth();
    }
  }
  Running<CTrackObj> tracks(all);
  auto widthOf = [](CTrackObj* t) { return static_cast<int>(t->GetRect().Width()); };
  switch (code) {
    case 1: {
      int x = area.left;
      CTrackObj* last = nullptr;
      while (!tracks.Empty()) {
        last = tracks.TakeSmallest(TrackLeft);
        const int w = widthOf(last);
        PlaceTrackX(last, x, x + w);
        x += w;
      }
      if (std::abs(area.right - last->GetRect().right) <= kSnap) PlaceTrackX(last, last->GetRect().left, area.right);
      break;
    }
    case 2: {
      int x = area.right;
      CTrackObj* last = nullptr;
      while (!tracks.Empty()) {
        last = tracks.TakeLargest(TrackRight);
        const int w = widthOf(last);
        PlaceTrackX(last, x - w, x);
        x -= w;
      }
      if (std::abs(last->GetRect().left - area.left) <= kSnap) PlaceTrackX(last, area.left, last->GetRect().right);
      break;
    }
    case 3:
      // Tracks still too wide after the squeeze overlap like a fan: equal steps from the left,
      // with the range chosen so that the last one ends at the area's right edge.
      if (width < total && n > 1) {
        CTrackObj* farthest = GetMaxLeftTrackObj();
        const int range = width - widthOf(farthest ? farthest : all.front());
        // Returns before the reordering; widths changed by the squeeze stay changed.
        if (range < 0) return;
        const int step = range / (n - 1);
        int remainder = range % (n - 1);
        int x = area.left;
        while (!tracks.Empty()) {
          CTrackObj* t = tracks.TakeSmallest(TrackLeft);
          const int w = widthOf(t);
          PlaceTrackX(t, x, x + w);
          x += step + TakeRemainder(remainder);
          // A step longer than the track is wide would leave a hole, so the next track starts at
          // this one's right edge and the excess returns to the remainder.
          if (x > t->GetRect().right) {
            remainder += x - t->GetRect().right;
            x = t->GetRect().right;
          }
        }
      } else {
        // An exact fit still places the tracks.
        const int gap = width - total;
        // Only a single track wider than the area has a negative gap here.
        if (gap < 0) return;
        const int step = n > 1 ? gap / (n - 1) : 0;
        int remainder = n > 1 ? gap % (n - 1) : 0;
        int x1 = area.left;
        int x2 = area.right;
        bool fromLeft = true;
        // Works inward from both sides as the heads' code 3 does, but leaves equal gaps between
        // the tracks.
        while (!tracks.Empty()) {
          if (fromLeft) {
            CTrackObj* t = tracks.TakeSmallest(TrackLeft);
            const int w = widthOf(t);
            const int left = x1 + w > area.right ? area.right - w : x1;
            PlaceTrackX(t, left, left + w);
            x1 = left + w + step + TakeRemainder(remainder);
          } else {
            CTrackObj* t = tracks.TakeLargest(TrackRight);
            const int w = widthOf(t);
            const int right = x2 - w < area.left ? area.left + w : x2;
            PlaceTrackX(t, right - w, right);
            x2 = right - w - step - TakeRemainder(remainder);
          }
          fromLeft = !fromLeft;
        }
      }
      break;
    case 4: {
      // Centres the tracks as one block: with width 100 and total 70 it starts 15 in. A block
      // wider than the area starts left of it by half the excess.
      int x = area.left + (width - total) / 2;
      while (!tracks.Empty()) {
        CTrackObj* t = tracks.TakeSmallest(TrackLeft);
        const int w = widthOf(t);
        PlaceTrackX(t, x, x + w);
        x += w;
      }
      break;
    }
    case 5: {
      // Equal widths, with the odd units going to the leftmost tracks: 100 over three tracks gives
      // 34, 33 and 33.
      int x = area.left;
      int extra = width % n;
      while (!tracks.Empty()) {
        CTrackObj* t = tracks.TakeSmallest(TrackLeft);
        // An area narrower than one unit a track still gives each track one.
        const int w = std::max(width / n + TakeRemainder(extra), 1);
        PlaceTrackX(t, x, x + w);
        x += w;
      }
      break;
    }
    case 6: {
      // One track has no gap to widen, and a full area has none to share out; both keep their
      // positions and list order.
      if (n < 2 || total >= width) return;
      // Stays fractional and is rounded once per track, so the last track may end short of the
      // area. Three tracks of 20 in a width of 100 get gaps of exactly 20 and need no correction.
      const double gap = static_cast<double>(width - total) / (n - 1);
      int x = area.left;
      while (!tracks.Empty()) {
        CTrackObj* t = tracks.TakeSmallest(TrackLeft);
        const int right = std::min<int>(x + widthOf(t), area.right);
        PlaceTrackX(t, x, right);
        x = Round(right + gap);
      }
      const std::vector<CTrackObj*>& placed = tracks.Placed();
      int r = area.right - placed.back()->GetRect().right;
      // Spreads the rounding shortfall over the last gaps, one unit each. With r of 2 the last
      // track moves by 2 and the one before it by 1, so both gaps grow by one. No track is pushed
      // beyond the parent's own right edge.
      for (auto it = placed.rbegin(); r >= 1 && it != placed.rend(); ++it, --r) {
        const CRect rect = (*it)->GetRect();
        const int move = std::min<int>(r, m_Rect.right - rect.right);
        PlaceTrackX(*it, rect.left + move, rect.right + move);
      }
      break;
    }
    case 7: {
      // Fills the area by stretching or squeezing only the width beyond the vertical heads. Two
      // tracks of 50 with vertical heads of 10 in a width of 200 give sumV 20, free 80 and k 2.25,
      // so each becomes 10 + 40 * 2.25 = 100.
      int sumV = 0;
      long long free = 0;
      for (CTrackObj* t : all) {
        sumV += vertWidth(t);
        free += widthOf(t) - vertWidth(t);
      }
      if (free == 0) return;
      const double k = static_cast<double>(width - sumV) / static_cast<double>(free);
      int x = area.left;
      int used = 0;
      while (!tracks.Empty()) {
        CTrackObj* t = tracks.TakeSmallest(TrackLeft);
        const int w = widthOf(t);
        const int v = vertWidth(t);
        int right = w == v ? x + w : Round(v + (w - v) * k + x);
        // The minimum of one unit is applied last, so it wins over the limit at the area's right
        // edge.
        right = std::max(std::min<int>(right, area.right), x + 1);
        PlaceTrackX(t, x, right);
        used += right - x;
        x = right;
      }
      int r = width - used;
      const std::vector<CTrackObj*>& placed = tracks.Placed();
      // Hands out units lost to rounding from the right, one to each track that has free width.
      // With r of 3 and three such tracks, the left edges move by 2, 1 and 0 and the right edges
      // by 3, 2 and 1, so each widens by one and they still touch.
      for (auto it = placed.rbegin(); r > 0 && it != placed.rend(); ++it) {
        CTrackObj* t = *it;
        if (widthOf(t) - vertWidth(t) <= 0) continue;
        const CRect rect = t->GetRect();
        PlaceTrackX(t, rect.left + r - 1, rect.right + r);
        --r;
      }
      break;
    }
    default:
      return;
  }
  PutBackInOrder(m_ObjList, tracks.Placed());
  OrderObj();
}

// ---- each code on its own area ------------------------------------------------------------

void CTrackObj::DoVertArrangleHoriVok() { DoVertArrangleVok(m_HoriVokRect, m_HoriVokVertArrangle, VOK_DRAW_HORIZONTAL); }
void CTrackObj::DoHoriArrangleHoriVok() { DoHoriArrangleVok(m_HoriVokRect, m_HoriVokHoriArrangle, VOK_DRAW_HORIZONTAL); }
void CTrackObj::DoVertAlignHoriVok() { DoVertAlignVok(m_HoriVokRect, m_HoriVokVertAlign, VOK_DRAW_HORIZONTAL); }
void CTrackObj::DoVertAlignVertVok() { DoVertAlignVok(m_VertVokRect, m_VertVokVertAlign, VOK_DRAW_VERTICAL); }
void CTrackObj::DoHoriAlignHoriVok() { DoHoriAlignVok(m_HoriVokRect, m_HoriVokHoriAlign, VOK_DRAW_HORIZONTAL); }
void CTrackObj::DoHoriArrangleTrack() { DoHoriArrangleTrack(m_TrackRect, m_TrackHoriArrangle); }

void CTrackObj::DoHoriArrangleVertVok() {
  const int code = m_VertVokHoriArrangle;
  // Only codes 1 and 2 tie the vertical heads to a side of the client area; with others the area
  // is left alone.
  if (code != 1 && code != 2) return;
  const int width = GetVokTotalWidth(VOK_DRAW_VERTICAL);
  CRect area = m_VertVokRect;
  if (code == 1) {
    area.left = m_ClientRect.left;
    area.right = std::min<int>(area.left + width, m_ClientRect.right);
  } else {
    area.right = m_ClientRect.right;
    area.left = std::max<int>(area.right - width, m_ClientRect.left);
  }
  // The area is as wide as the heads together but never wider than the client. When that cap
  // bites, the arrangement below finds the total too wide and scales the heads down.
  m_VertVokRect = area;
  DoHoriArrangleVok(area, code, VOK_DRAW_VERTICAL);
}

// ---- the head areas by the codes, and arranging anew -------------------------------------

void CTrackObj::LayOutHeadAreas(const CRect& c) {
  const int code = m_VertVokHoriArrangle;
  const std::vector<CVokDrawObj*> vertical = Voks(m_ObjList, VOK_DRAW_VERTICAL);
  if (code == 0 || code == 3) {
    if (code == 0 && !vertical.empty()) {
      // Must read m_VertVokRect before it is overwritten below, since the shift compares the old
      // area with the new one.
      const int shift = KeptShift(HeadUnion(vertical), m_VertVokRect, c);
      for (CVokDrawObj* vok : vertical) MoveChild(vok, shift, 0);
    }
    if (code == 3) DoHoriArrangleVok(c, 3, VOK_DRAW_VERTICAL);
    m_VertVokRect.left = c.left;
    m_VertVokRect.right = c.right;
    // Must run before the loop below: it scales from the old m_HoriVokRect, which the loop then
    // replaces.
    SetHoriVokSize(CRect(c.left, m_HoriVokRect.top, c.right, m_HoriVokRect.bottom));
    for (CRect* area : {&m_HoriVokRect, &m_TrackRect}) {
      area->left = c.left;
      area->right = c.right;
    }
    return;
  }
  // Vertical heads at one side, the horizontal heads and child tracks beside them.
  const int vertWidth = GetVertVokMinWidth();
  // The least width that both the horizontal heads and the child tracks can do with.
  const int rest = std::max(GetHoriVokMinWidth(), GetTrackMinWidth());
  CRect others(c.left, m_HoriVokRect.top, c.right, m_HoriVokRect.bottom);
  if (code == 1) {
    m_VertVokRect.left = c.left;
    m_VertVokRect.right = std::min<int>(c.left + vertWidth, c.right);
    DoHoriArrangleVok(m_VertVokRect, 1, VOK_DRAW_VERTICAL);
    others.left = m_VertVokRect.right;
    // When too little is left, the other areas reach back over the vertical heads. With a client
    // of 0 to 100, vertical heads of 60 and a rest of 50, the heads take 0 to 60 and the others 50
    // to 100, overlapping by 10.
    if (others.Width() < rest) others.left = std::max<int>(c.right - rest, c.left);
  } else {
    m_VertVokRect.right = c.right;
    m_VertVokRect.left = std::max<int>(c.right - vertWidth, c.left);
    DoHoriArrangleVok(m_VertVokRect, 2, VOK_DRAW_VERTICAL);
    others.right = m_VertVokRect.left;
    if (others.Width() < rest) others.right = std::min<int>(c.left + rest, c.right);
  }
  // Again before the area's edges change, because the old width is needed for the scale.
  SetHoriVokSize(others);
  for (CRect* area : {&m_HoriVokRect, &m_TrackRect}) {
    area->left = others.left;
    area->right = others.right;
  }
}

void CTrackObj::SetHoriVokSize(const CRect& n) {
  const CRect old = m_HoriVokRect;
  // An old area without width gives no scale, so the bodies stay as they are.
  if (old.Width() == 0) return;
  // Maps each body linearly from the old area to the new one. From 0 to 100 onto 50 to 250 the
  // scale is 2, so a body at 10 to 30 goes to 70 to 110. The caller stores the new area itself.
  const double scale = static_cast<double>(n.Width()) / old.Width();
  for (CVokDrawObj* vok : Voks(m_ObjList, VOK_DRAW_HORIZONTAL)) {
    const CRect body = vok->GetRect();
    const int left = Round(scale * (body.left - old.left)) + n.left;
    // An area turned inside out (narrower than nothing) never turns a body round.
    const int right = std::max(Round(scale * (body.right - old.left)) + n.left, left);
    vok->SetRect(CRect(left, body.top, right, body.bottom));
  }
}

// Hands over the rectangle already in force, so the layout depends on SetClientRect doing its work
// even when nothing changed.
void CTrackObj::DoHoriArrangle() { SetClientRect(m_ClientRect); }

void CTrackObj::Arrangle() {
  // The vertical arrangement goes first; the client rectangle is then applied to its result.
  DoVertArrangle();
  SetClientRect(m_ClientRect);
}
