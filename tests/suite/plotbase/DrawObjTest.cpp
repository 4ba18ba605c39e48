/*
 * Builds small trees of plot objects and checks how they are stored, loaded, searched, selected,
 * moved and drawn. A document holds the top-level objects and each object holds its children. An
 * object created with new and passed to AddObj belongs to its holder from then on. Changes are
 * reported upward from child to parent until the document records a hint, while the depth scale is
 * passed downward. The helper tests need no document and compare results or recorded drawing
 * operations directly.
 */
#include <gtest/gtest.h>

#include "PlotBaseTestSupport.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/core/UserException.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/WinMessages.h"
#include "suite/plotbase/ClipRectObj.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/QndArchive.h"
#include "suite/plotbase/TableObj.h"
#include "suite/plotbase/TextObj.h"
#include "suite/wellbase/WellBase.h"

namespace {

class DrawObjTest : public ::testing::Test {
 protected:
  // Declared before the document, so it is set up first and torn down last.
  PlotTestEnvironment env;
  CTestPlotDoc doc;
};

TEST_F(DrawObjTest, TreeStoresAndComesBackByClassName) {
  auto* top = new CTestPlotObj(CRect(10, 20, 110, 220), 7);
  top->SetObjName("top");
  top->SetObjAliasName("Top alias");
  doc.AddObj(top);
  auto* child = new CTestPlotChild(CRect(15, 30, 60, 80), 8);
  auto* text = new CTextObj(CRect(20, 40, 90, 60), "Depth");
  // AddObj returns 1 when the child was taken. Each child here gets a different parent type, so
  // that a type lost or mixed up in storage would show.
  ASSERT_EQ(top->AddObj(child, PARENT_TYPE_PROPORTIONAL), 1);
  ASSERT_EQ(top->AddObj(text, PARENT_TYPE_LAYOUT), 1);
  child->AddObj(new CClipRectObj(CRect(1, 2, 3, 4)), PARENT_TYPE_CREATING);
  doc.AddObj(new CTableObj(CRect(300, 300, 500, 400), "OG_Result"));

  std::vector<BYTE> bytes;
  doc.StoreTo(bytes);
  CTestPlotDoc copy;
  copy.LoadFrom(bytes);

  // Only top and the table sit directly in the document; the others must come back below their own
  // parents.
  ASSERT_EQ(copy.GetObjList().GetCount(), 2);
  auto* loaded = dynamic_cast<CTestPlotObj*>(copy.GetObjList().GetHeadObj());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetRuntimeClass(), RUNTIME_CLASS(CTestPlotObj));
  EXPECT_EQ(loaded->m_nValue, 7);
  EXPECT_EQ(loaded->GetRect(), CRect(10, 20, 110, 220));
  EXPECT_EQ(loaded->GetObjName(), "top");
  EXPECT_EQ(loaded->GetObjAliasName(), "Top alias");
  // Links must point into the copy. A top-level object has the document but no parent object.
  EXPECT_EQ(loaded->GetDocument(), &copy);
  EXPECT_EQ(loaded->GetParentObj(), nullptr);

  const CQndObList& children = loaded->GetObjList();
  ASSERT_EQ(children.GetCount(), 2);
  POSITION pos = children.GetHeadPosition();
  // GetNextObj returns the object at pos and then moves pos on, so two calls give the children in
  // the order they were added.
  CDrawObj* first = children.GetNextObj(pos);
  CDrawObj* second = children.GetNextObj(pos);
  EXPECT_EQ(first->GetRuntimeClass(), RUNTIME_CLASS(CTestPlotChild));
  EXPECT_EQ(static_cast<CTestPlotChild*>(first)->m_nValue, 8);
  EXPECT_EQ(first->GetParentType(), PARENT_TYPE_PROPORTIONAL);
  EXPECT_EQ(first->GetParentObj(), loaded);
  EXPECT_EQ(first->GetDocument(), &copy);
  ASSERT_EQ(first->GetObjList().GetCount(), 1);
  EXPECT_EQ(first->GetObjList().GetHeadObj()->GetRuntimeClass(), RUNTIME_CLASS(CClipRectObj));
  EXPECT_EQ(first->GetObjList().GetHeadObj()->GetParentObj(), first);
  ASSERT_EQ(second->GetRuntimeClass(), RUNTIME_CLASS(CTextObj));
  EXPECT_EQ(static_cast<CTextObj*>(second)->GetText(), "Depth");
  // The table was added last, so it must be the tail.
  auto* table = dynamic_cast<CTableObj*>(copy.GetObjList().GetTailObj());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetTableName(), "OG_Result");
}

