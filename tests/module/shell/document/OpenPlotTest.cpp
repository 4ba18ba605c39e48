// Opening a plot for a data file: the extension rule, the data path, the
// three routes of building a plot from the templates, the new well's place,
// the undo history, and a built plot saved and opened again.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "DocumentTestSupport.h"
#include "module/shell/document/DefaultTemplates.h"
#include "suite/plotbase/TextObj.h"

// Follows a data file on its way to an open plot. The two path rules are checked as plain tables;
// after that the fixture writes template files into the template folder and calls Open, and the
// files found there decide how the plot is built. The method of the data file has no name, so its
// own templates are called just .cvt for a plot and .hxt for a well, beside the default ones.
// Further tests import wells, undo, change the method, or save the plot and open it again.
TEST(CorvaneAppTest, ExtensionRuleMapsThePathItOpens) {
  struct Case {
    const char* path;
    const char* opened;
  };
  // A known extension is matched in any case and written in lower case, and .vok turns into the
  // default extension. A path without an extension gets .plt, while the unknown .MBK stays as it
  // is. A dot in a folder name does not count, with either separator, and a name that is nothing
  // but .vok has no extension.
  const Case cases[] = {
      {"D:\\data\\W.VOK", "D:\\data\\W.cvf"}, {"/data/W.vok", "/data/W.cvf"},
      {"/data/W.Cvf", "/data/W.cvf"},         {"/data/W", "/data/W.plt"},
      {"/my.dir/W", "/my.dir/W.plt"},         {"D:\\my.dir\\W", "D:\\my.dir\\W.plt"},
      {"/data/W.MBK", "/data/W.MBK"},         {".vok", ".vok.plt"},
      {"/data/W.HXT", "/data/W.hxt"},
  };
  for (const Case& c : cases) EXPECT_EQ(CCorvaneApp::MapDocumentPath(c.path, "cvf"), c.opened) << c.path;
  EXPECT_EQ(CCorvaneApp::MapDocumentPath("/data/W.vok", ""), "/data/W.plt") << "no default extension";
}

TEST(CorvaneDocPathTest, DataPathStopsAtTheLastSeparator) {
  struct Case {
    const char* plot;
    const char* data;
  };
  // Only the last extension after the last separator is replaced, so W.x.cvf gives W.x.vok and
  // my.dir stays whole. A name that starts with its only dot has no extension and gets .vok added.
  const Case cases[] = {{"/d/W.cvf", "/d/W.vok"},   {"/d/W.x.cvf", "/d/W.x.vok"}, {"/my.dir/W", "/my.dir/W.vok"},
                        {"D:\\my.dir\\W", "D:\\my.dir\\W.vok"}, {"/d/W", "/d/W.vok"}, {".cvf", ".cvf.vok"}};
  for (const Case& c : cases) EXPECT_EQ(CCorvaneDoc::DataPathOf(c.plot), c.data) << c.plot;
}

// Starts each test with a data file from 1000 to 1100 and a template folder without templates. A
// test has to write the templates it wants before it calls Open.
class OpenPlotTest : public DocumentTest {
 protected:
  OpenPlotTest() {
    folder = TemplateFolder();
    data = DataFile("W.vok", 1000, 1100, NAN);
  }
  // A plot file saved from a document holding the given objects.
  void SavePlot(const std::string& path, bool withWell, bool withText) {
    CCorvaneDoc source;
    if (withText) source.AddObj(new CTextObj(CRect(60, 60, 200, 90), "title"));
    // The well is bound to another file with other depths, so a test can tell whether opening has
    // bound it to the new data file.
    if (withWell) AddWell(source, DataFile("Other.vok", 500, 600, NAN), CRect(60, 100, 260, 600));
    ASSERT_TRUE(source.OnSaveDocument(path.c_str()));
  }
  void SaveWellTemplate(const std::string& path, const CRect& rect) {
    CCorvaneDoc source;
    CWellObj* well = AddWell(source, DataFile("Other.vok", 500, 600, NAN), rect);
    ASSERT_TRUE(well->SaveTemplate(path.c_str()));
  }
  std::vector<CWellObj*> WellsOf(CCorvaneDoc* doc) { return doc->Wells(); }
  // A new well's depth area begins 64 below the page top; its title and head stand above it.
  static int TopOfNewWell(CCorvaneDoc* doc) {
    return doc->GetRect().top + 64 - CTrackObj::kTitleHeight - CTrackObj::kHeadHeight;
  }
  std::string folder;
  std::string data;
};

