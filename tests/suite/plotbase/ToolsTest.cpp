/*
 * Exercises the smaller plot-base helpers one by one: the climb to a parent well, a table object
 * fed from a data file, the text clipboard, the depth slider, the file dialog and the method
 * record. The tests share nothing but the fixture's environment, which resets the headless
 * services they draw, paint and send messages through. Drawing and painting are checked from
 * recorded operations, and the file dialog is answered from a queue, so no real window or user is
 * needed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "PlotBaseTestSupport.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FileDialogHost.h"
#include "platform/ui/headless/HeadlessWindowHost.h"
#include "suite/datalib/DefaultTableManager.h"
#include "suite/datalib/VokUpdateHub.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/plotbase/BXFileDialog.h"
#include "suite/plotbase/DepthSlider.h"
#include "suite/plotbase/MethodInfor.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/TableObj.h"
#include "suite/plotbase/TextClipboard.h"

namespace {

// A well as the module's wells answer the base's kind query.
class CWellObj : public CDrawObj {
  DECLARE_DYNCREATE(CWellObj)

 public:
  CWellObj() = default;
  BOOL IsWell() const override { return TRUE; }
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
  // The climb passes the track, which is not a well, and stops at the first object that answers
  // TRUE.
  EXPECT_EQ(curve->GetParentWell(), well);
  // The search starts at the object itself, so a well is its own parent well.
  EXPECT_EQ(well->GetParentWell(), well);
  CDrawObj loose;
  EXPECT_EQ(loose.GetParentWell(), nullptr);
  // Only the root is deleted here, since track and curve were handed over through AddObj.
  delete well;
}

TEST_F(ToolsTest, TableObjectShowsTheRecordsOfItsDataFileTable) {
  using Manager = CDefaultTableManager;
  const std::string file = env.temp.File("W1.vok");
  // Two packed records of 12 bytes, matching the field sizes in the definition below: number at
  // offset 0, depth at 4, lithology at 8. The depth of the second record therefore starts at byte
  // 12 + 4 = 16.
  std::vector<unsigned char> records(2 * 12, 0);
  const std::int32_t numbers[] = {1, 2};
  const float depths[] = {1001.5f, 1003.25f};
  for (int i = 0; i < 2; ++i) {
    std::memcpy(records.data() + i * 12, &numbers[i], 4);
    std::memcpy(records.data() + i * 12 + 4, &depths[i], 4);
    // Copies exactly four characters, which fill the field and leave no room for a terminator; the
    // reader has to stop at the field size.
    std::memcpy(records.data() + i * 12 + 8, i == 0 ? "Sand" : "Clay", 4);
  }
  ASSERT_TRUE(CVokFixture(file)
                  .Definition(Manager::MakeTable("Swall_Core", "Cores",
                                                 {Manager::MakeField("No", "Number", "INT", 4),
                                                  Manager::MakeField("Depth", "Depth", "FLOAT", 4),
                                                  Manager::MakeField("Lith", "Lithology", "STRING", 4)}))
                  .Table("Swall_Core", "", records)
                  .Build());
  CTableObj table(CRect(0, 0, 300, 90), "Swall_Core");
  table.SetWellName(file.c_str());
  // Row 0 holds the column titles, so two records give three rows.
  ASSERT_EQ(table.GetRows().size(), 3u);
  EXPECT_EQ(table.GetRows()[0][1], "Depth");
  EXPECT_EQ(table.GetRows()[1][0], "1");
  EXPECT_EQ(table.GetRows()[1][1], "1001.5");
  EXPECT_EQ(table.GetRows()[2][2], "Clay");
  // The table name matches whatever its case: the object was built with "Swall_Core".
  EXPECT_EQ(table.MatchVokObject(file.c_str(), "SWALL_CORE", VOK_UPDATE_TABLE), 1);
  EXPECT_EQ(table.MatchVokObject(file.c_str(), "Other", VOK_UPDATE_TABLE), 0);
  CRecordingDC dc;
  table.Draw(nullptr, &dc);
  // Three rows of three columns give nine text outputs, titles included.
  EXPECT_EQ(dc.OpsOfKind(DrawKind::TextOut).size(), 9u);
  // An empty well name drops the rows already loaded instead of keeping the old well's data on
  // show.
  table.SetWellName("");
  EXPECT_TRUE(table.GetRows().empty());
}

TEST_F(ToolsTest, TextClipboardRoundTrip) {
  EXPECT_TRUE(CTextClipboard::SetText("85.3", nullptr));
  // The length counts the characters without a terminator.
  EXPECT_EQ(CTextClipboard::GetTextLength(nullptr), 4);
  EXPECT_EQ(CTextClipboard::GetText(nullptr), "85.3");
  CTextClipboard::Empty(nullptr);
  EXPECT_EQ(CTextClipboard::GetTextLength(nullptr), 0);
  EXPECT_EQ(CTextClipboard::GetText(nullptr), "");
}

TEST_F(ToolsTest, DepthSliderSnapsAndClampsTheSelection) {
  CDepthSlider slider;
  slider.SetStartEndDepth(1000, 1100, 0.5);
  slider.SetSelectDepth(1020.3, 990);  // reversed and below the start
  double top = 0, bottom = 0;
  slider.GetSelectDepth(top, bottom);
  EXPECT_DOUBLE_EQ(top, 1000);
  // The ends are put in order, 990 is raised to the start at 1000, and 1020.3 snaps to 1020.5, the
  // nearest multiple of the 0.5 step.
  EXPECT_DOUBLE_EQ(bottom, 1020.5);
  slider.SetSelectDepth(1050.2, 2000);
  slider.GetSelectDepth(top, bottom);
  // 1050.2 snaps down to 1050 and 2000 is cut to the end of the range at 1100.
  EXPECT_DOUBLE_EQ(top, 1050);
  EXPECT_DOUBLE_EQ(bottom, 1100);
  slider.SetStartEndDepth(1060, 1080, 0);  // a new range pulls the selection in
  slider.GetSelectDepth(top, bottom);
  // The earlier selection of 1050 to 1100 overlaps both new limits, so both ends move inwards. A
  // step of 0 is accepted here.
  EXPECT_DOUBLE_EQ(top, 1060);
  EXPECT_DOUBLE_EQ(bottom, 1080);
}

TEST_F(ToolsTest, DepthSliderEndsFollowTheMouse) {
  CWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, "page", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 100), nullptr, 0));
  CDepthSlider slider;
  ASSERT_TRUE(slider.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 212, 20), &parent, IDC_DEPTH_SLIDER));
  slider.SetStartEndDepth(1000, 1200, 1);
  slider.SetSelectDepth(1000, 1200);
  // The track is 200 pixels from x = 6: one depth unit per pixel.
  slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(56, 10));
  slider.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(56, 10));
  double top = 0, bottom = 0;
  slider.GetSelectDepth(top, bottom);
  // x = 56 is 50 pixels into the track, so depth 1050. The top end at x = 6 is nearer than the
  // bottom end at x = 206, so the top end moves.
  EXPECT_DOUBLE_EQ(top, 1050);
  EXPECT_DOUBLE_EQ(bottom, 1200);
  // x = 200 stands for 1194, close to the bottom end at 1200, so this press takes hold of the
  // bottom end.
  slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 10));
  slider.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 10));  // not past the top end
  slider.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  slider.GetSelectDepth(top, bottom);
  EXPECT_DOUBLE_EQ(top, 1050);
  // x = 10 would be depth 1004, above the top end, so the drag stops at 1050 and the selection
  // shrinks to a single depth.
  EXPECT_DOUBLE_EQ(bottom, 1050);
  slider.EnableWindow(FALSE);
  // On an enabled slider x = 6 would mean depth 1000, so an unchanged top of 1050 shows that the
  // press was ignored.
  slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(6, 10));
  slider.GetSelectDepth(top, bottom);
  EXPECT_DOUBLE_EQ(top, 1050) << "a disabled slider does not move";
  // The child window goes before the parent it was created in.
  slider.DestroyWindow();
  parent.DestroyWindow();
}

TEST_F(ToolsTest, DepthSliderShowsTheRangeAndTheSelectionAsNumbers) {
  CWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, "page", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 100), nullptr, 0));
  CDepthSlider slider;
  ASSERT_TRUE(slider.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 312, 30), &parent, IDC_DEPTH_SLIDER));
  slider.SetStartEndDepth(1000, 1200, 0.5);
  slider.SetSelectDepth(1050.5, 1100);
  slider.SendMessage(WM_PAINT);
  std::string painted;
  // Joins the recorded operations into one string, so the search does not depend on their order or
  // number.
  for (const std::string& op : AfxHeadlessWindowHost()->LastPaint(&slider)) painted += op + "\n";
  // The quotes are part of the search text, so a number must be a whole painted string: 1200
  // inside a longer label would not count. Decimals appear only where needed, as in 1050.5 beside
  // 1100.
  for (const char* number : {"\"1000\"", "\"1200\"", "\"1050.5 - 1100\""})
    EXPECT_NE(painted.find(number), std::string::npos) << number << " in\n" << painted;
  slider.DestroyWindow();
  parent.DestroyWindow();
}

TEST_F(ToolsTest, FileDialogGoesThroughTheScriptedHost) {
  CScriptedFileDialog host;
  // The host is a local object reached through a global pointer, which is cleared again at the end
  // of the test.
  AfxSetFileDialogHost(&host);
  host.QueueAnswer(std::string("/work/W1.vok"));
  const CString filter = BXFileDialog::MakeFilter({{"数据文件", "*.vok"}, {"所有文件", "*.*"}});
  // Each pair becomes name|pattern| and one more bar closes the list.
  EXPECT_EQ(filter, "数据文件|*.vok|所有文件|*.*||");
  BXFileDialog dialog(TRUE, nullptr, nullptr, 0x1006, filter);
  dialog.SetTitle("选择井文件");
  dialog.SetInitialDir("/work/");
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetPathName(), "/work/W1.vok");
  ASSERT_EQ(host.Shown().size(), 1u);
  // Everything read through this reference is read before the next DoModal, which may add another
  // request to the list.
  const FileDialogRequest& request = host.Shown()[0];
  EXPECT_TRUE(request.open);
  EXPECT_EQ(request.title, "选择井文件");
  EXPECT_EQ(request.initialDir, "/work/");
  // Masked, because the dialog may add flags of its own to those the caller passed.
  EXPECT_EQ(request.flags & 0x1006u, 0x1006u);
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].second, "*.vok");
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "nothing queued: cancelled";
  host.QueueAnswer(std::string(300, 'x'));
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "a path longer than 260 characters is refused";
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
  // The record keeps just the address as an integer, so the string must outlive its use. The
  // assertion below guards the width: a narrower field would cut the pointer short.
  method.m_Data = reinterpret_cast<DWORD_PTR>(&path);
  EXPECT_EQ(reinterpret_cast<CString*>(method.m_Data), &path);
  static_assert(sizeof(method.m_Data) == sizeof(void*));
}

}  // namespace
