// Where a plot finds its wells' data files: the stored form of the path, the
// rules that resolve it on loading, and the round trip through a record.
#include <string>

#include "WellTestSupport.h"
#include "module/objects/well/WellPaths.h"

namespace {
class WellPathTest : public WellTest {
 protected:
  // A well on data file `data` in a document saved at `plot`.
  CWellObj* WellIn(const std::string& data, const std::string& plot) {
    // Each call adds one more well to the document, which the fixture empties on teardown, so in a
    // loop over cases the earlier wells stay in place.
    CWellObj* well = NewWell(data);
    doc.SetPathName(plot.c_str(), FALSE);
    return well;
  }
  std::string Root() const { return temp.Path(); }
};

TEST_F(WellPathTest, StoredFormOfTheDataFilePath) {
  // W1.vok itself is not written, so the cases expect the stored form without the data file being
  // there.
  temp.Folder("d/plots");
  const std::string data = Root() + "/d/W1.vok";
  struct Case {
    std::string plot;
    std::string stored;
  };
  // The full path is stored when the plot is the data file's namesake (W1.cvf beside W1.vok) or
  // lies outside its folder (/other). The token form is stored for a plot of another name in /d
  // itself or one level below, in /d/plots.
  for (const Case& c : {Case{Root() + "/d/W1.cvf", data}, Case{Root() + "/d/P.cvf", "#\\W1.vok"},
                        Case{Root() + "/d/plots/P.cvf", "#\\W1.vok"}, Case{Root() + "/other/P.cvf", data}}) {
    CWellObj* well = WellIn(data, c.plot);
    EXPECT_EQ(well->StoredWellName().str(), c.stored) << c.plot;
  }
}

TEST_F(WellPathTest, DocumentFolderTokenResolvesToTheFirstFolderHoldingTheFile) {
  const std::string r = Root();
  // Three layouts: work keeps W1.vok in a subfolder #W1, beside keeps it next to the plot or one
  // folder above it, and none has no W1.vok at all.
  temp.Folder("work/#W1");
  temp.Folder("beside/plots");
  temp.Folder("none");
  temp.Touch("work/#W1/W1.vok");
  temp.Touch("work/P.cvf");
  temp.Touch("work/#W1/P.cvf");
  temp.Touch("beside/W1.vok");
  temp.Touch("beside/P.cvf");
  temp.Touch("beside/plots/P.cvf");
  temp.Touch("none/P.cvf");
  struct Case {
    std::string plot;
    std::string stored;
    std::string resolved;
  };
  // The stored names are passed without the "#\" in front. For none/P.cvf nothing is found and the
  // result is still none/#W1/W1.vok, so a returned path is no proof that the file exists.
  for (const Case& c : {
           Case{r + "/work/P.cvf", "W1.vok", r + "/work/#W1/W1.vok"},
           Case{r + "/work/#W1/P.cvf", "W1.vok", r + "/work/#W1/W1.vok"},
           Case{r + "/beside/P.cvf", "W1.vok", r + "/beside/W1.vok"},
           Case{r + "/beside/plots/P.cvf", "W1.vok", r + "/beside/W1.vok"},
           Case{r + "/none/P.cvf", "W1.vok", r + "/none/#W1/W1.vok"},
           // Only the name is taken from the record.
           Case{r + "/beside/plots/P.cvf", "../../x/W1.vok", r + "/beside/W1.vok"},
       })
    EXPECT_EQ(ResolveWellFolderPath(LocateWellDocument(c.plot), c.stored), c.resolved) << c.plot << " " << c.stored;
}

TEST_F(WellPathTest, MissingFullPathIsReplacedOnlyByAGuessThatExists) {
  const std::string r = Root();
  temp.Folder("work/#W1");
  temp.Folder("well/#W2");
  temp.Touch("work/P.cvf");
  temp.Touch("well/#W2/P.cvf");
  const std::string gone = "/gone/W1.vok";
  // The folder work/#W1 is there but still empty, so the guess work/#W1/W1.vok is turned down and
  // the missing path comes back unchanged.
  EXPECT_EQ(ResolveMissingWellPath(LocateWellDocument(r + "/work/P.cvf"), gone), gone);
  temp.Touch("work/#W1/W1.vok");
  EXPECT_EQ(ResolveMissingWellPath(LocateWellDocument(r + "/work/P.cvf"), gone), r + "/work/#W1/W1.vok");
  // Inside a well folder the guess is the document's namesake.
  const WellDocumentPlace inside = LocateWellDocument(r + "/well/#W2/P.cvf");
  EXPECT_TRUE(inside.insideWellFolder);
  EXPECT_EQ(inside.namesake, r + "/well/#W2/P.vok");
  EXPECT_EQ(ResolveMissingWellPath(inside, gone), gone);
  // The place was located before P.vok existed, so the next call passes only if
  // ResolveMissingWellPath looks at the disk itself.
  temp.Touch("well/#W2/P.vok");
  EXPECT_EQ(ResolveMissingWellPath(inside, gone), r + "/well/#W2/P.vok");
}

// A plot saved beside or below its data file's folder finds the file again,
// and the next save stores the same token.
TEST_F(WellPathTest, DocumentFolderTokenRoundTripsThroughTheRecord) {
  temp.Folder("d/plots");
  const std::string data = GrFile("d/W1.vok");
  for (const std::string& plot : {Root() + "/d/P.cvf", Root() + "/d/plots/P.cvf"}) {
    // Touch takes a path relative to the temp folder, so the root and the slash after it are cut
    // off: <root>/d/P.cvf becomes d/P.cvf.
    temp.Touch(plot.substr(Root().size() + 1));
    CWellObj* well = WellIn(data, plot);
    auto* track = new CTrackObj;
    track->OnChangeDepC(kDepC, 0);
    track->CreateObj(CRect(10, 100, 100, 200), nullptr, &doc, 1000, 1100);
    well->AddTrack(track);
    well->SetWellName(data.c_str());
    const std::vector<BYTE> bytes = StoreRecord(*well, doc);
    // The record is binary, so the string is built from the whole byte range; built from a bare
    // pointer it would end at the first zero byte.
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("#\\W1.vok"), std::string::npos) << plot;
    CWellObj loaded;
    LoadRecord(loaded, bytes, doc);
    EXPECT_EQ(loaded.m_WellName.str(), data) << plot;
    ASSERT_EQ(loaded.GetObjList().GetCount(), 1) << plot;
    // The track inside the record must come back with the full path as well, not with the token.
    EXPECT_EQ(static_cast<CTrackObj*>(loaded.GetObjList().GetHead())->m_WellName.str(), data) << plot;
    EXPECT_EQ(loaded.StoredWellName().str(), "#\\W1.vok") << plot;
  }
}

