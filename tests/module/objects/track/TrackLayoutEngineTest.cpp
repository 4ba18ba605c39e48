// The layout engine as tables of (children, area) -> rectangles: adding,
// removing and resizing heads and child tracks, the head band's height,
// the depth column's placement and the batch rule of the notifications.
#include <vector>

#include "TrackTestSupport.h"
#include "module/objects/base/VokDrawObj.h"

namespace {

// Drives a track's layout with heads, child tracks, new sizes and a depth column, then compares
// the resulting rectangles with literal numbers. NewVok builds a head tied to a track without
// adding it, so the tests choose when AddObj runs the layout. Expected values start from a client
// area whose top is y 200, a head band that rests on it and grows upward, and a title band 24 high
// above that. A counting subclass shows when child notifications get through, and the closing test
// applies the same upward growth to a well in a document.
class TrackEngine : public TrackTest {
 protected:
  CVokDrawObj* NewVok(CTrackObj* track, int dir, const CRect& head) {
    auto* vok = new CVokDrawObj;
    vok->m_nDrawDirect = dir;
    vok->CreateObj("", "V", head, track, &doc);
    vok->m_HeadRect = head;
    // The body starts as a zero-height strip along the head's lower edge, so any other body
    // rectangle a test reads came from the layout.
    vok->SetRect(CRect(head.left, head.bottom, head.right, head.bottom));
    // Written a second time so that the head enters AddObj with exactly the given rectangle,
    // whatever SetRect did to it.
    vok->m_HeadRect = head;
    return vok;
  }
};

// Counts the re-layouts its children's height changes ask of it.
class CountingTrack : public CTrackObj {
 public:
  void OnChildHeightChange(CDrawObj* obj) override {
    // Counted before the base class reacts, and only while notifications are on, so calls made
    // inside a batch leave the count alone.
    if (GetNotify()) ++m_laidOut;
    CTrackObj::OnChildHeightChange(obj);
  }
  int m_laidOut = 0;
};

// Only the widths of the given heads carry over: a is 40 wide and takes 260 to 300, then b is 30
// wide and takes 230 to 260. The horizontal heads' area is what remains to the left.
TEST_F(TrackEngine, VerticalHeadsStandSideBySideFromTheRightAndFillTheHeadBand) {
  CTrackObj* track = NewTrack();  // head band (0, 160, 300, 200), 20 high once it holds vertical heads
  CVokDrawObj* a = NewVok(track, VOK_DRAW_VERTICAL, CRect(10, 170, 50, 190));
  ASSERT_EQ(track->AddObj(a, PARENT_TYPE_LAYOUT), 1);
  EXPECT_EQ(a->GetHeadRect(), CRect(260, 180, 300, 200));
  EXPECT_EQ(track->GetVertVokRect().left, 260);
  EXPECT_EQ(track->GetHoriVokRect(), CRect(0, 180, 260, 200));
  CVokDrawObj* b = NewVok(track, VOK_DRAW_VERTICAL, CRect(100, 170, 130, 190));
  ASSERT_EQ(track->AddObj(b, PARENT_TYPE_LAYOUT), 1);
  EXPECT_EQ(a->GetHeadRect(), CRect(260, 180, 300, 200));
  EXPECT_EQ(b->GetHeadRect(), CRect(230, 180, 260, 200));
  EXPECT_EQ(b->GetRect().left, 230);
  EXPECT_EQ(track->GetHoriVokRect(), CRect(0, 180, 230, 200));
  EXPECT_EQ(track->GetMinHeadWidth(), 70);
  // Removing one gives its width back.
  track->RemoveObj(a, 0);
  // The removed head must still be alive here, since its pointer is passed on. RemoveObj only
  // detaches it, which is why the test deletes it afterwards.
  track->OnChildRemove(a);
  delete a;
  EXPECT_EQ(b->GetHeadRect(), CRect(270, 180, 300, 200));
  EXPECT_EQ(track->GetHoriVokRect(), CRect(0, 180, 270, 200));
}

TEST_F(TrackEngine, HorizontalHeadsTakeTheAreaWidthAndStackUpFromTheBottom) {
  CTrackObj* track = NewTrack();
  // The head reaches past both sides of the 300 wide track and comes back as 0 to 300; its height
  // of 30 is kept.
  CVokDrawObj* wide = NewVok(track, VOK_DRAW_HORIZONTAL, CRect(-50, 100, 500, 130));
  ASSERT_EQ(track->AddObj(wide, PARENT_TYPE_LAYOUT), 1);
  EXPECT_EQ(wide->GetHeadRect().left, 0);
  EXPECT_EQ(wide->GetHeadRect().right, 300);
  EXPECT_EQ(wide->GetHeadRect().bottom, 200);
  CVokDrawObj* next = NewVok(track, VOK_DRAW_HORIZONTAL, CRect(10, 100, 60, 125));
  ASSERT_EQ(track->AddObj(next, PARENT_TYPE_LAYOUT), 1);
  // The head band grows to hold both (30 + 25), the later head above the first.
  EXPECT_EQ(track->GetHeadRect(), CRect(0, 145, 300, 200));
  EXPECT_EQ(wide->GetHeadRect(), CRect(0, 170, 300, 200));
  EXPECT_EQ(next->GetHeadRect(), CRect(0, 145, 300, 170));
  // The band's top is 200 - 55 = 145, and the 24 of the title put the top of the whole track at
  // 121.
  EXPECT_EQ(track->GetTitleRect(), CRect(0, 121, 300, 145));
  EXPECT_EQ(track->GetRect().top, 121);
  // A head in the upper row still has its body start at the client top, not below its own head.
  EXPECT_EQ(next->GetRect().top, track->GetClientRect().top);
}

TEST_F(TrackEngine, ResizingTheTrackRescalesTheHorizontalHeads) {
  CTrackObj* track = NewTrack();
  // With this alignment a head keeps its share of the width instead of being stretched over the
  // whole area, so 150 of 300 becomes 300 of 600.
  track->m_HoriVokHoriAlign = 0;
  CVokDrawObj* half = NewVok(track, VOK_DRAW_HORIZONTAL, CRect(0, 170, 150, 200));
  ASSERT_EQ(track->AddObj(half, PARENT_TYPE_LAYOUT), 1);
  CRect r = track->GetRect();
  r.right = 600;
  // The move down and the wider right side reach the track in one SetRect, so the rescaled head
  // must also follow the client top from 200 to 215.
  r.OffsetRect(0, 15);
  track->SetRect(r);
  EXPECT_EQ(track->GetClientRect().left, 0);
  EXPECT_EQ(track->GetClientRect().right, 600);
  EXPECT_EQ(track->GetClientRect().top, 215);
  EXPECT_EQ(half->GetHeadRect().left, 0);
  EXPECT_EQ(half->GetHeadRect().right, 300);
  EXPECT_EQ(half->GetHeadRect().bottom, 215);
}

TEST_F(TrackEngine, ChildTracksShareTheLargestHeadHeight) {
  CTrackObj* track = NewTrack(CRect(0, 200, 400, 400));
  CTrackObj* tall = NewTrack(CRect(0, 200, 200, 400), 1000, 1100, track);
  CVokDrawObj* vok = NewVok(tall, VOK_DRAW_HORIZONTAL, CRect(0, 150, 200, 200));
  // Added before tall joins its parent, so the height of 50 already exists when the parent lines
  // its child tracks up.
  tall->AddObj(vok, PARENT_TYPE_LAYOUT);
  ASSERT_EQ(tall->GetHeadRect().Height(), 50);
  CTrackObj* low = NewTrack(CRect(200, 200, 400, 400), 1000, 1100, track);
  ASSERT_EQ(track->AddObj(tall, PARENT_TYPE_LAYOUT), 1);
  ASSERT_EQ(track->AddObj(low, PARENT_TYPE_LAYOUT), 1);
  EXPECT_EQ(tall->GetHeadRect().Height(), 50);
  // This track holds no heads, so its 50 can only come from its neighbour.
  EXPECT_EQ(low->GetHeadRect().Height(), 50);
  EXPECT_EQ(low->GetHeadRect().bottom, track->GetHeadRect().bottom);
  // Child tracks stand side by side from the left.
  EXPECT_EQ(tall->GetRect().left, 0);
  EXPECT_EQ(low->GetRect().left, 200);
  // The parent's head band holds the child tracks' heads and titles.
  EXPECT_EQ(track->GetTrackRect().top, tall->GetRect().top);
  EXPECT_EQ(track->GetHeadRect().Height(), 50 + CTrackObj::kTitleHeight);
  // Taking over the shared height does not switch the child to a fixed height.
  EXPECT_EQ(low->m_bHeadHeightAuto, 1);
}

TEST_F(TrackEngine, ABatchOfChildChangesRunsTheLayoutOnce) {
  auto* track = new CountingTrack;
  // Set before CreateObj, which derives the client bottom from the depth range and this scale.
  track->OnChangeDepC(0.127, 0);
  track->CreateObj(CRect(0, 200, 400, 400), nullptr, &doc, 1000, 1100);
  owned.push_back(track);
  std::vector<CTrackObj*> children;
  for (int i = 0; i < 3; ++i) {
    children.push_back(NewTrack(CRect(i * 100, 200, i * 100 + 100, 400), 1000, 1100, track));
    track->AddObj(children.back(), PARENT_TYPE_LAYOUT);
  }
  // Adding the children may already have counted, so the batch starts from zero.
  track->m_laidOut = 0;
  const int headTop = track->GetHeadRect().top;
  track->DrawChildTrackTitle(0);
  EXPECT_EQ(track->m_laidOut, 0);
  for (CTrackObj* child : children) EXPECT_EQ(child->m_bShowTitle, 0);
  // The layout did run although nothing was counted: the band rests on its lower edge, so losing
  // the children's title row moves its top down.
  EXPECT_EQ(track->GetHeadRect().top, headTop + CTrackObj::kTitleHeight);
  // The batch has to turn notifications back on, or the single change below would go unnoticed.
  EXPECT_EQ(track->GetNotify(), 1);
  // Outside a batch the same change lays the parent out.
  children[0]->OnShowTitle(1);
  EXPECT_EQ(track->m_laidOut, 1);
}

TEST_F(TrackEngine, AutomaticHeadHeightFollowsTheContent) {
  CTrackObj* track = NewTrack();
  track->SetHeadHeightAuto(0);
  // Whatever the call above did, the flag is 0 here, so the next call really switches from off to
  // on.
  track->m_bHeadHeightAuto = 0;
  track->SetHeadHeightAuto(1);
  // An empty track shrinks from the 40 it was created with to 20.
  EXPECT_EQ(track->GetHeadRect().Height(), 20);
  EXPECT_EQ(track->GetTitleRect().bottom, track->GetHeadRect().top);
  track->SetHeadHeightAuto(0);
  // With the automatic height off the given value holds: 200 - 60 = 140 for the band, and 140 - 24
  // = 116 for the track's top.
  track->SetHeadRectHeight(60);
  EXPECT_EQ(track->GetHeadRect(), CRect(0, 140, 300, 200));
  EXPECT_EQ(track->GetRect().top, 116);
}

TEST_F(TrackEngine, ShowingADepthColumnBeforeItsPositionNarrowsTheTrackOnceItIsPlaced) {
  CTrackObj* track = NewTrack();
  track->OnShowDepth(1);  // position 5: only the flag
  // The position is what makes the column take its 40 units, from the client area and the head
  // band alike.
  track->OnDepthTrackPosition(DEPTH_TRACK_LEFT);
  EXPECT_EQ(track->m_bShowDepth, 1);
  EXPECT_EQ(track->m_DepthRect.left, 0);
  EXPECT_EQ(track->m_DepthRect.right, 40);
  EXPECT_EQ(track->GetClientRect().left, 40);
  EXPECT_EQ(track->GetClientRect().right, 300);
  EXPECT_EQ(track->GetHeadRect().left, 40);
  EXPECT_EQ(track->GetHeadRect().right, 300);
  EXPECT_EQ(track->GetMinWidth(), 40);  // no floor on the head band while the column shows
  // In a narrow track the width check still refuses it.
  CTrackObj* narrow = NewTrack(CRect(0, 200, 50, 400));
  narrow->OnShowDepth(1);
  // A column of 40 would leave only 10 of the 50 units, so the flag set just before is taken back
  // and the sides stay.
  narrow->OnDepthTrackPosition(DEPTH_TRACK_RIGHT);
  EXPECT_EQ(narrow->m_bShowDepth, 0);
  EXPECT_EQ(narrow->GetClientRect().right, 50);
  // Exactly one message also shows that the wide track above was accepted silently.
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].stringId, 7204u);
}

