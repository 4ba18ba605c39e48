// The result's pages through the scripted dialogs: the object's sheet with
// the result page, the zone sheet with the zone page, and the data-table
// page with its up/down frame.
#include <string>
#include <vector>

#include "ResultsTestSupport.h"
#include "module/annotations/results/DataListPage.h"
#include "module/annotations/results/ResultPage.h"
#include "module/annotations/results/ResultResourceIds.h"
#include "module/annotations/results/ResultZonePage.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/drawres/BitmapFillListPage.h"
#include "suite/drawres/CSPropertySheet.h"
#include "suite/drawres/LineListPage.h"
#include "suite/drawres/MinFontPage.h"
#include "suite/drawres/DrawResIds.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {

// Opens a result's property sheets without a screen and checks what the pages showed and what they
// left in the result object. A DialogScript is queued under a dialog ID first; the call that opens
// the sheet then plays it, and lambdas given to Do look at the live page from inside that modal
// call. What they see goes into locals captured by reference and is mostly checked after the call
// returns. The fixture builds a new result for each test, but the cases of a loop share it and
// have to reset it. The index is zero-based, so the result page is the third.
constexpr int kResultPageIndex = 2;

class ResultPageTest : public ResultTest {
 protected:
  ResultPageTest() { result = AddResult(0, 200); }
  static CScriptedDialogRunner& Runner() { return AfxScriptedDialogRunner(); }
  // An absent control gives an empty text rather than a crash, so a wrong ID shows up as a failed
  // comparison in the caller.
  static CString Text(CWnd& page, UINT id) {
    CString text;
    if (CWnd* control = page.GetDlgItem(static_cast<int>(id))) control->GetWindowText(text);
    return text;
  }
  // The data-table page alone in its sheet, as the table-properties command shows it.
  INT_PTR RunDataListPage(DialogScript script) {
    // Queued before DoModal, because the modal call does not return until the script has ended the
    // sheet.
    Runner().Script(IDD_DATA_LIST_PAGE, std::move(script));
    // Declared before the sheet and the page, so the module's resources are in place while the
    // caption is loaded and the page is built, and the scope ends after both are destroyed.
    CResourceHandleScope resources(AfxGetModuleResourceHandle());
    CCSPropertySheet sheet(LoadModuleString(IDS_RESULT_SHEET), nullptr);
    // The sheet is given the address of this local, so the page has to live until DoModal has
    // returned.
    CDataListPage page(result);
    sheet.AddPage(&page);
    return sheet.DoModal();
  }
  // The cast is unchecked: pass a page only from a script run by RunDataListPage, where the sheet
  // holds nothing but a CDataListPage.
  static CCheckListBox& Items(CWnd& page) { return static_cast<CDataListPage&>(page).m_ItemList; }
  static std::vector<std::string> ItemTexts(CWnd& page) {
    std::vector<std::string> texts;
    for (int i = 0; i < Items(page).GetCount(); ++i) texts.push_back(Items(page).GetItemText(i).str());
    return texts;
  }
  static void PressDown(CWnd& page) {
    // The button sits inside the up/down frame and is no direct child of the page, hence the
    // search through descendants. A window of another class turns into null here and fails the
    // assertion, which leaves this helper but not the calling lambda.
    auto* down = dynamic_cast<CButton*>(page.GetDescendantWindow(static_cast<int>(IDC_UP_DOWN_DOWN)));
    ASSERT_NE(down, nullptr);
    down->Click();
  }
  // Replaces the titles but overwrites only as many switches as are given; later entries of
  // m_ItemShow keep what an earlier case left. A switch of 0 is an unchecked item, 1 a checked one
  // and 2 a fixed one.
  void SetTitles(std::vector<const char*> titles, std::vector<BYTE> switches) {
    result->m_ColTitles.RemoveAll();
    for (const char* t : titles) result->m_ColTitles.Add(t);
    for (size_t i = 0; i < switches.size(); ++i) result->m_ItemShow[i] = switches[i];
  }
  CResultObj* result = nullptr;
};

// ---- the object's sheet and the result page ---------------------------------------------------

