// The property list filled from the card: one section per group, the other
// parameters, the input and output curves, each property with its label,
// default and description; what a missing configuration, short defaults,
// shared and undefined members and an unopenable data file give.
#include <fstream>

#include "PaneTestSupport.h"
#include "module/paracard/ParaCardIds.h"

namespace {

using PropListFillTest = PaneTest;

constexpr char kOneLayer[] = "1000,1100\r\nPOR=0.1\r\nend\r\n";

TEST_F(PropListFillTest, SectionsFollowTheGroupsThenOtherParametersThenTheCurves) {
  WriteCfg(kPaneCfg);
  OpenPane(kOneLayer);
  pane->FillPropList();
  // Every configured parameter is in a group: no other-parameters section. The
  // input SP has no alias, so no label, and names no curve of the file.
  EXPECT_EQ(Shown(*pane),
            "Rock[Porosity=0.2] | Fluid[Saturation=0.5,RW=0.05] | 普通参数[] | 输入曲线重定向[Gamma=GR,=] | "
            "输出曲线重定向[Porosity=POR]");
}

TEST_F(PropListFillTest, ConfiguredParametersOutsideTheGroupsGoToTheOtherSection) {
  WriteCfg(kSmallCfg);  // group Rock lists POR only
  OpenPane(kOneLayer);
  pane->FillPropList();
  EXPECT_EQ(Titles(*pane), "Rock(1) | 普通参数(0) | 其它参数(2) | 输入曲线重定向(2) | 输出曲线重定向(1)");
  EXPECT_EQ(Prop(*pane, "Saturation", "其它参数")->GetDescription(), CString("Saturation\n参数名: SW\n缺省值: 0.5"));
  // The list's look: no header (its titles set all the same), a description area.
  CParaPropList& list = pane->GetPropList();
  EXPECT_FALSE(list.IsHeaderCtrl());
  EXPECT_EQ(list.GetHeaderLabel(1), CString("Name"));
  EXPECT_TRUE(list.IsDescriptionArea());
  EXPECT_TRUE(list.IsVSDotNetLook());
}

TEST_F(PropListFillTest, WithoutConfigurationOnlyTheGeneralGroupShowsFloatTexts) {
  OpenPane("1000,1100\r\nA=1,B=2\r\nend\r\n");
  pane->FillPropList();
  EXPECT_EQ(Shown(*pane), "普通参数[A=,B=] | 输入曲线重定向[] | 输出曲线重定向[]");
  EXPECT_EQ(Prop(*pane, "A")->GetValidChars(), CString("1234567890.-"));
  EXPECT_EQ(Prop(*pane, "A")->GetDescription(), CString("\n参数名: A\n缺省值: "));
}

TEST_F(PropListFillTest, ShortDefaultsLeaveTheLastParametersEmpty) {
  WriteCfg("PARCARD_CFG\r\nINPNAME\r\n{\r\n\tPOR=Porosity\r\n\tSW=Saturation\r\n\tRW\r\n}\r\n"
           "PARA\r\n{\r\n\t0.1,\r\n}\r\nGROUP\r\n{\r\n\tAll,POR,SW,RW\r\n}\r\n");
  OpenPane(kOneLayer);
  pane->FillPropList();
  EXPECT_EQ(Shown(*pane), "All[Porosity=0.1,Saturation=,RW=] | 普通参数[] | 输入曲线重定向[] | 输出曲线重定向[]");
  EXPECT_EQ(Prop(*pane, "RW")->GetDescription(), CString("\n参数名: RW\n缺省值: "));
}

TEST_F(PropListFillTest, AMemberOfTwoGroupsShowsInBothAndTakesTheLayersValueInBoth) {
  WriteCfg("PARCARD_CFG\r\nINPNAME\r\n{\r\n\tPOR=Porosity\r\n}\r\nPARA\r\n{\r\n\t0.2,\r\n}\r\n"
           "GROUP\r\n{\r\n\tG1,POR\r\n\tG2,POR\r\n}\r\n");
  OpenPane(kOneLayer);
  EXPECT_EQ(Shown(*pane), "G1[Porosity=0.1] | G2[Porosity=0.1] | 普通参数[] | 输入曲线重定向[] | 输出曲线重定向[]");
}

TEST_F(PropListFillTest, AnUndefinedMemberIsAFloatTextWithoutDefault) {
  WriteCfg("PARCARD_CFG\r\nINPNAME\r\n{\r\n\tPOR=Porosity\r\n}\r\nPARA\r\n{\r\n\t0.2,\r\n}\r\n"
           "GROUP\r\n{\r\n\tG1,XX,POR\r\n}\r\n");
  OpenPane(kOneLayer);
  pane->FillPropList();
  EXPECT_EQ(Shown(*pane), "G1[XX=,Porosity=0.2] | 普通参数[] | 输入曲线重定向[] | 输出曲线重定向[]");
  EXPECT_EQ(Prop(*pane, "XX")->GetValidChars(), CString("1234567890.-"));
  EXPECT_EQ(Prop(*pane, "XX")->GetDescription(), CString("\n参数名: XX\n缺省值: "));
}

TEST_F(PropListFillTest, InputCurvesChooseAmongTheDataFilesCurves) {
  WriteCfg(kPaneCfg);
  OpenPane("GR<GR,SP<NOPE\r\n1000,1100\r\nPOR=0.1\r\nend\r\n");
  CBCGPProp* gamma = Prop(*pane, "Gamma", "输入曲线重定向");
  ASSERT_NE(gamma, nullptr);
  ASSERT_EQ(gamma->GetOptionCount(), 2);
  EXPECT_STREQ(gamma->GetOption(0), "") << "the empty name first";
  EXPECT_STREQ(gamma->GetOption(1), "GR");
  EXPECT_FALSE(gamma->IsAllowEdit());
  EXPECT_EQ(gamma->FormatProperty(), CString("GR"));
  EXPECT_EQ(gamma->GetDescription(), CString("Gamma\n参数名: GR\n缺省值: GR"));
  // A redirection to a curve the file lacks shows empty; SP has no alias and so no label.
  CBCGPProp* sp = Prop(*pane, "", "输入曲线重定向");
  ASSERT_NE(sp, nullptr);
  EXPECT_EQ(sp->FormatProperty(), CString(""));
  EXPECT_EQ(sp->GetDescription(), CString("\n参数名: SP\n缺省值: NOPE"));
  // An output may name a curve not made yet.
  CBCGPProp* output = Prop(*pane, "Porosity", "输出曲线重定向");
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(output->GetOptionCount(), 0);
  EXPECT_TRUE(output->IsAllowEdit());
}

TEST_F(PropListFillTest, AnUnopenableDataFileGivesInputsNoOptionsAndEmptyValues) {
  WriteCfg(kPaneCfg);
  const std::string path = temp.File("broken.vok");
  std::ofstream(path, std::ios::binary) << "this is no data file";
  well = AttachedWell(path);
  pane = OpenPaneOf(well, 0);
  ASSERT_NE(pane, nullptr);
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages()[0].second, path + "\nFile Open Error");
  CBCGPProp* gamma = Prop(*pane, "Gamma", "输入曲线重定向");
  ASSERT_NE(gamma, nullptr);
  EXPECT_EQ(gamma->GetOptionCount(), 0);
  EXPECT_EQ(gamma->FormatProperty(), CString(""));
  EXPECT_EQ(Titles(*pane), "Rock(1) | Fluid(2) | 输入曲线重定向(2) | 输出曲线重定向(1)")
      << "the configuration's groups, no general group";
}

}  // namespace
