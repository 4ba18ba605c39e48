// Showing a layer: the effective values of layer n (the defaults past the
// last layer) under both label modes, an edit stored in the current layer
// itself, and panes whose label modes are their own.
#include "PaneTestSupport.h"
#include "module/paracard/ParaCardIds.h"

namespace {

// Starts each test on layer 0 of the three-layer card, with aliases as labels.
class ShowLayerTest : public PaneTest {
 protected:
  ShowLayerTest() {
    WriteCfg(kPaneCfg);
    OpenPane(kThreeLayers);
  }
  // The values of POR, SW and RW as the list shows them, "POR,SW,RW".
  std::string Values(const char* por, const char* sw) {
    // RW has no alias and is labelled by its name in both modes, so only the other two labels are
    // passed in.
    return Prop(*pane, por)->FormatProperty().str() + "," + Prop(*pane, sw)->FormatProperty().str() + "," +
           Prop(*pane, "RW")->FormatProperty().str();
  }
};

TEST_F(ShowLayerTest, EachLayerShowsItsEffectiveValuesInBothLabelModes) {
  struct Case {
    int layer;
    const char* values;
  };
  // A value carries on downwards until a later layer sets it again. Layer 1 sets only SW, so it
  // shows 0.1 from layer 0 with its own 0.6; layer 2 sets POR to 0.3 and keeps that 0.6. Layers 3
  // and 7 do not exist and fall back to the defaults 0.2, 0.5 and 0.05.
  const Case cases[] = {{0, "0.1,0.5,0.05"}, {1, "0.1,0.6,0.05"}, {2, "0.3,0.6,0.05"},
                        {3, "0.2,0.5,0.05"}, {7, "0.2,0.5,0.05"}};
  // Aliases come first because the pane opens with them; a single press then switches to names for
  // the second pass.
  for (bool aliases : {true, false}) {
    if (!aliases) {
      ASSERT_TRUE(Press(*pane, ID_PARA_SHOW_ALIAS));
    }
    ASSERT_EQ(pane->IsShowParaAlias(), aliases);
    for (const Case& c : cases) {
      pane->ShowLayer(c.layer);
      EXPECT_EQ(pane->GetCurrentLayer(), c.layer);
      EXPECT_EQ(aliases ? Values("Porosity", "Saturation") : Values("POR", "SW"), c.values)
          << "layer " << c.layer << (aliases ? " with aliases" : " with names");
    }
  }
  // The loop ended on layer 7, so that is the layer that must remain.
  pane->ShowLayer(-1);
  EXPECT_EQ(pane->GetCurrentLayer(), 7) << "a negative layer does nothing";
}

TEST_F(ShowLayerTest, TogglingTheLabelsRebuildsTheListAndKeepsTheLayersValues) {
  pane->ShowLayer(1);
  ASSERT_TRUE(Press(*pane, ID_PARA_SHOW_ALIAS));
  // With names as labels, SP gets a visible label, which it lacks while aliases show. The values
  // are still those of layer 1, not the defaults that a freshly filled list holds.
  EXPECT_EQ(Shown(*pane), "Rock[POR=0.1] | Fluid[SW=0.6,RW=0.05] | 普通参数[] | 输入曲线重定向[GR=GR,SP=] | "
                          "输出曲线重定向[POR=POR]");
  ASSERT_TRUE(Press(*pane, ID_PARA_SHOW_ALIAS));
  EXPECT_EQ(Values("Porosity", "Saturation"), "0.1,0.6,0.05");
}

TEST_F(ShowLayerTest, AnEditLandsInTheCurrentLayerItself) {
  pane->ShowLayer(2);
  ASSERT_TRUE(Enter(*pane, "Saturation", "0.7"));
  EXPECT_EQ(Layers(well->m_ParaCard), "1000-1010:POR=0.1 | 1010-1020:SW=0.6 | 1020-1030:POR=0.3,SW=0.7")
      << "SW showed layer 1's value; the edit is layer 2's own, under the parameter's name";
  // Layer 2 already has its own POR, so 0.35 replaces the 0.3 instead of adding a second entry.
  ASSERT_TRUE(Enter(*pane, "Porosity", "0.35"));
  EXPECT_EQ(Layers(well->m_ParaCard), "1000-1010:POR=0.1 | 1010-1020:SW=0.6 | 1020-1030:POR=0.35,SW=0.7");
  EXPECT_TRUE(well->m_ParaCard.IsModified());
  // Past the last layer an edit is shown but stored nowhere.
  pane->ShowLayer(3);
  // The entry is accepted, yet the card text below must equal the one before it, because layer 3
  // has no record to write to.
  ASSERT_TRUE(Enter(*pane, "RW", "9"));
  EXPECT_EQ(Layers(well->m_ParaCard), "1000-1010:POR=0.1 | 1010-1020:SW=0.6 | 1020-1030:POR=0.35,SW=0.7");
}

TEST_F(ShowLayerTest, EachPaneKeepsItsOwnLabels) {
  CParaCardBar* first = pane;
  // The second well has its own data file and card, so an edit in one pane cannot show up in the
  // other by way of shared data.
  CWellObj* second = AttachedWell(DataFile(std::string(kThreeLayers), "W2.vok"));
  CParaCardBar* other = OpenPaneOf(second, 1);
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(Press(*first, ID_PARA_SHOW_ALIAS));
  EXPECT_FALSE(first->IsShowParaAlias());
  EXPECT_TRUE(other->IsShowParaAlias()) << "a new pane and the toggle of another leave this one alone";
  other->ShowLayer(1);
  EXPECT_EQ(Prop(*other, "Saturation")->FormatProperty(), CString("0.6"));
  ASSERT_TRUE(Enter(*other, "Saturation", "0.8"));
  EXPECT_EQ(Layers(second->m_ParaCard), "1000-1010:POR=0.1 | 1010-1020:SW=0.8 | 1020-1030:POR=0.3")
      << "stored under the parameter's name, not its alias";
  // A pane opened now shows aliases again, and the first keeps its names.
  CWellObj* third = AttachedWell(DataFile(std::string(kThreeLayers), "W3.vok"));
  CParaCardBar* newest = OpenPaneOf(third, 0);
  ASSERT_NE(newest, nullptr);
  EXPECT_TRUE(newest->IsShowParaAlias());
  EXPECT_FALSE(first->IsShowParaAlias());
  // The first pane still stands on layer 0, which sets no SW, so the default 0.5 shows under the
  // plain name.
  EXPECT_EQ(Prop(*first, "SW")->FormatProperty(), CString("0.5"));
}

// Without aliases the labels are empty and cannot tell two curves apart, so the test picks
// properties by position. An edit must still reach the curve behind that very property.
TEST_F(ShowLayerTest, CurvesWithoutAliasesEachKeepTheirOwnRedirection) {
  WriteCfg("PARCARD_CFG\r\nINCURVE\r\n{\r\n\tGR\r\n\tSP\r\n}\r\nOUTCURVE\r\n{\r\n\tA\r\n\tB\r\n}\r\n");
  // The fixture has already opened a pane on the earlier configuration; this one is opened after
  // the rewrite, on another file, to get the new curves.
  OpenPane(kThreeLayers, 0, "W2.vok");
  CBCGPProp* section = Section(*pane, "输出曲线重定向");
  ASSERT_NE(section, nullptr);
  ASSERT_EQ(section->GetSubItemsCount(), 2);
  EXPECT_EQ(section->GetSubItem(1)->GetName(), CString("")) << "both are unlabelled while aliases show";
  ASSERT_TRUE(pane->GetPropList().SetPropertyText(section->GetSubItem(1), "BOUT"));
  // Only B is redirected. Had the curve been looked up by its empty label, A could have received
  // BOUT instead.
  EXPECT_EQ(Redirections(well->m_ParaCard), "B>BOUT");
  CBCGPProp* inputs = Section(*pane, "输入曲线重定向");
  ASSERT_TRUE(pane->GetPropList().SetPropertyText(inputs->GetSubItem(1), "GR"));
  // Inputs are written with < and outputs with >, and the earlier output redirection survives the
  // input edit.
  EXPECT_EQ(Redirections(well->m_ParaCard), "SP<GR,B>BOUT");
}

}  // namespace