TEST_F(WellPathTest, LoadingFindsTheTemplateInTheTemplateFolder) {
  const std::string templates = temp.Folder("templates");
  SetSuiteFolder("TemplateDir", templates);
  const std::string data = GrFile();
  temp.Touch("P.cvf");
  CWellObj* well = WellIn(data, temp.File("P.cvf"));
  struct Case {
    const char* stored;
    std::string resolved;
  };
  // Just the file name of a stored path survives loading: /old/place/A.hxt becomes A.hxt under
  // templates/logplot, although neither that folder nor the file is made here.
  for (const Case& c : {Case{"", templates + "/logplot/"}, Case{"/old/place/A.hxt", templates + "/logplot/A.hxt"}}) {
    well->m_TemplateName = c.stored;
    CWellObj loaded;
    LoadRecord(loaded, StoreRecord(*well, doc), doc);
    EXPECT_EQ(loaded.m_TemplateName.str(), c.resolved) << c.stored;
  }
}
TEST_F(WellPathTest, MissingStoredFileKeepsItsPathUnlessTheConventionFindsIt) {
  temp.Folder("work");
  temp.Touch("work/P.cvf");
  const std::string gone = Root() + "/gone/W1.vok";
  CWellObj* well = WellIn(GrFile(), Root() + "/work/P.cvf");
  well->SetWellName(gone.c_str());
  // Both loads below read these same bytes, so the different results come from what lies on disk
  // at the time of each load.
  const std::vector<BYTE> bytes = StoreRecord(*well, doc);
  CWellObj kept;
  LoadRecord(kept, bytes, doc);
  EXPECT_EQ(kept.m_WellName.str(), gone);
  temp.Folder("work/#W1");
  GrFile("work/#W1/W1.vok");
  CWellObj found;
  LoadRecord(found, bytes, doc);
  EXPECT_EQ(found.m_WellName.str(), Root() + "/work/#W1/W1.vok");
}
}  // namespace
