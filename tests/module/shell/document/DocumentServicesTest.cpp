// The depth unit and the depth per plot unit pushed to the objects, the
// editing toggles, and objects brought back onto a page that shrank.
#include <algorithm>

#include "ServicesTestSupport.h"
#include "module/shell/document/DocumentIds.h"
#include "platform/ui/CmdUI.h"
#include "suite/plotbase/TextObj.h"

namespace {
// A top-level object that records the order in which the scale reached it.
class COrderProbe : public CDrawObj {
 public:
  COrderProbe(std::vector<CDrawObj*>& order, const CRect& rect) : CDrawObj(rect), m_order(order) {}
  void OnChangeDepC(double depC, int anchorY) override {
    m_order.push_back(this);
    CDrawObj::OnChangeDepC(depC, anchorY);
  }

 private:
  std::vector<CDrawObj*>& m_order;
};

// Every object of the tree below obj (obj included) has this depth per plot unit.
void ExpectDepC(CDrawObj* obj, double depC) {
  EXPECT_DOUBLE_EQ(obj->GetDepC(), depC) << obj->GetClassNameText().str();
  POSITION pos = obj->GetObjList().GetHeadPosition();
  while (pos) ExpectDepC(obj->GetObjList().GetNextObj(pos), depC);
}
}  // namespace

class DocumentServicesTest : public PlotServicesTest {
 protected:
  int ScaleHints() {
    auto& hints = dynamic_cast<CHintDoc&>(*doc).m_hints;
    return static_cast<int>(std::count(hints.begin(), hints.end(), HINT_SCALE_CHANGED));
  }
};

TEST_F(DocumentServicesTest, TheDepthUnitSwitchRemapsEveryObjectFromTheLastToTheFirst) {
  ASSERT_NE(view, nullptr);
  std::vector<CDrawObj*> order;
  auto* probe1 = new COrderProbe(order, CRect(600, 100, 700, 200));
  auto* probe2 = new COrderProbe(order, CRect(600, 300, 700, 400));
  doc->AddObj(probe1);
  doc->AddObj(probe2);
  CCountingVokObj* gr = AddObject(well, well->m_WellName.str(), "GR");
  doc->m_DepthScale = 1000;
  doc->m_nDepthScaleIndex = 5;
  const int hintsBefore = ScaleHints();

  ASSERT_TRUE(AfxDispatchCommand(view, ID_DEPTH_UNIT_FEET));
  EXPECT_EQ(doc->m_nDepthUnit, DEPTH_UNIT_FEET);
  EXPECT_EQ(order, (std::vector<CDrawObj*>{probe2, probe1}));
  ExpectDepC(well, 1000.0 / 1200);
  ExpectDepC(probe1, 1000.0 / 1200);
  // Bodies are laid out anew by depth: 1000 units of depth, 100 of the well's.
  EXPECT_EQ(gr->GetRect().Height(), 1200);
  EXPECT_EQ(well->GetRect().bottom - well->GetHeadRect().bottom, 120);
  // Wells take the document's scale; every top-level object reports it.
  EXPECT_EQ(well->m_DepthScale, 1000);
  EXPECT_EQ(well->m_nDepthScaleIndex, 5);
  EXPECT_EQ(ScaleHints() - hintsBefore, 3);
  EXPECT_TRUE(doc->IsModified());

  // The unit in force is checked and cannot be chosen again.
  EXPECT_EQ(AfxQueryCommandState(view, ID_DEPTH_UNIT_FEET).check, 1);
  EXPECT_FALSE(AfxQueryCommandState(view, ID_DEPTH_UNIT_FEET).enabled);
  EXPECT_EQ(AfxQueryCommandState(view, ID_DEPTH_UNIT_M).check, 0);
  EXPECT_TRUE(AfxQueryCommandState(view, ID_DEPTH_UNIT_M).enabled);
  order.clear();
  doc->OnCmdMsg(ID_DEPTH_UNIT_FEET, CN_COMMAND, nullptr, nullptr);
  EXPECT_TRUE(order.empty());

  ASSERT_TRUE(AfxDispatchCommand(view, ID_DEPTH_UNIT_M));
  EXPECT_EQ(doc->m_nDepthUnit, DEPTH_UNIT_METRE);
  ExpectDepC(well, 1000 * 0.000254);
  ExpectDepC(probe2, 1000 * 0.000254);
  EXPECT_EQ(gr->GetRect().Height(), 3937);
  EXPECT_EQ(well->GetRect().bottom - well->GetHeadRect().bottom, 394);
}

