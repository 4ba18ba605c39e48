// Well templates: saved from one well and applied to another, and a broken
// template leaving the well as it was.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "WellTestSupport.h"
#include "module/objects/grid/GridObj.h"
#include "module/objects/well/WellResourceIds.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveException.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FileDialogHost.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {
// Two wells in one document, made to differ: source has tracks T1 and T2 over 1000 to 1100, target
// has track X over 500 to 600 on another file. After a load each value therefore tells whether it
// came from the template or stayed the target's own.
class WellTemplateTest : public WellTest {
 protected:
  WellTemplateTest() {
    source = NewWell(GrFile("A.vok"));
    // Unlike the 1 of a fresh well, so the alignment can be seen to travel with the template.
    source->m_nTitleAlign = 2;
    AddTrack(source, "T1");
    AddTrack(source, "T2");
    const std::string other = temp.File("B.vok");
    EXPECT_TRUE(CVokFixture(other).Curve("GR", "API", 500, 600, 0.125, [](double) { return 1.0f; }).Build());
    target = NewWell(other, CRect(300, 200, 500, 400));
    AddTrack(target, "X");
  }

  // Puts a track 40 to 120 units right of the well's left edge and gives it the well's own depth
  // range, so it suits either well whatever file that well is on.
  void AddTrack(CWellObj* well, const char* title) {
    auto* track = new CTrackObj;
    track->OnChangeDepC(kDepC, 0);
    const CRect body = well->GetRect();
    track->CreateObj(CRect(body.left + 40, 100, body.left + 120, 300), nullptr, &doc, well->m_TopDepth,
                     well->m_BottomDepth);
    track->m_Title = title;
    well->AddTrack(track);
  }

  // Collects titles in list order. GetNextObj moves the position on as it returns a child, so it
  // is called once per pass, and the cast leaves out children that are not tracks.
  std::vector<std::string> TrackTitles(CWellObj* well) {
    std::vector<std::string> titles;
    POSITION pos = well->GetObjList().GetHeadPosition();
    while (pos)
      if (auto* track = dynamic_cast<CTrackObj*>(well->GetObjList().GetNextObj(pos))) titles.push_back(track->m_Title.str());
    return titles;
  }

  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The stream is a temporary, closed at the end of the statement, so the bytes are on disk before
  // a test goes on to load the file.
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // The well unchanged: same children, same grid, same binding.
  void ExpectUntouched() {
    EXPECT_EQ(TrackTitles(target), std::vector<std::string>{"X"});
    // Compares the object itself, so a new grid with equal settings fails too. A test has to put
    // the target's grid into this field before its first load attempt.
    EXPECT_EQ(target->GetGridObj(), grid);
    EXPECT_EQ(target->m_WellName.str(), temp.File("B.vok"));
    EXPECT_EQ(target->m_TemplateName, CString());
    EXPECT_EQ(doc.m_bDocMode, 1);
  }

  CWellObj* source = nullptr;
  CWellObj* target = nullptr;
  CGridObj* grid = nullptr;
};

TEST_F(WellTemplateTest, SavedTemplateAppliesToAnotherWell) {
  const std::string path = temp.File("two.hxt");
  ASSERT_EQ(source->SaveTemplate(path.c_str()), 1);
  // The file gets the magic of template mode, yet the document has to be back in document mode
  // once the save returns.
  EXPECT_EQ(doc.m_bDocMode, 1);
  const std::string bytes = Contents(path);
  EXPECT_EQ(bytes.substr(0, 11), "QUENDAR WPT");
  EXPECT_EQ(bytes.find(temp.File("A.vok")), std::string::npos) << "no data-file path in a template";
  EXPECT_EQ(source->m_TemplateName, CString());

  const CPoint corner = target->GetRect().TopLeft();
  // Creating wells and tracks may have left entries, so they are cleared; what follows must be a
  // single notice for the well and none for its new tracks.
  doc.m_posChanges.clear();
  ASSERT_EQ(target->LoadTemplate(path.c_str()), 1);
  EXPECT_EQ(doc.m_posChanges, std::vector<CDrawObj*>{target});
  EXPECT_EQ(TrackTitles(target), (std::vector<std::string>{"T1", "T2"}));
  // The tracks were saved from a well on A.vok; each of them has to be bound to the target's file,
  // not just the well.
  POSITION pos = target->GetObjList().GetHeadPosition();
  while (pos) EXPECT_EQ(static_cast<CTrackObj*>(target->GetObjList().GetNextObj(pos))->m_WellName.str(), temp.File("B.vok"));
  EXPECT_EQ(target->m_WellName.str(), temp.File("B.vok"));
  // Title and range stay the target's, B and 500 to 600, while the alignment of 2 checked below
  // them comes from the template.
  EXPECT_EQ(target->m_Title, CString("B"));
  EXPECT_EQ(target->m_TopDepth, 500);
  EXPECT_EQ(target->m_BottomDepth, 600);
  EXPECT_EQ(target->m_nTitleAlign, 2);
  EXPECT_EQ(target->GetRect().TopLeft(), corner);
  EXPECT_EQ(target->m_TemplateName.str(), path);
  EXPECT_EQ(doc.m_bDocMode, 1);
  // Another template keeps the document's scale; the same one again brings
  // its own, also when the well's own template name is what is passed.
  EXPECT_NEAR(target->m_DepthScale, kDepC * 3937.007874015748, 1e-9);
  // The argument is the very member that loading sets, so the name must survive being assigned
  // while it is in use; the last check sees it unchanged.
  ASSERT_EQ(target->LoadTemplate(target->m_TemplateName), 1);
  EXPECT_EQ(target->m_DepthScale, 500);
  EXPECT_EQ(target->m_TemplateName.str(), path);
}

