/*
 * Runs ObjectDataCopy inside a small application with a main frame and one list document template,
 * and checks the clipboard text, the file that was opened and the path the document ends up with.
 * SetUp registers the template strings, builds the frame and writes a data file with an empty
 * table. A stub document records in a static member what it was asked to open. A separate test
 * covers the file name made from an object name.
 */
#include <gtest/gtest.h>

#include "ObjectsTestSupport.h"
#include "module/objects/tableedit/TableText.h"
#include "platform/core/PathUtil.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/DocTemplate.h"
#include "suite/datalib/DefaultTableManager.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/plotbase/DraxelApp.h"
#include "suite/plotbase/DraxelMDIChildWnd.h"
#include "suite/plotbase/DraxelMDIFrame.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/plotbase/TextClipboard.h"
#include "tests/support/ListDocumentStub.h"


namespace {

constexpr UINT kFrameId = 3610;
constexpr UINT kListId = 3611;

class VokListDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResourceRegistry& registry = ResourceRegistry::Instance();
    // The parts are separated by line breaks; the leading one leaves the window title empty.
    // Registered first, because frame and template look their strings up by id.
    registry.AddString(0, kFrameId, "\nPlot\nPlot\nPlot (*.cvf)\n.cvf\nPlot.Document\nPlot");
    registry.AddString(0, kListId, "\nList\nList\nList (*.lst)\n.lst\nList.Document\nList");
    main = new CDraxelMDIFrame;
    ASSERT_TRUE(main->LoadFrame(kFrameId));
    app.m_pMainWnd = main;
    app.AddDocTemplate(new CMultiDocTemplate(kListId, RUNTIME_CLASS(CListDocumentStub),
                                             RUNTIME_CLASS(CDraxelMDIChildWnd), RUNTIME_CLASS(CDraxelView)));
    // Static, so it would otherwise still hold the path from an earlier test.
    CListDocumentStub::s_opened.clear();
    folder = env.temp.Folder("wells");
    path = corvane::JoinPath(folder, "w1.vok");
    using M = CDefaultTableManager;
    ASSERT_TRUE(CVokFixture(path)
                    .Definition(M::MakeTable("LAYERS", "L", {M::MakeField("NO", "No", "INT", 4)}))
                    .Table("LAYERS", "", {})
                    .Build());
    obj.m_WellName = path;
    obj.m_nObjType = 2;
  }
  void TearDown() override {
    // Documents are closed while the frame still exists, and the application's pointer is cleared
    // before the frame is deleted.
    app.CloseAllDocuments(TRUE);
    app.m_pMainWnd = nullptr;
    main->DestroyWindow();
    delete main;
  }
  CDocument* OpenListDocument() {
    for (CDocument* doc : app.GetOpenDocuments())
      if (dynamic_cast<CListDocumentStub*>(doc)) return doc;
    return nullptr;
  }

  ObjectsTestEnvironment env;
  CDraxelApp app;
  CDraxelMDIFrame* main = nullptr;
  std::string folder, path;
  CVokDrawObj obj;
};

TEST_F(VokListDocumentTest, CopyOpensTheListDocumentNamedAfterTheObject) {
  obj.m_VokObjName = "LAYERS";
  obj.ObjectDataCopy();
  EXPECT_EQ(CTextClipboard::GetText(nullptr).Left(11), "QuendarGrid");
  EXPECT_EQ(CListDocumentStub::s_opened, corvane::JoinPath(folder, "Qnd^Qnd.lst"));
  CDocument* list = OpenListDocument();
  ASSERT_NE(list, nullptr);
  // The file is opened under a fixed name, but the document then carries the object's name, in the
  // same folder as the data file.
  EXPECT_EQ(list->GetPathName().str(), corvane::JoinPath(folder, "LAYERS.lst"));
}

TEST(TableTextPublish, ANameWithSeparatorsStaysInTheDataFilesFolder) {
  // The two upward steps come out as four underscores, so the joined path stays directly under /w.
  EXPECT_EQ(corvane::JoinPath("/w/", CTableText::SafeFileName("../../x").str() + ".lst"), "/w/____x.lst");
}

}  // namespace
