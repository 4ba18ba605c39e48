// The view's selection rules: which objects are selected alone, which may
// join any selection, and what selecting a well tells the document.
#include <map>
#include <string>
#include <vector>

#include "ViewTestSupport.h"
#include "module/annotations/zones/DepthPointObj.h"
#include "module/annotations/zones/SwallCoreObj.h"
#include "module/curves/CurveObj.h"
#include "module/res/ResourceIds.h"
#include "platform/ui/CmdUI.h"
#include "suite/plotbase/TextObj.h"

namespace {

// Drives SelectObj and DeSelectObj over one set of named objects and compares the resulting
// selection as a string of names. The constructor puts two texts straight into the document and
// the curve, zones, point and core into a child track of the well, and files them by name in a
// map. Selection turns the view's list back into those names, in selection order. Without a well
// the constructor stops early, which leaves the track null for the assertion that opens the tests.
class SelectionTest : public ViewTest {
 protected:
  SelectionTest() {
    if (!well) return;
    track = AddChildTrack(view, well);
    view->SelectObj(nullptr, FALSE);
    objects["text"] = AddText(CRect(600, 100, 700, 150));
    objects["text2"] = AddText(CRect(600, 200, 700, 250));
    objects["well"] = well;
    objects["track"] = track;
    objects["curve"] = Place(new CCurveObj);
    objects["zone"] = AddZone(track);
    objects["zone2"] = AddZone(track);
    objects["point"] = Place(new CDepthPointObj);
    objects["core"] = Place(new CSwallCoreObj);
  }
  CDrawObj* AddText(const CRect& rect) {
    auto* text = new CTextObj(rect, "t");
    doc->AddObj(text);
    return text;
  }
  // Needs the track to be set, since it borrows the track's well name and head rectangle. The
  // object is created before it joins the track, and a refused AddObj shows as a failed
  // expectation, not as a null result.
  CDrawObj* Place(CVokDrawObj* obj) {
    obj->CreateObj(track->m_WellName, "", track->GetHeadRect(), nullptr, doc);
    EXPECT_TRUE(track->AddObj(obj, PARENT_TYPE_LAYOUT));
    return obj;
  }
  // An object missing from the map adds nothing to the text, and one listed twice would give its
  // name twice; that is how "zone" after "zone" proves that it was not added again.
  std::string Selection() const {
    std::string names;
    for (CDrawObj* obj : Selected()) {
      for (const auto& [name, o] : objects)
        if (o == obj) names += (names.empty() ? "" : " ") + name;
    }
    return names;
  }
  std::vector<CDrawObj*> Selected() const {
    std::vector<CDrawObj*> list;
    POSITION pos = view->GetSelection().GetHeadPosition();
    while (pos) list.push_back(view->GetSelection().GetNextObj(pos));
    return list;
  }

