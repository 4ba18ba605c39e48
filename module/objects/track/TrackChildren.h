#pragma once
// The track's laid-out children by kind and the moves of their heads,
// shared by its layout, arrangement and query sources.
#include <climits>
#include <vector>

#include "module/objects/base/VokDrawObj.h"
#include "module/objects/track/TrackObj.h"

namespace track_children {

inline bool LaidOut(const CDrawObj* obj) { return obj->GetParentType() == PARENT_TYPE_LAYOUT; }

// Depth-indexed children of parent type 0 with that draw direction, in list order.
inline std::vector<CVokDrawObj*> Voks(const CQndObList& list, int direction) {
  std::vector<CVokDrawObj*> found;
  POSITION pos = list.GetHeadPosition();
  while (pos) {
    auto* vok = dynamic_cast<CVokDrawObj*>(list.GetNextObj(pos));
    if (vok && LaidOut(vok) && vok->GetDrawDirect() == direction) found.push_back(vok);
  }
  return found;
}

// Child tracks of parent type 0, in list order.
inline std::vector<CTrackObj*> Tracks(const CQndObList& list) {
  std::vector<CTrackObj*> found;
  POSITION pos = list.GetHeadPosition();
  while (pos) {
    auto* track = dynamic_cast<CTrackObj*>(list.GetNextObj(pos));
    if (track && LaidOut(track)) found.push_back(track);
  }
  return found;
}

// Head height of a child track: its head bottom less its top.
inline int HeadHeight(CTrackObj* track) { return track->GetHeadRect().bottom - track->GetRect().top; }

// The object with the largest key (the first of equals); none when every key is 0 or less.
template <typename T, typename Key>
T* Largest(const std::vector<T*>& objects, Key key) {
  T* best = nullptr;
  long long value = 0;
  for (T* obj : objects)
    if (const long long k = key(obj); k > value) {
      value = k;
      best = obj;
    }
  return best;
}

// The object with the smallest key: the first of equals, or the last with lastOfEquals.
template <typename T, typename Key>
T* Smallest(const std::vector<T*>& objects, Key key, bool lastOfEquals = false) {
  T* best = nullptr;
  long long value = LLONG_MAX;
  for (T* obj : objects)
    if (const long long k = key(obj); k < value || (lastOfEquals && k == value)) {
      value = k;
      best = obj;
    }
  return best;
}

// Union of the heads; the empty rectangle at the origin without heads.
inline CRect HeadUnion(const std::vector<CVokDrawObj*>& objects) {
  CRect u(0, 0, 0, 0);
  bool first = true;
  for (CVokDrawObj* vok : objects) {
    const CRect head = vok->GetHeadRect();
    if (first) u = head;
    else u.UnionRect(u, head);
    first = false;
  }
  return u;
}

inline void MoveBy(CDrawObj* obj, int dx, int dy) {
  CRect r = obj->GetRect();
  r.OffsetRect(dx, dy);
  obj->SetRect(r);
}

// Laid-out children, heads first for depth-indexed ones.
inline void MoveChild(CDrawObj* child, int dx, int dy) {
  if (auto* vok = dynamic_cast<CVokDrawObj*>(child)) {
    CRect head = vok->m_HeadRect;
    head.OffsetRect(dx, dy);
    vok->m_HeadRect = head;
  }
  MoveBy(child, dx, dy);
}

// The shift that keeps a block of heads at its relative place in an area
// that changes width.
inline int KeptShift(const CRect& block, const CRect& oldArea, const CRect& c) {
  int h = 0;
  if (oldArea.Width() != block.Width())
    h = CDrawObj::Round(static_cast<double>(c.Width() - block.Width()) / (oldArea.Width() - block.Width()) *
                        (block.left - oldArea.left));
  if (c.Width() < block.Width() + h) h = c.Width() - block.Width();
  return c.left + h - block.left;
}

// Batch operations keep the children's notifications from re-entering the layout.
class NotifyOff {
 public:
  explicit NotifyOff(CDrawObj& obj) : m_obj(obj), m_saved(obj.GetNotify()) { obj.SetNotify(0); }
  ~NotifyOff() { m_obj.SetNotify(m_saved); }
  NotifyOff(const NotifyOff&) = delete;
  NotifyOff& operator=(const NotifyOff&) = delete;

 private:
  CDrawObj& m_obj;
  int m_saved;
};

}  // namespace track_children
