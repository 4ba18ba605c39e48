/*
 * Checks the layout and state rules of a CVokDrawObj without any mouse input: where head and body
 * lie, how depth maps to Y, and what happens when the depth range, the rectangle or the data path
 * changes. The body hangs from the bottom of the head, and its height follows from the depth range
 * divided by the depth scale, so most expected rectangles can be worked out by hand. Where a
 * reload matters, the tests preset a flag such as m_bReload or m_bNoData and look at whether the
 * call altered it. Children are attached with AddObj to see how a change in the parent reaches
 * them.
 */
#include <gtest/gtest.h>

#include "ObjectsTestSupport.h"
#include "suite/datalib/DefaultTableManager.h"
#include "suite/datalib/fixture/VokFixture.h"

namespace {

class VokGeometryTest : public ::testing::Test {
 protected:
  // Declared before doc, so it is constructed first and destroyed last.
  ObjectsTestEnvironment env;
  CTestCorvaneDoc doc;
};

TEST_F(VokGeometryTest, NewObjectHasItsHeadAtTheCornerAndAnEmptyBodyUntilScaled) {
  CVokDrawObj obj;
  // Just the top-left corner of this rectangle shows in the result: the head comes out 60 wide and
  // 40 high, whatever right and bottom say. The body starts at the head's bottom, 240, and has no
  // height until a scale is applied.
  EXPECT_EQ(obj.CreateObj("/w/a.vok", "GR", CRect(100, 200, 900, 900), nullptr, &doc), 1);
  EXPECT_EQ(obj.m_HeadRect, CRect(100, 200, 160, 240));
  EXPECT_EQ(obj.GetRect(), CRect(100, 240, 160, 240));
  EXPECT_EQ(obj.GetObjAliasName(), "GR");
  EXPECT_EQ(obj.m_VokObjName, "VokObj");
  EXPECT_EQ(obj.m_WellName, "/w/a.vok");

  obj.m_TopDepth = 1000;
  obj.m_BottomDepth = 1127;
  // The scale is depth per Y unit: (1127 - 1000) / 0.127 = 1000 units, so the body reaches from
  // 240 to 1240.
  obj.OnChangeDepC(0.127, 0);
  EXPECT_EQ(obj.GetRect(), CRect(100, 240, 160, 1240));
  EXPECT_EQ(obj.GetDepC(), 0.127);
}

TEST_F(VokGeometryTest, DepthAndYMapBothWays) {
  CVokDrawObj obj;
  obj.CreateObj("", "GR", CRect(100, 200, 0, 0), nullptr, &doc);
  obj.m_TopDepth = 1000;
  obj.OnChangeDepC(0.127, 0);  // 1:500 in metres
  // 12.7 below the top depth is 12.7 / 0.127 = 100 units below the body top at 240.
  EXPECT_EQ(obj.DepthToYCoor(1012.7), 340);
  EXPECT_DOUBLE_EQ(obj.YCoorToDepth(340), 1012.7);
  EXPECT_EQ(obj.DepthToYCoor(1000), 240);
  // A depth above the top is not clamped: -0.127 / 0.127 = -1 gives 239, one unit above the body.
  EXPECT_EQ(obj.DepthToYCoor(999.873), 239);
}

TEST_F(VokGeometryTest, DefaultsAreThoseOfANewObject) {
  CVokDrawObj obj;
  EXPECT_EQ(obj.GetClassNameText(), "CVokDrawObj");
  EXPECT_EQ(obj.GetVersion(), VersionTag("3.01  "));
  EXPECT_EQ(obj.m_nDrawDirect, VOK_DRAW_HORIZONTAL);
  EXPECT_EQ(obj.m_Step, 0.125);
  EXPECT_EQ(obj.m_BottomDepth, 1000);
  EXPECT_EQ(obj.m_DataBottom, 99999.0);
  EXPECT_EQ(obj.m_RightValue, 100.0f);
  EXPECT_EQ(obj.m_nObjType, VOK_OBJECT_CHANNEL);
  EXPECT_EQ(obj.m_HeadFont, DefaultGuiFont());
  EXPECT_EQ(obj.m_HeadFill, MakeLogSymbol("SYSTEM", -1, 0xC0C0C0, 0xFFFFFF, 1));
  EXPECT_EQ(obj.m_HeadPen.lopnWidth.x, 1);
  EXPECT_EQ(obj.m_HeadPen.lopnStyle, PS_SOLID);
  EXPECT_EQ(obj.GetMinWidth(), 20);
  EXPECT_EQ(obj.GetMinHeight(), 0);
  // The draw direction decides which axis has a minimum, so the 20 units pass from width to
  // height.
  obj.m_nDrawDirect = VOK_DRAW_VERTICAL;
  EXPECT_EQ(obj.GetMinWidth(), 0);
  EXPECT_EQ(obj.GetMinHeight(), 20);
}

TEST_F(VokGeometryTest, MatchingIgnoresCaseAndNeedsTheKind) {
  CVokDrawObj obj;
  obj.m_WellName = "/Data/W1.vok";
  obj.m_VokObjName = "GR";
  EXPECT_EQ(obj.MatchVokObject("/data/w1.VOK", "gr", VOK_OBJECT_CHANNEL), 1);
  EXPECT_EQ(obj.MatchVokObject("/data/w1.vok", "gr", 2), 0);
  EXPECT_EQ(obj.MatchVokObject("/data/w2.vok", "gr", VOK_OBJECT_CHANNEL), 0);
  EXPECT_EQ(obj.MatchWell("/DATA/w1.vok"), 1);
  EXPECT_EQ(obj.MatchWell("/data/w2.vok"), 0);
  // The unit is read from the document at the time of the call: after the switch to metres below,
  // the object answers differently without a second SetDocument.
  doc.m_nDepthUnit = DEPTH_UNIT_FEET;
  obj.SetDocument(&doc);
  EXPECT_EQ(obj.IsDepthUnitOK("feet"), 1);
  EXPECT_EQ(obj.IsDepthUnitOK("M"), 0);
  doc.m_nDepthUnit = DEPTH_UNIT_METRE;
  EXPECT_EQ(obj.IsDepthUnitOK("m"), 1);
}

TEST_F(VokGeometryTest, HiddenHeadIsAFlatRectangleAtTheBodyTop) {
  CVokDrawObj* obj = MakeVokObj(&doc, nullptr, 100, 200, 1000, 1010);
  obj->m_bShowHead = 0;
  // Hiding the head leaves m_HeadRect alone; GetHeadRect reports a rectangle of no height on the
  // body's top edge instead.
  EXPECT_EQ(obj->GetHeadRect(), CRect(100, 240, 160, 240));
  // A flat rectangle moves a hidden head so that its bottom lies there.
  obj->SetHeadRect(CRect(110, 300, 190, 300));
  // The stored height of 40 is kept, so a bottom of 300 puts the top at 260. The left and right
  // edges are taken over, and the body follows them.
  EXPECT_EQ(obj->m_HeadRect, CRect(110, 260, 190, 300));
  EXPECT_EQ(obj->GetRect().left, 110);
  EXPECT_EQ(obj->GetRect().right, 190);
  delete obj;
}

TEST_F(VokGeometryTest, SetWellNameReadsAgainOnlyForAnotherPath) {
  const std::string path = env.temp.File("w1.vok");
  CVokFixture(path).Curve("GR", "API", 1000, 1010, 0.125, std::vector<float>{1, 2, 3}).Build();
  CVokDrawObj obj;
  obj.m_VokObjName = "GR";
  auto* child = new CVokDrawObj;
  obj.AddObj(child, PARENT_TYPE_LAYOUT);
  obj.SetWellName(path.c_str());
  EXPECT_EQ(obj.m_bFileOpen, 1);
  // A new path is handed down to the children as well.
  EXPECT_EQ(child->m_WellName, path);

  // Set by hand as a marker. Reading the file again clears it, so a value of 1 after SetWellName
  // means that nothing was read.
  obj.m_bNoData = 1;
  std::string upper = path;
  for (char& c : upper) c = corvane::AsciiToUpper(c);
  obj.SetWellName(upper.c_str());
  EXPECT_EQ(obj.m_WellName, path);  // same file in other letters: not read again
  EXPECT_EQ(obj.m_bNoData, 1);
  // A really different name, even the one that stands for no well, takes the path that resets the
  // flag.
  obj.SetWellName(kNoWellName);
  EXPECT_EQ(obj.m_bNoData, 0);
  EXPECT_EQ(obj.m_bFileOpen, 1);  // only ever set
}

TEST_F(VokGeometryTest, InitVokObjectFindsTablesOnlyAndTakesTheWellsStep) {
  const std::string path = env.temp.File("w1.vok");
  const tagVOK_DEFAULT_TABLE def = CDefaultTableManager::MakeTable(
      "LAYERS", "Layers", {CDefaultTableManager::MakeField("TOP", "Top", "FLOAT", 4)});
  CVokFixture(path).Definition(def).Table("LAYERS", "", {}).Build();
  CWellObj well;
  // Differs from the default step of 0.125, so that the value found in the object must have come
  // from the well.
  well.m_ZoneStep = 0.1;
  auto* obj = new CVokDrawObj;
  well.AddObj(obj, PARENT_TYPE_LAYOUT);
  obj->m_WellName = path;
  // Opening the file and finding the object are recorded apart: with an unknown name m_bFileOpen
  // is set while m_bObjFound stays 0.
  obj->m_VokObjName = "MISSING";
  obj->InitVokObject();
  EXPECT_EQ(obj->m_Step, 0.1);
  EXPECT_EQ(obj->m_bFileOpen, 1);
  EXPECT_EQ(obj->m_bObjFound, 0);
  obj->m_VokObjName = "LAYERS";
  obj->InitVokObject();
  EXPECT_EQ(obj->m_bObjFound, 1);
  EXPECT_EQ(obj->GetParentWell(), &well);
}

TEST_F(VokGeometryTest, SetDepthKeepsChildrenAtTheirDepthAndSkipsAnUnchangedRange) {
  CVokDrawObj* obj = MakeVokObj(&doc, nullptr, 100, 200, 1000, 1127);
  auto* child = new CVokDrawObj;
  child->CreateObj("", "c", CRect(100, 300, 160, 340), obj, &doc);
  obj->AddObj(child, PARENT_TYPE_LAYOUT);
  const CRect childBefore = child->GetRect();

  // Cleared so that the next call shows whether it asks for a reload. The same range again must
  // leave flag and children untouched.
  obj->m_bReload = 0;
  obj->SetDepth(1000, 1127);
  EXPECT_EQ(child->GetRect(), childBefore);
  EXPECT_EQ(obj->m_bReload, 0);

  // The top 12.7 lower: children move up by 100 units; the body keeps its top.
  obj->SetDepth(1012.7, 1127);
  // 12.7 / 0.127 = 100 units. The remaining range of 114.3 takes 900 units, so the body now ends
  // at 240 + 900 = 1140.
  EXPECT_EQ(child->GetRect().top, childBefore.top - 100);
  EXPECT_EQ(obj->GetRect(), CRect(100, 240, 160, 1140));
  EXPECT_EQ(obj->m_bReload, 1);
  delete obj;
}

// One child of each parent-type code, and how each follows a new body.
TEST_F(VokGeometryTest, SetRectMovesChildrenByTheirParentType) {
  struct Case {
    WORD type;
    CRect child;
    CRect expected;
  };
  // Body (100, 240)-(200, 1240) becomes (150, 340)-(350, 2340): the centre
  // shifts by 50 + 100/2 = 100, the top by 100; proportions double.
  const Case cases[] = {
      {PARENT_TYPE_LAYOUT, CRect(110, 300, 150, 320), CRect(210, 400, 250, 420)},
      {PARENT_TYPE_CREATING, CRect(110, 300, 150, 320), CRect(110, 300, 150, 320)},
      {PARENT_TYPE_PROPORTIONAL, CRect(110, 300, 150, 320), CRect(170, 460, 210, 480)},
  };
  for (const Case& c : cases) {
    CVokDrawObj obj;
    obj.CreateObj("", "GR", CRect(100, 200, 200, 240), nullptr, &doc);
    obj.SetRect(CRect(100, 240, 200, 1240));
    auto* child = new CVokDrawObj;
    child->CreateObj("", "c", CRect(0, 0, 0, 0), &obj, &doc);
    child->SetRect(c.child);
    // Added only after the body has its starting rectangle, so that the earlier SetRect cannot
    // move the child.
    obj.AddObj(child, c.type);
    obj.m_bReload = 0;
    obj.SetRect(CRect(350, 2340, 150, 340));  // normalised on the way
    EXPECT_EQ(obj.GetRect(), CRect(150, 340, 350, 2340)) << c.type;
    EXPECT_EQ(obj.m_HeadRect.left, 350) << "head takes the edges as given";
    EXPECT_EQ(child->GetRect(), c.expected) << c.type;
    EXPECT_EQ(obj.m_bReload, 1);
  }
}

TEST_F(VokGeometryTest, ProportionalChildOfAnEmptyBodyKeepsThatAxis) {
  CVokDrawObj obj;
  obj.CreateObj("", "GR", CRect(100, 200, 200, 240), nullptr, &doc);
  // With a height of 0 there is nothing to divide a vertical offset by, which is the case under
  // test.
  obj.SetRect(CRect(100, 240, 200, 240));  // 100 wide, no height
  auto* child = new CVokDrawObj;
  child->CreateObj("", "c", CRect(0, 0, 0, 0), &obj, &doc);
  child->SetRect(CRect(120, 240, 140, 250));
  obj.AddObj(child, PARENT_TYPE_PROPORTIONAL);
  obj.SetRect(CRect(100, 300, 300, 500));
  // Horizontally doubled; vertically no proportion, so it stays.
  EXPECT_EQ(child->GetRect(), CRect(140, 240, 160, 250));
}

TEST_F(VokGeometryTest, MoveShiftsBodyAndHead) {
  CVokDrawObj* obj = MakeVokObj(&doc, nullptr, 100, 200, 1000, 1010);
  const CRect body = obj->GetRect();
  obj->Move(CPoint(5, -7));
  // Head and body shift by the same offset, so the body still begins at the head's bottom edge.
  EXPECT_EQ(obj->m_HeadRect, CRect(105, 193, 165, 233));
  EXPECT_EQ(obj->GetRect(), CRect(body.left + 5, body.top - 7, body.right + 5, body.bottom - 7));
  delete obj;
}

}  // namespace
