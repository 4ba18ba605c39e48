/*
 * Checks a plot document through its public calls: command routing, hit testing, page geometry,
 * restore-file and magic rules, and saving then loading. The fixture gives each test a fresh
 * environment and document, so objects added in one test are not seen in another. The save test
 * reads the file back into a second document, so what it finds there came from disk.
 */
#include <gtest/gtest.h>

#include "PlotBaseTestSupport.h"
#include "platform/os/Printer.h"
#include "platform/ui/CmdUI.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/ClipRectObj.h"
#include "suite/plotbase/TextObj.h"

namespace {

class DraxelDocTest : public ::testing::Test {
 protected:
  // Declared before the document, so settings and resources are ready when the document is built
  // and are torn down after it.
  PlotTestEnvironment env;
  CTestPlotDoc doc;
};

TEST_F(DraxelDocTest, EditEnableCommandTogglesTheFlag) {
  EXPECT_EQ(doc.m_bEditEnable, 1);
  EXPECT_TRUE(doc.OnCmdMsg(ID_EDIT_ENABLE, 0, nullptr, nullptr));
  EXPECT_EQ(doc.m_bEditEnable, 0);
  EXPECT_TRUE(doc.OnCmdMsg(ID_EDIT_ENABLE, 0, nullptr, nullptr));
  EXPECT_EQ(doc.m_bEditEnable, 1);
}

TEST_F(DraxelDocTest, ObjectAtFindsTheTopmostAndTheDeepest) {
  auto* below = new CDrawObj(CRect(0, 0, 100, 100));
  auto* above = new CDrawObj(CRect(50, 50, 150, 150));
  auto* inner = new CDrawObj(CRect(60, 60, 70, 70));
  above->AddObj(inner, 0);
  doc.AddObj(below);
  doc.AddObj(above);
  EXPECT_EQ(doc.ObjectAt(nullptr, CPoint(10, 10)), below);
  // (80, 80) lies in both outer rectangles; the object added last wins.
  EXPECT_EQ(doc.ObjectAt(nullptr, CPoint(80, 80)), above);
  // All three rectangles contain (65, 65), and the child is preferred to its parent.
  EXPECT_EQ(doc.ObjectAt(nullptr, CPoint(65, 65)), inner);
  EXPECT_EQ(doc.ObjectAt(nullptr, CPoint(500, 500)), nullptr);
  EXPECT_EQ(doc.GetClipRectObject(), nullptr);
  auto* clip = new CClipRectObj(CRect(0, 0, 10, 10));
  doc.AddObj(clip);
  EXPECT_EQ(doc.GetClipRectObject(), clip);
  doc.RemoveObj(clip);
  EXPECT_EQ(doc.GetClipRectObject(), nullptr);
  // RemoveObj only detached the object, so the test has to delete it.
  delete clip;
}

TEST_F(DraxelDocTest, PageFromThePrinterAndPageUnitConversion) {
  CFixedPrinter printer(PrinterPage{4960, 7016, 600, false});  // A4 at 600 dpi
  doc.ComputePageSize();
  // 7016 dots at 600 dpi are 11.69 inches, or 1169 hundredths, less the margin.
  EXPECT_EQ(doc.GetRect().bottom, 1169 - doc.m_nBottomMargin);
  EXPECT_EQ(doc.GetRect().TopLeft(), doc.GetPageOrigin());

  doc.SetPageOffset(1000);
  CRect r(10, 1100, 20, 1200);
  doc.LPtoPP(&r);
  // Only y moves: 1100 - 1000 = 100.
  EXPECT_EQ(r, CRect(10, 100, 20, 200));
  doc.PPtoLP(&r);
  EXPECT_EQ(r, CRect(10, 1100, 20, 1200));
  CPoint points[2] = {{1, 1001}, {2, 1002}};
  doc.LPtoPP(points, 2);
  EXPECT_EQ(points[1], CPoint(2, 2));
}

TEST_F(DraxelDocTest, RestoreFilesAndMagic) {
  EXPECT_TRUE(doc.IsRestoreFile("/w/W1.RST"));
  EXPECT_FALSE(doc.IsRestoreFile("/w/W1.cvf"));
  doc.m_strRestorePath = "/tmp/backup.cvf";
  EXPECT_TRUE(doc.IsRestoreFile("/TMP/backup.CVF"));
  EXPECT_STREQ(doc.GetMagic(), "QUENDAR WPF");
  doc.SetMagic("QUENDAR CPF");
  EXPECT_STREQ(doc.GetMagic(), "QUENDAR CPF");
  doc.SetMagic("SHORT");
  // Padded with six spaces to the 11 characters of the longer magics.
  EXPECT_STREQ(doc.GetMagic(), "SHORT      ");
  EXPECT_EQ(doc.GetVersion(), VersionTag("3.12  "));
}

TEST_F(DraxelDocTest, SavedPlotOpensAgainAndStartsAFreshHistory) {
  doc.AddObj(new CTextObj(CRect(1, 2, 3, 4), "saved"));
  doc.m_DepthScale = 200;
  doc.m_nDepthUnit = DEPTH_UNIT_FEET;
  const std::string path = env.temp.File("plot.cvf");
  ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
  CTestPlotDoc copy;
  ASSERT_TRUE(copy.OnOpenDocument(path.c_str()));
  ASSERT_EQ(copy.GetObjList().GetCount(), 1);
  EXPECT_DOUBLE_EQ(copy.m_DepthScale, 200);
  EXPECT_EQ(copy.m_nDepthUnit, DEPTH_UNIT_FEET);
  EXPECT_FALSE(copy.IsModified());
  EXPECT_FALSE(copy.CanUndo());
  EXPECT_FALSE(copy.OnOpenDocument(env.temp.File("missing.cvf").c_str()));
}

}  // namespace
