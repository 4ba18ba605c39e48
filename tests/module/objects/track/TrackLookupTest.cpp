// Look-ups over a track's curves, fills removed with their curve, and the
// children's tables joined side by side.
#include <string>
#include <vector>

#include "TrackTestSupport.h"
#include "module/curves/CurveObj.h"
#include "module/res/ResourceIds.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/plotbase/ClipRectObj.h"
#include "suite/plotbase/TextClipboard.h"

namespace {

using TrackLookup = TrackTest;

// Gives the curve two separate names: the display name that FindAliasCurve and fills go by, and
// the file name that FindCurve matches together with the data file's path. Both are in place
// before AddObj.
CCurveObj* AddCurve(CTrackObj* track, CCorvaneDoc& doc, const char* display, const char* name) {
  auto* curve = new CCurveObj;
  curve->CreateObj("", display, CRect(0, 170, 100, 200), track, &doc);
  curve->m_VokObjName = name;
  track->AddObj(curve, PARENT_TYPE_LAYOUT);
  return curve;
}

// The fill belongs to owner and refers to other twice, by display name and by pointer, so look-ups
// of either kind can match it.
CCurveFill* FillAgainst(CCurveObj* owner, CCurveObj* other) {
  auto* fill = new CCurveFill;
  fill->m_Target = other->GetDisplayName();
  fill->m_pFillCurve = other;
  owner->AddFillCurve(fill);
  return fill;
}

// FindLastCurve returns the child directly before the given one in the track's list, and only if
// that child is a curve. With gr, twin and sp in that order, sp yields twin and gr yields nothing.
TEST_F(TrackLookup, CurvesAreFoundByDisplayNameAndFileName) {
  CTrackObj* track = NewTrack();
  track->m_HoriVokVertArrangle = 0;  // the heads keep the order they were added in
  CCurveObj* gr = AddCurve(track, doc, "GR", "GR_1");
  CCurveObj* twin = AddCurve(track, doc, "GR", "GR_2");
  CCurveObj* sp = AddCurve(track, doc, "SP", "SP");
  EXPECT_EQ(track->FindAliasCurve("GR"), gr);  // the earlier of two
  EXPECT_EQ(track->FindAliasCurve("gr"), nullptr);  // case counts
  EXPECT_EQ(track->FindCurve(track->m_WellName, "GR_2"), twin);
  EXPECT_EQ(track->FindCurve("other.vok", "GR_2"), nullptr);
  EXPECT_EQ(track->FindLastCurve(gr), nullptr);  // the first child
  EXPECT_EQ(track->FindLastCurve(twin), gr);
  EXPECT_EQ(track->FindLastCurve(sp), twin);
  // A curve preceded by a child track has no curve before it.
  CTrackObj* child = NewTrack(CRect(0, 200, 100, 400), 1000, 1100, track);
  track->AddObj(child, PARENT_TYPE_LAYOUT);
  CCurveObj* vertical = new CCurveObj;
  // Must be set before AddObj, because the direction decides the place in the list: child tracks
  // first, then vertical heads, then horizontal ones. This curve therefore lands right behind the
  // child track.
  vertical->m_nDrawDirect = VOK_DRAW_VERTICAL;
  vertical->CreateObj("", "AC", CRect(0, 170, 30, 200), track, &doc);
  track->AddObj(vertical, PARENT_TYPE_LAYOUT);
  EXPECT_EQ(track->FindLastCurve(vertical), nullptr);
}

// A fill is looked up by the curve it is drawn against, not by its owner: gr counts as a fill
// curve, while sp, which holds the fill, does not.
TEST_F(TrackLookup, FillsAgainstARemovedCurveGoWithIt) {
  CTrackObj* track = NewTrack();
  CCurveObj* gr = AddCurve(track, doc, "GR", "GR");
  CCurveObj* sp = AddCurve(track, doc, "SP", "SP");
  FillAgainst(sp, gr);
  EXPECT_EQ(track->IsFillCurve(gr), 1);
  EXPECT_EQ(track->IsFillCurve(CString("GR")), 1);
  EXPECT_EQ(track->IsFillCurve(sp), 0);
  EXPECT_EQ(track->RemoveFillCurve(CString("CAL")), 1);  // nothing removed
  track->RemoveObj(gr, 0);  // without fill removal the fill stays
  EXPECT_EQ(sp->m_FillCurves.size(), 1u);
  // The curve was only detached, so the same object can go back in for the second removal.
  track->AddObj(gr, PARENT_TYPE_LAYOUT);
  // The second argument of 1 also drops the fills that refer to gr from the other curves;
  // otherwise sp would keep a pointer to a curve that is deleted below.
  EXPECT_EQ(track->RemoveObj(gr, 1), 1);
  EXPECT_TRUE(sp->m_FillCurves.empty());
  EXPECT_EQ(track->GetObjList().Find(gr), nullptr);
  delete gr;
}

// A child whose table is given.
class TableVok : public CVokDrawObj {
 public:
  explicit TableVok(std::vector<std::string> rows) : m_rows(std::move(rows)) {}
  // Ignores the requested depth range and appends its fixed rows, reporting a step of 0.5.
  int GetDataArray(CStringArray& rows, double, double, double& step) override {
    for (const std::string& r : m_rows) rows.Add(CString(r));
    step = 0.5;
    return 1;
  }
  std::vector<std::string> m_rows;
};

// The first table has three rows of two columns, the second five rows of one. Rows are paired by
// index, and where the first table has run out its two columns stay as empty cells, so the fourth
// row is two tabs followed by u.
TEST_F(TrackLookup, ChildTablesAreJoinedSideBySide) {
  CTrackObj* track = NewTrack();
  auto* first = new TableVok({"1\ta", "2\tb", "3\tc"});
  auto* second = new TableVok({"x", "y", "z", "u", "v"});
  for (TableVok* vok : {first, second}) {
    vok->CreateObj("", "T", CRect(0, 170, 100, 200), track, &doc);
    track->AddObj(vok, PARENT_TYPE_LAYOUT);
  }
  CStringArray rows;
  double step = 0;
  EXPECT_EQ(track->GetDataArray(rows, 1000, 1100, step), 1);
  ASSERT_EQ(rows.GetSize(), 5);
  EXPECT_EQ(rows[0], "1\ta\tx");
  EXPECT_EQ(rows[2], "3\tc\tz");
  EXPECT_EQ(rows[3], "\t\tu");
  EXPECT_EQ(rows[4], "\t\tv");
  EXPECT_DOUBLE_EQ(step, 0.5);
}

// Depth is 1000 + (y - 200) * 0.01, rounded to the nearest 0.125. An offset of 0.05 is 0.4 of an
// eighth and drops to 0, while 0.07 is 0.56 of one and rises to 0.125.
TEST_F(TrackLookup, TheCopiedRangeSnapsTheClipRectangleToEighthsWithinTheTrack) {
  CTrackObj* track = NewTrack();
  track->OnChangeDepC(0.01, 0);  // a hundredth a unit: y 205 lies at 1000.05
  auto* clip = new CClipRectObj(CRect(0, 205, 400, 5203));
  doc.AddObj(clip);
  struct Case {
    CRect clip;
    double start, end;
  };
  const std::vector<Case> cases = {
      {CRect(0, 205, 400, 5203), 1000.0, 1050.0},      // 1000.05 and 1050.03 down to eighths
      {CRect(0, 207, 400, 20000), 1000.125, 1100.0},   // 1000.07 up; a bottom past the track's is its bottom
      {CRect(0, 100, 400, 300), 1000.0, 1001.0},       // a top above the track's is its top
  };
  // A marker text: it survives the loop only if no cancelled copy writes to the clipboard.
  CTextClipboard::SetText("kept");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    clip->SetRect(c.clip);
    // The answer has to be queued before the copy, which opens the dialog and waits for its result
    // within the call.
    AfxScriptedDialogRunner().Script(5612, DialogScript().Cancel());
    track->ObjectDataCopy();
    const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(5612);
    ASSERT_TRUE(shown);
    // Compared as numbers, so the count of decimals shown in the edit field does not matter.
    EXPECT_DOUBLE_EQ(std::stod(shown->Control(IDC_TABLE_START_DEPTH)->text), c.start);
    EXPECT_DOUBLE_EQ(std::stod(shown->Control(IDC_TABLE_END_DEPTH)->text), c.end);
  }
  EXPECT_EQ(CTextClipboard::GetText(), "kept") << "a cancelled copy leaves the clipboard alone";
  AfxScriptedDialogRunner().Clear();
}

}  // namespace