TEST_F(OpenPlotTest, DefaultTemplateBuildsThePlotWhenNothingElseIsThere) {
  SavePlot(folder + "/default.cvt", false, true);
  CCorvaneDoc* doc = Open(data);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetPathName(), temp.File("W.cvf"));
  EXPECT_EQ(doc->GetObjList().GetCount(), 1);
  // The list names the data file even though the template brought only a text and no well object.
  ASSERT_EQ(doc->GetWellNames().size(), 1u);
  EXPECT_EQ(doc->GetWellNames()[0]->m_WellName, data);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_FALSE(doc->CanUndo()) << "the built plot starts the history";
  EXPECT_FALSE(std::filesystem::exists(temp.File("W.cvf"))) << "built, not yet saved";
}

// With nothing to build from, Open gives null and not an empty plot.
TEST_F(OpenPlotTest, NoPlotOpensWithoutAnyTemplate) { EXPECT_EQ(Open(data), nullptr); }

TEST_F(OpenPlotTest, PlotTemplateOfTheMethodComesFirstAndIsBoundToTheDataFile) {
  SavePlot(folder + "/default.cvt", false, true);
  SavePlot(folder + "/.cvt", true, false);  // the method has no name
  CCorvaneDoc* doc = Open(data);
  ASSERT_NE(doc, nullptr);
  const auto wells = WellsOf(doc);
  // The default template holds only a text, so a well here shows that the method's plot template
  // was taken.
  ASSERT_EQ(wells.size(), 1u);
  EXPECT_EQ(wells[0]->m_WellName, data);
  EXPECT_EQ(doc->GetObjList().GetCount(), 1) << "not the default template";
  EXPECT_EQ(doc->GetWellNames().size(), 1u);
}

TEST_F(OpenPlotTest, PlotTemplateThatDoesNotLoadIsPassedOver) {
  // The temporary stream closes at the end of this statement, so the file is complete before Open
  // reads it.
  std::ofstream(folder + "/.cvt") << "not a plot";
  SavePlot(folder + "/default.cvt", false, true);
  CCorvaneDoc* doc = Open(data);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetObjList().GetCount(), 1);
  EXPECT_TRUE(WellsOf(doc).empty());
}

TEST_F(OpenPlotTest, MethodWellTemplateBuildsOneWellAtTheNewWellPlace) {
  SaveWellTemplate(folder + "/.hxt", CRect(0, 0, 197, 500));
  CCorvaneDoc* doc = Open(data);
  ASSERT_NE(doc, nullptr);
  auto wells = WellsOf(doc);
  ASSERT_EQ(wells.size(), 1u);
  EXPECT_EQ(wells[0]->m_WellName, data);
  EXPECT_EQ(wells[0]->m_TemplateName, folder + "/.hxt");
  EXPECT_EQ(doc->GetWellNames().size(), 1u);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_FALSE(doc->CanUndo());

  // A further well with the layout off lands right of the selected one, 64 below the page top.
  doc->m_nHoriArrangle = HORI_ARRANGE_NONE;
  doc->m_nVertAlign = VERT_ALIGN_NONE;
  doc->m_bBeginTop = 0;
  // Copied before the import, as the expected place of the second well is worked out from it.
  const CRect first = wells[0]->GetRect();
  ASSERT_TRUE(doc->ImportVokFile(DataFile("W2.vok", 1200, 1300, NAN).c_str()));
  wells = WellsOf(doc);
  ASSERT_EQ(wells.size(), 2u);
  EXPECT_EQ(wells[1]->GetRect().left, first.right);
  EXPECT_EQ(wells[1]->GetRect().top, TopOfNewWell(doc));
  EXPECT_EQ(wells[1]->GetRect().Width(), 197);
  EXPECT_TRUE(doc->IsModified());

  ASSERT_TRUE(doc->CanUndo());
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(WellsOf(doc).size(), 1u) << "back to the built plot";
  // The import made the one undo step. Below it lies the built plot, where the history starts.
  EXPECT_FALSE(doc->CanUndo());
}