// One row: the arrangement code, the widths of the vertical heads from left to right, and the
// expected minimum.
struct MinCase {
  WORD vertArrangle;
  std::vector<int> vertWidths;
  int minHeadWidth;
};

TEST_F(TrackEngine, MinimumHeadWidthByTheVerticalHeadsCode) {
  const std::vector<MinCase> cases = {
      {2, {30, 40}, 70},  // beside the rest: the total
      {1, {30, 40}, 70},
      {3, {30, 40}, 70},  // both sides: the larger of the total and the rest
      {2, {}, 20},
  };
  for (const MinCase& c : cases) {
    SCOPED_TRACE(c.vertArrangle);
    CTrackObj* track = NewTrack();
    track->m_VertVokHoriArrangle = c.vertArrangle;
    // Runs along the heads' left edges and ends as their total width, 0 + 30 + 40 = 70, which the
    // last check uses as the expected value.
    int x = 0;
    for (int w : c.vertWidths) {
      track->AddObj(NewVok(track, VOK_DRAW_VERTICAL, CRect(x, 160, x + w, 200)), PARENT_TYPE_LAYOUT);
      x += w;
    }
    EXPECT_EQ(track->GetMinHeadWidth(), c.minHeadWidth);
    EXPECT_EQ(track->GetVertVokMinWidth(), x);
  }
}

}  // namespace

#include "module/objects/well/WellObj.h"

namespace {

// A head 150 high pushes the well's top upward past the margin; the well is then shifted down as a
// whole until its top meets the margin, with the head at full height.
TEST_F(TrackEngine, AWellWhoseHeadGrowsAboveThePageMarginComesBackDownToIt) {
  auto* well = new CWellObj;
  well->CreateObj("", CRect(100, 150, 400, 400), nullptr, &doc);
  doc.AddObj(well);
  const int margin = doc.GetPageOrigin().y;
  // The well must start at or below the margin, otherwise the final position would say nothing
  // about the growth.
  ASSERT_GE(well->GetRect().top, margin);
  auto* tall = new CVokDrawObj;
  tall->CreateObj("", "H", CRect(100, 0, 400, 150), well, &doc);
  tall->m_HeadRect = CRect(100, 0, 400, 150);
  well->AddObj(tall, PARENT_TYPE_LAYOUT);
  EXPECT_EQ(well->GetHeadRect().Height(), 150);
  EXPECT_EQ(well->GetRect().top, margin);
}

}  // namespace
