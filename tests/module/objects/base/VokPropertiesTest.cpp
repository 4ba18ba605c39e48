/*
 * Opens the property sheet of a CVokDrawObj with scripted dialog input and checks what OK and
 * Cancel do to the object, the document and the undo steps. A script is queued for the data page
 * first; Properties then runs the sheet, plays the script and returns 1 for OK or 0 for Cancel.
 * Anything that exists only while the sheet is open, such as the page count or the slider, is read
 * in a Do callback. Other tests cover how parent type and draw direction change the sheet.
 */
#include <gtest/gtest.h>

#include "ObjectsTestSupport.h"
#include "module/objects/base/VokBasePage.h"
#include "module/res/ResourceIds.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {

class VokPropertiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    track = new CTrackObj;
    track->CreateObj("A", CRect(0, 0, 400, 2000), nullptr, &doc);
    doc.AddObj(track);
    obj = MakeVokObj(&doc, track, 100, 200, 1000, 1127);
    obj->SetHeadRect(CRect(100, 200, 200, 240));
    // Leaves one recorded step, which is the baseline for the step counts below. The modified flag
    // is cleared afterwards, so that a later TRUE comes from the dialog.
    doc.CheckPoint(0);  // the starting state
    doc.SetModifiedFlag(FALSE);
  }
  CScriptedDialogRunner& Runner() { return AfxScriptedDialogRunner(); }
  // Gives null if the window is some other page, so the callbacks count on being run for the data
  // page.
  static CVokBasePage* DataPage(CWnd& page) { return dynamic_cast<CVokBasePage*>(&page); }

  ObjectsTestEnvironment env;
  CTestCorvaneDoc doc;
  CTrackObj* track = nullptr;
  CVokDrawObj* obj = nullptr;
};

TEST_F(VokPropertiesTest, OkAppliesTheDataPageAndRecordsAnUndoStep) {
  // Has to be queued before Properties, which does not return until the sheet is closed.
  Runner().Script(IDD_VOK_BASE_PAGE, DialogScript().Text(IDC_VOK_ALIAS, "伽马").Text(IDC_VOK_UNIT, "API").Ok());
  EXPECT_EQ(obj->Properties(nullptr), 1);
  const ShownDialog* shown = Runner().LastShown(IDD_VOK_BASE_PAGE);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->sheet);
  EXPECT_EQ(shown->caption, "GR特性设置");
  EXPECT_EQ(obj->GetObjAliasName(), "伽马");
  EXPECT_EQ(obj->m_Unit, "API");
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetUndoId(), IDS_UNDO_PROPERTIES);
}

TEST_F(VokPropertiesTest, CancelChangesNothing) {
  Runner().Script(IDD_VOK_BASE_PAGE, DialogScript().Text(IDC_VOK_ALIAS, "X").Click(IDC_VOK_VERTICAL).Cancel());
  EXPECT_EQ(obj->Properties(nullptr), 0);
  EXPECT_EQ(obj->GetObjAliasName(), "GR");
  EXPECT_EQ(obj->m_nDrawDirect, VOK_DRAW_HORIZONTAL);
  EXPECT_FALSE(doc.IsModified());
  // Still just the step from SetUp: cancelling records nothing.
  EXPECT_EQ(doc.GetStepCount(), 1);
}

TEST_F(VokPropertiesTest, PagesDependOnTheParentTypeAndDirection) {
  struct Case {
    WORD type;
    int direction;
    int pages;
  };
  // Three pages for a laid-out horizontal object; either vertical drawing or being created brings
  // the number to five.
  for (const Case& c : {Case{PARENT_TYPE_LAYOUT, VOK_DRAW_HORIZONTAL, 3}, Case{PARENT_TYPE_LAYOUT, VOK_DRAW_VERTICAL, 5},
                        Case{PARENT_TYPE_CREATING, VOK_DRAW_HORIZONTAL, 5}}) {
    obj->SetParentType(c.type);
    obj->m_nDrawDirect = c.direction;
    int pages = 0;
    // The sheet is reachable from the page only while it is open, so the count is copied out here
    // and compared after Properties returns.
    Runner().Script(IDD_VOK_BASE_PAGE, DialogScript()
                                           .Do([&](CWnd& page) { pages = DataPage(page)->GetSheet()->GetPageCount(); })
                                           .Cancel());
    obj->Properties(nullptr);
    EXPECT_EQ(pages, c.pages) << c.type << " " << c.direction;
  }
}

