// The channel data editor on fixture files, on the scripted runner: its
// headers, the grid's window of rows, the save and its undo, the faults of
// depth changes, cut and paste and failed saves, the preview on the
// recording DC and the corrections of selected rows.
#include <cmath>
#include <functional>
#include <limits>

#include "CurveTestSupport.h"
#include "module/curves/CurveCorrections.h"
#include "module/curves/CurveEditDlg.h"
#include "module/curves/CurveIds.h"
#include "module/objects/tableedit/TableDataEditIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameworkIds.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "platform/ui/TextClipboard.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/datalib/LogIO.h"
#include "suite/datalib/VokFaults.h"
#include "suite/datalib/VokUpdateHub.h"

namespace {

using Step = std::function<void(CCurveEditDlg&)>;

// Builds a channel record of one to four dimensions; names holds four axis names, so dimensions
// must not exceed 4. Axis 0 is a depth axis from 1000 with 81 samples, which at the default step
// ends at 1000 + 80 * 0.125 = 1010. The other axes start at 0 and have 3 points at a step of 2.
tagVOK_CHANNEL ChannelRecord(int dimensions, WORD type, float step = 0.125f) {
  tagVOK_CHANNEL channel{};
  corvane::CopyToField(channel.unit, sizeof channel.unit, "API");
  corvane::CopyToField(channel.alias, sizeof channel.alias, "伽马");
  corvane::CopyToField(channel.unitAlias, sizeof channel.unitAlias, "GAPI");
  channel.dataType = type;
  channel.dimensions = static_cast<WORD>(dimensions);
  const char* names[4] = {"Depth", "Time", "Freq", "Angle"};
  for (int d = 0; d < dimensions; ++d) {
    tagVOK_DIMENSION& axis = channel.dimension[d];
    corvane::CopyToField(axis.axisName, sizeof axis.axisName, names[d]);
    corvane::CopyToField(axis.unit, sizeof axis.unit, d == 0 ? "m" : "us");
    axis.start = d == 0 ? 1000.0f : 0.0f;
    axis.step = d == 0 ? step : 2.0f;
    axis.count = d == 0 ? 81 : 3;
    // Past the depth axis the maximum differs from the count, 4 against 3 for Time, so a header
    // that showed one in place of the other would fail its test.
    axis.maxCount = axis.count + d;
  }
  return channel;
}

// Gives each test a freshly written edit.vok, a scripted run of the editor and readers that go
// back to the file, so that a test can tell what was saved from what the dialog merely holds in
// memory.
class CurveEditDlgTest : public CurveTest {
 protected:
  // The values are formulas of depth, so an expected number can be worked out. GR is depth - 1000,
  // which makes sample i equal i * 0.125. LONG equals its depth and has 5000 samples, the last at
  // 1624.875. A WV frame has 8 samples of (depth - 1000) * 100 + s, so the frame at 1002 reads 200
  // to 207.
  CurveEditDlgTest() {
    path = File("edit.vok");
    EXPECT_TRUE(CVokFixture(path)
                    .Curve("GR", "API", 1000, 1100, 0.125, [](double d) { return static_cast<float>(d - 1000); })
                    .Curve("LONG", "API", 1000, 1000 + 4999 * 0.125, 0.125,
                           [](double d) { return static_cast<float>(d); })
                    .Wave("WV", 1000, 1010, 0.125, 8, 0, 1,
                          [](double d, int s) { return static_cast<float>((d - 1000) * 100 + s); })
                    .Build());
    // The callback captures this and writes to updates, so the subscription must end before the
    // fixture does; the destructor sees to that.
    m_hub = CVokUpdateHub::Subscribe([this](const VokObjectUpdate& u) { updates.push_back(u); });
    doc.CheckPoint(0);
  }
  // Armed faults and queued scripts are reached through static calls and do not belong to the
  // fixture. Left in place, they could reach into the next test.
  ~CurveEditDlgTest() override {
    CVokUpdateHub::Unsubscribe(m_hub);
    CVokFaults::Reset();
    AfxScriptedDialogRunner().Clear();
  }

  // Runs the editor on a channel with the steps, then closes it.
  INT_PTR Run(CCurveEditDlg& dialog, const char* channel, const std::vector<Step>& steps, bool close = true) {
    // The channel and document are set before DoModal, which plays the script. Steps therefore run
    // while the dialog is open, and the caller can still read the dialog's members after Run
    // returns. The closing Ok follows the last step, so a step that leaves m_bModified at 1 makes
    // closing ask its question.
    dialog.m_CurveName = channel;
    dialog.m_pDocument = &doc;
    DialogScript script;
    for (const Step& step : steps) script.Do([&dialog, step](CWnd&) { step(dialog); });
    if (close) script.Do([](CWnd&) {}).Ok();
    AfxScriptedDialogRunner().Script(IDD_CURVE_EDIT, script);
    return dialog.DoModal();
  }
  // Enters a depth as a user does: the text, then the focus, then Return. The focus has to be in
  // the depth box before the key is pressed, because the key goes to the control that has it.
  static void TypeDepth(CCurveEditDlg& d, const char* depth) {
    d.SetDlgItemText(static_cast<int>(IDC_CURVE_EDIT_DEPTH), depth);
    d.GetDlgItem(static_cast<int>(IDC_CURVE_EDIT_DEPTH))->SetFocus();
    d.PressKey(VK_RETURN);
  }
  // Reads from the file through its own CLogIO, independent of the dialog. A curve that does not
  // open leaves the -9999 filler, and a file that does not open gives an empty vector, so neither
  // can pass for the expected samples.
  static std::vector<float> Read(const std::string& file, const char* name, double top, int count) {
    CLogIO io(file.c_str());
    std::vector<float> values(static_cast<size_t>(count), -9999.0f);
    if (!io.Open(VOK_OPEN_READ)) return {};
    const int handle = io.OpenCurve(name);
    if (handle > 0) io.ReadCurve(handle, static_cast<float>(top), count, values.data());
    io.CloseCurve(handle);
    return values;
  }
  // Reads the one WV frame at a depth. The buffer has 8 places because a frame of WV has 8
  // samples; a wider wave would need a larger one.
  static std::vector<float> Frame(const std::string& file, double depth) {
    CLogIO io(file.c_str());
    std::vector<float> values(8, -9999.0f);
    if (!io.Open(VOK_OPEN_READ)) return {};
    const int wave = io.OpenWave("WV");
    io.ReadWave(wave, static_cast<float>(depth), 1, values.data());
    io.CloseCurve(wave);
    return values;
  }
  // Toolbar buttons get their state in the idle update, which a modal dialog receives as
  // WM_KICKIDLE. Without the message the answer would be the state from before the last edit.
  static bool SaveEnabled(CCurveEditDlg& d) {
    d.SendMessage(WM_KICKIDLE, 0, 0);
    return d.m_wndToolBar.IsButtonEnabled(ID_TABLE_SAVE) != FALSE;
  }

