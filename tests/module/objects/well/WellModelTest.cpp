// The well's creation, binding and the few operations its document calls.
#include "WellTestSupport.h"
#include "module/objects/grid/GridObj.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/paracard/ParaCardBar.h"
#include "module/res/ResourceIds.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WinMessages.h"
#include "suite/plotbase/TextObj.h"
#include "tests/support/TestStatusFrame.h"

namespace {
// Wells here have no zones unless a test adds them, so selections and card states can be set up by
// hand.
class WellModelTest : public WellTest {};

TEST_F(WellModelTest, CreationBindsTheFileAndHidesTheWellsGridLines) {
  const std::string path = GrFile("Deep1.vok");
  CWellObj* well = NewWell(path);
  EXPECT_EQ(well->m_WellName.str(), path);
  EXPECT_EQ(well->m_Title, CString("Deep1"));
  EXPECT_EQ(well->m_TopDepth, 1000);
  EXPECT_EQ(well->m_BottomDepth, 1100);
  // The 100 m of the file take 1600 units below the title band, which is 16 units to a metre.
  EXPECT_EQ(well->GetClientRect(), CRect(0, 100, 200, 1700));
  ASSERT_NE(well->GetGridObj(), nullptr);
  EXPECT_EQ(well->GetGridObj()->m_bShowHoriLine, 0);
  EXPECT_EQ(well->GetGridObj()->m_bShowVertLine, 0);
  EXPECT_EQ(well->GetVersion(), VersionTag("3.10  "));
  // Creating a well must not leave a gesture handle behind, since the handle is shared by all
  // drawing objects.
  EXPECT_EQ(CDrawObj::nDragHandle, -1);
}

TEST_F(WellModelTest, AddTrackPutsItsTopAtTheClientTopAndNamesGoDownTheTree) {
  CWellObj* well = NewWell(GrFile());
  auto* track = new CTrackObj;
  track->OnChangeDepC(kDepC, 0);
  track->CreateObj(CRect(40, 400, 120, 600), nullptr, &doc, 1000, 1100);
  // Taken before the track joins the well, because the move from 400 up to the client top must not
  // stretch or shrink it.
  const int height = track->GetRect().Height();
  EXPECT_EQ(well->AddTrack(track), 1);
  EXPECT_EQ(track->GetParentObj(), well);
  EXPECT_EQ(track->GetParentType(), PARENT_TYPE_LAYOUT);
  EXPECT_EQ(track->GetRect().top, well->GetClientRect().top);
  EXPECT_EQ(track->GetRect().Height(), height);
  auto* text = new CTextObj;
  // The text is linked by hand one level below the track, so the new file name has to pass from
  // the well through the track to reach it.
  track->GetObjList().AddTail(text);
  text->SetParentObj(track, PARENT_TYPE_PROPORTIONAL);
  const std::string other = GrFile("W2.vok");
  well->SetWellName(other.c_str());
  EXPECT_EQ(track->m_WellName.str(), other);
  EXPECT_EQ(text->GetWellName().str(), other);
  EXPECT_EQ(well->m_Title, CString("W2"));
}

TEST_F(WellModelTest, SaveModifiedAsksThroughThePaneWhenThereIsOne) {
  CWellObj* well = NewWell(GrFile());
  // An unmodified card lets the caller go on without asking.
  EXPECT_TRUE(well->SaveModified());
  EXPECT_TRUE(boxes.Shown().empty());
  well->m_ParaCard.m_strCardName = "PARA";
  well->m_ParaCard.SetModified(TRUE);
  // The answer has to be queued before the call, which puts up its question at once. Cancel makes
  // SaveModified return false, so the caller must stop.
  boxes.QueueAnswer(IDCANCEL);
  EXPECT_FALSE(well->SaveModified());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].stringId, IDS_CARD_SAVE_QUESTION);
  EXPECT_EQ(boxes.Shown()[0].argument, "PARA");
  well->SetParaBar(new CParaCardBar(&well->m_ParaCard));
  boxes.QueueAnswer(IDCANCEL);
  EXPECT_FALSE(well->SaveModified());
  // The question comes up once more through the pane, with the same refusal; the count includes
  // the first one.
  EXPECT_EQ(boxes.Shown().size(), 2u);
}