TEST_F(VokPropertiesTest, ChoosingVerticalLimitsTheHeadWidth) {
  // Outside a track, so that no track layout moves the head afterwards.
  CVokDrawObj* loose = MakeVokObj(&doc, nullptr, 100, 200, 1000, 1127);
  loose->SetHeadRect(CRect(100, 200, 200, 240));
  Runner().Script(IDD_VOK_BASE_PAGE, DialogScript().Click(IDC_VOK_VERTICAL).Ok());
  EXPECT_EQ(loose->Properties(nullptr), 1);
  EXPECT_EQ(loose->m_nDrawDirect, VOK_DRAW_VERTICAL);
  // The width of 100 is cut to 60 from the left: 200 - 60 = 140.
  EXPECT_EQ(loose->m_HeadRect, CRect(140, 200, 200, 240));
  delete loose;
}

TEST_F(VokPropertiesTest, ACreatedObjectTakesTheSlidersRangeThroughSetDepth) {
  obj->SetParentType(PARENT_TYPE_CREATING);
  Runner().Script(IDD_VOK_BASE_PAGE, DialogScript()
                                         .Do([](CWnd& page) {
                                           CVokBasePage* data = DataPage(page);
                                           // The slider can be used because the object is still
                                           // being created; for a laid-out one it is disabled, as
                                           // the next test shows.
                                           EXPECT_TRUE(data->m_DepthSlider.IsWindowEnabled());
                                           data->m_DepthSlider.SetSelectDepth(1000, 1063.5);
                                         })
                                         .Ok());
  EXPECT_EQ(obj->Properties(nullptr), 1);
  EXPECT_EQ(obj->m_BottomDepth, 1063.5);
  // Setting the depth alone would leave the body at its old height; the foot must lie at the Y of
  // the new bottom depth.
  EXPECT_EQ(obj->GetRect().bottom, obj->DepthToYCoor(1063.5));
  EXPECT_EQ(doc.GetStepCount(), 1) << "no check point while it is being created";
}

TEST_F(VokPropertiesTest, SliderOfALaidOutObjectIsDisabled) {
  bool enabled = true;
  Runner().Script(IDD_VOK_BASE_PAGE, DialogScript()
                                         .Do([&](CWnd& page) { enabled = DataPage(page)->m_DepthSlider.IsWindowEnabled(); })
                                         .Cancel());
  obj->Properties(nullptr);
  EXPECT_FALSE(enabled);
}

TEST_F(VokPropertiesTest, SliderScaleComesFromTheChannelsDepthAxisWhenTyped) {
  const std::string path = env.temp.File("w1.vok");
  // The range differs from the object's 1000 to 1127 and the step from 0.125, so each slider value
  // shows its source. Two samples are enough, since the expected scale is the curve's stated
  // range.
  ASSERT_TRUE(CVokFixture(path).Curve("GR", "API", 1500, 2500, 0.5, std::vector<float>{1, 2}).Build());
  obj->m_WellName = path;
  obj->m_Step = 0;
  double startOnOpen = 0, endOnOpen = 0, stepOnOpen = 0;
  double startAfterProgram = 0, endAfterProgram = 0, stepAfterProgram = 0;
  double start = 0, end = 0, step = 0;
  Runner().Script(IDD_VOK_BASE_PAGE,
                  DialogScript()
                      .Do([&](CWnd& page) {
                        DataPage(page)->m_DepthSlider.GetStartEndDepth(startOnOpen, endOnOpen, stepOnOpen);
                      })
                      .Focus(IDC_VOK_ALIAS)
                      .Do([&](CWnd& page) {
                        static_cast<CDialog&>(page).SetDlgItemText(IDC_VOK_NAME, "GR");
                        DataPage(page)->m_DepthSlider.GetStartEndDepth(startAfterProgram, endAfterProgram,
                                                                        stepAfterProgram);
                      })
                      .Text(IDC_VOK_NAME, "GR")
                      .Do([&](CWnd& page) { DataPage(page)->m_DepthSlider.GetStartEndDepth(start, end, step); })
                      .Cancel());
  obj->Properties(nullptr);
  EXPECT_EQ(stepOnOpen, 0.125) << "a step of 0 shows as 0.125";
  EXPECT_EQ(startOnOpen, 1000);
  EXPECT_EQ(startAfterProgram, 1000) << "a change made by the program is not read";
  EXPECT_EQ(start, 1500);
  EXPECT_EQ(end, 2500);
  EXPECT_EQ(step, 0.5);
}

TEST_F(VokPropertiesTest, APathInOtherLettersCountsAsAChange) {
  obj->m_WellName = "/data/w1.vok";
  // A marker that a new read clears. SetWellName on its own treats paths that differ only in case
  // as the same file, but a changed spelling from the dialog is stored and read again.
  obj->m_bNoData = 1;
  Runner().Script(IDD_VOK_BASE_PAGE, DialogScript().Text(IDC_VOK_WELLNAME, "/DATA/w1.vok").Ok());
  EXPECT_EQ(obj->Properties(nullptr), 1);
  EXPECT_EQ(obj->m_WellName, "/DATA/w1.vok");
  EXPECT_EQ(obj->m_bNoData, 0) << "read again";
}

}  // namespace