  // The file written by the constructor, with the channels GR, LONG and WV.
  std::string path;
  // What the hub has announced since the constructor subscribed, in order, so back() is the latest
  // announcement.
  std::vector<VokObjectUpdate> updates;

 private:
  // The hub's handle for this subscription, needed to end it.
  int m_hub = -1;
};

// ---- set-up -----------------------------------------------------------------------------

TEST(CurveEditTypeNames, EveryCodeOfTheChannelRecordHasItsName) {
  // The index is the type code. Codes 1 to 10 have names; 0 and 11, on either side of them, must
  // give an empty text.
  const char* names[12] = {"",       "Int",  "Short",         "Long",           "Float",        "Double",
                           "String", "Char", "Unsigned Char", "Unsigned Short", "Unsigned Int", ""};
  for (int code = 0; code < 12; ++code) EXPECT_EQ(CCurveEditDlg::TypeName(code), names[code]) << code;
}

// Runs one channel for each number of dimensions and checks the tabs, the header fields and the
// grid's heading. The data type changes along with the dimensions, so four type names are covered
// too.
TEST_F(CurveEditDlgTest, TheHeadersDescribeTheChannelAndEachDimension) {
  struct Case {
    int dimensions;
    WORD type;
    std::vector<std::string> tabs;
    const char* lastAxis;
  };
  const Case cases[] = {
      {1, VOK_TYPE_FLOAT, {"深度"}, "Depth"},
      {2, VOK_TYPE_SHORT, {"深度", "二维"}, "Time"},
      {3, VOK_TYPE_UCHAR, {"深度", "二维", "三维"}, "Freq"},
      {4, VOK_TYPE_UINT, {"深度", "二维", "三维", "四维"}, "Angle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dimensions);
    const std::string file = File("c" + std::to_string(c.dimensions) + ".vok");
    ASSERT_TRUE(CVokFixture(file).Channel("CH", ChannelRecord(c.dimensions, c.type)).Build());
    CCurveEditDlg dialog(file.c_str());
    std::vector<std::string> tabs, dimension1;
    // The second tab is chosen while the dialog is open, and its fields are copied at once from
    // the dialog's members for the check after closing.
    Run(dialog, "CH", {[&](CCurveEditDlg& d) {
          for (int i = 0; i < d.m_Tabs.GetItemCount(); ++i) tabs.push_back(d.m_Tabs.GetItemText(i).str());
          if (c.dimensions > 1) {
            d.m_Tabs.ChooseItem(1);
            dimension1 = {d.m_DimensionName.str(), d.m_DimensionUnit.str(), std::to_string(d.m_nPoints),
                          std::to_string(d.m_nMaxPoints)};
          }
        }});
    EXPECT_EQ(tabs, c.tabs);
    // The runner's record holds the depth axis even though the step above moved on to the second
    // tab, so the texts checked below are those the dialog opened with.
    const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_CURVE_EDIT);
    ASSERT_NE(shown, nullptr);
    // The maximum is worked out from the axis: 1000 + (81 - 1) * 0.125 = 1010. It is the depth of
    // the last sample, not start + count * step, which would give 1010.125.
    const std::pair<UINT, std::string> fields[] = {
        {IDC_CURVE_EDIT_NAME, "CH"},         {IDC_CURVE_EDIT_ALIAS, "伽马"},   {IDC_CURVE_EDIT_UNIT, "API"},
        {IDC_CURVE_EDIT_UNIT_ALIAS, "GAPI"}, {IDC_CURVE_EDIT_SAMPLES, "1"},    {IDC_CURVE_EDIT_AXIS_NAME, "Depth"},
        {IDC_CURVE_EDIT_AXIS_UNIT, "m"},     {IDC_CURVE_EDIT_POINTS, "81"},    {IDC_CURVE_EDIT_MAX_POINTS, "81"},
        {IDC_CURVE_EDIT_START, "1000"},      {IDC_CURVE_EDIT_MAXIMUM, "1010"}, {IDC_CURVE_EDIT_STEP, "0.125"},
        {IDC_CURVE_EDIT_DIMENSIONS, std::to_string(c.dimensions)},
        {IDC_CURVE_EDIT_TYPE, CCurveEditDlg::TypeName(c.type).str()}};
    for (const auto& [id, text] : fields) EXPECT_EQ(shown->Control(id)->text, text) << id;
    // The first column is headed by the channel's last axis: Depth for one dimension, Time for
    // two, since the rows of a two-dimensional channel run along its second axis.
    EXPECT_EQ(dialog.m_Grid.GetItemText(0, 0), c.lastAxis);
    EXPECT_EQ(dialog.m_Grid.GetItemText(0, 1), "CH");
    if (c.dimensions > 1) {
      EXPECT_EQ(dimension1, (std::vector<std::string>{"Time", "us", "3", "4"}));
    }
    if (c.dimensions > 2) {
      EXPECT_EQ(dialog.m_Grid.GetRowCount(), 2) << "no values for three or four dimensions";
      // Values that were read outlive the dialog's closing, as other tests rely on, so a null
      // pointer here means that none were read.
      EXPECT_EQ(dialog.m_pValues, nullptr);
    }
  }
}

// LONG has 5000 samples, more than the grid shows at once. The window starts at the current depth
// and holds up to 1000 rows, or fewer when the channel ends sooner.
TEST_F(CurveEditDlgTest, AThousandRowsAtMostAndOneAtTheLastSample) {
  CCurveEditDlg dialog(path.c_str());
  int rowsAtStart = 0;
  std::vector<std::string> first;
  Run(dialog, "LONG", {[&](CCurveEditDlg& d) {
                         // Row 0 is the heading, so grid row r shows the sample r - 1 places after
                         // the first one shown. Row 1000 is sample 999, at 1000 + 999 * 0.125 =
                         // 1124.875.
                         rowsAtStart = d.m_Grid.GetRowCount() - 1;
                         first = {d.m_Grid.GetItemText(1, 0).str(), d.m_Grid.GetItemText(1, 1).str(),
                                  d.m_Grid.GetItemText(1000, 0).str()};
                         // Column 1 holds the values and can be edited; column 0 holds the depths
                         // and cannot.
                         EXPECT_TRUE(d.m_Grid.IsCellEditable(1, 1));
                         EXPECT_FALSE(d.m_Grid.IsCellEditable(1, 0));
                       },
                       [](CCurveEditDlg& d) { TypeDepth(d, "1624.875"); }});
  EXPECT_EQ(rowsAtStart, 1000);
  EXPECT_EQ(first, (std::vector<std::string>{"1000.0000", "1000.0000", "1124.8750"}));
  // m_nCount counts the samples of the whole channel, not the rows in the window.
  EXPECT_EQ(dialog.m_nCount, 5000);
  // At 1624.875 the last sample is the first row, which leaves the heading and one row.
  ASSERT_EQ(dialog.m_Grid.GetRowCount(), 2);
  EXPECT_EQ(dialog.m_Grid.GetItemText(1, 0), "1624.8750");
  EXPECT_EQ(dialog.m_Grid.GetItemText(1, 1), "1624.8750");
}

// For two dimensions the grid shows a single frame: eight rows, one for each sample, with the
// position along the second axis in column 0 instead of a depth.
TEST_F(CurveEditDlgTest, ATwoDimensionalChannelShowsTheFrameAtTheDepth) {
  CCurveEditDlg dialog(path.c_str());
  std::vector<std::string> before;
  int boxesAfterEnter = -1;
  Run(dialog, "WV", {[&](CCurveEditDlg& d) {
                       before = {d.m_Grid.GetItemText(1, 0).str(), d.m_Grid.GetItemText(8, 1).str()};
                       TypeDepth(d, "1000");  // unchanged: nothing happens
                       boxesAfterEnter = static_cast<int>(boxes.Shown().size());
                     },
                     [](CCurveEditDlg& d) { TypeDepth(d, "1002"); }});
  // Texts are padded to nine characters with four decimals, hence the leading blanks. A depth such
  // as 1000.0000 fills the width exactly.
  EXPECT_EQ(before, (std::vector<std::string>{"   0.0000", "   7.0000"}));
  EXPECT_EQ(boxesAfterEnter, 0);
  ASSERT_EQ(dialog.m_Grid.GetRowCount(), 9);
  EXPECT_EQ(dialog.m_Grid.GetItemText(8, 0), "   7.0000");
  // Sample 7 of the frame at 1002 is (1002 - 1000) * 100 + 7 = 207.
  EXPECT_EQ(dialog.m_Grid.GetItemText(8, 1), " 207.0000");
  // The preview's scale follows the frame now shown, 200 to 207, and not the one the dialog opened
  // with.
  EXPECT_EQ(dialog.m_PreviewMin, 200);
  EXPECT_EQ(dialog.m_PreviewMax, 207);
}

// A channel name that the file lacks is met quietly: no values, no tabs, no message, and closing
// asks nothing.
TEST_F(CurveEditDlgTest, AChannelThatDoesNotOpenLeavesTheDialogEmpty) {
  CCurveEditDlg dialog(path.c_str());
  Run(dialog, "NONE", {});
  EXPECT_EQ(dialog.m_pValues, nullptr);
  EXPECT_EQ(dialog.m_Tabs.GetItemCount(), 0);
  EXPECT_TRUE(boxes.Shown().empty());
}

// ---- the save ---------------------------------------------------------------------------

TEST_F(CurveEditDlgTest, SavingWritesTheCurveAnnouncesItAndUndoRestoresTheSamples) {
  // Follows one edit through the file, the hub and the document's undo. The Save button is sampled
  // before the edit, after it and after the save, since it must follow the modified state both
  // ways.
  CCurveEditDlg dialog(path.c_str());
  std::vector<bool> saveEnabled;
  Run(dialog, "GR", {[&](CCurveEditDlg& d) {
                       saveEnabled.push_back(SaveEnabled(d));
                       // Row 3 is the third sample, index 2, at 1000.25. It held 0.25, which is
                       // what the undo has to bring back.
                       EXPECT_TRUE(d.m_Grid.EditCellText(3, 1, "42.5"));
                       saveEnabled.push_back(SaveEnabled(d));
                       EXPECT_TRUE(d.m_wndToolBar.ClickButton(ID_TABLE_SAVE));
                       saveEnabled.push_back(SaveEnabled(d));
                     }});
  EXPECT_EQ(saveEnabled, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Read(path, "GR", 1000, 4), (std::vector<float>{0, 0.125f, 42.5f, 0.375f}));
  ASSERT_FALSE(updates.empty());
  EXPECT_EQ(updates.back().kind, VOK_UPDATE_CURVE);
  EXPECT_EQ(updates.back().object, "GR");
  EXPECT_EQ(doc.GetUndoId(), IDS_UNDO_DATA);
  // The dialog is already closed here, so the undo works on the file by itself, and the samples
  // are read from there.
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(Read(path, "GR", 1000, 4), (std::vector<float>{0, 0.125f, 0.25f, 0.375f}));
}

// ---- faults -----------------------------------------------------------------------------

TEST_F(CurveEditDlgTest, AFrameIsSavedAtTheDepthItWasReadFrom) {
  CCurveEditDlg dialog(path.c_str());
  // The answer is queued before the dialog runs because the question comes up inside DoModal,
  // during the depth change.
  boxes.QueueAnswer(IDYES);
  Run(dialog, "WV", {[](CCurveEditDlg& d) {
                       EXPECT_TRUE(d.m_Grid.EditCellText(1, 1, "555"));
                       TypeDepth(d, "1005");
                     }});
  // The depth box already says 1005 when the save takes place, yet the edited frame must go to
  // 1000, where it was read. Writing it to the new depth would destroy the frame there.
  EXPECT_EQ(Frame(path, 1000)[0], 555);
  EXPECT_EQ(Frame(path, 1005)[0], 500) << "the frame at the new depth keeps its values";
  // After the save the grid moves on to the frame at 1005, whose first sample is (1005 - 1000) *
  // 100 = 500.
  EXPECT_EQ(dialog.m_Grid.GetItemText(1, 1), " 500.0000");
}

TEST_F(CurveEditDlgTest, ASliderReleaseSavesTheFrameWhereItWasReadAndShowsTheNewOne) {
  CCurveEditDlg dialog(path.c_str());
  boxes.QueueAnswer(IDYES);
  Run(dialog, "WV", {[](CCurveEditDlg& d) {
                       // The slider works in whole metres, from the channel's top to its bottom.
                       EXPECT_EQ(d.m_DepthSlider.GetRangeMin(), 1000);
                       EXPECT_EQ(d.m_DepthSlider.GetRangeMax(), 1010);
                       EXPECT_EQ(d.m_DepthSlider.GetPageSize(), 1);
                       EXPECT_TRUE(d.m_Grid.EditCellText(2, 1, "66"));
                       d.m_DepthSlider.SetFocus();
                       // TB_THUMBPOSITION is the notice of a released thumb. The release is what
                       // saves the old frame and loads the new one.
                       d.m_DepthSlider.Move(TB_THUMBPOSITION, 1007);
                     }});
  // One question in all: the save clears the modified flag, so closing has nothing left to ask.
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(Frame(path, 1000)[1], 66);
  // This frame keeps its own second sample, (1007 - 1000) * 100 + 1 = 701, and does not receive
  // the 66.
  EXPECT_EQ(Frame(path, 1007)[1], 701);
  EXPECT_EQ(dialog.m_CurDepth, 1007);
  EXPECT_EQ(dialog.m_Grid.GetItemText(2, 1), " 701.0000");
  EXPECT_EQ(dialog.m_bModified, 0);
}

TEST_F(CurveEditDlgTest, NoOnADepthChangeDropsTheEditsFromMemory) {
  CCurveEditDlg dialog(path.c_str());
  boxes.QueueAnswer(IDNO);
  bool saveAfter = true;
  // After No, the test goes back to 1000 so that the edited row is filled again from memory. An
  // edit that had been dropped from the grid alone would reappear there as 777.
  Run(dialog, "GR", {[](CCurveEditDlg& d) {
                       EXPECT_TRUE(d.m_Grid.EditCellText(1, 1, "777"));
                       TypeDepth(d, "1050");
                     },
                     [&](CCurveEditDlg& d) {
                       saveAfter = SaveEnabled(d);
                       TypeDepth(d, "1000");
                     }});
  // Neither the second depth change nor the closing asks again, because No also clears the
  // modified state.
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].stringId, IDS_CURVE_EDIT_SAVE_QUESTION);
  EXPECT_EQ(boxes.Shown()[0].Buttons(), static_cast<UINT>(MB_YESNO));
  EXPECT_FALSE(saveAfter);
  EXPECT_EQ(dialog.m_pValues[0], 0.0f);
  EXPECT_EQ(dialog.m_Grid.GetItemText(1, 1), "   0.0000");
  EXPECT_EQ(Read(path, "GR", 1000, 1)[0], 0.0f);
}