TEST_F(DocumentServicesTest, ANewDepthPerUnitForTheSelectionOnlyReachesTheLastSelectedObject) {
  ASSERT_NE(view, nullptr);
  std::vector<CDrawObj*> order;
  auto* probe = new COrderProbe(order, CRect(600, 100, 700, 200));
  doc->AddObj(probe);
  const double before = well->GetDepC();
  // Nothing selected: the page length alone is worked out again.
  view->DeSelectObj();
  doc->SetDepC(0.5, 0);
  EXPECT_TRUE(order.empty());
  EXPECT_DOUBLE_EQ(well->GetDepC(), before);

  view->SelectObj(well, FALSE);
  view->SelectObj(probe, TRUE);
  doc->SetDepC(0.5, 0);
  EXPECT_EQ(order, std::vector<CDrawObj*>{probe});
  EXPECT_DOUBLE_EQ(well->GetDepC(), before);
}

TEST_F(DocumentServicesTest, TemplateEditingToggleClearsTheSelectionWhenSwitchedOff) {
  ASSERT_NE(view, nullptr);
  view->SelectObj(well, FALSE);
  EXPECT_EQ(AfxQueryCommandState(view, ID_ENABLE_EDIT_TEMPLATE).check, 1);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_ENABLE_EDIT_TEMPLATE));
  EXPECT_EQ(doc->m_bEditTemplate, 0);
  EXPECT_TRUE(view->GetSelection().IsEmpty());
  EXPECT_EQ(AfxQueryCommandState(view, ID_ENABLE_EDIT_TEMPLATE).check, 0);

  view->SelectObj(well, FALSE);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_ENABLE_EDIT_TEMPLATE));
  EXPECT_EQ(doc->m_bEditTemplate, 1);
  EXPECT_FALSE(view->GetSelection().IsEmpty());

  // Template editing can be chosen only while graphics editing is on (the
  // plot-base document's own toggle).
  ASSERT_TRUE(AfxDispatchCommand(view, ID_EDIT_ENABLE));
  EXPECT_EQ(doc->m_bEditEnable, 0);
  EXPECT_FALSE(AfxQueryCommandState(view, ID_ENABLE_EDIT_TEMPLATE).enabled);
}

TEST_F(DocumentServicesTest, ObjectsOffAShrunkPageComeBackOntoIt) {
  ASSERT_NE(view, nullptr);
  // A page of fixed length, so the shrink sticks.
  main->m_bAutoPageLength = 0;
  doc->m_bBeginTop = 0;
  doc->m_nVertAlign = VERT_ALIGN_NONE;
  CRect page = doc->GetRect();
  page.bottom -= 100;
  struct Case {
    CRect rect;
    CPoint expectedTopLeft;
  };
  // Wholly below, above, right and left of the shrunk page come back 10 units
  // onto it; one that still meets it stays.
  const Case cases[] = {
      {CRect(100, page.bottom + 500, 200, page.bottom + 600), CPoint(100, page.bottom - 10)},
      {CRect(100, page.top - 300, 200, page.top - 200), CPoint(100, page.top + 10 - 100)},
      {CRect(page.right + 50, 100, page.right + 150, 200), CPoint(page.right - 10, 100)},
      {CRect(page.left - 400, 100, page.left - 300, 200), CPoint(page.left + 10 - 100, 100)},
      {CRect(100, page.bottom - 50, 200, page.bottom + 50), CPoint(100, page.bottom - 50)},
  };
  std::vector<CTextObj*> texts;
  for (const Case& c : cases) {
    auto* text = new CTextObj(c.rect, "note");
    doc->AddObj(text);
    texts.push_back(text);
  }
  doc->SetRect(page);
  EXPECT_EQ(doc->GetRect(), page);
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texts[i]->GetRect().TopLeft(), cases[i].expectedTopLeft);
    EXPECT_EQ(texts[i]->GetRect().Size(), cases[i].rect.Size());
  }
  // Inside a layout batch the page may change without the objects moving.
  texts[0]->Move(CPoint(0, 1000));
  doc->m_bLayoutNotify = 0;
  page.bottom -= 20;
  doc->SetRect(page);
  EXPECT_EQ(texts[0]->GetRect().top, cases[0].expectedTopLeft.y + 1000);
  doc->m_bLayoutNotify = 1;
  page.bottom -= 20;
  doc->SetRect(page);
  EXPECT_EQ(texts[0]->GetRect().top, page.bottom - 10);
  // The well stays within the page's width.
  EXPECT_GE(well->GetRect().left, page.left);
  EXPECT_LE(well->GetRect().right, page.right);
}
