// The track's data copy opens the list document in its data file's folder,
// named after the track's title reduced to one plain file-name component.
#include <string>

#include "TrackTestSupport.h"
#include "module/objects/base/VokDrawObj.h"
#include "platform/core/PathUtil.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/DocTemplate.h"
#include "suite/plotbase/DraxelApp.h"
#include "suite/plotbase/DraxelMDIChildWnd.h"
#include "suite/plotbase/DraxelMDIFrame.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/plotbase/TextClipboard.h"

// The host's list document shows the clipboard's table: opening it needs no file.
class CTrackListDoc : public CDocument {
  DECLARE_DYNCREATE(CTrackListDoc)

 public:
  BOOL OnOpenDocument(const char*) override { return TRUE; }
};
IMPLEMENT_DYNCREATE(CTrackListDoc, CDocument)

namespace {

constexpr UINT kFrameId = 3610;
constexpr UINT kListId = 3611;

// A child with a two-row table.
class TwoRows : public CVokDrawObj {
 public:
  int GetDataArray(CStringArray& rows, double, double, double&) override {
    rows.Add("1000.0\t5");
    rows.Add("1000.5\t6");
    return 1;
  }
};

class TrackListDocument : public TrackTest {
 protected:
  TrackListDocument() {
    ResourceRegistry& registry = ResourceRegistry::Instance();
    registry.AddString(0, kFrameId, "\nPlot\nPlot\nPlot (*.cvf)\n.cvf\nPlot.Document\nPlot");
    registry.AddString(0, kListId, "\nList\nList\nList (*.lst)\n.lst\nList.Document\nList");
    main = new CDraxelMDIFrame;
    main->LoadFrame(kFrameId);
    app.m_pMainWnd = main;
    app.AddDocTemplate(new CMultiDocTemplate(kListId, RUNTIME_CLASS(CTrackListDoc), RUNTIME_CLASS(CDraxelMDIChildWnd),
                                             RUNTIME_CLASS(CDraxelView)));
  }
  ~TrackListDocument() override {
    app.CloseAllDocuments(TRUE);
    app.m_pMainWnd = nullptr;
    main->DestroyWindow();
    delete main;
  }
  CDocument* ListDocument() {
    for (CDocument* d : app.GetOpenDocuments())
      if (dynamic_cast<CTrackListDoc*>(d)) return d;
    return nullptr;
  }

  CDraxelApp app;
  CDraxelMDIFrame* main = nullptr;
};

TEST_F(TrackListDocument, TheTitleBecomesAPlainFileNameInTheDataFilesFolder) {
  CTrackObj* track = NewTrack();
  auto* child = new TwoRows;
  child->CreateObj("", "T", CRect(0, 170, 100, 200), track, &doc);
  track->AddObj(child, PARENT_TYPE_LAYOUT);
  track->m_WellName = temp.File("w1.vok");
  track->m_Title = "../../etc/道";
  track->ObjectDataCopy();
  const CString text = CTextClipboard::GetText(nullptr);
  EXPECT_EQ(text.Left(11), "QuendarGrid");
  EXPECT_NE(text.Find("Name\t../../etc/道"), -1);  // the table keeps the title as it is
  EXPECT_NE(text.Find("Cols\t2"), -1);
  CDocument* list = ListDocument();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetPathName().str(), corvane::JoinPath(temp.Path(), "____etc_道.lst"));
}

}  // namespace