TEST_F(ResultPageTest, TheSheetEditsPlaceWidthAndLabels) {
  CString width;
  // The script is keyed by IDD_VOK_BASE_PAGE although its controls are on the result page, so Page
  // has to come before the steps that use them. Focus has to come before Slide, since a slide
  // without the focus leaves the width alone. The width is read before Ok, while the control still
  // exists.
  Runner().Script(IDD_VOK_BASE_PAGE, DialogScript()
                                         .Page(kResultPageIndex)
                                         .Focus(IDC_RESULT_SLIDER)
                                         .Slide(IDC_RESULT_SLIDER, 75)
                                         .Do([&](CWnd& page) { width = Text(page, IDC_RESULT_WIDTH); })
                                         .Click(IDC_RESULT_RIGHT)
                                         .Click(IDC_RESULT_SHOW_NAME)
                                         .Ok());
  // Properties answers 1 for a sheet closed with OK and 0 for a cancelled or refused one.
  EXPECT_EQ(result->Properties(view), 1);
  EXPECT_EQ(width, CString("75"));
  EXPECT_EQ(result->m_nResultWidth, 75);
  EXPECT_EQ(result->m_nResultPos, 1);
  EXPECT_EQ(result->m_bShowOrder, 0);
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_PROPERTIES);
  const ShownDialog* shown = Runner().LastShown(IDD_VOK_BASE_PAGE);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->caption, "结论数据对象特性");
}

TEST_F(ResultPageTest, TheSheetHoldsTheResultsFillsPensAndFonts) {
  int pages = 0, fills = 0, lines = 0, fonts = 0;
  CString labelSample;
  Runner().Script(IDD_VOK_BASE_PAGE, DialogScript()
                                         .Do([&](CWnd& page) {
                                           // The lambda gets a single page; its siblings are
                                           // reached through the sheet that owns it.
                                           CPropertySheet* sheet = static_cast<CPropertyPage&>(page).GetSheet();
                                           pages = sheet->GetPageCount();
                                           // The downcasts here and below are unchecked and rest
                                           // on the page order: fills at 3, lines at 4, fonts at
                                           // 5. A page inserted before them makes the casts wrong,
                                           // not just the counts.
                                           fills = static_cast<CBitmapFillListPage*>(sheet->GetPage(3))->GetItemCount();
                                           lines = static_cast<CLineListPage*>(sheet->GetPage(4))->GetItemCount();
                                           auto* fontPage = static_cast<CMinFontPage*>(sheet->GetPage(5));
                                           fonts = fontPage->GetFontCount();
                                           // Index 1 is the second of the two fonts, the one whose
                                           // sample text is a number.
                                           labelSample = fontPage->GetText(1);
                                         })
                                         .Cancel());
  EXPECT_EQ(result->Properties(view), 0);
  EXPECT_EQ(pages, 6);
  EXPECT_EQ(fills, 2) << "the head's fill too: a result is vertical";
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(fonts, 2);
  EXPECT_EQ(labelSample, CString("123"));
}

TEST_F(ResultPageTest, TheSliderMovesTheWidthOnlyWhileItHasTheFocus) {
  CString width;
  // The same slide to 75 as in the test above but without Focus, so the text stays at the starting
  // width of 50.
  Runner().Script(IDD_VOK_BASE_PAGE, DialogScript()
                                         .Page(kResultPageIndex)
                                         .Slide(IDC_RESULT_SLIDER, 75)
                                         .Do([&](CWnd& page) { width = Text(page, IDC_RESULT_WIDTH); })
                                         .Cancel());
  result->Properties(view);
  EXPECT_EQ(width, CString("50"));
}

TEST_F(ResultPageTest, AWidthOutsideOneToAHundredIsRefused) {
  // Both limits and the value just outside each: 0 and 101 are refused, 1 and 100 are taken.
  for (const char* typed : {"0", "101", "1", "100"}) {
    const bool taken = std::string(typed) == "1" || std::string(typed) == "100";
    // Put back for each case, since an accepted value is stored: after "1" the width would be 1,
    // and the 50 expected after a refusal would depend on the order of the cases.
    result->m_nResultWidth = 50;
    // Without this the message from a refused case would still be there when an accepted one
    // expects no box.
    boxes.Clear();
    Runner().Script(IDD_VOK_BASE_PAGE, DialogScript().Page(kResultPageIndex).Text(IDC_RESULT_WIDTH, typed).Ok());
    EXPECT_EQ(result->Properties(view), taken ? 1 : 0) << typed;
    EXPECT_EQ(result->m_nResultWidth, taken ? std::atoi(typed) : 50) << typed;
    // Compares two booleans: a message has to appear exactly when the value is refused, so silent
    // refusals and needless warnings both fail.
    EXPECT_EQ(boxes.Shown().empty(), taken) << typed << ": the page says why";
  }
}

