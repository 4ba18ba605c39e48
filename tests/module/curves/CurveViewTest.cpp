// Curves in a plot opened through the application: added by the view's
// command, and a fill whose target the view deletes.
#include <cmath>

#include "module/curves/CurveIds.h"
#include "module/curves/CurveObj.h"
#include "module/shell/view/ViewIds.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "tests/module/shell/document/DocumentTestSupport.h"

namespace {

// The constructor saves a well from a scratch document as a template, then opens a second data
// file through the application. well stays null when the open fails or yields no well, so each
// test checks it before doing anything else.
class CurveView : public DocumentTest {
 protected:
  CurveView() {
    const std::string folder = TemplateFolder();
    CCorvaneDoc source;
    AddWell(source, DataFile("Template.vok", 500, 600, NAN), CRect(0, 0, 197, 500));
    EXPECT_TRUE(source.Wells()[0]->SaveTemplate((folder + "/.hxt").c_str()));
    doc = Open(DataFile("W.vok", 1000, 1100, NAN));
    view = FirstView(doc);
    if (doc && !doc->Wells().empty()) well = doc->Wells()[0];
  }
  // Answers still queued and a changed default would otherwise reach the dialogs of the next test.
  ~CurveView() override {
    AfxScriptedDialogRunner().SetDefaultAnswer(IDOK);
    AfxScriptedDialogRunner().Clear();
  }
  // Selects the well, runs the add command and takes the last curve in the well's list as the new
  // one. Null means that the command was not handled or that the list holds no curve.
  CCurveObj* AddCurve(const char* name) {
    view->SelectObj(well, FALSE);
    // The new curve's data page refuses it without a name.
    AfxScriptedDialogRunner().Script(IDD_CURVE_BASE_PAGE, DialogScript().Text(IDC_CURVE_NAME, name).Ok());
    if (!AfxDispatchCommand(view, ID_ADD_CURVE)) return nullptr;
    CCurveObj* added = nullptr;
    POSITION pos = well->GetObjList().GetHeadPosition();
    while (pos)
      if (auto* curve = dynamic_cast<CCurveObj*>(well->GetObjList().GetNextObj(pos))) added = curve;
    if (!added) return nullptr;
    // Name and alias are set before InitVokObject, so that the initialisation sees the final name.
    added->m_VokObjName = name;
    added->SetObjAliasName(name);
    added->InitVokObject();
    return added;
  }

  CCorvaneDoc* doc = nullptr;
  CCorvaneView* view = nullptr;
  CWellObj* well = nullptr;
};

TEST_F(CurveView, TheViewAddsACurveThatDrawsItsData) {
  ASSERT_NE(well, nullptr);
  CCurveObj* curve = AddCurve("GR");
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->GetParentObj(), well);
  EXPECT_EQ(curve->GetParentType(), PARENT_TYPE_LAYOUT);
  EXPECT_EQ(curve->m_WellName, well->m_WellName);
  EXPECT_EQ(curve->m_bNoData, 0);
  CRecordingDC dc(DcKind::Screen, CSize(4000, 8000));
  curve->DrawClient(&dc);
  EXPECT_FALSE(dc.OpsOfKind(DrawKind::Polyline).empty());
}

TEST_F(CurveView, AFillTargetDeletedThroughTheViewIsNotReadAgain) {
  ASSERT_NE(well, nullptr);
  CCurveObj* target = AddCurve("GR");
  CCurveObj* grid = AddCurve("50");
  ASSERT_TRUE(target && grid);
  auto* fill = new CCurveFill;
  fill->m_Target = "GR";
  grid->AddFillCurve(fill);
  // Up to here the fill knows its target only by name; this call has to turn the name into the
  // pointer checked next.
  grid->FindAllFillCurve();
  ASSERT_EQ(fill->m_pFillCurve, target);
  CRecordingDC dc(DcKind::Screen, CSize(4000, 8000));
  grid->DrawFill(nullptr, &dc);
  // Shows that the fill draws while its target exists. Without this, the empty recording at the
  // end would prove nothing.
  const size_t filled = dc.Ops().size();
  EXPECT_GT(filled, 0u);
  // Delete takes the curve out of its track without asking the others' fills.
  view->SelectObj(target, FALSE);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_EDIT_CLEAR));
  // The fill outlives its target, so the second DrawFill really meets an entry whose curve is
  // gone. It must draw nothing and also drop the pointer.
  ASSERT_EQ(grid->m_FillCurves.size(), 1u);
  dc.Clear();
  grid->DrawFill(nullptr, &dc);
  EXPECT_TRUE(dc.Ops().empty()) << "its target is gone";
  EXPECT_EQ(fill->m_pFillCurve, nullptr);
}

}  // namespace
