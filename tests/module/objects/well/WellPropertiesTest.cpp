// The well's property sheet: what its data page applies after OK.
#include "WellTestSupport.h"
#include "module/objects/grid/GridIds.h"
#include "module/objects/grid/GridObj.h"
#include "module/objects/well/WellResourceIds.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/datalib/fixture/VokFixture.h"

namespace {
class WellPropertiesTest : public WellTest {
 protected:
  WellPropertiesTest() {
    const std::string path = temp.File("P.vok");
    // GR steps by 0.125 and XE by 0.5 over the same range, and the builder is given no PARA stream
    // although the document's card name is set to PARA below.
    EXPECT_TRUE(CVokFixture(path)
                    .Curve("GR", "API", 1000, 1100, 0.125, [](double) { return 1.0f; })
                    .Curve("XE", "M", 1000, 1100, 0.5, [](double) { return 3.0f; })
                    .Build());
    doc.GetMethodInfor().m_CardName = "PARA";
    well = NewWell(path);
    well->m_bShowDepth = 1;
  }
  CWellObj* well = nullptr;
};

// The card looks at the trajectory switch: taken first, it turns the zone bar off.
TEST_F(WellPropertiesTest, TrajectorySwitchIsTakenBeforeTheCardIsAttached) {
  AfxScriptedDialogRunner().Script(IDD_WELL_DRAW_BASE, DialogScript().Check(IDC_WELL_SHOW_TRACE, 1).Ok());
  EXPECT_EQ(well->Properties(nullptr), 1);
  EXPECT_EQ(well->m_bShowTrace, 1);
  EXPECT_FALSE(well->GetTraceOffsets().empty());
  EXPECT_EQ(well->m_bShowZoneBar, 0);
}

TEST_F(WellPropertiesTest, ScaleThatIsNoNumberAboveZeroIsRefusedInThePage) {
  for (const char* typed : {"1:0", "-200", "abc", "1:", "1:5x", "0", "1:inf", "1:1e999", ""}) {
    // Boxes of the previous text are dropped, so the first one shown belongs to this text.
    boxes.Clear();
    // A refused OK leaves the sheet open, so the script needs the Cancel after it to close the
    // sheet, and that is why Properties returns 0. Among the texts, 1:5x has a number followed by
    // a stray letter and 1e999 is beyond the range of a double.
    AfxScriptedDialogRunner().Script(IDD_WELL_DRAW_BASE, DialogScript().Text(IDC_WELL_SCALE, typed).Ok().Cancel());
    EXPECT_EQ(well->Properties(nullptr), 0) << typed;
    ASSERT_FALSE(boxes.Shown().empty()) << typed;
    EXPECT_EQ(boxes.Shown()[0].stringId, IDS_SCALE_INVALID);
    EXPECT_EQ(well->m_DepthScale, 500);
  }
}

TEST_F(WellPropertiesTest, NewScaleChangesTheDepthPerUnitOfWellAndDocument) {
  AfxScriptedDialogRunner().Script(IDD_WELL_DRAW_BASE, DialogScript().Text(IDC_WELL_SCALE, "1:200").Ok());
  EXPECT_EQ(well->Properties(nullptr), 1);
  EXPECT_EQ(well->m_DepthScale, 200);
  // At 1:200 this is 0.0508 of depth per plot unit, in place of the 0.0625 the fixture gave the
  // well.
  EXPECT_DOUBLE_EQ(well->GetDepC(), 200 * 0.000254);
  EXPECT_EQ(doc.m_DepthScale, 200);
}

TEST_F(WellPropertiesTest, WithoutTheSheetThePagesInitialValuesApply) {
  // With the sheet switched off no script is queued, and Properties still returns 1 as if OK had
  // been pressed.
  well->m_bShowSheet = 0;
  well->m_Title = "Kept";
  EXPECT_EQ(well->Properties(nullptr), 1);
  EXPECT_TRUE(AfxScriptedDialogRunner().Shown().empty());
  EXPECT_EQ(well->m_DepthScale, 500);
  EXPECT_EQ(well->m_bShowDepth, 1);
}
}  // namespace

// The last page of the well's sheet is its grid's, as on a track.
TEST_F(WellPropertiesTest, GridPageEditsTheWellsOwnGrid) {
  ASSERT_NE(well->GetGridObj(), nullptr);
  const int before = well->GetGridObj()->m_bShowHoriLine;
  DialogScript script;
  // The click toggles the box, so the expected value is worked out from the one read before. The
  // whole sheet is scripted under one dialog id, and Page(6) moves on to the grid's page.
  script.Page(6).Click(IDC_GRID_SHOW_HORI).Ok();
  AfxScriptedDialogRunner().Script(IDD_WELL_DRAW_BASE, script);
  EXPECT_EQ(well->Properties(nullptr), 1);
  EXPECT_EQ(well->GetGridObj()->m_bShowHoriLine, before ? 0 : 1);
}