TEST_F(CurveEditDlgTest, CutAndPasteAreEditsThatSaveAndClosingSee) {
  CCurveEditDlg dialog(path.c_str());
  std::vector<bool> saveEnabled;
  boxes.QueueAnswer(IDYES);
  Run(dialog, "GR", {[&](CCurveEditDlg& d) {
                       // Two lines are pasted on one selected cell. Both must arrive, in rows 2
                       // and 3, which are the samples at 1000.125 and 1000.25.
                       AfxSetClipboardText("12.5\r\n13.5");
                       d.m_Grid.SetSelectedRange(2, 1, 2, 1);
                       d.SendMessage(WM_COMMAND, ID_EDIT_PASTE, 0);
                       saveEnabled.push_back(SaveEnabled(d));
                     }});
  EXPECT_EQ(saveEnabled, (std::vector<bool>{true}));
  // Paste changes cells without the grid's own cell editing, so this checks that it still sets the
  // modified flag closing looks at.
  ASSERT_EQ(boxes.Shown().size(), 1u) << "closing asks";
  EXPECT_EQ(Read(path, "GR", 1000.125, 2), (std::vector<float>{12.5f, 13.5f}));

  CCurveEditDlg cut(path.c_str());
  Run(cut, "GR", {[&](CCurveEditDlg& d) {
                    d.m_Grid.SetSelectedRange(5, 1, 5, 1);
                    d.SendMessage(WM_COMMAND, ID_EDIT_CUT, 0);
                    EXPECT_EQ(d.m_bModified, 1);
                    // Row 5 held 0.5; an emptied cell is read back as 0.
                    EXPECT_EQ(d.m_pValues[4], 0.0f);
                    // Clearing the flag lets the script's Ok close the dialog without a question,
                    // for which no answer is queued. Other tests end their steps this way for the
                    // same reason.
                    d.m_bModified = 0;
                  }});
}