// ---- the zone sheet and the zone page ------------------------------------------------------------

TEST_F(ResultPageTest, TheZonePageShowsTheZoneAndItsInterlayers) {
  result->m_Step = 0.125;
  // The interlayers take 0.5 and 1.25 out of the zone's 5, which leaves the effective thickness of
  // 3.25 expected below. The zone from 110 to 112 has none and keeps its full 2.
  AddResultZone(result, 100, 105, {{101, 101.5f, "泥岩"}, {103, 104.25f}}, "S1", 3);
  AddResultZone(result, 110, 112);
  // The row count includes the grid's header: two interlayers make 3 rows, none makes 1.
  const struct {
    int zone;
    const char* effective;
    int rows;
  } cases[] = {{0, "3.25", 3}, {1, "2", 1}};
  for (const auto& c : cases) {
    CString effective, thickness, name, number;
    int rows = 0;
    std::vector<std::string> firstRow;
    Runner().Script(IDD_RESULT_ZONE_PAGE, DialogScript()
                                              .Do([&](CWnd& page) {
                                                effective = Text(page, IDC_ZONE_PAGE_EFFECTIVE);
                                                thickness = Text(page, IDC_ZONE_PAGE_THICKNESS);
                                                name = Text(page, IDC_ZONE_PAGE_NAME);
                                                number = Text(page, IDC_ZONE_PAGE_NUMBER);
                                                CGridCtrl& grid = static_cast<CResultZonePage&>(page).m_InterlineGrid;
                                                rows = grid.GetRowCount();
                                                // Takes the first interlayer's row if there is one
                                                // and the header row otherwise, so one vector serves
                                                // both cases without reading past the grid.
                                                for (int col = 0; col < grid.GetColumnCount(); ++col)
                                                  firstRow.push_back(grid.GetItemText(rows > 1 ? 1 : 0, col).str());
                                              })
                                              .Cancel());
    // The sheet works on the zone at m_nCurZone, so the index has to be set before EditZoneData.
    result->m_nCurZone = c.zone;
    result->EditZoneData(nullptr);
    EXPECT_EQ(effective, CString(c.effective)) << c.zone;
    EXPECT_EQ(rows, c.rows) << c.zone;
    if (c.zone == 0) {
      EXPECT_EQ(thickness, CString("5"));
      EXPECT_EQ(name, CString("S1"));
      EXPECT_EQ(number, CString("1"));
      // The interlayer's number is its zero-based id, while the zone's own number above starts at
      // 1. Depths are padded to eight characters with three decimals, hence the leading blank.
      EXPECT_EQ(firstRow, (std::vector<std::string>{"0", " 101.000", " 101.500", "泥岩"}));
    } else {
      EXPECT_EQ(firstRow, (std::vector<std::string>{"层号", "顶部深度", "底部深度", "夹层名称"}));
    }
  }
  const ShownDialog* shown = Runner().LastShown(IDD_RESULT_ZONE_PAGE);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->caption, "结论特性");
  EXPECT_TRUE(AnnouncedTables().empty()) << "cancelled: nothing written";
}

TEST_F(ResultPageTest, TheZoneSheetSetsTheCodeAndWritesTheTable) {
  RESULT_DATA* zone = AddResultZone(result, 100, 105, {}, "S1", 3);
  result->m_nCurZone = 0;
  // Page 1 of the zone sheet holds the symbol list; choosing entry 6 stores 6 as the zone's code,
  // with no offset between the two.
  Runner().Script(IDD_RESULT_ZONE_PAGE, DialogScript().Page(1).Choose(IDC_SYMBOL_LIST, 6).Ok());
  result->EditZoneData(nullptr);
  EXPECT_EQ(zone->nResult, 6);
  // The size is asserted first because the next line indexes the vector.
  ASSERT_EQ(ReadResultTable().size(), 1u);
  EXPECT_EQ(ReadResultTable()[0].nResult, 6);
  EXPECT_EQ(AnnouncedTables(), std::vector<std::string>{"OG_Result"});
  // Without a current zone there is nothing to edit.
  result->m_nCurZone = -1;
  // Counting the dialogs before and after the command shows that none was opened, whatever earlier
  // steps have shown.
  const size_t shown = Runner().Shown().size();
  result->OnZoneProperties();
  EXPECT_EQ(Runner().Shown().size(), shown);
}

