/*
 * Builds the plot the curve tests work on and drives it as a user would. Construction subscribes
 * to the update hub, makes the plot and sets the document for data editing; the helpers then write
 * a data file and hang well, track and curve on it, in that order, since each takes the one
 * before. Gestures go straight to an object's mouse handlers and share the static points of
 * CDrawObj, so a press, its moves and its release belong together. The reading helpers open the
 * file anew, so they show what was stored, not what the curve object holds in memory. The
 * destructor resets the state that outlives a test.
 */
#include "CurveEditTestSupport.h"

#include <cmath>

#include "module/curves/CurveFile.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/StatusBar.h"
#include "suite/datalib/VokFaults.h"
#include "suite/datalib/fixture/VokFixture.h"

CurveEditTest::CurveEditTest() {
  // Subscribed before the plot is made, so updates also holds whatever the setup announces; a test
  // that counts updates clears the list first.
  m_hub = CVokUpdateHub::Subscribe([this](const VokObjectUpdate& update) { updates.push_back(update); });
  doc = NewPlot();
  view = FirstView(doc);
  if (!doc || !view) {
    ADD_FAILURE() << "no plot";
    return;
  }
  doc->SetRect(CRect(0, 0, 2000, 6000));
  // Working on data, not on the template: the heads' edges are no handles.
  doc->m_bEditEnable = TRUE;
  doc->m_bEditTemplate = FALSE;
  view->MoveWindow(0, 0, 1920, 1920);
  doc->ResetHistory();
  AfxScriptedPopupMenu().Clear();
  AfxScriptedDialogRunner().Clear();
}

// Faults, gesture, menu and dialog scripts are global and would reach the next test. The hub's
// callback captures this, so it is dropped here, while updates still exists; documents close
// before that and can still report.
CurveEditTest::~CurveEditTest() {
  CVokFaults::Reset();
  CDrawObj::ResetGesture();
  AfxScriptedPopupMenu().Clear();
  AfxScriptedDialogRunner().SetDefaultAnswer(IDOK);
  AfxScriptedDialogRunner().Clear();
  app.CloseAllDocuments(TRUE);
  CVokUpdateHub::Unsubscribe(m_hub);
}

std::string CurveEditTest::DataFile(const std::string& name, const std::function<void(CVokFixture&)>& more) {
  const std::string path = temp.File(name);
  CVokFixture fixture(path);
  fixture.Curve("GR", "API", kTop, kBottom, 0.125, [](double d) { return float(d - kTop); });
  // Runs before Build, so the caller's curves land in the same file as GR.
  if (more) more(fixture);
  EXPECT_TRUE(fixture.Build());
  return path;
}

CWellObj* CurveEditTest::AddWell(const std::string& file, bool bent) {
  doc->m_ViewDirection = "XE";
  doc->m_nViewScale = 10000;
  auto* well = new CWellObj;
  well->OnChangeDepC(kDepC, 0);
  well->CreateObj(file.c_str(), CRect(50, 20, 700, 1000), nullptr, doc);
  well->m_TopDepth = kTop;
  well->m_bShowTrace = bent ? 1 : 0;
  if (bent) {
    EXPECT_EQ(well->InitWellTrace(), 1);
  }
  doc->AddObj(well);
  return well;
}

CTrackObj* CurveEditTest::AddTrack(const std::string& file, int left, int right, CWellObj* well) {
  auto* track = new CTrackObj;
  track->OnChangeDepC(kDepC, 0);
  track->CreateObj(CRect(left, 20, right, kBodyTop), nullptr, doc, kTop, kBottom);
  track->m_WellName = file.c_str();
  // The track goes into one list only: the well's, with the well as its parent, or the document's
  // own.
  if (well) {
    well->GetObjList().AddTail(track);
    track->SetParentObj(well, PARENT_TYPE_LAYOUT);
  } else {
    doc->AddObj(track);
  }
  return track;
}

CCurveObj* CurveEditTest::AddCurve(CTrackObj* track, const char* name, const char* display) {
  const CRect head = track->GetRect();
  auto* curve = new CCurveObj;
  // Created under the display name and bound to name afterwards, so the title can differ from the
  // curve that is read. The head is first 60 units wide and is set to the track's full width
  // below.
  curve->CreateObj(track->m_WellName, display ? display : name, CRect(head.left, 60, head.left + 60, kBodyTop),
                   nullptr, doc);
  curve->m_VokObjName = name;
  curve->m_TopDepth = kTop;
  curve->m_BottomDepth = kBottom;
  curve->OnChangeDepC(kDepC, 0);
  curve->SetHeadRect(CRect(head.left, 60, head.right, kBodyTop));
  track->GetObjList().AddTail(curve);
  curve->SetParentObj(track, PARENT_TYPE_LAYOUT);
  curve->SetWellName(track->m_WellName);
  return curve;
}