TEST_F(CurveEditDlgTest, AFailedSaveIsReportedAndKeepsTheDialogAndItsEdits) {
  CCurveEditDlg dialog(path.c_str());
  int modifiedAfterClose = -1;
  INT_PTR stillOpen = 0;
  boxes.QueueAnswer(IDYES);
  Run(dialog, "GR", {[](CCurveEditDlg& d) {
                       EXPECT_TRUE(d.m_Grid.EditCellText(1, 1, "9"));
                       // The fault is armed after the edit and just before OK, so it strikes the
                       // save that closing starts.
                       CVokFaults::Arm(VokFault::Write);
                       d.PressButton(IDOK);
                     },
                     [&](CCurveEditDlg& d) {
                       modifiedAfterClose = d.m_bModified;
                       stillOpen = d.GetSafeHwnd() != nullptr;
                       // The edits are still pending and would bring the question up again at the
                       // closing Ok, so the flag is dropped first.
                       d.m_bModified = 0;
                     }});
  EXPECT_EQ(modifiedAfterClose, 1);
  EXPECT_TRUE(stillOpen);
  // The first box is the question whether to save, the second the report that the save failed.
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].stringId, IDS_CURVE_EDIT_SAVE_FAILED);
  EXPECT_EQ(Read(path, "GR", 1000, 1)[0], 0.0f);

  // A frame stays on its depth when its save fails on a depth change.
  CCurveEditDlg wave(path.c_str());
  boxes.Clear();
  boxes.QueueAnswer(IDYES);
  Run(wave, "WV", {[](CCurveEditDlg& d) {
                     EXPECT_TRUE(d.m_Grid.EditCellText(1, 1, "9"));
                     CVokFaults::Arm(VokFault::Write);
                     TypeDepth(d, "1005");
                     EXPECT_EQ(d.m_bModified, 1);
                     EXPECT_EQ(d.m_CurDepth, 1000);
                     // The text is 9 as typed, not padded to nine characters, which shows that the
                     // grid was not filled again.
                     EXPECT_EQ(d.m_Grid.GetItemText(1, 1), "9");
                     d.m_bModified = 0;
                   }});
}