// ---- the data-table page ------------------------------------------------------------------------------

TEST_F(ResultPageTest, TheNumberFormatShowsAsDigitsAndComesBackTheSame) {
  // The width in the format counts the decimals and the point, so the integer digits are 10 - 2 -
  // 1 = 7. The way back adds them again: 3 integers and 4 decimals give 3 + 4 + 1 = 8, that is
  // "%8.4f".
  result->m_strFormat = "%10.2f";
  CString integers, decimals;
  EXPECT_EQ(RunDataListPage(DialogScript()
                                .Do([&](CWnd& page) {
                                  integers = Text(page, IDC_DATA_LIST_INTEGERS);
                                  decimals = Text(page, IDC_DATA_LIST_DECIMALS);
                                })
                                .Ok()),
            IDOK);
  EXPECT_EQ(integers, CString("7"));
  EXPECT_EQ(decimals, CString("2"));
  EXPECT_EQ(result->m_strFormat, CString("%10.2f"));
  // New digits make a new format; digits past the spins' ranges are refused.
  RunDataListPage(DialogScript().Text(IDC_DATA_LIST_INTEGERS, "3").Text(IDC_DATA_LIST_DECIMALS, "4").Ok());
  EXPECT_EQ(result->m_strFormat, CString("%8.4f"));
  boxes.Clear();
  // The refused OK ends in IDCANCEL and the format from the run before stays; the boxes were
  // cleared so that the message can only come from this run.
  EXPECT_EQ(RunDataListPage(DialogScript().Text(IDC_DATA_LIST_INTEGERS, "200").Ok()), IDCANCEL);
  EXPECT_EQ(result->m_strFormat, CString("%8.4f"));
  EXPECT_FALSE(boxes.Shown().empty());
}

TEST_F(ResultPageTest, AnItemMovesPastAFixedNeighbour) {
  // When the neighbouring place belongs to an item with switch 2, the moved item goes one place
  // further if there is one. With B fixed in the middle, A moves from 0 to 2 and the others close
  // up, B to 0 and C to 1. The last case has no fixed item and is a plain swap.
  const struct {
    std::vector<const char*> titles;
    std::vector<BYTE> switches;
    int selected;
    bool down;
    std::vector<std::string> order;
  } cases[] = {
      {{"A", "B", "C"}, {1, 2, 1}, 0, true, {"B", "C", "A"}},   // past the fixed second item
      {{"A", "B"}, {1, 2}, 0, true, {"B", "A"}},                // the fixed one is the last: just below it
      {{"A", "B", "C"}, {1, 2, 1}, 2, false, {"C", "A", "B"}},  // up past the fixed one
      {{"A", "B", "C"}, {1, 1, 1}, 1, true, {"A", "C", "B"}},
  };
  for (const auto& c : cases) {
    // Each case needs its titles set afresh, because OK wrote the previous case's order back into
    // the result.
    SetTitles(c.titles, c.switches);
    std::vector<std::string> order;
    int selected = -1;
    RunDataListPage(DialogScript()
                        .Do([&](CWnd& page) {
                          Items(page).SetCurSel(c.selected);
                          if (c.down) {
                            PressDown(page);
                          } else {
                            // Up is sent straight to the page's handler, while down goes through
                            // the real button, so both ways into the move are covered.
                            static_cast<CDataListPage&>(page).OnButton(CDataListPage::kMoveUp);
                          }
                          order = ItemTexts(page);
                          selected = Items(page).GetCurSel();
                        })
                        .Ok());
    EXPECT_EQ(order, c.order);
    // The selection has to follow the moved item to its new index, or a second press would move a
    // different one.
    EXPECT_EQ(c.order[static_cast<size_t>(selected)], c.titles[static_cast<size_t>(c.selected)]);
    // The page's order becomes the titles' and the switches go with their items.
    for (size_t i = 0; i < c.order.size(); ++i) {
      EXPECT_EQ(result->m_ColTitles[static_cast<INT_PTR>(i)], CString(c.order[i].c_str()));
      // B is the one title whose switch may differ from 1, so looking it up by name shows that the
      // switch travelled with the title and did not stay at its old index.
      EXPECT_EQ(result->m_ItemShow[i], c.order[i] == "B" ? c.switches[1] : 1) << c.order[i];
    }
  }
}

