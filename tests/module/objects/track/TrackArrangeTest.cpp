// Arrangement and alignment of heads and child tracks, as tables of
// (children, area) -> rectangles, and the queries they rely on.
#include <vector>

#include "TrackTestSupport.h"
#include "module/objects/base/VokDrawObj.h"

namespace {

using TrackArrange = TrackTest;

// Tops are listed in the order the heads were added, not in the order they end up in, because the
// arrangement sorts the track's own list.
struct VertCase {
  int code;
  std::vector<CRect> heads;  // initial heads, in list order
  std::vector<int> tops;     // tops after the arrangement, same order
};

TEST_F(TrackArrange, VerticalArrangementOfHeads) {
  const CRect area(0, 100, 100, 124);
  // The area is 24 high. Three heads of 10 cannot fit, so each starts (24 - 10) / 2 = 7 below the
  // one before. In the fitting case the head that starts higher goes first: 5 high from 100, then
  // 8 high from 105, though it was added last. With code 3 the last head ends at 124 and so starts
  // at 114.
  const std::vector<VertCase> cases = {
      // code 1: three 10-high heads overlap evenly, step 7, the last ending at the bottom
      {1, {CRect(0, 0, 50, 10), CRect(0, 20, 50, 30), CRect(0, 40, 50, 50)}, {100, 107, 114}},
      // code 2: the mirror image from the bottom
      {2, {CRect(0, 0, 50, 10), CRect(0, 20, 50, 30), CRect(0, 40, 50, 50)}, {100, 107, 114}},
      // code 1 with heads that fit: stacked from the top
      {1, {CRect(0, 50, 50, 58), CRect(0, 0, 50, 5)}, {105, 100}},
      // code 3 with two heads that fit leaves the gap between them
      {3, {CRect(0, 0, 50, 10), CRect(0, 30, 50, 40)}, {100, 114}},
      // code 0 and unknown codes do nothing
      {0, {CRect(0, 0, 50, 10)}, {0}},
      {9, {CRect(0, 0, 50, 10)}, {0}},
  };
  for (const VertCase& c : cases) {
    SCOPED_TRACE(c.code);
    // A new track for each case, since heads left from an earlier case would take part in the
    // arrangement. The pointers in voks keep the order of creation, so index i still matches the
    // case after the track's list has been sorted.
    CTrackObj* track = NewTrack();
    std::vector<CVokDrawObj*> voks;
    for (const CRect& h : c.heads) voks.push_back(Head(track, VOK_DRAW_HORIZONTAL, h));
    track->DoVertArrangleVok(area, c.code, VOK_DRAW_HORIZONTAL);
    for (size_t i = 0; i < voks.size(); ++i) {
      EXPECT_EQ(voks[i]->GetHeadRect().top, c.tops[i]) << i;
      EXPECT_EQ(voks[i]->GetHeadRect().Height(), c.heads[i].Height()) << i;
    }
  }
}

// The arrangement changes the list itself and not only the rectangles: the head added first lies
// lower and comes second afterwards. Code that walks the list by position must not hold on to an
// order from before the call.
TEST_F(TrackArrange, VerticalArrangementLeavesTheHeadsInTheirOrderFromTheTop) {
  CTrackObj* track = NewTrack();
  CVokDrawObj* low = Head(track, VOK_DRAW_HORIZONTAL, CRect(0, 50, 50, 58));
  CVokDrawObj* high = Head(track, VOK_DRAW_HORIZONTAL, CRect(0, 0, 50, 5));
  track->DoVertArrangleVok(CRect(0, 100, 100, 124), 1, VOK_DRAW_HORIZONTAL);
  POSITION pos = track->GetObjList().GetHeadPosition();
  EXPECT_EQ(track->GetObjList().GetNextObj(pos), high);
  EXPECT_EQ(track->GetObjList().GetNextObj(pos), low);
}

// Only widths are given, because the heads start out touching each other. The expected rectangles
// are complete, so a change of top or bottom fails too.
struct HoriCase {
  int code;
  std::vector<int> widths;  // heads placed one after another from x = 0
  std::vector<CRect> expected;
};

TEST_F(TrackArrange, HorizontalArrangementOfVerticalHeads) {
  const CRect area(0, 160, 100, 200);
  // With codes 1 and 2 the heads need 97 of 100 units, and the head at the far end takes the
  // missing 3. Code 1 packs from the left and widens the last head from 37 to 40; code 2 packs
  // from the right and widens the first from 30 to 33. Code 3 puts the last head at 100 - 20 = 80
  // and leaves the gap of 40 before it.
  const std::vector<HoriCase> cases = {
      // the last head 3 units short of the right edge is put on it
      {1, {30, 30, 37}, {CRect(0, 160, 30, 200), CRect(30, 160, 60, 200), CRect(60, 160, 100, 200)}},
      {2, {30, 30, 37}, {CRect(0, 160, 33, 200), CRect(33, 160, 63, 200), CRect(63, 160, 100, 200)}},
      {3, {20, 20, 20}, {CRect(0, 160, 20, 200), CRect(20, 160, 40, 200), CRect(80, 160, 100, 200)}},
  };
  for (const HoriCase& c : cases) {
    SCOPED_TRACE(c.code);
    CTrackObj* track = NewTrack();
    std::vector<CVokDrawObj*> voks;
    int x = 0;
    for (int w : c.widths) {
      voks.push_back(Head(track, VOK_DRAW_VERTICAL, CRect(x, 160, x + w, 200)));
      x += w;
    }
    track->DoHoriArrangleVok(area, c.code, VOK_DRAW_VERTICAL);
    for (size_t i = 0; i < voks.size(); ++i) EXPECT_EQ(voks[i]->GetHeadRect(), c.expected[i]) << i;
  }
}

// Three heads 40 wide go into areas that cannot hold them, down to a width of zero. The minimum
// width wins over the area, so heads may overlap or stand out of it. The body must have the width
// of its head afterwards, or curves and head would no longer line up.
TEST_F(TrackArrange, HeadsInAnAreaNarrowerThanTheirMinimumKeepTheirMinimumWidth) {
  for (int width : {30, 10, 0}) {
    SCOPED_TRACE(width);
    CTrackObj* track = NewTrack();
    std::vector<CVokDrawObj*> voks;
    for (int i = 0; i < 3; ++i) voks.push_back(Head(track, VOK_DRAW_HORIZONTAL, CRect(i * 40, 160, i * 40 + 40, 180)));
    track->DoHoriArrangleVok(CRect(0, 160, width, 200), 1, VOK_DRAW_HORIZONTAL);
    for (CVokDrawObj* vok : voks) {
      EXPECT_GE(vok->GetHeadRect().Width(), vok->GetMinWidth());
      EXPECT_EQ(vok->GetRect().Width(), vok->GetHeadRect().Width());
    }
  }
}

// The rectangles serve as pairs of left and right; their zero tops and bottoms are neither set on
// the tracks nor compared.
struct TrackCase {
  int code;
  int areaWidth;
  std::vector<CRect> start;     // left and width of each child as left, 0, right, 0
  std::vector<CRect> expected;  // left and right after the arrangement
};

TEST_F(TrackArrange, HorizontalArrangementOfChildTracks) {
  // Code 1 packs from the left in the order of the left edges, so the child at 10 goes before the
  // one at 50. Code 2 packs against the right edge: 200 - 30 = 170, then 170 - 50 = 120. Code 4
  // centres the block, (200 - 100) / 2 = 50. Code 5 gives equal widths and the odd unit to the
  // first track: 34, 33, 33. Code 7 scales the widths, here by 200 / 100 = 2.
  const std::vector<TrackCase> cases = {
      {1, 200, {CRect(50, 0, 100, 0), CRect(10, 0, 40, 0)}, {CRect(30, 0, 80, 0), CRect(0, 0, 30, 0)}},
      {2, 200, {CRect(0, 0, 50, 0), CRect(60, 0, 90, 0)}, {CRect(120, 0, 170, 0), CRect(170, 0, 200, 0)}},
      // an exact fit of code 3 still places the tracks
      {3, 200, {CRect(50, 0, 150, 0), CRect(300, 0, 400, 0)}, {CRect(0, 0, 100, 0), CRect(100, 0, 200, 0)}},
      {3, 200, {CRect(0, 0, 50, 0), CRect(60, 0, 110, 0)}, {CRect(0, 0, 50, 0), CRect(150, 0, 200, 0)}},
      {4, 200, {CRect(0, 0, 50, 0), CRect(60, 0, 110, 0)}, {CRect(50, 0, 100, 0), CRect(100, 0, 150, 0)}},
      {5, 100, {CRect(0, 0, 10, 0), CRect(20, 0, 30, 0), CRect(40, 0, 50, 0)},
       {CRect(0, 0, 34, 0), CRect(34, 0, 67, 0), CRect(67, 0, 100, 0)}},
      // narrower than one unit a track: each still one unit wide
      {5, 2, {CRect(0, 0, 10, 0), CRect(20, 0, 30, 0), CRect(40, 0, 50, 0)},
       {CRect(0, 0, 1, 0), CRect(1, 0, 2, 0), CRect(2, 0, 3, 0)}},
      {6, 200, {CRect(0, 0, 100, 0), CRect(110, 0, 160, 0)}, {CRect(0, 0, 100, 0), CRect(150, 0, 200, 0)}},
      {7, 200, {CRect(0, 0, 50, 0), CRect(60, 0, 110, 0)}, {CRect(0, 0, 100, 0), CRect(100, 0, 200, 0)}},
  };
  for (const TrackCase& c : cases) {
    SCOPED_TRACE(c.code);
    CTrackObj* track = NewTrack(CRect(0, 200, 400, 400));
    std::vector<CTrackObj*> children;
    for (const CRect& r : c.start) children.push_back(Child(track, r.left, r.Width()));
    track->DoHoriArrangleTrack(CRect(0, 160, c.areaWidth, 200), c.code);
    for (size_t i = 0; i < children.size(); ++i) {
      EXPECT_EQ(children[i]->GetRect().left, c.expected[i].left) << i;
      EXPECT_EQ(children[i]->GetRect().right, c.expected[i].right) << i;
    }
  }
}

// A child track that holds nothing but vertical heads is left out of the scaling and keeps its 60
// units. The other child takes what remains, 200 - 60 = 140, instead of a share in proportion to
// its old 50.
TEST_F(TrackArrange, ProportionalArrangementKeepsATrackOfOnlyVerticalHeads) {
  CTrackObj* track = NewTrack(CRect(0, 200, 400, 400));
  CTrackObj* heads = Child(track, 0, 60);
  Head(heads, VOK_DRAW_VERTICAL, CRect(0, 160, 60, 200));
  CTrackObj* plain = Child(track, 60, 50);
  track->DoHoriArrangleTrack(CRect(0, 160, 200, 200), 7);
  EXPECT_EQ(heads->GetRect().Width(), 60);
  EXPECT_EQ(plain->GetRect().left, 60);
  EXPECT_EQ(plain->GetRect().right, 200);
}

// The second child needs 90 units for its vertical head, more than the whole area of 50. Taking
// that from the area would leave -40 for the plain child, so its width has to stop at 1 and the
// two together exceed the area.
TEST_F(TrackArrange, PreShrinkOfChildTracksNeverGivesNegativeWidths) {
  CTrackObj* track = NewTrack(CRect(0, 200, 400, 400));
  CTrackObj* plain = Child(track, 0, 100);
  CTrackObj* heads = Child(track, 100, 100);
  Head(heads, VOK_DRAW_VERTICAL, CRect(100, 160, 190, 200));
  track->DoHoriArrangleTrack(CRect(0, 160, 50, 200), 1);
  EXPECT_GE(plain->GetRect().Width(), 1);
  EXPECT_GE(heads->GetRect().Width(), 90);
  EXPECT_GT(plain->GetRect().right, plain->GetRect().left);
}

// The steps build on each other: each call starts from the rectangles the one before left behind.
// Vertical code 2 puts the bottoms on 200 and keeps the heights of 10 and 20, and horizontal code
// 1 puts the lefts on 0 and keeps the widths.
TEST_F(TrackArrange, AlignmentMovesOnlyHeadsOutOfPlace) {
  CTrackObj* track = NewTrack();
  CVokDrawObj* a = Head(track, VOK_DRAW_HORIZONTAL, CRect(10, 150, 40, 160));
  CVokDrawObj* b = Head(track, VOK_DRAW_HORIZONTAL, CRect(50, 170, 90, 190));
  const CRect area(0, 160, 100, 200);
  track->DoVertAlignVok(area, 2, VOK_DRAW_HORIZONTAL);
  EXPECT_EQ(a->GetHeadRect(), CRect(10, 190, 40, 200));
  EXPECT_EQ(b->GetHeadRect(), CRect(50, 180, 90, 200));
  track->DoHoriAlignVok(area, 1, VOK_DRAW_HORIZONTAL);
  EXPECT_EQ(a->GetHeadRect().left, 0);
  EXPECT_EQ(b->GetHeadRect(), CRect(0, 180, 40, 200));
  // Code 3 stretches to both edges, here and in the vertical call below. That is why the last
  // check finds the first head filling the whole area: its width comes from this call and its
  // height from the next.
  track->DoHoriAlignVok(area, 3, VOK_DRAW_HORIZONTAL);
  EXPECT_EQ(b->GetHeadRect(), CRect(0, 180, 100, 200));
  EXPECT_EQ(b->GetRect().left, 0);
  EXPECT_EQ(b->GetRect().right, 100);
  track->DoVertAlignVok(area, 3, VOK_DRAW_HORIZONTAL);
  EXPECT_EQ(a->GetHeadRect(), CRect(0, 160, 100, 200));
}

// ---- queries --------------------------------------------------------------------------

TEST_F(TrackArrange, QueriesOverAnEmptyTrack) {
  CTrackObj* track = NewTrack();
  // Without children the minimum sizes fall back to 20, the unions are empty rectangles at the
  // origin and the extrema are null, so a caller has to test the pointer before using it.
  EXPECT_EQ(track->GetMinHeadWidth(), 20);
  EXPECT_EQ(track->GetMinHeadHeight(), 20);
  EXPECT_EQ(track->GetVokUnionRect(VOK_DRAW_HORIZONTAL), CRect(0, 0, 0, 0));
  EXPECT_EQ(track->GetTrackUnionRect(), CRect(0, 0, 0, 0));
  EXPECT_EQ(track->GetTopVokObj(VOK_DRAW_VERTICAL), nullptr);
  EXPECT_EQ(track->GetLeftTrackObj(), nullptr);
}

TEST_F(TrackArrange, QueriesPickTheirExtremaWithTheirTieBreaks) {
  CTrackObj* track = NewTrack();
  // The heads share the top 160 and differ in every other respect, so only the query for the top
  // depends on a tie break. The union runs from 25000 to 30040 across the gap between them,
  // whereas the total width adds 40 + 30 = 70.
  CVokDrawObj* first = Head(track, VOK_DRAW_VERTICAL, CRect(30000, 160, 30040, 200));
  CVokDrawObj* second = Head(track, VOK_DRAW_VERTICAL, CRect(25000, 160, 25030, 190));
  EXPECT_EQ(track->GetTopVokObj(VOK_DRAW_VERTICAL), second);  // the last of equal tops
  EXPECT_EQ(track->GetLeftVokObj(VOK_DRAW_VERTICAL), second);  // far beyond 20000 still found
  EXPECT_EQ(track->GetMinBottomVokObj(VOK_DRAW_VERTICAL), second);
  EXPECT_EQ(track->GetMinRightVokObj(VOK_DRAW_VERTICAL), second);
  EXPECT_EQ(track->GetMaxWidthVokObj(VOK_DRAW_VERTICAL), first);
  EXPECT_EQ(track->GetMinWidthVokObj(VOK_DRAW_VERTICAL), second);
  EXPECT_EQ(track->GetVokTotalWidth(VOK_DRAW_VERTICAL), 70);
  EXPECT_EQ(track->GetVokCount(VOK_DRAW_VERTICAL), 2);
  EXPECT_EQ(track->GetVokCount(VOK_DRAW_HORIZONTAL), 0);
  EXPECT_EQ(track->GetVokUnionRect(VOK_DRAW_VERTICAL), CRect(25000, 160, 30040, 200));
  CTrackObj* a = Child(track, 0, 100);
  CTrackObj* b = Child(track, 100, 50);
  EXPECT_EQ(track->GetLeftTrackObj(), a);
  EXPECT_EQ(track->GetMinWidthTrackObj(), b);
  EXPECT_EQ(track->GetTrackTotalWidth(), 150);
  EXPECT_EQ(track->GetTrackUnionRect(), CRect(0, 136, 150, 200));
}

}  // namespace
