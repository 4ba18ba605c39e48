// Mouse gestures on the plot the shipped templates build: what the outline
// showed is what moves or sizes, in one undo step.
#include <cmath>
#include <vector>

#include "ViewTestSupport.h"
#include "module/shell/document/DefaultTemplates.h"
#include "suite/datalib/fixture/DemoWell.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {

// The view's client point of a plot point (96 dpi, not scrolled).
CPoint At(const CPoint& plot) { return CPoint(plot.x * 96 / 100, plot.y * 96 / 100); }

// Opens a demo well through the templates written to disk, so the gestures meet a real layout of
// one well with its tracks. Any of the pointers can stay null when a step fails, which is why each
// test first asserts shipped.
class GestureTest : public DocumentTest {
 protected:
  GestureTest() {
    // The templates must be in place before Open, because the plot is built from them.
    EXPECT_TRUE(WriteDefaultTemplates(TemplateFolder().c_str()));
    const std::string demo = temp.File("demo.vok");
    EXPECT_TRUE(WriteDemoWell(demo));
    plot = Open(demo);
    if (plot) plotView = FirstView(plot);
    // 1920 pixels show 2000 plot units at 96 pixels to 100 units, which leaves the gestures room
    // within the window.
    if (plotView) plotView->MoveWindow(0, 0, 1920, 1920);
    // Good only until the first Undo or Redo, which replaces the objects; after that the well has
    // to be fetched again from Wells().
    if (plot && !plot->Wells().empty()) shipped = plot->Wells()[0];
  }
  std::vector<CTrackObj*> Tracks() const {
    // Undo and redo make the objects anew: the well is looked up each time.
    std::vector<CTrackObj*> tracks;
    CWellObj* well = plot->Wells().empty() ? nullptr : plot->Wells()[0];
    POSITION pos = well ? well->GetObjList().GetHeadPosition() : nullptr;
    while (pos)
      if (auto* track = dynamic_cast<CTrackObj*>(well->GetObjList().GetNextObj(pos))) tracks.push_back(track);
    return tracks;
  }
  void Drag(CPoint from, CPoint to) {
    plotView->OnLButtonDown(MK_LBUTTON, At(from));
    for (int i = 1; i <= 4; ++i) {
      // Moves by quarters in whole numbers: a drag of 50 units passes 12, 25 and 37 and then
      // reaches 50. The last move is thus already at the end point before the button is released.
      const CPoint at(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
      plotView->OnMouseMove(MK_LBUTTON, At(at));
    }
    plotView->OnLButtonUp(0, At(to));
  }
  CCorvaneDoc* plot = nullptr;
  CCorvaneView* plotView = nullptr;
  CWellObj* shipped = nullptr;
};



TEST_F(GestureTest, TheSelectedTracksEdgeWinsOverItsNeighbourAndSizesItAloneInOneStep) {
  ASSERT_NE(shipped, nullptr);
  const auto tracks = Tracks();
  ASSERT_EQ(tracks.size(), 3u);
  CTrackObj* middle = tracks[1];
  const CPoint title = middle->GetTitleRect().CenterPoint();
  // A click selects the middle track first. The press on the shared edge that follows is decided
  // by that selection.
  plotView->OnLButtonDown(MK_LBUTTON, At(title));
  plotView->OnLButtonUp(0, At(title));
  ASSERT_EQ(plotView->GetLastSelected(), middle);
  const int steps = plot->GetStepCount();
  // Copies of the rectangles, not pointers to the tracks, so that they can still be compared once
  // Undo has replaced the objects.
  const CRect before[] = {tracks[0]->GetRect(), tracks[1]->GetRect(), tracks[2]->GetRect()};
  const int wellRight = shipped->GetRect().right;
  // On the middle track's right edge, one unit inside the neighbour's left edge band.
  const CPoint edge(middle->GetRect().right - 1, title.y);
  Drag(edge, CPoint(edge.x + 50, edge.y));
  EXPECT_EQ(plotView->GetLastSelected(), middle) << "the neighbour did not take the press";
  // Plot points are cut down to whole pixels on the way in, so the growth may differ from 50 by a
  // unit or two. The checks below use the measured value and can therefore be exact.
  const int grown = middle->GetRect().Width() - before[1].Width();
  EXPECT_NEAR(grown, 50, 2) << "as wide as the outline showed";
  EXPECT_EQ(tracks[0]->GetRect(), before[0]);
  EXPECT_EQ(tracks[2]->GetRect().Width(), before[2].Width()) << "the neighbour keeps its width";
  EXPECT_EQ(tracks[2]->GetRect().left, middle->GetRect().right);
  EXPECT_EQ(shipped->GetRect().right, wellRight + grown) << "the well makes room";
  EXPECT_EQ(plot->GetStepCount(), steps + 1);
  EXPECT_EQ(plot->GetUndoId(), IDS_UNDO_MOUSE_EDIT);
  EXPECT_TRUE(plot->IsModified());
  ASSERT_TRUE(plot->Undo());
  // The middle and shipped pointers are not used from here on; the tracks are read afresh after
  // both Undo and Redo.
  const auto undone = Tracks();
  for (size_t i = 0; i < undone.size(); ++i) EXPECT_EQ(undone[i]->GetRect(), before[i]) << i;
  ASSERT_TRUE(plot->Redo());
  EXPECT_EQ(Tracks()[1]->GetRect().Width(), before[1].Width() + grown);
}

TEST_F(GestureTest, AClickOrADragThatTheLayoutUndoesLeavesThePlotAsItWas) {
  ASSERT_NE(shipped, nullptr);
  // Cleared before the click as well, so the check at the end covers the selecting click and the
  // drag together.
  plot->SetModifiedFlag(FALSE);
  const int steps = plot->GetStepCount();
  const CRect before = shipped->GetRect();
  const CPoint title = shipped->GetTitleRect().CenterPoint();
  plotView->OnLButtonDown(MK_LBUTTON, At(title));
  plotView->OnLButtonUp(0, At(title));
  ASSERT_EQ(plotView->GetLastSelected(), shipped);
  // The plot arranges its wells from the left: the only well goes back there.
  Drag(title, CPoint(title.x + 100, title.y + 60));
  // The pointer is still good here, since nothing has been undone.
  EXPECT_EQ(shipped->GetRect(), before);
  EXPECT_FALSE(plot->IsModified()) << "the outline's moves changed nothing";
  EXPECT_EQ(plot->GetStepCount(), steps);
}

TEST_F(GestureTest, AWellOfAnUnarrangedPlotLandsWhereItsOutlineWasInOneStep) {
  ASSERT_NE(shipped, nullptr);
  // With any of these left on, the layout could pull the well back after the drop, as it does in
  // the test before.
  plot->m_nHoriArrangle = HORI_ARRANGE_NONE;
  plot->m_nVertAlign = VERT_ALIGN_NONE;
  plot->m_bBeginTop = FALSE;
  plot->m_bUnionDepth = FALSE;
  const CPoint title = shipped->GetTitleRect().CenterPoint();
  plotView->OnLButtonDown(MK_LBUTTON, At(title));
  plotView->OnLButtonUp(0, At(title));
  ASSERT_EQ(plotView->GetLastSelected(), shipped);
  const int steps = plot->GetStepCount();
  const CRect before = shipped->GetRect();
  const CPoint firstTrack = Tracks()[0]->GetRect().TopLeft();
  Drag(title, CPoint(title.x + 100, title.y + 50));
  // The actual shift, again within 2 units of what was dragged. The first track must follow by
  // exactly the same amount, so it is compared with this and not with 100 and 50.
  const CPoint moved = shipped->GetRect().TopLeft() - before.TopLeft();
  EXPECT_NEAR(moved.x, 100, 2);
  EXPECT_NEAR(moved.y, 50, 2);
  EXPECT_EQ(Tracks()[0]->GetRect().TopLeft() - firstTrack, moved) << "its tracks go with it";
  EXPECT_EQ(plot->GetStepCount(), steps + 1);
  ASSERT_TRUE(plot->Undo());
  // Undo has made a new well, so it is looked up again and not read through shipped.
  EXPECT_EQ(plot->Wells()[0]->GetRect(), before);
}

}  // namespace