TEST_F(WellTemplateTest, UnsetRangeIsReadFromTheDataFile) {
  const std::string path = temp.File("two.hxt");
  ASSERT_EQ(source->SaveTemplate(path.c_str()), 1);
  // A range of 90000 to 91000 counts as unset. Loading has to replace it with 500 to 600, the
  // range of the curve in B.vok, instead of carrying it over.
  target->m_TopDepth = 90000;
  target->m_BottomDepth = 91000;
  ASSERT_EQ(target->LoadTemplate(path.c_str()), 1);
  EXPECT_EQ(target->m_TopDepth, 500);
  EXPECT_EQ(target->m_BottomDepth, 600);
}

TEST_F(WellTemplateTest, BrokenTemplatesLeaveTheWellAsItWas) {
  grid = target->GetGridObj();
  const std::string saved = temp.File("good.hxt");
  ASSERT_EQ(source->SaveTemplate(saved.c_str()), 1);
  const std::string good = Contents(saved);
  // A plot's own well record, a cut-off template and an empty file.
  const std::string plotRecord = temp.File("plot.hxt");
  // Stored in document mode, so it begins with the plot's magic and is refused for that, although
  // the rest is a complete well record.
  const std::vector<BYTE> record = StoreRecord(*source, doc);
  Write(plotRecord, std::string(record.begin(), record.end()));
  const std::string cut = temp.File("cut.hxt");
  Write(cut, good.substr(0, good.size() / 2));
  const std::string empty = temp.File("empty.hxt");
  Write(empty, "");
  // The three break at different points: the plot record at its magic, the cut one after a good
  // beginning, the empty one at the first read. The target is reused, so damage done by one would
  // show in the next pass too.
  for (const std::string& path : {plotRecord, cut, empty}) {
    boxes.Clear();
    EXPECT_EQ(target->LoadTemplate(path.c_str()), 0) << path;
    ExpectUntouched();
  }
  boxes.Clear();
  // Loaded once more on its own, so the first box is surely about this file. Its argument is the
  // path being loaded, not the template name the target holds.
  EXPECT_EQ(target->LoadTemplate(plotRecord.c_str()), 0);
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown()[0].stringId, IDS_BAD_MAGIC);
  EXPECT_EQ(boxes.Shown()[0].argument, plotRecord);
}

TEST_F(WellTemplateTest, MissingOrUnwritableFilesSaySo) {
  grid = target->GetGridObj();
  const std::string missing = temp.File("missing.hxt");
  EXPECT_EQ(target->LoadTemplate(missing.c_str()), 0);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  // A starts-with test: rfind from position 0 can only match at the front. Just the path and line
  // break are fixed, and the reason after them is left open.
  EXPECT_EQ(boxes.Shown()[0].text.rfind(missing + "\r\n", 0), 0u);
  ExpectUntouched();
  boxes.Clear();
  // The parent folders do not exist, so the file cannot be created. The document mode has to be
  // restored on this path as well, which the last check covers.
  EXPECT_EQ(source->SaveTemplate(temp.File("no/such/folder/x.hxt").c_str()), 0);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].stringId, AFX_IDP_FAILED_TO_CREATE);
  EXPECT_EQ(doc.m_bDocMode, 1);
}

