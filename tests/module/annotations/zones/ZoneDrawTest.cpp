// A zone list on the recording DC (its inverted zones and the current
// zone's outline, outside a bent well), through the view's mouse entry
// points, on a double-click, and when it is bound to a data file.
#include <string>
#include <vector>

#include "ZonesTestSupport.h"
#include "module/res/ResourceIds.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/plotbase/DraxelView.h"

namespace {

// A zone list that records what it is asked to edit.
class CEditedZones : public CDepthZoneObj {
 public:
  // Only the index current at the time of the call is kept, so a test can tell which zone the list
  // had settled on before it asked for the edit.
  void EditZoneData(CView*) override { m_edited.push_back(m_nCurZone); }
  std::vector<int> m_edited;
};

// One metre is 100 units and the body's top, depth 0, lies at y 100, so the zones span y 1100 to
// 2100, 2100 to 3100 and 4100 to 4600. The gap from 30 to 40 m gives the tests a place inside the
// body but in no zone.
class ZoneDrawTest : public ZoneListTest {
 protected:
  ZoneDrawTest() {
    list = AddList<CEditedZones>(0, 50);
    AddZone(list, 10, 20);
    AddZone(list, 20, 30);
    AddZone(list, 40, 45);
  }
  // The view's entry points take client pixels at 96 to the inch, while the tests think in units
  // of 1/100 inch: (350, 1500) becomes (336, 1440).
  static CPoint Client(int x, int y) { return CPoint(x * 96 / 100, y * 96 / 100); }
  CEditedZones* list = nullptr;
};

TEST_F(ZoneDrawTest, SelectedZonesAreInvertedAndTheCurrentOneOutlined) {
  // Zone 1 stays unselected between two selected ones, so inverting the whole range from first to
  // last would show up as a wrong rectangle.
  Select(list->m_SelZoneIndex, {0, 2});
  list->m_nCurZone = 2;
  CRecordingDC dc(DcKind::Screen, CSize(2000, 6000));
  list->DrawClient(&dc);
  std::vector<CRect> inverted;
  for (const RecordedOp* op : dc.OpsOfKind(DrawKind::InvertRect)) inverted.push_back(op->rect);
  EXPECT_EQ(inverted, (std::vector<CRect>{CRect(300, 1100, 400, 2100), CRect(300, 4100, 400, 4600)}));
  EXPECT_TRUE(dc.OpsOfKind(DrawKind::FillRect).empty()) << "nothing but the zones";

  dc.Clear();
  list->DrawTracker(view, &dc, CDrawObj::selected);
  std::vector<std::string> dotted;
  // Filtering on the dotted pen leaves the current zone's outline and drops whatever else the
  // tracker draws, such as a frame in another pen.
  for (const RecordedOp& op : dc.Ops())
    if (op.kind == DrawKind::LineTo && op.state.pen.style == PS_DOT) dotted.push_back(op.Describe());
  EXPECT_EQ(dotted, (std::vector<std::string>{"LineTo (300,4100)-(300,4600)", "LineTo (400,4100)-(400,4600)",
                                              "LineTo (300,4100)-(400,4100)", "LineTo (300,4600)-(400,4600)"}));
  // A clip box away from the zone draws no outline; nor does an unselected list.
  CRecordingDC away(DcKind::Screen, CSize(2000, 6000));
  // The clip ends at y 1000, well above the current zone's top at y 4100.
  away.IntersectClipRect(CRect(0, 0, 2000, 1000));
  list->DrawTracker(view, &away, CDrawObj::selected);
  for (const RecordedOp& op : away.Ops()) EXPECT_NE(op.state.pen.style, static_cast<UINT>(PS_DOT)) << op.Describe();
  list->SetSelect(nullptr, FALSE);
  dc.Clear();
  list->DrawClient(&dc);
  EXPECT_TRUE(dc.OpsOfKind(DrawKind::InvertRect).empty());
}

TEST_F(ZoneDrawTest, AClickThroughTheViewSelectsTheListAndTheZone) {
  // The list starts unselected, so one click has to select the list first and then the zone: y
  // 1500 is 14 m, inside zone 0, whose reported name is 1.
  list->SetSelect(nullptr, FALSE);
  view->OnLButtonDown(MK_LBUTTON, Client(350, 1500));
  view->OnLButtonUp(0, Client(350, 1500));
  EXPECT_TRUE(view->IsSelected(list));
  EXPECT_EQ(Selection(list->m_SelZoneIndex), std::vector<int>{0});
  EXPECT_EQ(doc->Reports("selected"), std::vector<std::string>{"1:1"});
  // Selecting another object deselects the list and its zones.
  view->SelectObj(well, FALSE);
  EXPECT_TRUE(list->m_SelZoneIndex.IsEmpty());
  EXPECT_EQ(doc->Reports("deselected"), std::vector<std::string>{"1"});
}

TEST_F(ZoneDrawTest, ADoubleClickEditsTheZoneOrOpensTheSheet) {
  // y 2500 is 24 m, in zone 1; y 3500 further down is 34 m, in the gap before zone 2.
  list->OnLButtonDblClk(view, 0, CPoint(350, 2500));
  EXPECT_EQ(list->m_edited, std::vector<int>{1});
  // The sheet is modal and has no script of its own here, so the default answer is what closes it.
  // The runner is shared, which is why the last line of the test puts IDOK back.
  AfxScriptedDialogRunner().SetDefaultAnswer(IDCANCEL);
  list->OnLButtonDblClk(view, 0, CPoint(350, 3500));
  EXPECT_EQ(list->m_edited.size(), 1u) << "no zone there";
  ASSERT_FALSE(AfxScriptedDialogRunner().Shown().empty());
  EXPECT_EQ(AfxScriptedDialogRunner().Shown().back().id, IDD_VOK_BASE_PAGE) << "the object's sheet";
  // Without graphics editing there is no sheet.
  doc->m_bEditEnable = 0;
  const size_t sheets = AfxScriptedDialogRunner().Shown().size();
  list->OnLButtonDblClk(view, 0, CPoint(350, 3500));
  EXPECT_EQ(AfxScriptedDialogRunner().Shown().size(), sheets);
  AfxScriptedDialogRunner().SetDefaultAnswer(IDOK);
}

TEST_F(ZoneDrawTest, BindingTakesTheWellsStepAndReadsTheDataFlags) {
  // The VokObj table has no records, yet m_bObjFound must become 1: being there is enough.
  ASSERT_TRUE(CVokFixture(dataFile)
                  .Curve("GR", "API", 0, 60, 0.125, [](double d) { return float(d); })
                  .Table("VokObj", "GEOSTRATUM", {})
                  .Build());
  well->m_ZoneStep = 0.25;
  // The step differs from the well's 0.25, so the two checks below can tell a step that was kept
  // from one that was taken over.
  list->m_Step = 0.5;
  list->m_WellName = "########";
  list->InitVokObject();
  EXPECT_EQ(list->m_Step, 0.5) << "no data file of its own: nothing";
  list->m_WellName = dataFile;
  list->InitVokObject();
  EXPECT_EQ(list->m_Step, 0.25);
  EXPECT_EQ(list->m_bFileOpen, 1);
  EXPECT_EQ(list->m_bObjFound, 1);
}

}  // namespace
