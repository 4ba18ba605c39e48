// The plot that the shipped templates build for a data file: the well as
// wide as its depth column and tracks, its title above the tracks' titles,
// and a further well from the well template placed beside it; the whole
// well's drawing, kept as a golden dump.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "DocumentTestSupport.h"
#include "module/annotations/depthbar/DepthBarObj.h"
#include "module/annotations/results/ResultObj.h"
#include "module/annotations/zones/SwallCoreObj.h"
#include "module/curves/CurveObj.h"
#include "module/shell/document/DefaultTemplates.h"
#include "tests/support/DrawingQueries.h"

namespace {

class ShippedTemplatesTest : public DocumentTest {
 protected:
  ShippedTemplatesTest() {
    folder = TemplateFolder();
    data = DataFile("W.vok", 1000, 1100, NAN);
  }
  static std::vector<CTrackObj*> TracksOf(CWellObj* well) {
    std::vector<CTrackObj*> tracks;
    POSITION pos = well->GetObjList().GetHeadPosition();
    while (pos)
      if (auto* track = dynamic_cast<CTrackObj*>(well->GetObjList().GetNextObj(pos))) tracks.push_back(track);
    return tracks;
  }
  // The bands of a well and of its tracks as the layout keeps them.
  static void ExpectBandsInPlace(CWellObj* well) {
    const std::vector<CTrackObj*> tracks = TracksOf(well);
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_EQ(well->GetRect().right, tracks.back()->GetRect().right) << "the well ends with its last track";
    EXPECT_EQ(tracks.front()->GetRect().left, well->GetClientRect().left) << "the tracks start at the depth column";
    const CRect wellTitle = well->GetTitleRect();
    EXPECT_EQ(wellTitle.bottom, well->GetHeadRect().top);
    int left = tracks.front()->GetRect().left;
    for (CTrackObj* track : tracks) {
      SCOPED_TRACE(track->m_Title.str());
      const CRect title = track->GetTitleRect();
      const CRect head = track->GetHeadRect();
      EXPECT_EQ(track->GetRect().left, left) << "side by side";
      left = track->GetRect().right;
      EXPECT_EQ(track->GetRect().top, title.top);
      EXPECT_EQ(title.bottom, head.top);
      EXPECT_EQ(head.bottom, track->GetClientRect().top);
      EXPECT_GE(title.top, wellTitle.bottom) << "below the well's title";
      EXPECT_GE(title.top, well->GetHeadRect().top) << "inside the well's head band";
      EXPECT_EQ(head.bottom, well->GetHeadRect().bottom);
      EXPECT_EQ(track->GetClientRect().top, well->GetClientRect().top);
    }
  }
  // The tracks of the one well the shipped templates build for the data file.
  std::vector<CTrackObj*> ShippedTracks() {
    if (!WriteDefaultTemplates(folder.c_str())) return {};
    CCorvaneDoc* doc = Open(data);
    if (!doc || doc->Wells().size() != 1) return {};
    return TracksOf(doc->Wells()[0]);
  }
  std::string folder;
  std::string data;
};

TEST_F(ShippedTemplatesTest, WellIsAsWideAsItsTracksWithItsTitleAboveTheirs) {
  ASSERT_TRUE(WriteDefaultTemplates(folder.c_str()));
  CCorvaneDoc* doc = Open(data);
  ASSERT_NE(doc, nullptr);
  const std::vector<CWellObj*> wells = doc->Wells();
  ASSERT_EQ(wells.size(), 1u);
  CWellObj* well = wells[0];
  EXPECT_EQ(doc->m_nHoriArrangle, HORI_ARRANGE_LEFT);
  EXPECT_EQ(well->GetRect().left, doc->GetRect().left);
  EXPECT_LT(well->GetRect().right, doc->GetRect().right) << "not stretched over the page";
  ExpectBandsInPlace(well);
}

TEST_F(ShippedTemplatesTest, FurtherWellFromTheWellTemplateStandsBesideTheFirstAndBothKeepTheirLayout) {
  ASSERT_TRUE(WriteDefaultTemplates(folder.c_str()));
  CCorvaneDoc* doc = Open(data);
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(doc->ImportVokFile(DataFile("W2.vok", 1200, 1300, NAN).c_str()));
  const std::vector<CWellObj*> wells = doc->Wells();
  ASSERT_EQ(wells.size(), 2u);
  EXPECT_EQ(wells[1]->GetRect().left, wells[0]->GetRect().right);
  // Together wider than the page: both are narrowed to share it, tracks with them.
  EXPECT_LE(wells[1]->GetRect().right, doc->GetRect().right);
  EXPECT_LE(std::abs(wells[1]->GetRect().Width() - wells[0]->GetRect().Width()), 1);
  for (CWellObj* well : wells) {
    SCOPED_TRACE(well->m_Title.str());
    ExpectBandsInPlace(well);
  }
}

TEST_F(ShippedTemplatesTest, TracksCarryTheUsualCurvesBoundToTheDataFile) {
  const std::vector<CTrackObj*> tracks = ShippedTracks();
  ASSERT_EQ(tracks.size(), 3u);
  const std::vector<std::vector<std::string>> names = {{"GR", "SP", "CAL"}, {"RT", "RXO"}, {"DEN", "CNL", "AC"}};
  for (size_t t = 0; t < tracks.size(); ++t) {
    SCOPED_TRACE(tracks[t]->m_Title.str());
    std::vector<std::string> found;
    POSITION pos = tracks[t]->GetObjList().GetHeadPosition();
    while (pos) {
      auto* curve = dynamic_cast<CCurveObj*>(tracks[t]->GetObjList().GetNextObj(pos));
      if (!curve) continue;
      found.push_back(curve->m_VokObjName.str());
      EXPECT_EQ(curve->m_WellName, data);
      EXPECT_EQ(curve->m_ScaleType, t == 1 ? CURVE_SCALE_LOG : CURVE_SCALE_LINEAR);
      EXPECT_EQ(curve->GetRect().left, tracks[t]->GetClientRect().left) << "across the column";
      // The data file holds GR only: the others draw nothing.
      EXPECT_EQ(curve->m_bNoData, curve->m_VokObjName == "GR" ? 0 : 1) << curve->m_VokObjName.str();
    }
    EXPECT_EQ(found, names[t]);
  }
  CCurveObj* den = tracks[2]->FindAliasCurve("DEN");
  ASSERT_NE(den, nullptr);
  ASSERT_EQ(den->m_FillCurves.size(), 1u);
  EXPECT_EQ(den->m_FillCurves[0]->m_Target, "CNL");
  // The target is in the track: resolving keeps the fill.
  den->FindAllFillCurve();
  ASSERT_EQ(den->m_FillCurves.size(), 1u);
  EXPECT_EQ(den->m_FillCurves[0]->m_pFillCurve, tracks[2]->FindAliasCurve("CNL"));
}

// The whole well shows the layout at once: its title, the depth column at
// its left, the tracks side by side below, each with its title, head and
// grid, the well ending with its last track; every pen, brush and font.
TEST_F(ShippedTemplatesTest, TheShippedWellDrawsAsItsGolden) {
  ASSERT_TRUE(WriteDefaultTemplates(folder.c_str()));
  CCorvaneDoc* doc = Open(DataFile("Short.vok", 1000, 1020, NAN));
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(doc->Wells().size(), 1u);
  CRecordingDC dc(DcKind::Printer);
  doc->Wells()[0]->Draw(FirstView(doc), &dc);
  EXPECT_TRUE(MatchesGolden(DrawingDump(dc), "tests/module/shell/document/golden/ShippedWell.txt"));
}

TEST_F(ShippedTemplatesTest, TheTracksShowTheCoresADepthBarAndTheResults) {
  const std::vector<CTrackObj*> tracks = ShippedTracks();
  ASSERT_EQ(tracks.size(), 3u);
  auto first = [](CTrackObj* track, const CRuntimeClass* cls) -> CVokDrawObj* {
    POSITION pos = track->GetObjList().GetHeadPosition();
    while (pos) {
      CDrawObj* obj = track->GetObjList().GetNextObj(pos);
      if (obj->IsKindOf(cls)) return static_cast<CVokDrawObj*>(obj);
    }
    return nullptr;
  };
  const CVokDrawObj* cores = first(tracks[0], RUNTIME_CLASS(CSwallCoreObj));
  const CVokDrawObj* bar = first(tracks[1], RUNTIME_CLASS(CDepthBarObj));
  const CVokDrawObj* results = first(tracks[2], RUNTIME_CLASS(CResultObj));
  ASSERT_NE(cores, nullptr);
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->m_WellName, data);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(cores->m_WellName, data) << "bound to the well's data file";
  EXPECT_EQ(bar->m_WellName, data);
  EXPECT_GT(bar->GetRect().Height(), 0) << "over the well's depth range";
}

}  // namespace