TEST_F(DrawObjTest, IsKindOfFollowsTheWholeChain) {
  CTestPlotChild child;
  CTextObj text;
  EXPECT_TRUE(child.IsKindOf(RUNTIME_CLASS(CTestPlotChild)));
  EXPECT_TRUE(child.IsKindOf(RUNTIME_CLASS(CTestPlotObj)));
  EXPECT_TRUE(child.IsKindOf(RUNTIME_CLASS(CDrawObj)));
  EXPECT_TRUE(child.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(text.IsKindOf(RUNTIME_CLASS(CTestPlotObj)));
  EXPECT_FALSE(text.IsKindOf(RUNTIME_CLASS(CTableObj)));
  // Each class must be found by its name, derive from CDrawObj and be creatable without arguments.
  for (const char* name : {"CTextObj", "CTableObj", "COleObj", "CClipRectObj"}) {
    const CRuntimeClass* cls = CRuntimeClass::FromName(name);
    ASSERT_NE(cls, nullptr) << name;
    EXPECT_TRUE(cls->IsDerivedFrom(RUNTIME_CLASS(CDrawObj))) << name;
    // CreateObject hands over ownership, so the result goes straight into a smart pointer.
    std::unique_ptr<CObject> made(cls->CreateObject());
    EXPECT_NE(dynamic_cast<CDrawObj*>(made.get()), nullptr) << name;
  }
}

TEST_F(DrawObjTest, NewerRecordStopsTheLoadWithMessage7010) {
  doc.AddObj(new CTestPlotObj(CRect(0, 0, 10, 10)));
  std::vector<BYTE> bytes;
  doc.StoreTo(bytes);
  // The class's own tag follows the base part: make it newer than "2.00  ".
  const std::string tag = CTestPlotObj::kVersion;
  // Finds the tag's bytes in the stored stream. Its third character is the first decimal, so the
  // change below turns "2.00  " into "2.90  ".
  auto at = std::search(bytes.begin(), bytes.end(), tag.begin(), tag.end());
  ASSERT_NE(at, bytes.end());
  *(at + 2) = '9';
  CTestPlotDoc copy;
  EXPECT_THROW(copy.LoadFrom(bytes), CUserException);
  // The load has to do both: show one message box and throw, so that the caller does not go on
  // with half a document.
  ASSERT_EQ(env.boxes.Shown().size(), 1u);
  EXPECT_EQ(env.boxes.Shown()[0].stringId, IDS_NEWER_VERSION);
  EXPECT_EQ(env.boxes.Shown()[0].Icon(), MB_ICONEXCLAMATION);
}

TEST_F(DrawObjTest, RemoveObjOnlyUnlinksAndKeepsTheParentLink) {
  CTestPlotObj parent(CRect(0, 0, 100, 100));
  auto* child = new CTestPlotObj(CRect(10, 10, 20, 20));
  parent.AddObj(child, PARENT_TYPE_LAYOUT);
  EXPECT_EQ(parent.RemoveObj(child, 0), 1);
  EXPECT_EQ(parent.GetObjList().GetCount(), 0);
  // After removal the child still exists and belongs to the caller. It would leak if it were not
  // added again below.
  EXPECT_EQ(child->GetParentObj(), &parent);
  EXPECT_TRUE(parent.m_posChanges.empty());
  // The child is no longer in the list, so nothing is removed and the result is 0.
  EXPECT_EQ(parent.RemoveObj(child, 1), 0);
  parent.AddObj(child, PARENT_TYPE_LAYOUT);  // back again, owned and deleted by the parent
  EXPECT_EQ(parent.GetObjList().GetCount(), 1);
  EXPECT_EQ(parent.AddObj(&parent, 0), 0) << "an object cannot hold itself";
}

TEST_F(DrawObjTest, ChildNotificationsDoNothingWhileTheFlagIsClear) {
  // A plain object reports its child's move upward as its own move, up to the document.
  auto* top = new CDrawObj(CRect(0, 0, 100, 100));
  doc.AddObj(top);
  auto* middle = new CDrawObj(CRect(0, 0, 50, 50));
  top->AddObj(middle, PARENT_TYPE_LAYOUT);
  auto* leaf = new CDrawObj(CRect(0, 0, 5, 5));
  middle->AddObj(leaf, PARENT_TYPE_LAYOUT);

  middle->OnChildPosChange(leaf);
  EXPECT_EQ(doc.m_hints, std::vector<int>{HINT_OBJECT_MOVED});

  // Cleared so that the next check sees only what the following calls add.
  doc.m_hints.clear();
  // The flag of middle alone breaks the chain: top and the document would still pass a notice on.
  middle->SetNotify(0);
  middle->OnChildPosChange(leaf);
  middle->OnChildWidthChange(leaf);
  middle->OnChildHeightChange(leaf);
  middle->OnChildCreate(leaf);
  middle->OnChildRemove(leaf);
  middle->OnChildScaleChange(leaf);
  EXPECT_TRUE(doc.m_hints.empty());

  middle->SetNotify(1);
  // The document has a switch of its own. While it is clear, no hint is recorded, whether the call
  // comes up through middle or reaches the document directly.
  doc.m_bLayoutNotify = 0;
  middle->OnChildHeightChange(leaf);
  doc.OnChildCreate(top);
  EXPECT_TRUE(doc.m_hints.empty());
  doc.m_bLayoutNotify = 1;
  middle->OnChildScaleChange(leaf);
  doc.OnChildRemove(top);
  // The hints keep the order of the calls: first the scale change that came up from leaf's parent,
  // then the removal reported to the document itself.
  EXPECT_EQ(doc.m_hints, (std::vector<int>{HINT_SCALE_CHANGED, HINT_OBJECT_REMOVED}));
}

TEST_F(DrawObjTest, UniqueIdsAreFreshAfterResetAndSurviveStorage) {
  auto* a = new CTestPlotObj(CRect(0, 0, 10, 10));
  auto* b = new CTestPlotObj(CRect(0, 0, 10, 10));
  a->AddObj(b, 0);
  doc.AddObj(a);
  a->ResetUniqueVID();
  // Zero stands for no id.
  EXPECT_EQ(a->GetUniqueVID(), 0u);
  // Called on the parent, this also reaches the child, and each object needs an id different from
  // the other's.
  a->CreateUniqueVID();
  EXPECT_NE(a->GetUniqueVID(), 0u);
  EXPECT_NE(b->GetUniqueVID(), 0u);
  EXPECT_NE(a->GetUniqueVID(), b->GetUniqueVID());
  const DWORD before = b->GetUniqueVID();
  a->CreateUniqueVID();
  EXPECT_EQ(b->GetUniqueVID(), before) << "objects keep ids they have";

  std::vector<BYTE> bytes;
  doc.StoreTo(bytes);
  CTestPlotDoc copy;
  copy.LoadFrom(bytes);
  CDrawObj* loaded = copy.GetObjList().GetHeadObj();
  EXPECT_EQ(loaded->GetUniqueVID(), a->GetUniqueVID());
  CTestPlotObj fresh(CRect(0, 0, 1, 1));
  fresh.CreateUniqueVID();
  // The loaded tree contains b's id too, so a new id has to lie above it or two objects could
  // share one.
  EXPECT_GT(fresh.GetUniqueVID(), before) << "loaded ids are never handed out again";
}

TEST_F(DrawObjTest, DepthScaleGoesDownToEveryChild) {
  CDrawObj top(CRect(0, 0, 100, 100));
  auto* child = new CDrawObj(CRect(0, 0, 10, 10));
  auto* grandChild = new CDrawObj(CRect(0, 0, 5, 5));
  top.AddObj(child, 0);
  child->AddObj(grandChild, 2);
  // One call on the top object has to reach the grandchild, whatever parent type each link has.
  top.OnChangeDepC(0.254, 40);
  EXPECT_DOUBLE_EQ(top.GetDepC(), 0.254);
  EXPECT_DOUBLE_EQ(grandChild->GetDepC(), 0.254);
  // One logical unit is a hundredth of an inch, or 0.254 mm. At 1:500 it covers 127 mm of depth,
  // which is 0.127 m; at 1:1200 it covers 12 inches, which is 1 foot.
  EXPECT_DOUBLE_EQ(CDraxelDoc::DepCFor(500, DEPTH_UNIT_METRE), 0.127);
  EXPECT_DOUBLE_EQ(CDraxelDoc::DepCFor(1200, DEPTH_UNIT_FEET), 1.0);
}

TEST_F(DrawObjTest, HandlesHitTestsAndHandleMoves) {
  CDrawObj obj(CRect(100, 100, 200, 160));
  EXPECT_EQ(obj.HitTest(nullptr, CPoint(150, 130)), 0);
  EXPECT_EQ(obj.HitTest(nullptr, CPoint(99, 130)), -1);
  EXPECT_EQ(obj.HitTest(nullptr, CPoint(100, 100)), 0) << "handles count only when selected";
  obj.SetSelect(nullptr, TRUE);
  // Handles count clockwise from the top-left corner: 1, 3, 5 and 7 are corners, 2, 4, 6 and 8
  // side centres. Inside gives 0 and outside gives -1. The points (201, 161) and (98, 130) lie
  // just outside the rectangle and still hit their handles.
  struct Case { CPoint point; int handle; };
  for (const Case& c : {Case{{100, 100}, 1}, Case{{150, 100}, 2}, Case{{200, 100}, 3}, Case{{200, 130}, 4},
                        Case{{201, 161}, 5}, Case{{150, 160}, 6}, Case{{100, 160}, 7}, Case{{98, 130}, 8},
                        Case{{150, 130}, 0}, Case{{300, 300}, -1}})
    EXPECT_EQ(obj.HitTest(nullptr, c.point), c.handle) << c.point.x << "," << c.point.y;
  // The point is an offset, not a target: the bottom-right corner (200, 160) moves by (10, 20) to
  // (210, 180).
  obj.MoveHandle(nullptr, 5, CPoint(10, 20));
  EXPECT_EQ(obj.GetRect(), CRect(100, 100, 210, 180));
  // The left side goes from 100 to 250, beyond the right side at 210, so the two change places.
  obj.MoveHandle(nullptr, 8, CPoint(150, 0));  // past the right edge: normalised
  EXPECT_EQ(obj.GetRect(), CRect(210, 100, 250, 180));
  // Handle 0 is the object itself, so all four sides move by (-10, 5).
  obj.MoveHandle(nullptr, 0, CPoint(-10, 5));
  EXPECT_EQ(obj.GetRect(), CRect(200, 105, 240, 185));
}

TEST_F(DrawObjTest, TrackerFillsTheHandlesOfTheActiveObjectAndFramesASelectedOne) {
  struct Case {
    CDrawObj::TrackerState state;
    size_t fills;
    size_t frames;
  };
  const Case cases[] = {{CDrawObj::normal, 0, 0}, {CDrawObj::selected, 0, 8}, {CDrawObj::active, 8, 0}};
  for (const Case& c : cases) {
    CDrawObj obj(CRect(100, 100, 200, 160));
    CRecordingDC dc;
    obj.DrawTracker(nullptr, &dc, c.state);
    EXPECT_EQ(dc.OpsOfKind(DrawKind::FillRect).size(), c.fills) << c.state;
    EXPECT_EQ(dc.OpsOfKind(DrawKind::FrameRect).size(), c.frames) << c.state;
    // Each handle sits on its handle point, in handle order.
    const auto ops = dc.OpsOfKind(c.state == CDrawObj::active ? DrawKind::FillRect : DrawKind::FrameRect);
    // Handle numbers start at 1 and the operations at 0. In the normal state there are no
    // operations and nothing is compared.
    for (size_t i = 0; i < ops.size(); ++i)
      EXPECT_EQ(ops[i]->rect.CenterPoint(), obj.GetHandlePoint(static_cast<int>(i) + 1)) << c.state << " " << i;
  }
}

TEST_F(DrawObjTest, ToolTipAndKeyMoves) {
  auto* text = new CTextObj(CRect(100, 100, 200, 150), "t");
  text->SetObjAliasName("Title");
  doc.AddObj(text);
  // The rectangle goes in as the empty rectangle at the mouse point and comes back as the
  // rectangle of the object found there.
  CRect rect(150, 120, 150, 120);
  CString tip;
  ASSERT_TRUE(doc.OnToolTip(nullptr, rect, tip));
  EXPECT_EQ(tip, "Title");
  EXPECT_EQ(rect, CRect(100, 100, 200, 150));
  CRect outside(10, 10, 10, 10);
  EXPECT_FALSE(doc.OnToolTip(nullptr, outside, tip));

  text->OnKeyDown(nullptr, VK_RIGHT, 3, 0);
  EXPECT_EQ(text->GetRect(), CRect(100, 100, 200, 150)) << "only a selected object moves";
  text->SetSelect(nullptr, TRUE);
  // The third argument is the repeat count: three units right and then one up give the offset (3,
  // -1).
  text->OnKeyDown(nullptr, VK_RIGHT, 3, 0);
  text->OnKeyDown(nullptr, VK_UP, 1, 0);
  EXPECT_EQ(text->GetRect(), CRect(103, 99, 203, 149));
  // One hint for each key message, not for each repeated step. The move ignored before selection
  // sent none.
  EXPECT_EQ(doc.m_hints, (std::vector<int>{HINT_OBJECT_MOVED, HINT_OBJECT_MOVED}));
  doc.m_bEditEnable = 0;
  text->OnKeyDown(nullptr, VK_LEFT, 1, 0);
  EXPECT_EQ(text->GetRect().left, 103) << "no editing while graphics editing is off";
}

TEST_F(DrawObjTest, FindWellAndLocateObject) {
  auto* text = new CTextObj(CRect(0, 0, 100, 50), "{WELL}");
  auto* holder = new CDrawObj(CRect(0, 0, 300, 300));
  holder->AddObj(text, 0);
  doc.AddObj(holder);
  text->SetWellName("/data/W1.vok");
  CQndObList found;
  // The path matches without regard to case, and the search goes down into holder to find the
  // text.
  doc.FindWell(found, "/DATA/w1.VOK");
  ASSERT_EQ(found.GetCount(), 1);
  EXPECT_EQ(found.GetHeadObj(), text);
  // The placeholder is replaced by the well file's name without folder and extension.
  EXPECT_EQ(text->GetDisplayText(), "W1");
  CDrawObj focus(CRect(10, 10, 30, 30));
  // The rectangle lies inside both holder and text; the inner object is the one returned.
  EXPECT_EQ(doc.GetLocateObject(&focus), text);
  CDrawObj far(CRect(1000, 1000, 1010, 1010));
  EXPECT_EQ(doc.GetLocateObject(&far), nullptr);
}

TEST(PlotHelpers, RoundIsFloorOfXPlusHalf) {
  struct Case { double x; int expected; };
  // Halves go upward: -2.5 + 0.5 is -2, whose floor is -2, while -2.51 + 0.5 is -2.01 and gives
  // -3. A plain cast would cut towards zero instead.
  for (const Case& c : {Case{2.4, 2}, Case{2.5, 3}, Case{-2.5, -2}, Case{-2.51, -3}, Case{-0.4, 0},
                        Case{99.9999, 100}})
    EXPECT_EQ(CDrawObj::Round(c.x), c.expected) << c.x;
}

TEST(PlotHelpers, DtosWritesShortDecimalText) {
  struct Case { double value; const char* text; };
  // No exponent and no trailing zeros. A value too small for the decimals kept becomes "0" without
  // its minus sign, while 1e-6 still shows in full.
  for (const Case& c : {Case{500, "500"}, Case{0.125, "0.125"}, Case{-3.5, "-3.5"}, Case{0, "0"},
                        Case{-0.0000001, "0"}, Case{1e-6, "0.000001"}, Case{2500.25, "2500.25"}})
    EXPECT_EQ(dtos(c.value), c.text) << c.value;
}

TEST(PlotHelpers, PlotTextCentresTheTextInItsFontAndColour) {
  CRecordingDC dc;
  LOGFONT font = DefaultGuiFont();
  font.lfHeight = -20;
  PlotText(&dc, "GR", CRect(0, 0, 200, 40), font, RGB(255, 0, 0));
  const auto texts = dc.OpsOfKind(DrawKind::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "GR");
  EXPECT_EQ(texts[0]->state.textColor, RGB(255, 0, 0));
  EXPECT_EQ(texts[0]->state.font.lfHeight, -20);
  EXPECT_EQ(texts[0]->state.bkMode, TRANSPARENT);
  EXPECT_GT(texts[0]->point.x, 0);
  // The start must lie left of the centre at 100, since half of the text's width goes to each
  // side.
  EXPECT_LT(texts[0]->point.x, 100);
  EXPECT_TRUE(dc.SelectionRestored());
  EXPECT_EQ(dc.GetTextColor(), 0u) << "the colour goes back";
  // Empty text draws nothing, so the count below is still one.
  PlotText(&dc, "", CRect(0, 0, 10, 10), font, 0);
  EXPECT_EQ(dc.OpsOfKind(DrawKind::TextOut).size(), 1u);
}

TEST(PlotHelpers, TurnedTextIsCentredInItsOwnFrame) {
  // Text running downward (2700) or upward (900) in a tall, narrow column:
  // centred along the column, its top half a line to the side of the centre.
  struct Case { LONG escapement; int expectX; };
  // Escapement is in tenths of a degree. The centre of the column is x = 20 and half of the line
  // height 20 is 10, giving 30 for downward text and 10 for upward text; y is half of 300.
  for (const Case c : {Case{2700, 20 + 10}, Case{900, 20 - 10}}) {
    CRecordingDC dc;
    LOGFONT font = DefaultGuiFont();
    font.lfHeight = -20;
    font.lfEscapement = font.lfOrientation = c.escapement;
    PlotText(&dc, "DEPTH", CRect(0, 0, 40, 300), font, 0);
    const auto texts = dc.OpsOfKind(DrawKind::TextOut);
    ASSERT_EQ(texts.size(), 1u) << c.escapement;
    EXPECT_EQ(texts[0]->point, CPoint(c.expectX, 150)) << c.escapement;
    EXPECT_EQ(texts[0]->state.textAlign, TA_CENTER | TA_TOP) << c.escapement;
    EXPECT_EQ(dc.GetTextAlign(), TA_TOP | TA_LEFT) << "alignment goes back";
  }
}

TEST_F(DrawObjTest, LongPolylinesGoInPiecesAndPageUnitsWhileWNTIsZero) {
  std::vector<CPoint> points;
  for (int i = 0; i < 7000; ++i) points.emplace_back(i % 100, 1000 + i);
  CRecordingDC dc;
  PlotPolyline(&dc, points.data(), static_cast<int>(points.size()), &doc);
  auto pieces = dc.OpsOfKind(DrawKind::Polyline);
  // Pieces hold at most 3000 points and start at the last point of the piece before: 0 to 2999,
  // 2999 to 5998 and 5998 to 6999. Without the shared point there would be a gap in the line.
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0]->points.size(), 3000u);
  EXPECT_EQ(pieces[1]->points.front(), points[2999]) << "pieces share their end points";
  EXPECT_EQ(pieces[2]->points.back(), points.back());
  size_t drawn = 0;
  for (const auto* piece : pieces) drawn += piece->points.size() - 1;
  // Counted in segments, shared points do not count twice: 2999 + 2999 + 1001 is 6999.
  EXPECT_EQ(drawn, points.size() - 1);

  doc.SetPageOffset(1000);
  WNT = 0;
  CRecordingDC page;
  PlotPolyline(&page, points.data(), 2, &doc);
  // WNT is global, so it is put back before the assertions; a failed one would leave the test with
  // it still zero.
  WNT = 1;
  ASSERT_EQ(page.OpsOfKind(DrawKind::Polyline).size(), 1u);
  // While WNT was zero the page offset was taken off: y is 1000 - 1000 = 0. With WNT at 1 the same
  // point is drawn at 1000, as checked below.
  EXPECT_EQ(page.OpsOfKind(DrawKind::Polyline)[0]->points[0], CPoint(0, 0));
  CRecordingDC plot;
  PlotPolyline(&plot, points.data(), 2, &doc);
  EXPECT_EQ(plot.OpsOfKind(DrawKind::Polyline)[0]->points[0], CPoint(0, 1000));
}

TEST(PlotHelpers, LPtoHIMMGivesHundredthsOfAMillimetre) {
  // Each unit is 25.4 hundredths of a millimetre: 100 gives 2540, 10 gives 254, and -3 gives
  // -76.2, stored as -76.
  EXPECT_EQ(LPtoHIMM(CRect(0, 100, 10, -3)), CRect(0, 2540, 254, -76));
}

}  // namespace