TEST_F(OpenPlotTest, NewWellOnAnEmptyPlotStartsAtThePageEdge) {
  SavePlot(folder + "/default.cvt", false, false);
  SaveWellTemplate(folder + "/default.hxt", CRect(0, 0, 197, 500));
  CCorvaneDoc* doc = Open(data);
  ASSERT_NE(doc, nullptr);
  doc->m_nHoriArrangle = HORI_ARRANGE_NONE;
  doc->m_nVertAlign = VERT_ALIGN_NONE;
  doc->m_bBeginTop = 0;
  // The plot holds no object yet, so there is no well to stand beside and the left edge falls back
  // to the page's.
  CWellObj* well = dynamic_cast<CWellObj*>(FirstView(doc)->AddWellObject(data));
  ASSERT_NE(well, nullptr);
  EXPECT_EQ(well->GetRect().left, doc->GetRect().left);
  EXPECT_EQ(well->GetRect().top, TopOfNewWell(doc));
  EXPECT_EQ(well->GetRect().Width(), 197);
  EXPECT_EQ(well->m_TemplateName, folder + "/default.hxt") << "no method well template";
  // The object name is the data file's name without folder and extension.
  EXPECT_EQ(well->GetObjName(), "W");
}

TEST_F(OpenPlotTest, BuiltPlotSavedAndOpenedAgainIsEqualObjectByObject) {
  SaveWellTemplate(folder + "/.hxt", CRect(0, 0, 197, 500));
  CCorvaneDoc* built = Open(data);
  ASSERT_NE(built, nullptr);
  built->AddObj(new CTextObj(CRect(600, 60, 700, 90), "note"));
  ASSERT_TRUE(built->DoFileSave());
  // Taken before the document is closed, since built is not to be used after that.
  const auto before = ObjectImages(*built);
  built->OnCloseDocument();

  // The same data path now finds the saved W.cvf, so the plot is read and not built from the
  // template.
  CCorvaneDoc* reopened = Open(data);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetPathName(), temp.File("W.cvf"));
  EXPECT_EQ(ObjectImages(*reopened), before);
  EXPECT_EQ(reopened->GetWellNames().size(), 1u) << "the stored list is kept";
  EXPECT_FALSE(reopened->IsModified());
}

TEST_F(OpenPlotTest, WellTemplateOpensAsOneNewWell) {
  SavePlot(folder + "/default.cvt", false, false);
  SaveWellTemplate(folder + "/mine.hxt", CRect(0, 0, 150, 500));
  CCorvaneDoc* doc = Open(data);
  ASSERT_NE(doc, nullptr);
  // Where file names are case-sensitive the first spelling may fail, and the second is then tried.
  // The || stops at the first success, so one well is added, not two.
  ASSERT_TRUE(doc->OpenWellTemplate((folder + "/mine.HXT").c_str()) || doc->OpenWellTemplate((folder + "/mine.hxt").c_str()));
  const auto wells = WellsOf(doc);
  ASSERT_EQ(wells.size(), 1u);
  EXPECT_EQ(wells[0]->GetRect().Width(), 150);
  std::ofstream(folder + "/bad.hxt") << "junk";
  EXPECT_FALSE(doc->OpenWellTemplate((folder + "/bad.hxt").c_str()));
  EXPECT_EQ(WellsOf(doc).size(), 1u) << "nothing changed";
}