TEST_F(CurveEditDlgTest, AnEditAfterASliderMoveWithoutReleaseLandsOnTheRowShown) {
  CCurveEditDlg dialog(path.c_str());
  Run(dialog, "GR", {[](CCurveEditDlg& d) {
                       // A keyboard move: the position and the scroll notice, no release.
                       d.m_DepthSlider.SetFocus();
                       // Setting the position alone sends no scroll notice to the dialog, so the
                       // next line sends one. Its code is TB_LINEDOWN, which is not a release.
                       d.m_DepthSlider.SetPos(1050);
                       d.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_LINEDOWN, 1050),
                                     reinterpret_cast<LPARAM>(d.m_DepthSlider.GetSafeHwnd()));
                       EXPECT_EQ(d.m_CurDepth, 1050);
                       EXPECT_TRUE(d.m_Grid.EditCellText(2, 1, "31"));
                       EXPECT_EQ(d.m_pValues[1], 31.0f);
                       // The current depth is 1050, but the rows still start at 1000. Counted from
                       // the new depth, row 2 would be sample 50 / 0.125 + 1 = 401; the edit
                       // belongs to sample 1, the row the user sees, and 401 must stay as it was.
                       EXPECT_EQ(d.m_pValues[401], 401 * 0.125f);
                       d.m_bModified = 0;
                     }});
}

TEST_F(CurveEditDlgTest, ATypedDepthShowsTheSamplesOwnDepths) {
  CCurveEditDlg dialog(path.c_str());
  // 1000.07 lies 0.56 of a step below the first sample. The index is cut down to 0, not rounded to
  // 1, and the rows show the depths of the samples and not 1000.07 plus steps.
  Run(dialog, "GR", {[](CCurveEditDlg& d) { TypeDepth(d, "1000.07"); }});
  EXPECT_EQ(dialog.m_Grid.GetItemText(1, 0), "1000.0000");
  EXPECT_EQ(dialog.m_Grid.GetItemText(2, 0), "1000.1250");
  EXPECT_EQ(dialog.m_Grid.GetItemText(2, 1), "   0.1250");
}

// With a step of 0.00005 the channel is treated as having no samples: a count of 0 and a grid with
// its heading alone.
TEST_F(CurveEditDlgTest, AStepBelowTheFourDecimalsShowsAnEmptyChannel) {
  const std::string file = File("fine.vok");
  ASSERT_TRUE(CVokFixture(file).Channel("FINE", ChannelRecord(1, VOK_TYPE_FLOAT, 0.00005f)).Build());
  CCurveEditDlg dialog(file.c_str());
  Run(dialog, "FINE", {[](CCurveEditDlg& d) {
                         // The range reaches for a row 1 that does not exist, so the correction
                         // must stay disabled. The depth change that follows must also cope with a
                         // channel of no samples.
                         d.m_Grid.SetSelectedRange(0, 0, 1, 1);
                         EXPECT_FALSE(AfxQueryCommandState(&d, ID_CURVE_PLUS).enabled);
                         TypeDepth(d, "1000.5");
                       }});
  EXPECT_EQ(dialog.m_Grid.GetRowCount(), 1);
  EXPECT_EQ(dialog.m_nCount, 0);
}

// ---- the preview ------------------------------------------------------------------------

struct PreviewLines {
  int red = 0;   // the curve's joins, the band line left out
  int grey = 0;  // the row rules
  std::vector<int> xs;  // the curve's points
  // The rectangles inverted to mark the selection.
  std::vector<CRect> inverted;
};

// Draws the preview on a recording context and sorts its lines by pen colour. It relies on the
// drawing order: the first LineTo is the band line and is skipped, and the next MoveTo is the
// first row's point. Each red line then adds its end, so n rows give n entries in xs and n - 1 in
// red.
PreviewLines Preview(CCurveEditDlg& d, const CRect& r) {
  CRecordingDC dc;
  d.DrawPreview(&dc, r);
  PreviewLines lines;
  int lineTos = 0;
  bool first = true;
  for (const RecordedOp& op : dc.Ops()) {
    if (op.kind == DrawKind::InvertRect) lines.inverted.push_back(op.rect);
    // After the band line, the first move is the first row's point.
    if (op.kind == DrawKind::MoveTo && lineTos == 1 && first) {
      lines.xs.push_back(op.point.x);
      first = false;
    }
    if (op.kind != DrawKind::LineTo) continue;
    if (++lineTos == 1) continue;  // the band line
    if (op.state.pen.color == CCurveEditDlg::kPreviewRed) {
      ++lines.red;
      lines.xs.push_back(op.points.back().x);
    } else if (op.state.pen.color == CCurveEditDlg::kPreviewRule) {
      ++lines.grey;
    }
  }
  return lines;
}

