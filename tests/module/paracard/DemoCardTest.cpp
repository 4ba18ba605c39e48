// The demo well carries a card of the shipped method "demo": it reads
// without a complaint, and its zones are the method's layers.
#include "CardTestSupport.h"
#include "module/paracard/DemoMethod.h"
#include "suite/datalib/fixture/DemoWell.h"

namespace {

class DemoCardTest : public CardTest {};

TEST_F(DemoCardTest, TheDemoWellsCardReadsWithItsMethod) {
  ASSERT_TRUE(WriteDemoMethod(logplot.c_str()));
  const std::string data = temp.File("demo.vok");
  ASSERT_TRUE(WriteDemoWell(data));
  doc.GetMethodInfor().m_MethodName = kDemoMethodName;
  doc.GetMethodInfor().m_CardName = kDemoCardName;
  CWellObj* well = NewWell(data);
  well->m_bShowDepth = 1;
  well->m_ParaCard.Attach(well, well->m_WellName, kDemoCardName);
  const CParaCard& card = well->m_ParaCard;
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(card.m_bCfgLoaded);
  EXPECT_EQ(well->m_bShowZoneBar, 1);
  EXPECT_EQ(card.GetLayerCount(), 6);
  EXPECT_EQ(Redirections(card), "RD<RT,POR>PHIE");
  EXPECT_EQ(card.m_dRLEV, 0.5);
  // Layers give what differs; the rest comes from the layers above and the defaults.
  EXPECT_EQ(card.GetEffectiveValue(3, "RW"), CString("0.05"));
  EXPECT_EQ(card.GetEffectiveValue(4, "DENMA"), CString("2.71"));
  EXPECT_EQ(card.GetEffectiveValue(5, "GRMAX"), CString("105"));
  EXPECT_EQ(card.GetEffectiveValue(0, "M"), CString("2"));
  EXPECT_EQ(Groups(card), "泥质:GRMIN,GRMAX,CALSH | 饱和度:RW,A,M,N | 孔隙度:LITH,DENMA,DENF | *普通参数:");
  // A new card of the method starts from its defaults file.
  const std::unique_ptr<DEPTHZONE> defaults = well->m_ParaCard.ReadDefault();
  EXPECT_EQ(defaults->names.GetSize(), 10);
}

}  // namespace