#include "module/annotations/zones/DepthZoneObj.h"

namespace {

// Zones are numbered from 1 and each is one depth unit thick: two zones give 1 from 1000 to 1001
// and 2 from 1001 to 1002. The number is the key the look-up receives as text.
CDepthZoneObj* ZoneList(CTrackObj* track, CCorvaneDoc& doc, int layerSystem, int zones) {
  auto* list = new CDepthZoneObj;
  list->CreateObj("", "Z", CRect(0, 170, 100, 200), track, &doc);
  list->m_nLayerSystem = layerSystem;
  for (int i = 0; i < zones; ++i) list->m_Zones.push_back(new DEPTH_ZONE{i + 1, 1000.0f + i, 1001.0f + i});
  track->AddObj(list, PARENT_TYPE_LAYOUT);
  return list;
}

// Key 2 of system 8 exists in both lists, and the child track's wins. Key 4 exists only in the
// track's own list of five, so the search must go on after the child track fails.
TEST_F(TrackLookup, DepthZoneListsAreFoundByLayerSystemAndKeyInChildTracksFirst) {
  CTrackObj* track = NewTrack();
  CTrackObj* child = NewTrack(CRect(0, 200, 100, 400), 1000, 1100, track);
  track->AddObj(child, PARENT_TYPE_LAYOUT);
  CDepthZoneObj* inChild = ZoneList(child, doc, 8, 2);
  CDepthZoneObj* own = ZoneList(track, doc, 8, 5);
  CDepthZoneObj* other = ZoneList(track, doc, 3, 5);
  EXPECT_EQ(track->GetDepthZone(8, "2"), inChild);  // the child track comes first in the list
  EXPECT_EQ(track->GetDepthZone(8, "4"), own);
  EXPECT_EQ(track->GetDepthZone(3, "1"), other);
  // A system without a list and a key beyond the last zone both give null.
  EXPECT_EQ(track->GetDepthZone(5, "1"), nullptr);
  EXPECT_EQ(track->GetDepthZone(8, "9"), nullptr);
}

}  // namespace
