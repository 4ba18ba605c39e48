// Moving a track by an offset (a pasted track, a well put back on the page,
// a track appended to a well): its bands, head areas and grid go with its
// body, and so do its child tracks' and objects'.
#include "TrackTestSupport.h"
#include "module/objects/grid/GridObj.h"

namespace {

using TrackMove = TrackTest;

// Rectangles are held by value, so a snapshot taken before Move stays unchanged while the track's
// own rectangles move.
struct Bands {
  CRect body, title, head, client, depth, vert, hori, tracks, grid;
};

// The fields are filled by position and are all CRect, so two getters in the wrong order would
// still compile. Keep this list in the order of the struct.
Bands BandsOf(CTrackObj* track) {
  return {track->GetRect(),       track->GetTitleRect(),   track->GetHeadRect(),
          track->GetClientRect(), track->m_DepthRect,      track->GetVertVokRect(),
          track->GetHoriVokRect(), track->GetTrackRect(),  track->GetGridObj()->GetRect()};
}

// Takes the second snapshot itself, so call it after the move. Comparing whole rectangles catches
// a band that was stretched as well as one that stayed behind.
void ExpectMovedBy(const Bands& before, CTrackObj* track, const CPoint& offset) {
  const Bands after = BandsOf(track);
  const std::pair<const char*, std::pair<CRect, CRect>> parts[] = {
      {"body", {before.body, after.body}},       {"title", {before.title, after.title}},
      {"head", {before.head, after.head}},       {"client", {before.client, after.client}},
      {"depth", {before.depth, after.depth}},    {"vertical heads", {before.vert, after.vert}},
      {"horizontal heads", {before.hori, after.hori}}, {"child tracks", {before.tracks, after.tracks}},
      {"grid", {before.grid, after.grid}}};
  for (const auto& [name, rects] : parts) {
    CRect expected = rects.first;
    expected.OffsetRect(offset.x, offset.y);
    EXPECT_EQ(rects.second, expected) << name;
  }
}

TEST_F(TrackMove, BandsAreasAndGridGoWithTheBodyAndSoDoTheChildren) {
  CTrackObj* track = NewTrack(CRect(0, 200, 300, 400));
  auto* child = new CTrackObj;
  child->OnChangeDepC(track->GetDepC(), 0);
  child->CreateObj(CRect(0, 200, 120, 400), nullptr, &doc, 1000, 1100);
  ASSERT_EQ(track->AddObj(child, PARENT_TYPE_LAYOUT), 1);
  auto* vok = new CVokDrawObj;
  vok->m_nDrawDirect = VOK_DRAW_VERTICAL;
  vok->CreateObj("", "GR", CRect(200, 150, 250, 200), track, &doc);
  ASSERT_EQ(track->AddObj(vok, PARENT_TYPE_LAYOUT), 1);
  // Taken after both children are in, so that rearranging done by AddObj does not count as part of
  // the move.
  const Bands outer = BandsOf(track);
  const Bands inner = BandsOf(child);
  const CRect vokHead = vok->GetHeadRect();
  const CRect vokBody = vok->GetRect();
  const double depthAtClientTop = track->YCoorToDepth(track->GetClientRect().top);

  // The x and y steps differ, so that swapped axes would show.
  const CPoint offset(15, 64);
  track->Move(offset);

  {
    SCOPED_TRACE("track");
    ExpectMovedBy(outer, track, offset);
  }
  {
    SCOPED_TRACE("child track");
    ExpectMovedBy(inner, child, offset);
  }
  CRect head = vokHead, body = vokBody;
  head.OffsetRect(offset.x, offset.y);
  body.OffsetRect(offset.x, offset.y);
  EXPECT_EQ(vok->GetHeadRect(), head);
  EXPECT_EQ(vok->GetRect(), body);
  // The y passed here is 64 units further down than in the call before the move, so the depth
  // comes out the same only if the mapping moved too.
  EXPECT_DOUBLE_EQ(track->YCoorToDepth(track->GetClientRect().top), depthAtClientTop) << "depth moves with the area";
  EXPECT_EQ(track->GetTitleRect().top, track->GetRect().top);
  EXPECT_EQ(track->GetClientRect().bottom, track->GetRect().bottom);

  // A later resize starts from where the track now stands.
  CRect wider = track->GetRect();
  // Only the right edge changes. A band still holding its place from before the move would miss
  // the left edge, which is now 15 further right.
  wider.right += 40;
  track->SetRect(wider);
  EXPECT_EQ(track->GetTitleRect().left, wider.left);
  EXPECT_EQ(track->GetTitleRect().right, wider.right);
  EXPECT_EQ(track->GetClientRect().right, wider.right);
}

}  // namespace
