// The order in which a track paints its parts, its frame and its tracker,
// and the whole drawing of a track with its depth column and grid.

#include "TrackTestSupport.h"
#include "module/objects/grid/GridObj.h"

namespace {

using TrackDraw = TrackTest;

// The four values differ, so a band can be found in the recorded drawing by its fill colour alone.
// COLORREF keeps red in its lowest byte, so the title is dark red, the head green and the client
// area blue.
constexpr COLORREF kTitle = 0x0000A0, kHead = 0x00A000, kClient = 0xA00000, kDepth = 0x505050;

// Opaque fills of their own colours, so each band shows up as one fill.
CTrackObj* Painted(CTrackObj* track) {
  track->m_TitleFill = MakeLogSymbol("SYSTEM", -1, kTitle, kTitle, 2);
  track->m_HeadFill = MakeLogSymbol("SYSTEM", -1, kHead, kHead, 2);
  track->m_ClientFill = MakeLogSymbol("SYSTEM", -1, kClient, kClient, 2);
  track->m_DepthFill = MakeLogSymbol("SYSTEM", -1, kDepth, kDepth, 2);
  return track;
}

TEST_F(TrackDraw, BandsThenGridUnderThenDepthColumnThenGridOverThenFrame) {
  CTrackObj* track = Painted(NewTrack());
  // The side is set first because OnShowDepth lays the column out by it: here it becomes 0 to 40,
  // and with DEPTH_TRACK_RIGHT a track of the same width gets 260 to 300.
  track->m_nDepthTrackPos = DEPTH_TRACK_LEFT;
  track->OnShowDepth(1);
  // This flag puts the vertical grid lines after the children, and the check of label against
  // verticalLine below relies on it.
  track->GetGridObj()->m_bVertLineOver = 1;
  CRecordingDC dc;
  track->Draw(nullptr, &dc);

  const DrawnOps fills = Fills(dc);
  // A wrong number of fills ends the test here, before Rects() is indexed up to 3.
  ASSERT_EQ(fills.FillColours(), (std::vector<COLORREF>{kTitle, kHead, kClient, kDepth}));
  // Only the title spans the full width. Head and client start at 40, where the depth column ends,
  // and the column runs beside both, from the title's bottom at 160 down to 987.
  EXPECT_EQ(fills.Rects()[0], CRect(0, 136, 300, 160));
  EXPECT_EQ(fills.Rects()[1], CRect(40, 160, 300, 200));
  EXPECT_EQ(fills.Rects()[2], CRect(40, 200, 300, 987));
  EXPECT_EQ(fills.Rects()[3], CRect(0, 160, 40, 987));

  const DrawnOps all = Drawn(dc);
  const size_t title = all.Fills().FilledWith(kTitle).FirstIndex();
  const size_t titleText = all.WithText("原始曲线道").FirstIndex();
  const size_t client = all.Fills().FilledWith(kClient).FirstIndex();
  // The ends at 40 and 300 pick out depth lines that cross the client area. Lines that start at
  // the track's left edge, x 0, are passed over.
  const size_t depthLine = all.Horizontal().WithPen(0x000000).Where([](const RecordedOp& op) {
    return op.points[0].x == 40 && op.points[1].x == 300;
  }).FirstIndex();
  const size_t depthFill = all.Fills().FilledWith(kDepth).FirstIndex();
  const size_t depthText = all.WithText("DEPTH").FirstIndex();
  const size_t label = all.WithText("1010").FirstIndex();
  // The line at 92 stands one fifth into the client area: 40 + (300 - 40) / 5.
  const size_t verticalLine =
      all.Vertical().WithPen(0xC0C0C0).Where([](const RecordedOp& op) { return op.points[0].x == 92; }).FirstIndex();
  const size_t frame = all.OfKind(DrawKind::Polyline).FirstIndex();
  EXPECT_LT(title, titleText);
  EXPECT_LT(titleText, client);
  EXPECT_LT(client, depthLine) << "depth lines lie under the children";
  EXPECT_LT(depthLine, depthFill);
  EXPECT_LT(depthFill, depthText);
  EXPECT_LT(depthText, label);
  EXPECT_LT(label, verticalLine) << "vertical lines drawn over the children come after the depth column";
  EXPECT_LT(verticalLine, frame);
  // This closes the chain of comparisons: the frame's index must be below the operation count, and
  // every index before it must be smaller still.
  EXPECT_LT(frame, dc.Ops().size());
  // The grid covers the horizontal heads' part of the client area.
  EXPECT_EQ(track->GetGridObj()->GetRect(), CRect(40, 200, 300, 987));
  EXPECT_TRUE(dc.SelectionRestored());
}

TEST_F(TrackDraw, SymmetricHeadRepeatsHeadThenTitleJustBelowTheClientArea) {
  doc.m_bSymmetricHead = 1;
  CTrackObj* track = Painted(NewTrack());
  CRecordingDC dc;
  track->Draw(nullptr, &dc);
  const DrawnOps fills = Fills(dc);
  ASSERT_EQ(fills.FillColours(), (std::vector<COLORREF>{kTitle, kHead, kClient, kHead, kTitle}));
  // Without a depth column the bands start at x 0. The copied head takes 987 + 40 = 1027 and the
  // copied title 1027 + 24 = 1051, which is also the bottom GetMaxRect has to report.
  EXPECT_EQ(fills.Rects()[3], CRect(0, 987, 300, 1027));
  EXPECT_EQ(fills.Rects()[4], CRect(0, 1027, 300, 1051));
  EXPECT_EQ(Texts(dc).WithText("原始曲线道").size(), 2u);
  EXPECT_EQ(track->GetMaxRect(), CRect(0, 136, 300, 1051));
}

TEST_F(TrackDraw, DepthColumnAtTheLeftDrawsOnlyItsInnerEdge) {
  CTrackObj* track = NewTrack();
  track->m_nDepthTrackPos = DEPTH_TRACK_LEFT;
  track->OnShowDepth(1);
  struct Case {
    int penWidth;
    bool outer;
  };
  for (const Case& c : {Case{1, false}, Case{0, true}}) {
    track->m_FramePen.lopnWidth.x = c.penWidth;
    // A new recorder for each pen width keeps the lines of one pass out of the next.
    CRecordingDC dc;
    track->DrawFrame(nullptr, &dc);
    bool inner = false, outer = false;
    for (const RecordedOp* op : Lines(dc)) {
      // Points 0 and 1 are the start and end of the stroke, so equal x values mean a vertical
      // line.
      if (op->kind != DrawKind::LineTo || op->points[0].x != op->points[1].x) continue;
      inner |= op->points[0].x == 40 && op->points[1].y >= 900;
      // A line at x 0 counts only if it starts at 200 or lower and reaches 900, that is, runs
      // along the client area. One that starts at the title's top, 136, does not.
      outer |= op->points[0].x == 0 && op->points[1].y >= 900 && op->points[0].y >= 200;
    }
    EXPECT_TRUE(inner) << c.penWidth;
    // With a visible frame pen the track's own outline draws the outer edge.
    EXPECT_EQ(outer, c.outer || c.penWidth > 0) << c.penWidth;
  }
}

TEST_F(TrackDraw, SymmetricHeadFramesTheBottomCopy) {
  doc.m_bSymmetricHead = 1;
  CTrackObj* track = NewTrack();
  track->m_nDepthTrackPos = DEPTH_TRACK_LEFT;
  track->OnShowDepth(1);
  CRecordingDC dc;
  track->DrawFrame(nullptr, &dc);
  // Both ends are compared in order, so a line drawn from the bottom up would not match.
  auto has = [&](CPoint from, CPoint to) {
    for (const RecordedOp* op : Lines(dc))
      if (op->kind == DrawKind::LineTo && op->points[0] == from && op->points[1] == to) return true;
    return false;
  };
  // The copy runs from the body's bottom (987) down by head and title (40 + 24).
  EXPECT_TRUE(has({0, 987}, {0, 1051}));
  EXPECT_TRUE(has({300, 987}, {300, 1051}));
  EXPECT_TRUE(has({0, 1051}, {300, 1051}));
  EXPECT_TRUE(has({40, 987}, {40, 1051})) << "the depth column's inner edge";
  // The copy is mirrored, with the head first, so its title line lies at 987 + 40 = 1027.
  EXPECT_TRUE(has({0, 1027}, {300, 1027})) << "the title line of the copy";
}

TEST_F(TrackDraw, SelectedTrackTrackerIsRedOutlineWithATitleLine) {
  CTrackObj* track = NewTrack();
  track->SetSelect(nullptr, TRUE);
  CRecordingDC dc;
  track->DrawTracker(nullptr, &dc, CDrawObj::selected);
  // 0x0000FF is pure red in COLORREF order. Each shape must occur exactly once, so an outline
  // drawn twice fails as well.
  const DrawnOps red = Drawn(dc).WithPen(0x0000FF);
  EXPECT_EQ(red.OfKind(DrawKind::Rectangle).Where([](const RecordedOp& op) { return op.rect == CRect(0, 136, 300, 987); }).size(), 1u);
  EXPECT_EQ(red.Horizontal().Where([](const RecordedOp& op) { return op.points[0].y == 160; }).size(), 1u);
}

// The whole track shows the rule at once: bands, grid under the children,
// the depth column's lines, fill, title and labels, the grid over them, the
// frame; every pen, brush and font in force.
TEST_F(TrackDraw, ATrackWithItsDepthColumnDrawsAsItsGolden) {
  CTrackObj* track = NewTrack(CRect(0, 200, 300, 400), 1000, 1020);
  track->m_nDepthTrackPos = DEPTH_TRACK_LEFT;
  track->OnShowDepth(1);
  CRecordingDC dc;
  track->Draw(nullptr, &dc);
  EXPECT_TRUE(MatchesGolden(DrawingDump(dc), "tests/module/objects/track/golden/DepthColumnTrack.txt"));
}

TEST_F(TrackDraw, HiddenToolSkipsASelectedTrack) {
  CTrackObj* track = NewTrack();
  track->SetSelect(nullptr, TRUE);
  CDrawObj::c_ToolShape = TOOL_HIDE_TRACKER;
  CRecordingDC dc;
  track->Draw(nullptr, &dc);
  // Nothing at all may be recorded: the tool hides the selected track's bands and frame too, not
  // just its tracker.
  EXPECT_TRUE(dc.Ops().empty());
}

}  // namespace