TEST_F(WellModelTest, CardOffersZonesOnlyOnAStraightDepthColumnWithACardName) {
  CWellObj* well = NewWell(GrFile());
  struct Case {
    int showDepth;
    int showTrace;
    const char* card;
    int zoneBar;
  };
  for (const Case& c : {Case{1, 0, "PARA", 1}, Case{0, 0, "PARA", 0}, Case{1, 1, "PARA", 0}, Case{1, 0, "", 0}}) {
    // Attach may switch the bar off, so it is switched on again before each case.
    well->m_bShowZoneBar = 1;
    well->m_bShowDepth = c.showDepth;
    well->m_bShowTrace = c.showTrace;
    // The bar survives only with the depth column shown, no trajectory and a card name. Each later
    // case breaks one of these three conditions, and Attach must see the two display switches
    // already set.
    well->m_ParaCard.Attach(well, well->m_WellName, c.card);
    EXPECT_EQ(well->m_bShowZoneBar, c.zoneBar) << c.showDepth << c.showTrace << c.card;
  }
}

TEST_F(WellModelTest, ZoneCommandsAreEnabledByTheZoneBarAndOneSelectedZone) {
  CWellObj* well = NewWell(GrFile());
  struct Case {
    int zoneBar;
    int selected;
    bool insert;
    bool oneZone;
  };
  for (const Case& c : {Case{1, 1, true, true}, Case{1, 2, true, false}, Case{1, 0, true, false}, Case{0, 1, false, false}}) {
    well->m_bShowZoneBar = c.zoneBar;
    well->m_SelZones.RemoveAll();
    // Plain indexes are enough, since the commands look at how many are selected; the card itself
    // holds no zones here.
    for (int i = 0; i < c.selected; ++i) well->m_SelZones.Add(static_cast<WORD>(i));
    for (UINT id : {ID_WELL_ZONE_INSERT, ID_WELL_ZONE_DELETE, ID_WELL_ZONE_DEPTH, ID_WELL_ZONE_SPLIT}) {
      const CommandState state = AfxQueryCommandState(well, id);
      // Insert ignores the selection but not the bar; the other three need both the bar and a
      // single zone.
      EXPECT_EQ(state.enabled, id == ID_WELL_ZONE_INSERT ? c.insert : c.oneZone) << id << " " << c.selected;
    }
  }
}

TEST_F(WellModelTest, ZoneCursors) {
  CWellObj* well = NewWell(GrFile());
  CursorInfo info;
  ASSERT_TRUE(AfxDescribeCursor(well->GetHandleCursor(nullptr, 0, WELL_HIT_ZONE_TOP), info));
  EXPECT_EQ(info.id, IDC_WELL_ZONE_EDGE);
  ASSERT_TRUE(AfxDescribeCursor(well->GetHandleCursor(nullptr, 0, WELL_HIT_ZONE_INSIDE), info));
  EXPECT_EQ(info.id, IDC_VOK_MOVE_HIDDEN_HEAD);
  // The empty band gets the system arrow, so it is compared by handle instead of by resource id.
  EXPECT_EQ(well->GetHandleCursor(nullptr, 0, WELL_HIT_ZONE_BAND), AfxLoadSystemCursor(IDC_ARROW));
}

// Status texts need the main frame's status bar.
TEST_F(WellModelTest, EdgeDragShowsTheSnappedDepth) {
  // Created before the gesture, because the texts are read from its panes.
  TestStatusFrame frame;
  doc.m_bEditTemplate = 0;
  CWellObj* well = NewWell(GrFile());
  well->m_bShowDepth = 1;
  well->SetObjAliasName("W1");
  auto zone = std::make_unique<DEPTHZONE>();
  zone->top = 1010;
  zone->bottom = 1020;
  // The card takes over the zone, so the local pointer is empty from here on.
  well->m_ParaCard.InsertLayer(0, std::move(zone));
  well->SetSelect(nullptr, TRUE);
  // y 260 is 160 units below the top, or 1010 m, exactly the zone's upper edge. The shared gesture
  // points are set by hand because the handler is called directly.
  CDrawObj::c_down = CDrawObj::c_last = CPoint(20, 260);
  well->OnLButtonDown(nullptr, MK_LBUTTON, CPoint(20, 260));
  EXPECT_EQ(frame.Pane(0), CString("调整W1层段的顶界"));
  well->OnMouseMove(nullptr, MK_LBUTTON, CPoint(20, 297));
  // y 297 is 197 units or 12.3125 m down, halfway between two steps of 0.125, and goes up to
  // 12.375.
  EXPECT_EQ(frame.Pane(3), CString("深度1012.375"));
  well->OnLButtonUp(nullptr, 0, CPoint(20, 297));
  // Releasing the button clears the prompt.
  EXPECT_EQ(frame.Pane(0), CString());
}
}  // namespace
