// The well layout engine: the eight horizontal modes and the vertical
// alignments over three wells of different widths, depths and elevations.
#include <cmath>

#include "DocumentTestSupport.h"

namespace {
// Checks the layout arithmetic on a document made in the fixture, not opened from a file. Three
// wells stand at known places on a page 1000 wide with its top at 50. The tests mostly call the
// layout methods directly and compare the wells' left and right edges, or their head bands against
// the depth scale of a reference well. Layout notification is off while the fixture adds the
// wells, so that they stay where they are put, and on again when a test starts.
struct Span {
  int left, right;
  bool operator==(const Span&) const = default;
};
// Lets googletest print the edges when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Span& s) { return os << "[" << s.left << "," << s.right << "]"; }
}  // namespace

// The wells are 100, 200 and 300 wide with gaps of 50, so they fill 600 of the page's 1000 and
// leave 400 free.
class WellLayoutTest : public DocumentTest {
 protected:
  WellLayoutTest() {
    doc.SetRect(CRect(0, 50, 1000, 5000));
    doc.m_bLayoutNotify = 0;
    // Different depths; W2 lies deeper and higher up; W3 has no elevation.
    w1 = AddWell(doc, DataFile("W1.vok", 1000, 1100, 100.0f), CRect(0, 200, 100, 600));
    w2 = AddWell(doc, DataFile("W2.vok", 1200, 1300, 250.0f), CRect(150, 300, 350, 700));
    w3 = AddWell(doc, DataFile("W3.vok", 1050, 1150, NAN), CRect(400, 250, 700, 650));
    doc.m_bLayoutNotify = 1;
  }
  std::vector<Span> Spans() const {
    return {{w1->GetRect().left, w1->GetRect().right},
            {w2->GetRect().left, w2->GetRect().right},
            {w3->GetRect().left, w3->GetRect().right}};
  }
  // Sets the wells in a row from 0 with gaps of 10 and keeps their tops and bottoms: 100, 200, 300
  // gives 0 to 100, 110 to 310 and 320 to 620.
  void SetWidths(int a, int b, int c) {
    w1->SetRect(CRect(0, w1->GetRect().top, a, w1->GetRect().bottom));
    w2->SetRect(CRect(a + 10, w2->GetRect().top, a + 10 + b, w2->GetRect().bottom));
    w3->SetRect(CRect(a + b + 20, w3->GetRect().top, a + b + 20 + c, w3->GetRect().bottom));
  }
  CCorvaneDoc doc;
  CWellObj* w1 = nullptr;
  CWellObj* w2 = nullptr;
  CWellObj* w3 = nullptr;
};