TEST_F(ResultPageTest, AFixedItemKeepsItsTwoWhateverItsCheck) {
  SetTitles({"A", "B", "C"}, {1, 2, 0});
  RunDataListPage(DialogScript()
                      .Do([&](CWnd& page) {
                        EXPECT_FALSE(Items(page).IsEnabled(1));
                        // SetCheck clears the box directly, past the disabled state; the 2 stored
                        // on OK therefore cannot come from the check mark.
                        Items(page).SetCheck(1, 0);
                      })
                      .CheckItem(IDC_DATA_LIST_ITEMS, 2)
                      .CheckItem(IDC_DATA_LIST_ITEMS, 1)
                      .Ok());
  EXPECT_EQ(result->m_ItemShow[0], 1);
  EXPECT_EQ(result->m_ItemShow[1], 2);
  // C started at 0, so this 1 comes from the script's CheckItem and shows that ordinary items do
  // follow their check.
  EXPECT_EQ(result->m_ItemShow[2], 1);
  // The statistics: their nine labels, the curve value fixed.
  std::vector<std::string> statistics;
  bool curveValueFixed = false;
  RunDataListPage(DialogScript()
                      .Do([&](CWnd& page) {
                        CCheckListBox& list = static_cast<CDataListPage&>(page).m_StatList;
                        for (int i = 0; i < list.GetCount(); ++i) statistics.push_back(list.GetItemText(i).str());
                        // The curve value is the last of the nine, index 8; like a fixed title it
                        // is disabled in the list and stored as 2.
                        curveValueFixed = !list.IsEnabled(8);
                      })
                      .CheckItem(IDC_DATA_LIST_STATISTICS, 3)
                      .Ok());
  EXPECT_EQ(statistics, (std::vector<std::string>{"极大值", "极小值", "平均值", "面积平均值", "1/3幅点", "半幅点", "2/3幅点",
                                                  "加权平均值", "曲线值"}));
  EXPECT_TRUE(curveValueFixed);
  EXPECT_EQ(result->m_StatShow[3], 1);
  EXPECT_EQ(result->m_StatShow[8], 2);
}

TEST_F(ResultPageTest, TheUpDownFrameHasItsButtonsAndTips) {
  SetTitles({"A", "B", "C"}, {1, 1, 1});
  RunDataListPage(DialogScript()
                      .Do([&](CWnd& page) {
                        CUpDownStatic& frame = static_cast<CDataListPage&>(page).m_UpDown;
                        CRect client;
                        // The expected places are worked out from the frame's real size, so they
                        // hold for other dialog sizes too.
                        frame.GetClientRect(&client);
                        // Both buttons are 24 wide and one pixel in from top and bottom, with one
                        // pixel between them. In a frame 100 wide, down takes 76 to 100 and up 51
                        // to 75.
                        EXPECT_EQ(frame.m_DownButton.GetPlacement(),
                                  CRect(client.right - 24, 1, client.right, client.bottom - 1));
                        EXPECT_EQ(frame.m_UpButton.GetPlacement(),
                                  CRect(client.right - 49, 1, client.right - 25, client.bottom - 1));
                        EXPECT_NE(frame.m_UpButton.GetIcon(), nullptr);
                        EXPECT_NE(frame.m_DownButton.GetIcon(), nullptr);
                        EXPECT_EQ(frame.m_ToolTip.GetToolCount(), 2);
                        // Tools are found by their button, and null means that none was
                        // registered, so the pointer is asserted before its text is read.
                        const CToolTipCtrl::Tool* up = frame.m_ToolTip.FindTool(&frame.m_UpButton, 0);
                        ASSERT_NE(up, nullptr);
                        EXPECT_EQ(up->text, LoadModuleString(IDS_UP_DOWN_UP_TIP));
                        // On the first item only down is offered; on the last only up.
                        EXPECT_FALSE(frame.m_UpButton.IsWindowEnabled());
                        EXPECT_TRUE(frame.m_DownButton.IsWindowEnabled());
                        // Two presses take A from index 0 to 2. This works only because the
                        // selection moves along and the button states are refreshed after each
                        // move.
                        PressDown(page);
                        PressDown(page);
                        EXPECT_TRUE(frame.m_UpButton.IsWindowEnabled());
                        EXPECT_FALSE(frame.m_DownButton.IsWindowEnabled());
                        EXPECT_EQ(ItemTexts(page), (std::vector<std::string>{"B", "C", "A"}));
                      })
                      .Cancel());
}

}  // namespace
