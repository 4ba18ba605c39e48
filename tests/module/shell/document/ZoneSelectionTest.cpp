// The document's set of selected depth zones: one layer, zone names compared
// without regard to ASCII case, a second selection toggling a zone off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/shell/document/CorvaneDoc.h"
#include "platform/core/MessageBox.h"
#include "tests/support/ModuleTestSetup.h"

namespace {
enum class Op { Select, Add, Deselect, Deleted, Connect, Clear };

struct Step {
  Op op;
  int layer;
  const char* name;
  int expectedLayer;
  std::vector<std::string> expectedNames;
};

void Apply(CCorvaneDoc& doc, const Step& s) {
  switch (s.op) {
    case Op::Select: doc.OnDepthZoneSelected(s.layer, s.name, FALSE); break;
    case Op::Add: doc.OnDepthZoneSelected(s.layer, s.name, TRUE); break;
    case Op::Deselect: doc.OnDepthZoneDeselected(s.layer, s.name); break;
    case Op::Deleted: doc.OnDepthZoneDeleted(nullptr, s.layer, s.name); break;
    case Op::Connect: doc.ConnectDepthZone(s.layer, s.name); break;
    case Op::Clear: doc.RemoveAllSelectDepthZone(); break;
  }
}

std::vector<std::string> Names(const CCorvaneDoc& doc) {
  std::vector<std::string> names;
  for (INT_PTR i = 0; i < doc.m_SelZoneNames.GetSize(); ++i) names.push_back(doc.m_SelZoneNames[i].str());
  return names;
}
}  // namespace

class ZoneSelectionTest : public ::testing::Test {
 protected:
  ZoneSelectionTest() { SetUpModuleTest(temp); }
  ~ZoneSelectionTest() override { TearDownModuleTest(temp); }
  TestTempDir temp{"corvane-zonesel"};
  CScriptedMessageBox boxes;
};

TEST_F(ZoneSelectionTest, SelectionSetFollowsEachOperation) {
  const Step steps[] = {
      {Op::Add, 8, "Z1", 8, {"Z1"}},
      {Op::Add, 8, "Z2", 8, {"Z1", "Z2"}},
      // The same zone again, in another case: toggled off.
      {Op::Add, 8, "z1", 8, {"Z2"}},
      {Op::Add, 8, "Z3", 8, {"Z2", "Z3"}},
      // Another layer replaces the set.
      {Op::Add, 3, "A", 3, {"A"}},
      {Op::Add, 3, "B", 3, {"A", "B"}},
      // Without add the set starts anew, even on the same layer.
      {Op::Select, 3, "C", 3, {"C"}},
      {Op::Select, 3, "C", 3, {"C"}},
      {Op::Connect, 5, "P", 5, {"P"}},
      {Op::Add, 5, "Q", 5, {"P", "Q"}},
      {Op::Deselect, 5, "p", 5, {"Q"}},
      // A name not in the set leaves it as it is.
      {Op::Deselect, 5, "X", 5, {"Q"}},
      // The last one out empties the layer.
      {Op::Deleted, 5, "Q", -1, {}},
      {Op::Add, 8, "Z1", 8, {"Z1"}},
      // Deselecting a zone of another layer empties the whole set.
      {Op::Deselect, 3, "Z1", -1, {}},
      {Op::Add, 8, "Z1", 8, {"Z1"}},
      {Op::Clear, 0, "", -1, {}},
  };
  CCorvaneDoc doc;
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(i++);
    Apply(doc, s);
    EXPECT_EQ(doc.m_nSelZoneLayer, s.expectedLayer);
    EXPECT_EQ(Names(doc), s.expectedNames);
  }
}

TEST_F(ZoneSelectionTest, SelectedMeansSameLayerAndANonEmptyName) {
  CCorvaneDoc doc;
  doc.OnDepthZoneSelected(8, "Top Sand", TRUE);
  doc.OnDepthZoneSelected(8, "", TRUE);
  EXPECT_TRUE(doc.IsDepthZoneSelected(8, "TOP SAND"));
  EXPECT_FALSE(doc.IsDepthZoneSelected(8, "Top"));
  EXPECT_FALSE(doc.IsDepthZoneSelected(3, "Top Sand"));
  // An empty name is never reported as selected, even once added.
  EXPECT_FALSE(doc.IsDepthZoneSelected(8, ""));
  // The same name twice: each deselection takes one entry, the last first.
  CCorvaneDoc twice;
  twice.m_nSelZoneLayer = 8;
  twice.m_SelZoneNames.Add("Z1");
  twice.m_SelZoneNames.Add("Z2");
  twice.m_SelZoneNames.Add("z1");
  twice.OnDepthZoneDeselected(8, "Z1");
  EXPECT_EQ(Names(twice), (std::vector<std::string>{"Z1", "Z2"}));
}