TEST_F(WellLayoutTest, HorizontalModesPlaceTheWells) {
  struct Case {
    int mode;
    std::vector<Span> expected;
  };
  // With 400 free, mode 2 starts at 400, mode 4 at 200, and mode 6 puts 200 between neighbours.
  // Mode 5 gives equal widths and the odd pixel to the first well. Mode 7 scales by 1000 / 600, so
  // 100 becomes 167, 200 becomes 333 and 300 becomes 500.
  const Case cases[] = {
      {0, {{0, 100}, {150, 350}, {400, 700}}},
      {1, {{0, 100}, {100, 300}, {300, 600}}},
      {2, {{400, 500}, {500, 700}, {700, 1000}}},
      {3, {{0, 100}, {100, 300}, {700, 1000}}},
      {4, {{200, 300}, {300, 500}, {500, 800}}},
      {5, {{0, 334}, {334, 667}, {667, 1000}}},
      {6, {{0, 100}, {300, 500}, {700, 1000}}},
      {7, {{0, 167}, {167, 500}, {500, 1000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    SetWidths(100, 200, 300);
    // Puts the fixture's gaps of 50 back, which mode 0 must leave alone.
    w2->SetRect(CRect(150, w2->GetRect().top, 350, w2->GetRect().bottom));
    w3->SetRect(CRect(400, w3->GetRect().top, 700, w3->GetRect().bottom));
    const int tops[] = {w1->GetRect().top, w2->GetRect().top, w3->GetRect().top};
    doc.DoHoriArrangle(c.mode);
    EXPECT_EQ(Spans(), c.expected);
    EXPECT_EQ(w1->GetRect().top, tops[0]) << "tops stay";
    EXPECT_EQ(w3->GetRect().top, tops[2]);
    EXPECT_EQ(doc.m_bLayoutNotify, 1);
  }
}

TEST_F(WellLayoutTest, WideRowsShrinkAndStretchLeftoversWidenTheLastWells) {
  // 1200 has to fit into 1000, so each 400 becomes 333. The three make 999, and the spare pixel is
  // left at the right edge, or at the left one when packed right.
  SetWidths(400, 400, 400);
  doc.DoHoriArrangle(HORI_ARRANGE_LEFT);
  EXPECT_EQ(Spans(), (std::vector<Span>{{0, 333}, {333, 666}, {666, 999}})) << "scaled by W / T";
  SetWidths(400, 400, 400);
  doc.DoHoriArrangle(HORI_ARRANGE_RIGHT);
  EXPECT_EQ(Spans(), (std::vector<Span>{{1, 334}, {334, 667}, {667, 1000}}));
  // Stretching also gives 333 each, but here the spare pixel widens the last well, while the even
  // mode below gives it to the first.
  SetWidths(200, 200, 200);
  doc.DoHoriArrangle(HORI_ARRANGE_STRETCH);
  EXPECT_EQ(Spans(), (std::vector<Span>{{0, 333}, {333, 666}, {666, 1000}}));
  SetWidths(200, 200, 200);
  doc.DoHoriArrangle(HORI_ARRANGE_EVEN);
  EXPECT_EQ(Spans(), (std::vector<Span>{{0, 334}, {334, 667}, {667, 1000}}));
}

TEST_F(WellLayoutTest, DepthAlignmentMapsEveryTopOnTheShallowestWell) {
  doc.m_nVertAlign = VERT_ALIGN_DEPTH;
  const CRect reference = w1->GetRect();
  doc.DoVertAlignDepth();
  EXPECT_EQ(w1->GetRect(), reference) << "the shallowest well stays";
  // A head's lower edge marks the well's top depth. 1200 lies below W1's own end at 1100, so W1's
  // scale is carried on past its range.
  EXPECT_EQ(w2->GetHeadRect().bottom, w1->DepthToYCoor(1200));
  EXPECT_EQ(w3->GetHeadRect().bottom, w1->DepthToYCoor(1050));
}

TEST_F(WellLayoutTest, ElevationAlignmentDepthAlignsTheWellWithoutElevation) {
  // The well without "EGL" first, so that its order cannot matter.
  doc.GetObjList().RemoveObj(w3);
  doc.GetObjList().AddHead(w3);
  doc.m_nVertAlign = VERT_ALIGN_ELEVATION;
  const CRect reference = w2->GetRect();
  doc.DoVertAlignDepth();
  // W2's top lies lowest (250 - 1200 < 100 - 1000): it is the reference.
  EXPECT_EQ(w2->GetRect(), reference);
  // W1's top lies at 100 - 1000 = -900, which W2 reaches at a depth of 250 + 900 = 1150.
  EXPECT_EQ(w1->GetHeadRect().bottom, w2->DepthToYCoor(250 - (100 - 1000)));
  EXPECT_EQ(w3->GetHeadRect().bottom, w2->DepthToYCoor(1050));
}

TEST_F(WellLayoutTest, HeadAlignmentNeverMovesAWellAboveThePageTop) {
  // Only 10 below the page top, so lining the heads up must not push a well over the edge.
  w2->SetRect(CRect(150, 60, 350, 460));
  doc.DoVertAlignHead();
  const int bottom = w1->GetHeadRect().bottom;
  EXPECT_EQ(w2->GetHeadRect().bottom, bottom);
  EXPECT_EQ(w3->GetHeadRect().bottom, bottom);
  EXPECT_GE(std::min({w1->GetRect().top, w2->GetRect().top, w3->GetRect().top}), 50);
}

TEST_F(WellLayoutTest, UnionDepthAndBeginTop) {
  doc.DoVertUnionDepth();
  for (CWellObj* w : {w1, w2, w3}) {
    // The ranges 1000 to 1100, 1200 to 1300 and 1050 to 1150 together span 1000 to 1300.
    EXPECT_DOUBLE_EQ(w->m_TopDepth, 1000);
    EXPECT_DOUBLE_EQ(w->m_BottomDepth, 1300);
  }
  doc.DoVertBeginTop();
  EXPECT_EQ(doc.GetWellUnionRect().top, 50);
}

TEST_F(WellLayoutTest, AHeadBandLayoutBringsWellsAboveThePageMarginBackEvenInABatch) {
  for (const int notify : {1, 0}) {
    SCOPED_TRACE(notify);
    doc.m_bLayoutNotify = 0;
    CRect above = w2->GetRect();
    above.OffsetRect(0, 20 - above.top);  // above the page's top margin at 50
    w2->SetRect(above);
    ASSERT_EQ(doc.GetWellUnionRect().top, 20) << doc.GetWellUnionRect().bottom;
    doc.m_bLayoutNotify = notify;
    // Asked of W3 although W2 is the one too high: the check covers the whole row of wells.
    w3->DoVertArrangle();
    EXPECT_EQ(doc.GetWellUnionRect().top, 50);
    // Within a batch nothing else moves it: all wells went down together.
    if (notify == 0) {
      EXPECT_EQ(w2->GetRect().top, 50);
    }
    EXPECT_EQ(doc.m_bLayoutNotify, notify);
  }
}

TEST_F(WellLayoutTest, HeadHeightsAlignToTheLargest) {
  doc.m_bLayoutNotify = 0;
  w2->m_bHeadHeightAuto = 0;
  // The fixed height holds because W2's automatic flag and the layout notification are both off.
  w2->SetHeadRectHeight(90);
  doc.m_bLayoutNotify = 1;
  doc.AlignWellHeadHeight();
  for (CWellObj* w : {w1, w2, w3}) EXPECT_EQ(w->GetHeadRect().Height(), 90);
  EXPECT_EQ(w1->m_bHeadHeightAuto, 1) << "automatic heights come back";
}

TEST_F(WellLayoutTest, LookUpsFindTheExtremeWells) {
  EXPECT_EQ(doc.GetLeftWellObj(), w1);
  EXPECT_EQ(doc.GetRightWellObj(), w3);
  EXPECT_EQ(doc.GetMaxLeftWellObj(), w3);
  EXPECT_EQ(doc.GetMinRightWellObj(), w1);
  EXPECT_EQ(doc.GetMaxWidthWellObj(), w3);
  EXPECT_EQ(doc.GetMinWidthWellObj(), w1);
  // The widths are added without the gaps: 100 + 200 + 300, though the row reaches to 700.
  EXPECT_EQ(doc.GetWellTotalWidth(), 600);
  EXPECT_EQ(doc.GetWellCount(), 3);
}

TEST_F(WellLayoutTest, AnUnsetElevationCountsAsNone) {
  float egl = 0;
  EXPECT_TRUE(CCorvaneDoc::ReadElevation(w1->m_WellName, egl));
  EXPECT_FLOAT_EQ(egl, 100.0f);
  // -999.25 counts as unset, like the NAN of W3. A failed read leaves egl alone, so the 100 from
  // the first read is still there at the end.
  EXPECT_FALSE(CCorvaneDoc::ReadElevation(DataFile("U.vok", 900, 1000, -999.25f).c_str(), egl));
  EXPECT_FALSE(CCorvaneDoc::ReadElevation(w3->m_WellName, egl));
  EXPECT_FALSE(CCorvaneDoc::ReadElevation(temp.File("missing.vok").c_str(), egl));
  EXPECT_FLOAT_EQ(egl, 100.0f) << "left as it was";
}