void CurveEditTest::Select(CCurveObj* curve) { view->SelectObj(curve, FALSE); }

void CurveEditTest::Press(CDrawObj* obj, CPoint point, UINT flags) {
  CDrawObj::ResetGesture();
  // Both points start at the press, so the first move is measured from there.
  CDrawObj::c_down = CDrawObj::c_last = point;
  obj->OnLButtonDown(view, flags | MK_LBUTTON, point);
}

void CurveEditTest::Move(CDrawObj* obj, CPoint point, UINT flags) {
  obj->OnMouseMove(view, flags | MK_LBUTTON, point);
  // Stored after the handler has run, which therefore still sees the previous point.
  CDrawObj::c_last = point;
}

void CurveEditTest::Release(CDrawObj* obj, CPoint point, UINT flags) {
  // MK_LBUTTON is left out because the button is already up.
  obj->OnLButtonUp(view, flags, point);
  CDrawObj::ResetGesture();
  CDrawObj::c_ToolShape = TOOL_SELECT;
}

void CurveEditTest::Drag(CDrawObj* obj, CPoint from, const std::vector<CPoint>& moves, UINT flags) {
  Press(obj, from, flags);
  for (const CPoint& p : moves) Move(obj, p, flags);
  // Releases at the last move; without moves it is a plain click at from.
  Release(obj, moves.empty() ? from : moves.back(), flags);
}

void CurveEditTest::ChooseSegment(CCurveObj* curve, double from, double to) {
  // The line's first point is drawn a unit below the head; the press is at the depth itself.
  const CPoint start(LinePoint(curve, from).x, YOf(from));
  // x stays at the start point and only the depth changes: 1010 to 1011 goes from y 180 to y 188.
  Drag(curve, start, {CPoint(start.x, YOf(to))});
}

CPoint CurveEditTest::LinePoint(CCurveObj* curve, double depth) {
  double top = depth, bottom = depth;
  CPoint* points = nullptr;
  // The same depth serves as top and bottom; the call may return neighbouring points too, hence
  // the search for the one at that depth.
  const int count = curve->GetPoint(top, bottom, points);
  for (int i = 0; i < count; ++i)
    if (std::fabs(curve->DepthOfPoint(points + i) - depth) < 1e-6) return points[i];
  ADD_FAILURE() << "no point of the line at " << depth;
  // Lets the test go on after the recorded failure. The x is right for GR only, whose value is
  // depth - kTop.
  return CPoint(XOf(depth - kTop), YOf(depth));
}

std::vector<float> CurveEditTest::Samples(const std::string& file, const char* name, double top, int count) {
  CCurveFile curve(file.c_str(), name, VOK_OPEN_READ);
  if (!curve.IsOpen()) return {};
  // Prefilled with the null value, so a sample that Read does not fill shows as null and not as 0.
  std::vector<float> values(static_cast<size_t>(count), VOK_NULL_VALUE);
  curve.Read(top, count, values.data());
  return values;
}

bool CurveEditTest::HasCurve(const std::string& file, const char* name) {
  return CCurveFile(file.c_str(), name, VOK_OPEN_READ).IsOpen();
}

tagVOK_CURVE CurveEditTest::CurveInfo(const std::string& file, const char* name) {
  CCurveFile curve(file.c_str(), name, VOK_OPEN_READ);
  return curve.Info();
}

CString CurveEditTest::Pane(int index) const { return main->GetMessageBar()->GetPaneText(index); }

// Rounds to the nearest unit; floor with 0.5 added does so above kTop as well as below it, where a
// plain cast would round towards zero.
int CurveEditTest::YOf(double depth) { return kBodyTop + static_cast<int>(std::floor((depth - kTop) / kDepC + 0.5)); }

std::vector<float> CurveEditTest::Working(const CCurveObj* curve) {
  if (!curve->m_pSegValues) return {};
  // A copy, so a test can keep the values from before a command and compare them afterwards.
  return std::vector<float>(curve->m_pSegValues.get(), curve->m_pSegValues.get() + curve->m_nSegValues);
}

SelectedCurveTest::SelectedCurveTest() {
  file = DataFile("W.vok");
  track = AddTrack(file);
  curve = AddCurve(track, "GR");
  Select(curve);
}

std::vector<float> Ramp(int count, float first, float step) {
  std::vector<float> values;
  // Each value is computed from its index, so rounding errors do not add up: Ramp(3, 1, 0.5) gives
  // 1, 1.5, 2.
  for (int i = 0; i < count; ++i) values.push_back(first + step * static_cast<float>(i));
  return values;
}
