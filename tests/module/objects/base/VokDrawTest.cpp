/*
 * Draws objects into a recording surface and checks the recorded lines, texts and fills by their
 * coordinates and pens, along with the state a draw leaves behind. Most tests use one object that
 * hangs in a track; they change its direction, selection or parent type, or a flag of the
 * document, and then draw. The global WNT switches between coordinate systems, so a test that
 * clears it must set it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ObjectsTestSupport.h"
#include "platform/gdi/RecordingDC.h"
#include "suite/wellbase/WellBase.h"

namespace {

class VokDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    track = new CTrackObj;
    track->CreateObj("A", CRect(0, 0, 400, 2000), nullptr, &doc);
    doc.AddObj(track);
    // The range of 127 at 0.127 per unit is 1000 units, which is why the body runs from 240 to
    // 1240 in the checks below.
    obj = MakeVokObj(&doc, track, 100, 200, 1000, 1127);  // head (100,200)-(160,240), body to 1240
    obj->m_HeadPen.lopnWidth.x = 2;
    obj->m_HeadPen.lopnColor = 0x00FF00;
  }
  std::vector<const RecordedOp*> Texts() const { return dc.OpsOfKind(DrawKind::TextOut); }
  // Lines drawn as MoveTo + LineTo, as "(x1,y1)-(x2,y2)".
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const RecordedOp* op : dc.OpsOfKind(DrawKind::LineTo))
      lines.push_back(op->Describe());
    return lines;
  }
  // Searches within each line's description, so whatever else the description holds does not
  // matter.
  bool HasLine(const std::string& text) const {
    const std::vector<std::string> lines = Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }

  ObjectsTestEnvironment env;
  CTestCorvaneDoc doc;
  CTrackObj* track = nullptr;
  CVokDrawObj* obj = nullptr;
  CRecordingDC dc;
};

TEST_F(VokDrawTest, LaidOutHorizontalObjectDrawsItsHeadTextAndFootLineOnly) {
  obj->Draw(nullptr, &dc);
  const auto texts = Texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front()->text, "GR");
  EXPECT_TRUE(HasLine("(100,240)-(160,240)")) << "the head's foot line";
  // Checks all recorded lines, not just the foot line, for the head's pen. Flat end caps matter
  // with a wide pen, since other caps would run past the end points.
  for (const RecordedOp* op : dc.OpsOfKind(DrawKind::LineTo)) {
    EXPECT_EQ(op->state.pen.color, 0x00FF00u);
    EXPECT_EQ(op->state.pen.width, 2);
    EXPECT_TRUE(op->state.pen.geometric);
    EXPECT_EQ(op->state.pen.endCap, PS_ENDCAP_FLAT);
  }
  EXPECT_FALSE(HasLine("(100,240)-(100,1240)")) << "no frame for an unselected laid-out horizontal object";
  EXPECT_TRUE(dc.OpsOfKind(DrawKind::Polyline).empty());
  EXPECT_TRUE(dc.SelectionRestored());
}

TEST_F(VokDrawTest, VerticalObjectDrawsItsFrameAndHeadOutline) {
  obj->m_nDrawDirect = VOK_DRAW_VERTICAL;
  obj->Draw(nullptr, &dc);
  EXPECT_TRUE(HasLine("(100,240)-(100,1240)"));
  EXPECT_TRUE(HasLine("(160,240)-(160,1240)"));
  EXPECT_TRUE(HasLine("(100,240)-(160,240)"));
  const auto outlines = dc.OpsOfKind(DrawKind::Polyline);
  ASSERT_EQ(outlines.size(), 1u);
  // Point 2 is the corner diagonally opposite point 0, so the two together fix the head's
  // rectangle.
  EXPECT_EQ(outlines[0]->points.front(), CPoint(100, 200));
  EXPECT_EQ(outlines[0]->points[2], CPoint(160, 240));
}

// The vertical direction alone would give a frame; a pen width of 0 has to suppress it.
TEST_F(VokDrawTest, ThinPenDrawsNoFrame) {
  obj->m_nDrawDirect = VOK_DRAW_VERTICAL;
  obj->m_HeadPen.lopnWidth.x = 0;
  obj->DrawFrame(&dc);
  EXPECT_TRUE(dc.Ops().empty() || dc.OpsOfKind(DrawKind::LineTo).empty());
}

// The second text must fall between 1240 and 1280, the 40 units of head height below the body.
// Drawing must also leave m_HeadRect unchanged, or the next draw would start from the wrong place.
TEST_F(VokDrawTest, SymmetricHeadsAreDrawnAgainBelowTheBody) {
  doc.m_bSymmetricHead = 1;
  obj->m_nDrawDirect = VOK_DRAW_VERTICAL;
  obj->Draw(nullptr, &dc);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  // The copy lies below the body by the head's distance above it: 240 + 1240 - 240 - 200.
  EXPECT_GT(texts[1]->point.y, 1240);
  EXPECT_LT(texts[1]->point.y, 1280);
  EXPECT_TRUE(HasLine("(100,1240)-(100,1280)"));
  EXPECT_TRUE(HasLine("(160,1240)-(160,1280)"));
  EXPECT_EQ(obj->m_HeadRect, CRect(100, 200, 160, 240)) << "the head is put back";
}

// The red is only for the tracker. The object's own pen must still be green afterwards, or its
// next normal draw would come out red.
TEST_F(VokDrawTest, SelectedObjectTracksInRed) {
  obj->m_nDrawDirect = VOK_DRAW_VERTICAL;
  obj->SetSelect(nullptr, TRUE);
  obj->DrawTracker(nullptr, &dc, CDrawObj::selected);
  const auto lines = dc.OpsOfKind(DrawKind::LineTo);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front()->state.pen.color, RGB(255, 0, 0));
  EXPECT_EQ(obj->m_HeadPen.lopnColor, 0x00FF00u) << "the pen's colour comes back";
  EXPECT_FALSE(dc.OpsOfKind(DrawKind::FrameRect).empty()) << "template editing: the base tracker too";
}

TEST_F(VokDrawTest, CreatedObjectFillsItsBody) {
  obj->SetParentType(PARENT_TYPE_CREATING);
  obj->m_HeadFill = MakeLogSymbol("SYSTEM", -1, 0, 0x00FFFF, 2);  // opaque plain fill
  obj->DrawClient(&dc);
  bool bodyFilled = false;
  // Any kind of operation counts as long as its rectangle is exactly the body, so the test does
  // not depend on which call does the filling.
  for (const RecordedOp& op : dc.Ops())
    if (op.rect == CRect(100, 240, 160, 1240)) bodyFilled = true;
  EXPECT_TRUE(bodyFilled);
}

// The offset of 100 is taken off y and leaves x alone: the body's 240 to 1240 becomes 140 to 1140,
// and the head's top moves from 200 to 100.
TEST_F(VokDrawTest, PageCoordinatesWhenTheWellBaseFlagIsOff) {
  obj->m_nDrawDirect = VOK_DRAW_VERTICAL;
  doc.SetPageOffset(100);
  WNT = 0;
  obj->Draw(nullptr, &dc);
  // Set back before the checks, because the ASSERT below can leave the function early and WNT
  // would stay 0 for later tests.
  WNT = 1;
  EXPECT_TRUE(HasLine("(100,140)-(100,1140)")) << "the page offset taken off";
  const auto outlines = dc.OpsOfKind(DrawKind::Polyline);
  ASSERT_EQ(outlines.size(), 1u);
  EXPECT_EQ(outlines[0]->points.front(), CPoint(100, 100));
}

// The clip box ends at 700, in the middle of the body from 240 to 1240, so the fill must be
// recorded as 240 to 700 and not at full height.
TEST_F(VokDrawTest, BodyInsideAWellIsFilledThroughTheWell) {
  CWellObj well;
  well.CreateObj("W", CRect(0, 0, 400, 2000), nullptr, &doc);
  auto* inWell = MakeVokObj(&doc, &well, 100, 200, 1000, 1127, PARENT_TYPE_CREATING);
  inWell->m_HeadFill = MakeLogSymbol("SYSTEM", -1, 0, 0x00FFFF, 2);
  CRecordingDC clipped;
  clipped.IntersectClipRect(0, 0, 4000, 700);
  inWell->DrawClient(&clipped);
  bool cut = false;
  for (const RecordedOp& op : clipped.Ops())
    if (op.rect == CRect(100, 240, 160, 700)) cut = true;
  EXPECT_TRUE(cut) << "the fill stops at the clip box";
}

// Hiding the head takes its 40 units off the top, from 200 to 240. A symmetric head adds 40 at the
// bottom, 1240 to 1280, but only when the parent is a well; under the track the same flag changes
// nothing.
TEST_F(VokDrawTest, MaximalRectangleReachesOverTheBottomHeadOnlyInsideAWell) {
  EXPECT_EQ(obj->GetMaxRect(), CRect(100, 200, 160, 1240));
  obj->m_bShowHead = 0;
  EXPECT_EQ(obj->GetMaxRect(), CRect(100, 240, 160, 1240));
  obj->m_bShowHead = 1;
  doc.m_bSymmetricHead = 1;
  EXPECT_EQ(obj->GetMaxRect().bottom, 1240) << "outside a well";
  // This well is never given a rectangle or a document: being the parent is enough for the larger
  // rectangle.
  CWellObj well;
  auto* inWell = MakeVokObj(&doc, &well, 100, 200, 1000, 1127);
  EXPECT_EQ(inWell->GetMaxRect(), CRect(100, 200, 160, 1280));
}

}  // namespace