TEST_F(CurveEditDlgTest, ThePreviewDrawsTheRowsThatFitAtTheZoom) {
  CCurveEditDlg dialog(path.c_str());
  PreviewLines lines;
  int y0 = 0;
  Run(dialog, "GR", {[&](CCurveEditDlg& d) {
                       y0 = d.m_Grid.GetFixedRowHeight();
                       // The curve starts below a strip as high as the grid's heading, so y0 is
                       // added to leave exactly 300 pixels for rows. At 5 pixels a row that is 300
                       // / 5 = 60 joins between 61 rows.
                       lines = Preview(d, CRect(0, 0, 100, y0 + 300));
                     }});
  EXPECT_EQ(lines.red, 60);  // 61 rows from Y0 to Y0 + 300
  EXPECT_EQ(lines.grey, 60);
  ASSERT_FALSE(lines.xs.empty());
  EXPECT_EQ(lines.xs.front(), 0) << "the minimum at the left edge";
  EXPECT_EQ(lines.xs[1], 0) << "0.125 of 100 m over 100 px";
  // Index 8 is the value 1.0; on a scale of 100 units over 100 pixels that is x = 1.
  EXPECT_EQ(lines.xs[8], 1);
}

TEST_F(CurveEditDlgTest, ThePreviewShowsMissingValuesAtTheLeftAndInvertsTheSelection) {
  const std::string file = File("gaps.vok");
  // Without the missing value the range is 10 to 30, so over 200 pixels 20 falls at 100 and 30 at
  // 200. If -9999 counted as the minimum, 10 and 20 would both land close to the right edge.
  ASSERT_TRUE(CVokFixture(file).Curve("G", "", 1000, 1001, 0.125, {10, -9999, 20, 30, 30, 10, 10, 10, 10}).Build());
  const std::string flat = File("flat.vok");
  ASSERT_TRUE(CVokFixture(flat).Curve("F", "", 1000, 1001, 0.125, [](double) { return 7.0f; }).Build());
  CCurveEditDlg dialog(file.c_str());
  PreviewLines lines;
  int y0 = 0;
  Run(dialog, "G", {[&](CCurveEditDlg& d) {
                      y0 = d.m_Grid.GetFixedRowHeight();
                      d.m_Grid.SetSelectedRange(3, 0, 5, 1);
                      lines = Preview(d, CRect(0, 0, 200, 400));
                    }});
  ASSERT_GE(lines.xs.size(), 4u);
  EXPECT_EQ(lines.xs[0], 0);    // 10, the minimum
  EXPECT_EQ(lines.xs[1], 0);    // missing
  EXPECT_EQ(lines.xs[2], 100);  // 20 halfway
  EXPECT_EQ(lines.xs[3], 200);
  ASSERT_EQ(lines.inverted.size(), 1u);
  // Row r lies at y0 + (r - 1) * 5, so rows 3 to 5 run from y0 + 10 to y0 + 20. The 1 added at the
  // bottom takes in the last row's own line, since a rectangle's bottom is exclusive, and one
  // pixel is left free at either side.
  EXPECT_EQ(lines.inverted[0], CRect(1, 2 * 5 + y0, 199, 4 * 5 + y0 + 1));

  CCurveEditDlg constant(flat.c_str());
  Run(constant, "F", {[&](CCurveEditDlg& d) { lines = Preview(d, CRect(0, 0, 200, 400)); }});
  // A constant curve has a maximum equal to its minimum, so the scale has no width to divide by.
  // The nine samples from 1000 to 1001 go to x = 0 instead.
  EXPECT_EQ(lines.xs, std::vector<int>(9, 0)) << "no spread: every row at the left edge";
}

TEST_F(CurveEditDlgTest, ValuesThatAreNotFiniteStayOnThePreviewAndItsScale) {
  // An infinite maximum spreads nothing: every row at the left edge, its end labelled at an int's edge.
  const std::string file = File("inf.vok");
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Holds both kinds of value that break plain arithmetic: a NaN, for which ordered comparisons
  // are false, and an infinity, which becomes the maximum.
  ASSERT_TRUE(CVokFixture(file).Curve("I", "", 1000, 1001, 0.125, {10, nan, 20, inf, 30, 10, 10, 10, 10}).Build());
  CCurveEditDlg dialog(file.c_str());
  PreviewLines lines;
  std::vector<std::string> texts;
  Run(dialog, "I", {[&](CCurveEditDlg& d) {
                      const CRect r(0, 0, 200, 400);
                      lines = Preview(d, r);
                      CRecordingDC dc;
                      d.DrawPreview(&dc, r);
                      for (const RecordedOp& op : dc.Ops())
                        if (!op.text.empty()) texts.push_back(op.text);
                    }});
  // A finite value over an infinite spread gives 0, but infinity over infinity is NaN, which has
  // no valid conversion to a pixel. The infinite row must be at the left edge too.
  EXPECT_EQ(lines.xs, std::vector<int>(9, 0));
  // The texts are the name and the two ends of the scale. The NaN does not disturb the minimum of
  // 10, and the infinite maximum is held at the largest 32-bit int.
  EXPECT_EQ(texts, (std::vector<std::string>{"I", "10", "2147483647"}));
}