TEST_F(WellTemplateTest, SaveCommandAppendsTheTemplateExtension) {
  const std::string templates = temp.Folder("templates");
  SetSuiteFolder("TemplateDir", templates);
  temp.Folder("templates/logplot");
  // The answer is queued before the command is sent, as the dialog opens and closes within the
  // dispatch. It has no extension, so the saved file shows whether one was added.
  AfxScriptedFileDialog().QueueAnswer(temp.File("typed"));
  doc.GetMethodInfor().m_TemplateExt = "hxt";
  EXPECT_TRUE(AfxDispatchCommand(source, ID_WELL_SAVE_TEMPLATE));
  EXPECT_TRUE(std::filesystem::exists(temp.File("typed.hxt")));
  ASSERT_FALSE(AfxScriptedFileDialog().Shown().empty());
  const FileDialogRequest& request = AfxScriptedFileDialog().Shown().back();
  EXPECT_FALSE(request.open);
  EXPECT_EQ(request.initialDir.rfind(templates + "/logplot", 0), 0u);
}
TEST_F(WellTemplateTest, DefaultTemplateIsTheMethodsOrAChosenOne) {
  const std::string templates = temp.Folder("templates");
  SetSuiteFolder("TemplateDir", templates);
  temp.Folder("templates/logplot");
  doc.GetMethodInfor().m_MethodName = "POR";
  doc.GetMethodInfor().m_TemplateExt = "";
  // The default is found by the method's name: POR leads to logplot/POR.hxt under the template
  // folder, and no dialog opens.
  const std::string methods = templates + "/logplot/POR.hxt";
  ASSERT_EQ(source->SaveTemplate(methods.c_str()), 1);
  EXPECT_EQ(target->LoadDefaultTemplate(), 1);
  EXPECT_EQ(doc.GetMethodInfor().m_TemplateExt, CString("hxt"));
  EXPECT_EQ(target->m_TemplateName.str(), methods);
  EXPECT_EQ(TrackTitles(target), (std::vector<std::string>{"T1", "T2"}));
  EXPECT_TRUE(AfxScriptedFileDialog().Shown().empty());
  // Without the method's template the file dialog asks; Cancel applies nothing.
  doc.GetMethodInfor().m_MethodName = "SW";
  AfxScriptedFileDialog().QueueAnswer(std::nullopt);
  EXPECT_EQ(target->LoadDefaultTemplate(), 0);
  ASSERT_EQ(AfxScriptedFileDialog().Shown().size(), 1u);
  EXPECT_TRUE(AfxScriptedFileDialog().Shown()[0].open);
  EXPECT_EQ(target->m_TemplateName.str(), methods);
}

TEST_F(WellTemplateTest, LoadCommandNeedsGraphicsEditing) {
  EXPECT_TRUE(AfxQueryCommandState(target, ID_WELL_LOAD_TEMPLATE).enabled);
  // Loading replaces the well's contents and so depends on the edit switch; saving leaves them
  // alone and stays enabled.
  doc.m_bEditEnable = 0;
  EXPECT_FALSE(AfxQueryCommandState(target, ID_WELL_LOAD_TEMPLATE).enabled);
  EXPECT_TRUE(AfxQueryCommandState(target, ID_WELL_SAVE_TEMPLATE).enabled);
  doc.m_bEditEnable = 1;
}
}  // namespace

// A well whose second read of a record fails after its children were read,
// as a file that changes between the two passes would.
class CFailingReloadWell : public CWellObj {
  DECLARE_SERIAL(CFailingReloadWell)

 public:
  // The base class reads first, so when the second load throws, the new tracks and grid are
  // already in the well and there is something to undo.
  void Serialize(CArchive& ar) override {
    CWellObj::Serialize(ar);
    if (ar.IsLoading() && ++s_loads == 2) AfxThrowArchiveException(CArchiveException::endOfFile);
  }
  // Being static, the count spans all objects of the class, so the trial read and the reload add
  // up whichever object each of them goes into. A test sets it to 0 right before the load.
  static int s_loads;
};
IMPLEMENT_SERIAL(CFailingReloadWell, CWellObj, 0)
int CFailingReloadWell::s_loads = 0;

namespace {
TEST_F(WellTemplateTest, FailedReloadPutsTheOldTracksAndGridBack) {
  const std::string path = temp.File("two.hxt");
  ASSERT_EQ(source->SaveTemplate(path.c_str()), 1);
  // Built by hand with the same steps as NewWell, which can only make a plain CWellObj.
  auto* well = new CFailingReloadWell;
  well->OnChangeDepC(kDepC, 0);
  well->CreateObj(temp.File("B.vok").c_str(), CRect(600, 200, 800, 400), nullptr, &doc);
  doc.AddObj(well);
  AddTrack(well, "Y");
  CGridObj* oldGrid = well->GetGridObj();
  CFailingReloadWell::s_loads = 0;
  EXPECT_EQ(well->LoadTemplate(path.c_str()), 0);
  EXPECT_EQ(CFailingReloadWell::s_loads, 2) << "the trial read passed, the reload failed";
  EXPECT_EQ(TrackTitles(well), std::vector<std::string>{"Y"});
  // The same grid object has to return, not an equal copy, so anything still pointing to it stays
  // valid.
  EXPECT_EQ(well->GetGridObj(), oldGrid);
  EXPECT_EQ(doc.m_bDocMode, 1);
}
}  // namespace
