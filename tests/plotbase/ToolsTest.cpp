/*
 * Exercises the plotting tools one at a time: the climb from a drawn object to its well, the text
 * clipboard, the depth slider, the file dialog and the method record. The tests share a fixture
 * type but no state in it, since googletest builds a new PlotTestEnvironment for each of them. The
 * file dialog is answered by a scripted host, so an answer has to be queued before the dialog
 * opens.
 */
#include <gtest/gtest.h>

#include "PlotBaseTestSupport.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FileDialogHost.h"
#include "suite/plotbase/BXFileDialog.h"
#include "suite/plotbase/DepthSlider.h"
#include "suite/plotbase/MethodInfor.h"
#include "suite/plotbase/TextClipboard.h"

namespace {

// A well class of the module's name, so the base can find wells by class.
class CWellObj : public CDrawObj {
  DECLARE_DYNCREATE(CWellObj)

 public:
  // Run-time creation by class needs a constructor without arguments.
  CWellObj() = default;
};
IMPLEMENT_DYNCREATE(CWellObj, CDrawObj)

class ToolsTest : public ::testing::Test {
 protected:
  PlotTestEnvironment env;
};

TEST_F(ToolsTest, GetParentWellClimbsToTheFirstWell) {
  auto* well = new CWellObj;
  auto* track = new CDrawObj(CRect(0, 0, 10, 10));
  auto* curve = new CDrawObj(CRect(0, 0, 5, 5));
  well->AddObj(track, 0);
  track->AddObj(curve, 0);
  EXPECT_EQ(curve->GetParentWell(), well);
  // The search starts at the object itself, so a well is its own parent well.
  EXPECT_EQ(well->GetParentWell(), well);
  CDrawObj loose;
  EXPECT_EQ(loose.GetParentWell(), nullptr);
  delete well;
}

TEST_F(ToolsTest, TextClipboardRoundTrip) {
  EXPECT_TRUE(CTextClipboard::SetText("85.3", nullptr));
  EXPECT_EQ(CTextClipboard::GetTextLength(nullptr), 4);
  EXPECT_EQ(CTextClipboard::GetText(nullptr), "85.3");
  CTextClipboard::Empty(nullptr);
  EXPECT_EQ(CTextClipboard::GetTextLength(nullptr), 0);
  EXPECT_EQ(CTextClipboard::GetText(nullptr), "");
}

TEST_F(ToolsTest, DepthSliderSnapsAndClampsTheSelection) {
  CDepthSlider slider;
  slider.SetStartEndDepth(1000, 1100, 0.5);
  // The ends are swapped, 990 is raised to 1000, and 1020.3 goes to the nearest step: 20.3 / 0.5 =
  // 40.6, so step 41, at 1020.5.
  slider.SetSelectDepth(1020.3, 990);  // reversed and below the start
  double top = 0, bottom = 0;
  slider.GetSelectDepth(top, bottom);
  EXPECT_DOUBLE_EQ(top, 1000);
  EXPECT_DOUBLE_EQ(bottom, 1020.5);
  // 1050.2 is 100.4 steps from the start and falls back to step 100, at 1050; 2000 is cut to 1100.
  slider.SetSelectDepth(1050.2, 2000);
  slider.GetSelectDepth(top, bottom);
  EXPECT_DOUBLE_EQ(top, 1050);
  EXPECT_DOUBLE_EQ(bottom, 1100);
  slider.SetStartEndDepth(1060, 1080, 0);  // a new range pulls the selection in
  slider.GetSelectDepth(top, bottom);
  EXPECT_DOUBLE_EQ(top, 1060);
  EXPECT_DOUBLE_EQ(bottom, 1080);
}

TEST_F(ToolsTest, FileDialogGoesThroughTheScriptedHost) {
  CScriptedFileDialog host;
  AfxSetFileDialogHost(&host);
  host.QueueAnswer(std::string("/work/W1.vok"));
  const CString filter = BXFileDialog::MakeFilter({{"数据文件", "*.vok"}, {"所有文件", "*.*"}});
  EXPECT_EQ(filter, "数据文件|*.vok|所有文件|*.*||");
  BXFileDialog dialog(TRUE, nullptr, nullptr, 0x1006, filter);
  dialog.SetTitle("选择井文件");
  dialog.SetInitialDir("/work/");
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetPathName(), "/work/W1.vok");
  ASSERT_EQ(host.Shown().size(), 1u);
  const FileDialogRequest& request = host.Shown()[0];
  EXPECT_TRUE(request.open);
  EXPECT_EQ(request.title, "选择井文件");
  EXPECT_EQ(request.initialDir, "/work/");
  // Masked, so that flags beyond those passed in don't matter.
  EXPECT_EQ(request.flags & 0x1006u, 0x1006u);
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].second, "*.vok");
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "nothing queued: cancelled";
  host.QueueAnswer(std::string(300, 'x'));
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "a path longer than 260 characters is refused";
  // The host is a local object, so the global pointer to it is cleared before it goes.
  AfxSetFileDialogHost(nullptr);
}

TEST_F(ToolsTest, MethodRecordDefaultsAndPointerSizedData) {
  CMethodInfor method;
  EXPECT_EQ(method.m_Product, "Quendar");
  EXPECT_EQ(method.m_DocClass, "CDraxelDoc");
  EXPECT_EQ(method.m_ViewClass, "CDraxelView");
  EXPECT_EQ(method.m_nFlag, -1);
  EXPECT_EQ(method.m_nKind, 0);
  EXPECT_EQ(method.m_Data, 0u);
  EXPECT_EQ(method.m_TemplateFolder, "logplot");
  CString path("/w/W1.vok");
  // The field carries an address as an integer; were it narrower than a pointer, the upper bits
  // would be lost.
  method.m_Data = reinterpret_cast<DWORD_PTR>(&path);
  EXPECT_EQ(reinterpret_cast<CString*>(method.m_Data), &path);
  static_assert(sizeof(method.m_Data) == sizeof(void*));
}

}  // namespace