TEST_F(OpenPlotTest, MethodWithOnlyAWellTemplateReloadsTheWellsAndDropsTheRest) {
  SavePlot(folder + "/default.cvt", true, true);
  CCorvaneDoc* doc = Open(data);
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(doc->GetObjList().GetCount(), 2);
  // Saved only after opening, so it had no part in building the plot with its text and well.
  SaveWellTemplate(folder + "/M2.hxt", CRect(0, 0, 240, 500));
  // A copy with a new name is handed over. There is an M2.hxt but no M2.cvt, so the well is loaded
  // again from the template and the text has nothing to come from.
  CMethodInfor method = doc->GetMethodInfor();
  method.m_MethodName = "M2";
  doc->OnMethodChange(method);
  const auto wells = WellsOf(doc);
  ASSERT_EQ(doc->GetObjList().GetCount(), 1) << "the text is gone";
  ASSERT_EQ(wells.size(), 1u);
  EXPECT_EQ(wells[0]->m_TemplateName, folder + "/M2.hxt");
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(OpenPlotTest, MethodWithoutTemplatesOfItsOwnBuildsThePlotAsOpeningDoes) {
  // The rebuilt wells take their data file's depths: they are laid out again, not left
  // hanging over the page top where the template's depths put their heads.
  ASSERT_TRUE(WriteDefaultTemplates(folder.c_str()));
  CCorvaneDoc* doc = Open(data);
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(WellsOf(doc).size(), 1u);
  // Kept by value, because the method change builds the wells again and they have to be fetched
  // anew.
  const CRect built = WellsOf(doc)[0]->GetRect();
  CMethodInfor method = doc->GetMethodInfor();
  // No template is named M3, so the default ones must serve and give the same rectangle as the
  // opening did.
  method.m_MethodName = "M3";
  doc->OnMethodChange(method);
  ASSERT_EQ(WellsOf(doc).size(), 1u);
  EXPECT_EQ(WellsOf(doc)[0]->GetRect(), built);
  EXPECT_GE(WellsOf(doc)[0]->GetRect().top, doc->GetRect().top);
}

TEST_F(OpenPlotTest, ShippedTemplatesBuildAPlotWithADepthColumnAndTracks) {
  ASSERT_TRUE(WriteDefaultTemplates(folder.c_str()));
  CCorvaneDoc* doc = Open(data);
  ASSERT_NE(doc, nullptr);
  auto wells = WellsOf(doc);
  ASSERT_EQ(wells.size(), 1u);
  CWellObj* well = wells[0];
  EXPECT_EQ(well->m_WellName, data);
  EXPECT_EQ(well->m_bShowDepth, 1);
  EXPECT_EQ(well->m_nDepthTrackPos, DEPTH_TRACK_LEFT);
  EXPECT_DOUBLE_EQ(well->m_TopDepth, 1000);
  std::vector<CString> titles;
  POSITION pos = well->GetObjList().GetHeadPosition();
  // GetNextObj moves pos on within the condition, so children that are not tracks are passed over
  // without ending the loop.
  while (pos)
    if (auto* track = dynamic_cast<CTrackObj*>(well->GetObjList().GetNextObj(pos))) {
      titles.push_back(track->m_Title);
      EXPECT_NE(track->GetGridObj(), nullptr);
      EXPECT_GT(track->GetRect().left, well->GetRect().left) << "right of the depth column";
    }
  // Compared in list order, so the order of the tracks counts as well as their titles.
  EXPECT_EQ(titles, (std::vector<CString>{"自然伽马", "电阻率", "孔隙度"}));

  // The well template gives a further well the same tracks.
  ASSERT_TRUE(doc->ImportVokFile(DataFile("W2.vok", 1200, 1300, NAN).c_str()));
  wells = WellsOf(doc);
  ASSERT_EQ(wells.size(), 2u);
  EXPECT_EQ(wells[1]->m_TemplateName, folder + "/default.hxt");
  // The first well came with the plot template and the second from default.hxt; equal child counts
  // show that the two templates agree.
  EXPECT_EQ(wells[1]->GetObjList().GetCount(), well->GetObjList().GetCount());
}
