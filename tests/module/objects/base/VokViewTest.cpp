/*
 * Sends mouse input to a real plot view on the headless window host and checks what the view drew,
 * which areas it invalidated and where the object ended up. The tests speak in plot coordinates,
 * Client turns them into pixels for the view, and the recorded drawing is again in plot
 * coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ObjectsTestSupport.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/headless/HeadlessWindowHost.h"
#include "suite/plotbase/ClipRectObj.h"
#include "suite/plotbase/DraxelMDIChildWnd.h"
#include "suite/plotbase/DraxelView.h"
#include "tests/support/PlotFixture.h"

namespace {

CorvaneModuleStartup ViewPlots() {
  CorvaneModuleStartup startup;
  startup.documentClass = RUNTIME_CLASS(CTestCorvaneDoc);
  startup.childFrameClass = RUNTIME_CLASS(CDraxelMDIChildWnd);
  startup.viewClass = RUNTIME_CLASS(CDraxelView);
  return startup;
}

// Gestures through a plot view: the focus copy's XOR outline and repaints.
class VokViewTest : public PlotFixture {
 protected:
  VokViewTest() : PlotFixture(ViewPlots()) {}
  void SetUp() override {
    doc = static_cast<CTestCorvaneDoc*>(app.OpenDocumentFile(nullptr));
    ASSERT_NE(doc, nullptr);
    POSITION pos = doc->GetFirstViewPosition();
    view = static_cast<CDraxelView*>(doc->GetNextView(pos));
    view->MoveWindow(0, 0, 1920, 1920);
    obj = MakeVokObj(doc, nullptr, 100, 200, 1000, 1127);
    // The document holds the object from here on; this class does not delete it.
    doc->AddObj(obj);
  }
  // Hundredths of an inch to pixels at 96 per inch, by integer division that drops the fraction.
  // The points used here divide evenly: 125 gives 120, 150 gives 144 and 225 gives 216.
  static CPoint Client(int x, int y) { return CPoint(x * 96 / 100, y * 96 / 100); }
  std::vector<std::string> ClientDrawing() const { return AfxHeadlessWindowHost()->LastClientDrawing(view); }
  static bool Has(const std::vector<std::string>& ops, const std::string& text) {
    return std::any_of(ops.begin(), ops.end(), [&](const std::string& op) { return op.find(text) != std::string::npos; });
  }

  CTestCorvaneDoc* doc = nullptr;
  CDraxelView* view = nullptr;
  CVokDrawObj* obj = nullptr;
};

TEST_F(VokViewTest, DraggingDrawsTheFocusCopyAndDropsNowhereWithoutATrack) {
  view->OnLButtonDown(MK_LBUTTON, Client(125, 225));
  ASSERT_TRUE(obj->IsSelected());
  ASSERT_NE(obj->m_pFocusObj, nullptr);
  EXPECT_EQ(CDrawObj::m_SelectMode, SELECT_MOVE);
  view->OnMouseMove(MK_LBUTTON, Client(150, 225));
  const std::vector<std::string> ops = ClientDrawing();
  // The pointer went 25 units to the right, so the outline runs from 125 to 185 instead of 100 to
  // 160. Only the focus copy has moved at this point.
  EXPECT_TRUE(Has(ops, "Rectangle (125,200)-(185,240)")) << "the moved head's outline";
  EXPECT_EQ(obj->m_pFocusObj->m_HeadRect, CRect(125, 200, 185, 240));
  view->OnLButtonUp(0, Client(150, 225));
  EXPECT_EQ(obj->m_pFocusObj, nullptr);
  // Releasing deletes the focus copy either way; the object takes a new place only if the copy
  // lies over a track, and this document has none.
  EXPECT_EQ(obj->m_HeadRect, CRect(100, 200, 160, 240)) << "no track under the copy";
}

TEST_F(VokViewTest, InvalObjRepaintsTheObjectAndTheClipRectangle) {
  doc->AddObj(new CClipRectObj(CRect(0, 500, 400, 600)));
  // Drops what opening the view and adding the objects recorded, so the first records below belong
  // to InvalObj.
  AfxHeadlessWindowHost()->Clear();
  obj->InvalObj(view);
  const auto& records = AfxHeadlessWindowHost()->Invalidations();
  ASSERT_GE(records.size(), 2u);
  // The order counts: the clip rectangle is invalidated before the object.
  EXPECT_TRUE(records[0].erase) << "the clip rectangle";
  EXPECT_FALSE(records[1].erase) << "the object, without erasing";
  EXPECT_GE(AfxHeadlessWindowHost()->UpdateCalls(), 1);
}

}  // namespace
