/*
 * Saves a template from a throwaway document holding one well, then opens a plot on a second data
 * file and keeps its document, view and first well for the tests. Tracks and curves are added by
 * selecting the parent and dispatching the view's command, while zones are built and attached by
 * hand. The scripted dialog runner is shared state, so the destructor resets it.
 */
#include "ViewTestSupport.h"

#include <cmath>

#include "module/curves/CurveIds.h"
#include "module/shell/view/ViewIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"

ViewTest::ViewTest() {
  const std::string folder = TemplateFolder();
  CCorvaneDoc source;
  AddWell(source, DataFile("Template.vok", 500, 600, NAN), CRect(0, 0, 197, 500));
  EXPECT_TRUE(source.Wells()[0]->SaveTemplate((folder + "/.hxt").c_str()));
  // The template must already be on disk here. Each later step is guarded, so a failed open leaves
  // the members null instead of crashing the constructor.
  doc = OpenPlot("W.vok", 1000, 1100);
  if (doc) view = FirstView(doc);
  if (view) view->MoveWindow(0, 0, 1920, 1920);
  if (doc) well = FirstWell(doc);
}

// Sheets are confirmed unless a test cancels them.
ViewTest::~ViewTest() {
  AfxScriptedDialogRunner().SetDefaultAnswer(IDOK);
  AfxScriptedDialogRunner().Clear();
}

CCorvaneDoc* ViewTest::OpenPlot(const std::string& name, double top, double bottom) {
  return Open(DataFile(name, top, bottom, NAN));
}

CTrackObj* ViewTest::AddChildTrack(CCorvaneView* on, CTrackObj* parent) {
  on->SelectObj(parent, FALSE);
  if (!AfxDispatchCommand(on, ID_ADD_TRACK)) return nullptr;
  // The new track is picked up through the selection, so this relies on the command leaving it
  // selected last.
  return dynamic_cast<CTrackObj*>(on->GetLastSelected());
}

CCurveObj* ViewTest::AddCurve(CTrackObj* track) {
  view->SelectObj(track, FALSE);
  // The new curve's data page refuses it without a name.
  AfxScriptedDialogRunner().Script(IDD_CURVE_BASE_PAGE, DialogScript().Text(IDC_CURVE_NAME, "GR").Ok());
  if (!AfxDispatchCommand(view, ID_ADD_CURVE)) return nullptr;
  return LastChild<CCurveObj>(track);
}

CDepthZoneObj* ViewTest::AddZone(CTrackObj* track) {
  auto* zone = new CDepthZoneObj;
  CRect head = track->GetHeadRect();
  // The head keeps the track's width but is cut to a strip 10 units high.
  head.bottom = head.top + 10;
  zone->CreateObj(track->m_WellName, "", head, nullptr, track->GetDocument());
  zone->OnChangeDepC(track->GetDepC(), 0);
  zone->SetDepth(track->m_TopDepth, track->m_BottomDepth);
  EXPECT_TRUE(track->AddObj(zone, PARENT_TYPE_LAYOUT));
  return zone;
}