TEST_F(CurveEditDlgTest, TheZoomButtonsChangeThePixelsPerRow) {
  CCurveEditDlg dialog(path.c_str());
  std::vector<int> zooms;
  std::vector<bool> outEnabled;
  Run(dialog, "GR", {[&](CCurveEditDlg& d) {
                       // The zoom starts at 5 pixels a row, so the fourth press reaches 1, the
                       // lowest, where the zoom-out button is disabled.
                       for (int i = 0; i < 4; ++i) {
                         d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CURVE_EDIT_ZOOM_OUT, BN_CLICKED), 0);
                         zooms.push_back(d.m_nZoom);
                         outEnabled.push_back(d.GetDlgItem(static_cast<int>(IDC_CURVE_EDIT_ZOOM_OUT))->IsWindowEnabled());
                       }
                       // One step back in must enable the zoom-out button again.
                       d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CURVE_EDIT_ZOOM_IN, BN_CLICKED), 0);
                       zooms.push_back(d.m_nZoom);
                       outEnabled.push_back(d.GetDlgItem(static_cast<int>(IDC_CURVE_EDIT_ZOOM_OUT))->IsWindowEnabled());
                     }});
  EXPECT_EQ(zooms, (std::vector<int>{4, 3, 2, 1, 2}));
  EXPECT_EQ(outEnabled, (std::vector<bool>{true, true, true, false, true}));
}

TEST_F(CurveEditDlgTest, DraggingInThePreviewSelectsRows) {
  CCurveEditDlg dialog(path.c_str());
  std::vector<std::pair<int, int>> selections;
  int draggingAfter = -1;
  Run(dialog, "GR", {[&](CCurveEditDlg& d) {
                       CRect frame;
                       // The mouse messages below go to the dialog itself, so the preview's frame
                       // is converted from screen to the dialog's client coordinates.
                       d.m_PreviewFrame.GetWindowRect(&frame);
                       d.ScreenToClient(&frame);
                       const int y0 = frame.top + d.m_Grid.GetFixedRowHeight();
                       // Aims 2 pixels below the row's line, at 5 pixels a row, so row 4 is hit at
                       // y0 + 17.
                       auto at = [&](int row) { return MAKELPARAM(frame.left + 5, y0 + (row - 1) * 5 + 2); };
                       auto selected = [&] {
                         const CCellRange range = d.m_Grid.GetSelectedCellRange();
                         selections.push_back({range.GetMinRow(), range.GetMaxRow()});
                         // A drag selects whole rows, depth and value alike.
                         EXPECT_EQ(range.GetMinCol(), 0);
                         EXPECT_EQ(range.GetMaxCol(), 1);
                       };
                       d.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at(4));
                       selected();
                       d.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, at(9));
                       selected();
                       // Row 4, where the button went down, stays one end of the range. Moving
                       // above it gives 2 to 4, and the rows down to 9 are released.
                       d.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, at(2));
                       selected();
                       d.SendMessage(WM_LBUTTONUP, 0, at(2));
                       draggingAfter = d.m_bDragging;
                       // Outside the preview nothing is chosen.
                       d.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(frame.right + 40, y0 + 20));
                       selected();
                     }});
  EXPECT_EQ(selections, (std::vector<std::pair<int, int>>{{4, 4}, {4, 9}, {2, 4}, {2, 4}}));
  EXPECT_EQ(draggingAfter, 0);
}

// ---- corrections ------------------------------------------------------------------------