  CTrackObj* track = nullptr;
  std::map<std::string, CDrawObj*> objects;
};

TEST_F(SelectionTest, SelectingWithAddFollowsTheSingleSelectKinds) {
  ASSERT_NE(track, nullptr);
  struct Case {
    const char* first;
    const char* second;
    const char* expected;
  };
  const Case cases[] = {
      {"text", "text2", "text text2"},   // plain objects gather
      {"text", "well", "well"},          // a single-select kind clears the rest
      {"well", "text", "text"},          // so does anything while one is selected
      {"track", "curve", "curve"},
      {"curve", "track", "track"},
      {"well", "zone", "well zone"},     // zones and points join any selection
      {"curve", "point", "curve point"},
      {"track", "core", "track core"},   // a core is a point list
      {"zone", "zone2", "zone zone2"},
      {"zone", "zone", "zone"},          // and are not toggled off
      {"core", "core", "core"},
      {"text", "text", ""},              // a plain object is
      {"curve", "curve", "curve"},       // a single-select one is selected alone again
      {"zone", "well", "well"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    // Selecting without add drops what the case before left, so the cases don't depend on their
    // order.
    view->SelectObj(objects.at(c.first), FALSE);
    view->SelectObj(objects.at(c.second), TRUE);
    EXPECT_EQ(Selection(), c.expected);
    // The object's own flag and the view's answer must agree, for the unselected objects too.
    for (const auto& [name, obj] : objects) EXPECT_EQ(obj->IsSelected(), view->IsSelected(obj)) << name;
    // The object passed last is current even where the add toggled it off: "text" twice leaves an
    // empty selection with the text still current.
    EXPECT_EQ(view->GetCurrentObj(), objects.at(c.second));
  }
}

TEST_F(SelectionTest, SelectingWithoutAddSelectsAlone) {
  ASSERT_NE(track, nullptr);
  view->SelectObj(objects["text"], FALSE);
  view->SelectObj(objects["text2"], TRUE);
  view->SelectObj(objects["zone"], FALSE);
  EXPECT_EQ(Selection(), "zone");
  view->SelectObj(nullptr, FALSE);
  EXPECT_EQ(Selection(), "");
  EXPECT_EQ(view->GetCurrentObj(), nullptr);
}

TEST_F(SelectionTest, SingleSelectKindsAndTheMultiSelectFlag) {
  ASSERT_NE(track, nullptr);
  const std::map<std::string, bool> single = {{"text", false}, {"well", true},  {"track", true},
                                              {"curve", true}, {"zone", true},  {"point", true},
                                              {"core", true}};
  for (const auto& [name, expected] : single) {
    SCOPED_TRACE(name);
    EXPECT_EQ(view->IsUnMultiSelectObj(objects.at(name)), expected);
    view->SelectObj(objects.at(name), FALSE);
    // The flag is the inverse of the kind: 1 after the text, 0 after the six others, zones and
    // points included although they may join a selection.
    EXPECT_EQ(doc->m_bMultiSelect, expected ? 0 : 1);
    EXPECT_EQ(view->AnyUnMultiSelectObjSelected(), expected);
  }
  view->SelectObj(objects["text"], FALSE);
  view->SelectObj(objects["text2"], TRUE);
  EXPECT_FALSE(view->AnyUnMultiSelectObjSelected());
}

TEST_F(SelectionTest, SelectingAWellGivesTheDocumentItsScale) {
  ASSERT_NE(track, nullptr);
  well->m_nDepthScaleIndex = 5;
  well->m_DepthScale = 1000;
  view->SelectObj(objects["text"], FALSE);
  // Rules out that the document had this scale already, so the values below come from selecting
  // the well.
  EXPECT_NE(doc->m_DepthScale, 1000);
  view->SelectObj(well, TRUE);
  EXPECT_EQ(doc->m_nDepthScaleIndex, 5);
  EXPECT_EQ(doc->m_DepthScale, 1000);
}

TEST_F(SelectionTest, DeselectingAContainerDeselectsWhatIsInsideIt) {
  ASSERT_NE(track, nullptr);
  view->SelectObj(well, FALSE);
  view->SelectObj(objects["zone"], TRUE);
  // Selected last, the point is now the current object, and it lies in the track.
  view->SelectObj(objects["point"], TRUE);
  ASSERT_EQ(Selection(), "well zone point");
  view->DeSelectObj(track);  // not selected itself; its zone and point are
  EXPECT_EQ(Selection(), "well");
  EXPECT_FALSE(objects["zone"]->IsSelected());
  EXPECT_EQ(view->GetCurrentObj(), nullptr) << "the current object lay inside";
}

}  // namespace

namespace {

// Commands reach the last selected object through the view.
TEST_F(SelectionTest, CommandsReachTheLastSelectedObject) {
  ASSERT_NE(track, nullptr);
  view->SelectObj(objects["text"], FALSE);
  EXPECT_FALSE(AfxDispatchCommand(view, ID_ZONE_CROSS_FIRST)) << "a text has no zone tools";
  EXPECT_FALSE(AfxQueryCommandState(view, ID_OBJECT_DATA_COPY).updateHandled);
  view->SelectObj(objects["curve"], FALSE);
  EXPECT_TRUE(AfxDispatchCommand(view, ID_ZONE_CROSS_FIRST)) << "the curve's own map";
  EXPECT_TRUE(AfxQueryCommandState(view, ID_OBJECT_DATA_COPY).updateHandled);
  view->SelectObj(nullptr, FALSE);
  // With the selection empty, the command that the curve just took finds no handler.
  EXPECT_FALSE(AfxDispatchCommand(view, ID_ZONE_CROSS_FIRST));
}

}  // namespace