TEST(CurveEditShift, ValuesMoveBySamplesAndWhatFallsOutsideIsDropped) {
  struct Case {
    const char* name;
    // The first index to move, the number of values, and the distance in samples; a negative shift
    // moves towards the start.
    int first, n, shift;
    std::vector<float> expected;
  };
  // Each value equals its index, so a result shows which place it came from.
  const std::vector<float> start = {0, 1, 2, 3, 4, 5, 6, 7};
  // In the first case indices 2 to 4 land on 0 to 2, and places 3 and 4 keep their old values. In
  // the second, 4 to 6 go to 6 to 8, and 8 is past the end. The third would repeat the value 1 all
  // the way if it were copied in place from the front. In the fourth, sources 8 and 9 do not
  // exist, so places 5 and 6 stay as they are.
  const Case cases[] = {
      {"up by two: the first value receives one", 2, 3, -2, {2, 3, 4, 3, 4, 5, 6, 7}},
      {"down past the end: the rest is dropped", 4, 3, 2, {0, 1, 2, 3, 4, 5, 4, 5}},
      {"overlapping downwards reads before writing", 1, 4, 1, {0, 1, 1, 2, 3, 4, 6, 7}},
      {"a source outside the values moves nothing", 6, 4, -3, {0, 1, 2, 6, 7, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> values = start;
    corvane::curves::ShiftValues(values.data(), static_cast<int>(values.size()), c.first, c.n, c.shift);
    EXPECT_EQ(values, c.expected);
  }
}

// Adds the one path that the corrections share: select rows, fill in the command's own dialog,
// send the command.
class CurveEditCorrections : public CurveEditDlgTest {
 protected:
  // Selects grid rows, runs a correction command with its dialog's fields set.
  static void Correct(CCurveEditDlg& d, int firstRow, int lastRow, UINT command, UINT dialogId,
                      const std::function<void(DialogScript&)>& fields) {
    d.m_Grid.SetSelectedRange(firstRow, 0, lastRow, 1);
    DialogScript script;
    fields(script);
    // Sending the command opens the second dialog and returns after it has closed, so that
    // dialog's script must be queued beforehand.
    AfxScriptedDialogRunner().Script(dialogId, script.Ok());
    // A command sent directly does not pass through the menu or toolbar, so its enabled state is
    // checked separately.
    EXPECT_TRUE(AfxQueryCommandState(&d, command).enabled);
    d.SendMessage(WM_COMMAND, command, 0);
  }
};

TEST_F(CurveEditCorrections, AShiftUpReachesTheFirstValueAndShowsTheMovedValues) {
  CCurveEditDlg dialog(path.c_str());
  Run(dialog, "GR", {[](CCurveEditDlg& d) {
                       // Rows 3 to 6 are samples 2 to 5. The distance is typed in metres: -0.3 /
                       // 0.125 = -2.4, which becomes -2 samples, so they land on samples 0 to 3
                       // and the very first value is overwritten.
                       Correct(d, 3, 6, ID_CURVE_MOVE, IDD_CURVE_MOVE,
                               [](DialogScript& s) { s.Text(IDC_CURVE_MOVE_DISTANCE, "-0.3"); });
                       EXPECT_EQ(d.m_pValues[0], 0.25f);
                       EXPECT_EQ(d.m_pValues[3], 0.625f);
                       EXPECT_EQ(d.m_Grid.GetItemText(1, 1), "   0.2500");
                       EXPECT_EQ(d.m_bModified, 1);
                       d.m_bModified = 0;
                     }});
}

TEST_F(CurveEditCorrections, AShiftFromBeyondTheGridsWindowBringsItsValues) {
  CCurveEditDlg dialog(path.c_str());
  Run(dialog, "LONG", {[](CCurveEditDlg& d) {
                         // The depths are typed: the sources lie below the 1000 rows shown.
                         Correct(d, 1, 2, ID_CURVE_MOVE, IDD_CURVE_MOVE, [](DialogScript& s) {
                           // The typed depths take precedence over the two selected rows. 1200 is
                           // sample 1600, and -100 m is -800 samples, so the values land on
                           // samples 800 and 801, which are rows 801 and 802 of the window.
                           s.Text(IDC_CURVE_START_DEPTH, "1200").Text(IDC_CURVE_END_DEPTH, "1200.125")
                               .Text(IDC_CURVE_MOVE_DISTANCE, "-100");
                         });
                         EXPECT_EQ(d.m_Grid.GetItemText(801, 1), "1200.0000");
                         EXPECT_EQ(d.m_Grid.GetItemText(802, 1), "1200.1250");
                         // The paste makes the dialog take its values from the grid. Had row 801
                         // kept its old text, sample 800 would fall back to 1100 here.
                         AfxSetClipboardText("1");
                         d.m_Grid.SetSelectedRange(1, 1, 1, 1);
                         d.SendMessage(WM_COMMAND, ID_EDIT_PASTE, 0);  // the grid read back
                         EXPECT_EQ(d.m_pValues[800], 1200.0f);
                         d.m_bModified = 0;
                       }});
}

TEST_F(CurveEditCorrections, LinearFilterAndBaselineCorrectTheSelectedRows) {
  CCurveEditDlg dialog(path.c_str());
  Run(dialog, "GR", {[](CCurveEditDlg& d) {
                       Correct(d, 2, 3, ID_CURVE_PLUS, IDD_CURVE_PLUS, [](DialogScript& s) {
                         // A is a factor and B is added: 0.125 * 2 + 1 = 1.25 and 0.25 * 2 + 1 =
                         // 1.5. Row 4, just outside the selection, keeps 0.375.
                         s.Text(IDC_CURVE_PLUS_A, "2").Text(IDC_CURVE_PLUS_B, "1");
                       });
                       EXPECT_EQ(d.m_pValues[1], 1.25f);
                       EXPECT_EQ(d.m_pValues[2], 1.5f);
                       EXPECT_EQ(d.m_pValues[3], 0.375f);
                       // A correction rewrites the texts with three decimals, whereas loading
                       // writes four.
                       EXPECT_EQ(d.m_Grid.GetItemText(2, 1), "   1.250");
                       // Equal depths: no slope, the top offset.
                       Correct(d, 5, 6, ID_CURVE_BASE_SHIFT, IDD_CURVE_BASE_SHIFT, [](DialogScript& s) {
                         // With both depths at 1000.5 a slope between the offsets would divide by
                         // zero. The top offset is taken from that one sample, 0.5 - 2 = -1.5, and
                         // the next one stays at 0.625 although its row is selected.
                         s.Text(IDC_CURVE_START_DEPTH, "1000.5").Text(IDC_CURVE_END_DEPTH, "1000.5")
                             .Text(IDC_CURVE_TOP_OFFSET, "2").Text(IDC_CURVE_BOTTOM_OFFSET, "1");
                       });
                       EXPECT_EQ(d.m_pValues[4], -1.5f);
                       EXPECT_EQ(d.m_pValues[5], 0.625f);
                       // Fewer rows than a window: values kept, texts rewritten.
                       d.m_bModified = 0;
                       // Three rows cannot fill a window of 4, so nothing is averaged. The shorter
                       // text below shows that the rows were still written again, and the channel
                       // counts as modified.
                       Correct(d, 10, 12, ID_CURVE_FILT, IDD_CURVE_FILT,
                               [](DialogScript& s) { s.Text(IDC_CURVE_FILT_WINDOW, "4"); });
                       EXPECT_EQ(d.m_pValues[9], 1.125f);
                       EXPECT_EQ(d.m_Grid.GetItemText(10, 1), "   1.125");
                       EXPECT_EQ(d.m_bModified, 1);
                       d.m_bModified = 0;
                     }});
}

TEST_F(CurveEditCorrections, CorrectionsNeedARangeOfRowsAndKeepMissingValues) {
  const std::string file = File("gaps.vok");
  ASSERT_TRUE(CVokFixture(file).Curve("G", "", 1000, 1001, 0.125, {10, -9999, 20, 30, 30, 10, 10, 10, 10}).Build());
  CCurveEditDlg dialog(file.c_str());
  Run(dialog, "G", {[](CCurveEditDlg& d) {
                      // A single row is not a range, so the command is disabled. A selection of
                      // three rows enables it.
                      d.m_Grid.SetSelectedRange(2, 0, 2, 1);
                      EXPECT_FALSE(AfxQueryCommandState(&d, ID_CURVE_PLUS).enabled);
                      // A is left at the dialog's own value; 10 becoming 15 shows that it leaves
                      // the values unscaled.
                      Correct(d, 1, 3, ID_CURVE_PLUS, IDD_CURVE_PLUS,
                              [](DialogScript& s) { s.Text(IDC_CURVE_PLUS_B, "5"); });
                      EXPECT_EQ(d.m_pValues[0], 15.0f);
                      // The missing value must stay exactly -9999. Shifted to -9994 it would no
                      // longer be recognised as missing and would count as a sample.
                      EXPECT_EQ(d.m_pValues[1], -9999.0f);
                      EXPECT_EQ(d.m_pValues[2], 25.0f);
                      d.m_bModified = 0;
                    }});
}

}  // namespace
