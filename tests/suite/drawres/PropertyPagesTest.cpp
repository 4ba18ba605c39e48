/*
 * Runs property pages, dialogs and own-drawn controls from scripts, with no user at the screen. A
 * test registers a DialogScript under a template id, and DoModal then plays its steps and returns
 * the closing button's id. The outcome is read from the caller's records, from the runner's
 * snapshot of the dialog as it was shown, and from the message boxes collected meanwhile. Other
 * tests create single controls under a plain parent window or have them draw into an image whose
 * pixels are counted. The dialog runner and the popup menu host are shared by the tests, so what
 * one queues has to be cleared before the next.
 */
#include <gtest/gtest.h>

#include "platform/core/MessageBox.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Menu.h"
#include "platform/ui/OwnerDraw.h"
#include "render/ImageDC.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/drawres/BitmapFillListPage.h"
#include "suite/drawres/CSPropertySheet.h"
#include "suite/drawres/ColorPickerButton.h"
#include "suite/drawres/DrawResIds.h"
#include "suite/drawres/FillPatternBox.h"
#include "suite/drawres/LineListPage.h"
#include "suite/drawres/LinePen.h"
#include "suite/drawres/LineStyleBox.h"
#include "suite/drawres/LocationPage.h"
#include "suite/drawres/MinFontPage.h"
#include "suite/drawres/PlotDepthDialog.h"
#include "suite/drawres/SymbolListPage.h"

namespace {

class DrawResDialogs : public ::testing::Test {
 protected:
  // The runner outlives the fixture; a script left in it would still be registered when the next
  // test opens the same template.
  void TearDown() override { AfxScriptedDialogRunner().Clear(); }
  CScriptedDialogRunner& Runner() { return AfxScriptedDialogRunner(); }
  CScriptedMessageBox boxes;
};

// Gives null both when the page has no such control and when the control is of another class,
// because dynamic_cast passes a null pointer through.
template <typename T>
T* Item(CWnd& page, UINT id) {
  return dynamic_cast<T*>(page.GetDlgItem(static_cast<int>(id)));
}

TEST_F(DrawResDialogs, LocationPageTakesOnlyTheEdgesItsSwitchesFree) {
  const CRect rect(100, 200, 300, 500);  // 25.4 mm from the left, 50.8 mm wide
  CLocationPage page(rect, TRUE, FALSE);  // the left may move, the rest stays
  CCSPropertySheet sheet("位置");
  sheet.AddPage(&page);
  DialogScript script;
  // Text is typed into the three disabled boxes too, and these values must be ignored. The left
  // edge goes from 25.4 to 50.8 mm, that is from 100 to 200 units of 0.254 mm, and the right edge
  // follows to 400 to keep the width of 200.
  script.Text(IDC_LOC_LEFT, "50.8").Text(IDC_LOC_WIDTH, "10").Text(IDC_LOC_TOP, "0").Text(IDC_LOC_HEIGHT, "1").Ok();
  Runner().Script(IDD_LOCATION_PAGE, script);
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(page.GetRect(), CRect(200, 200, 400, 500));  // moved, same width, same top and height
  const ShownDialog* shown = Runner().LastShown(IDD_LOCATION_PAGE);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->Control(IDC_LOC_LEFT)->enabled);
  EXPECT_FALSE(shown->Control(IDC_LOC_WIDTH)->enabled);
  EXPECT_FALSE(shown->Control(IDC_LOC_TOP)->enabled);
  EXPECT_FALSE(shown->Control(IDC_LOC_HEIGHT)->enabled);
  // The snapshot holds what the page displayed on opening, so it still reads 25.4 although the
  // script then typed 50.8.
  EXPECT_EQ(shown->Control(IDC_LOC_LEFT)->text, "25.4");
}

TEST_F(DrawResDialogs, LocationPageWithEveryEdgeFreeRefusesAnEmptyWidth) {
  CLocationPage page(CRect(0, 0, 100, 100), TRUE, TRUE, TRUE, TRUE);
  CCSPropertySheet sheet("位置");
  sheet.AddPage(&page);
  DialogScript script;
  script.Text(IDC_LOC_WIDTH, "0").Ok();  // refused: the sheet stays on the page
  script.Do([](CWnd& p) { EXPECT_TRUE(p.IsWindowVisible()); });
  // In units of 0.254 mm the width becomes 10, the top 10 and the height 20. The left edge stays
  // at 0, which gives the rectangle 0, 10, 10, 30.
  script.Text(IDC_LOC_WIDTH, "2.54").Text(IDC_LOC_TOP, "2.54").Text(IDC_LOC_HEIGHT, "5.08").Ok();
  Runner().Script(IDD_LOCATION_PAGE, script);
  EXPECT_EQ(sheet.DoModal(), IDOK);
  // One box for the refused zero width, and none for the second OK.
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(page.GetRect(), CRect(0, 10, 10, 30));
}

// The line and fill pages write into these records when the sheet is accepted, so a Records object
// has to outlive the CurveSheet built on it.
struct Records {
  LOGPEN head{PS_SOLID, CPoint(1, 0), 0};
  LOGPEN fillPen{PS_DASH, CPoint(2, 0), 0x00FF00};
  LOGSYMBOL headFill = MakeLogSymbol("SYSTEM", -1, 0xC0C0C0, 0xFFFFFF, SYMBOL_MODE_TRANSPARENT);
  LOGSYMBOL result = MakeLogSymbol("SYSTEM", 0, 0xFF, 0xFFFFFF, SYMBOL_MODE_TRANSPARENT);
};

// A sheet as a curve's: lines, fills and fonts.
struct CurveSheet {
  explicit CurveSheet(Records& r) : sheet("曲线特性对话框") {
    lines.AddLine(r.head, IDS_LABEL_LINE);
    lines.AddLine(r.fillPen, IDS_LABEL_FILL);
    fills.AddFill(r.headFill, IDS_LABEL_FILL);
    fills.AddFill(r.result, IDS_LABEL_FILL);
    // This font is gone once the constructor ends, so the font page cannot write back to it.
    // Edited fonts are read from the page through its getters instead.
    LOGFONT font = DefaultGuiFont();
    fonts.AddFont(IDS_LABEL_NAME, "GR", font, 0x112233);
    fonts.AddFont(IDS_LABEL_UNIT, "012345", font, 0, 2, 0xEEEEEE);
    sheet.AddPage(&lines);
    sheet.AddPage(&fills);
    sheet.AddPage(&fonts);
  }
  CCSPropertySheet sheet;
  CLineListPage lines;
  CBitmapFillListPage fills;
  CMinFontPage fonts;
};

// The script is returned without a closing step; the caller adds Ok or Cancel, so both tests
// replay identical edits and differ just in how the sheet ends.
DialogScript EditEverything() {
  DialogScript script;
  // Order matters within a page. The list entry is chosen before its fields are changed, as the
  // fields belong to the selected record, and the fill group is chosen before the pattern, as it
  // decides what the pattern list holds. The fill page gets no list choice, so its first record is
  // the one edited. Pattern entry 11 means symbol 10, because entry 0 stands for no pattern.
  script.Choose(IDC_ITEM_LIST, 1)  // the second pen
      .Do([](CWnd& page) { Item<CColorPickerButton>(page, IDC_LINE_COLOR)->PickColour(0x0000FF); })
      .Choose(IDC_LINE_STYLE, PS_DOT)
      .Text(IDC_LINE_WIDTH, "3")
      .Page(1)  // fills: the first becomes limestone, opaque
      .Choose(IDC_FILL_GROUP, 1)
      .Choose(IDC_FILL_PATTERN, 11)
      .Check(IDC_FILL_TRANSPARENT, 0)
      .Do([](CWnd& page) { Item<CColorPickerButton>(page, IDC_FILL_FORE)->PickColour(0x0000FF); })
      .Page(2)  // fonts: the second record
      .Choose(IDC_ITEM_LIST, 1)
      .Text(IDC_FONT_TEXT, "9876")
      .Text(IDC_FONT_HEIGHT, "20")
      .Check(IDC_FONT_BOLD, 1)
      .Do([](CWnd& page) { Item<CColorPickerButton>(page, IDC_FONT_COLOR)->PickColour(0x00AA00); });
  return script;
}

TEST_F(DrawResDialogs, SheetOkWritesEveryEditedRecord) {
  Records r;
  CurveSheet s(r);
  // The script for the whole sheet is registered under the template id of its first page; its Page
  // steps move on to the others.
  Runner().Script(IDD_LINE_LIST_PAGE, EditEverything().Ok());
  EXPECT_EQ(s.sheet.DoModal(), IDOK);
  // The first pen was never selected for editing, so it must come back exactly as it went in.
  EXPECT_EQ(r.head, (LOGPEN{PS_SOLID, CPoint(1, 0), 0}));
  EXPECT_EQ(r.fillPen, (LOGPEN{PS_DOT, CPoint(3, 0), 0x0000FF}));
  // Entry 11 of the pattern list arrives as code 10. The background was not edited and keeps its
  // white.
  EXPECT_EQ(r.headFill, MakeLogSymbol("LITH", 10, 0x0000FF, 0xFFFFFF, SYMBOL_MODE_OPAQUE));
  EXPECT_EQ(r.result, MakeLogSymbol("SYSTEM", 0, 0xFF, 0xFFFFFF, SYMBOL_MODE_TRANSPARENT));
  s.fonts.OnOK();  // the owner commits again: nothing more changes
  EXPECT_EQ(s.fonts.GetText(0), "GR");
  EXPECT_EQ(s.fonts.GetText(1), "9876");
  // The height is typed as a positive 20 but stored negative, which in a LOGFONT means character
  // height rather than cell height.
  EXPECT_EQ(s.fonts.GetLogFont(1).lfHeight, -20);
  EXPECT_EQ(s.fonts.GetLogFont(1).lfWeight, FW_BOLD);
  EXPECT_EQ(s.fonts.GetColor(1), 0x00AA00u);
  // The mode and the background were given to AddFont and not edited, so committing the other
  // fields must carry them over.
  EXPECT_EQ(s.fonts.GetFont(1).nMode, 2);
  EXPECT_EQ(s.fonts.GetFont(1).crBack, 0xEEEEEEu);
  const ShownDialog* shown = Runner().LastShown(IDD_LINE_LIST_PAGE);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->pagesShown, (std::vector<UINT>{IDD_LINE_LIST_PAGE, IDD_FILL_LIST_PAGE, IDD_MIN_FONT_PAGE}));
  EXPECT_EQ(shown->Control(IDC_ITEM_LIST)->items, (std::vector<std::string>{"线条", "填充"}));
}

TEST_F(DrawResDialogs, SheetCancelChangesNothing) {
  Records r;
  const Records before = r;
  CurveSheet s(r);
  // The edits reach the pages' controls as in the OK case; cancelling must keep them out of the
  // caller's records.
  Runner().Script(IDD_LINE_LIST_PAGE, EditEverything().Cancel());
  EXPECT_EQ(s.sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(r.head, before.head);
  EXPECT_EQ(r.fillPen, before.fillPen);
  EXPECT_EQ(r.headFill, before.headFill);
  s.fonts.OnOK();  // an owner committing after a cancelled sheet changes nothing either
  EXPECT_EQ(s.fonts.GetText(1), "012345");
  EXPECT_EQ(s.fonts.GetColor(0), 0x112233u);
}

TEST_F(DrawResDialogs, FontPageCommitsOnAPageTheSheetNeverShowed) {
  CMinFontPage fonts;
  LOGFONT font = DefaultGuiFont();
  EXPECT_EQ(fonts.AddFont(7216, "抬头", font, 0xFF), 0);
  // The page has no window here, so OnOK has no controls to read and must keep the values given to
  // AddFont. The second call shows that committing again does no harm.
  fonts.OnOK();
  fonts.OnOK();
  EXPECT_EQ(fonts.GetText(0), "抬头");
  EXPECT_EQ(fonts.GetColor(0), 0xFFu);
  // AddFont returns the new record's index. Indices 0 to 3 fill the page, and the fifth record is
  // turned away with -1.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(fonts.AddFont(7217, "x", font, 0), i);
  EXPECT_EQ(fonts.AddFont(7218, "1234", font, 0), -1);
}

TEST_F(DrawResDialogs, SymbolListPageReturnsTheChoice) {
  CSymbolListPage lith("SWALL_CORE_LITH", IDS_LABEL_SYMBOL, 3);
  CSymbolListPage oil("SWALL_CORE_OG", IDS_LABEL_FILL, 99);  // preset beyond the group
  CCSPropertySheet sheet("取心特性");
  sheet.AddPage(&lith);
  sheet.AddPage(&oil);
  DialogScript script;
  script.Choose(IDC_SYMBOL_LIST, 8).Page(1).Ok();
  Runner().Script(IDD_SYMBOL_LIST_PAGE, script);
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(lith.GetSelection(), 8);
  EXPECT_EQ(oil.GetSelection(), 99);  // nothing chosen: the preset stays
  const ShownDialog* shown = Runner().LastShown(IDD_SYMBOL_LIST_PAGE);
  ASSERT_NE(shown, nullptr);
  // The snapshot was taken on opening, so it shows the preset 3, while GetSelection above already
  // gives the 8 chosen by the script.
  EXPECT_EQ(shown->Control(IDC_SYMBOL_LIST)->selection, 3);
  EXPECT_EQ(shown->Control(IDC_SYMBOL_LIST)->items.size(), 18u);
  EXPECT_EQ(shown->Control(IDC_SYMBOL_LIST)->items[8], "8 石灰岩");
  EXPECT_EQ(lith.GetCaption(), "符号");
}

TEST_F(DrawResDialogs, DepthDialogRefusesATopBelowTheBottom) {
  CPlotDepthDialog dialog(1000, 1100);
  DialogScript script;
  // A refused OK leaves the dialog open, so the script simply goes on. 1200 against 1100 and 1100
  // against 1100 are refused, 1050.5 against 1300 is taken, which makes two message boxes.
  script.Text(IDC_DEPTH_TOP, "1200").Ok();
  script.Text(IDC_DEPTH_TOP, "1100").Ok();  // equal: refused too
  script.Text(IDC_DEPTH_TOP, "1050.5").Text(IDC_DEPTH_BOTTOM, "1300").Ok();
  Runner().Script(IDD_PLOT_DEPTH, script);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].stringId, IDS_DEPTH_ORDER);
  EXPECT_EQ(boxes.Shown()[0].Icon(), MB_ICONEXCLAMATION);
  EXPECT_DOUBLE_EQ(dialog.m_TopDepth, 1050.5);
  EXPECT_DOUBLE_EQ(dialog.m_BottomDepth, 1300);

  CPlotDepthDialog cancelled(10, 20);
  DialogScript cancel;
  // The refused 30 has been typed and submitted once before the cancel, yet the member must still
  // hold the 10 it was constructed with.
  cancel.Text(IDC_DEPTH_TOP, "30").Ok().Cancel();
  Runner().Script(IDD_PLOT_DEPTH, cancel);
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_DOUBLE_EQ(cancelled.m_TopDepth, 10);
}

TEST_F(DrawResDialogs, StyleAndPatternListsIndexAsTheCallersExpect) {
  CWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, "p", 0, CRect(0, 0, 10, 10), nullptr, 0));
  CLineStyleBox styles;
  ASSERT_TRUE(styles.Create("ComboBox", "", WS_CHILD | CBS_DROPDOWNLIST, CRect(), &parent, 6428));
  // The kind is set before Fill, which builds the entries for it. Changing the kind later needs
  // another Fill, as done below.
  styles.SetStyleKind(LINE_STYLE_KIND_PEN);
  styles.Fill();
  EXPECT_EQ(styles.GetCount(), 6);
  EXPECT_TRUE(styles.SetLineStyle(PS_DASHDOT));
  EXPECT_EQ(styles.GetLineStyle(), PS_DASHDOT);
  styles.SetStyleKind(LINE_STYLE_KIND_LINE);
  styles.Fill();
  EXPECT_EQ(styles.GetCount(), CLinePen::GetStyleCount());
  // A style that the list lacks is reported by the return value and leaves nothing selected, which
  // GetLineStyle answers with -1.
  EXPECT_FALSE(styles.SetLineStyle(42));
  EXPECT_EQ(styles.GetLineStyle(), -1);

  CFillPatternBox patterns;
  ASSERT_TRUE(patterns.Create("ComboBox", "", WS_CHILD | CBS_DROPDOWNLIST, CRect(), &parent, 6680));
  patterns.SetGroup("LITH");
  patterns.Fill();
  // The 64 symbols of the group follow a leading entry for no pattern. Symbol 5 therefore sits at
  // entry 6, and entry 0 reads back as -1.
  EXPECT_EQ(patterns.GetCount(), 65);
  EXPECT_TRUE(patterns.SetPattern(5));
  EXPECT_EQ(patterns.GetCurSel(), 6);
  EXPECT_EQ(patterns.GetPattern(), 5);
  patterns.SetCurSel(0);
  EXPECT_EQ(patterns.GetPattern(), -1);
  // The windows are destroyed children first, while the three objects are still in scope.
  styles.DestroyWindow();
  patterns.DestroyWindow();
  parent.DestroyWindow();
}

TEST_F(DrawResDialogs, ColourPickerTellsItsParentOfAPick) {
  CColorPickerButton button;
  CWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, "p", 0, CRect(0, 0, 10, 10), nullptr, 0));
  ASSERT_TRUE(button.Create("Button", "", WS_CHILD, CRect(), &parent, 6425));
  button.SetColour(0x123456);
  EXPECT_EQ(button.GetColour(), 0x123456u);
  button.PickColour(0xFF000000u | 0xABCDEF);  // the unused byte is dropped
  EXPECT_EQ(button.GetColour(), 0xABCDEFu);
  button.DestroyWindow();
  parent.DestroyWindow();
}

TEST_F(DrawResDialogs, AClickOnAColourButtonShowsThePaletteAndThePickIsKept) {
  // The fixture clears just the dialog runner, so the tests that use the popup host clear it
  // themselves, before and after.
  AfxScriptedPopupMenu().Clear();
  LOGPEN pen{PS_SOLID, CPoint(1, 0), RGB(0, 128, 0)};
  CCSPropertySheet sheet("线条");
  CLineListPage lines;
  lines.AddLine(pen, IDS_LABEL_LINE);
  sheet.AddPage(&lines);
  // The choice is queued before DoModal, because the click inside the script opens the palette at
  // once and takes its answer from the queue.
  AfxScriptedPopupMenu().QueueChoiceByText("红色");
  DialogScript script;
  script.Do([](CWnd& page) { Item<CColorPickerButton>(page, IDC_LINE_COLOR)->Click(); }).Ok();
  Runner().Script(IDD_LINE_LIST_PAGE, script);
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(pen.lopnColor, RGB(255, 0, 0));
  // One palette: the notice of the pick did not open another.
  const auto& shown = AfxScriptedPopupMenu().Shown();
  ASSERT_EQ(shown.size(), 1u);
  int count = 0;
  // Used here just for the count, which it sets through its reference argument; the palette menu
  // must offer one item for each colour.
  CColorPickerButton::GetPalette(count);
  ASSERT_EQ(static_cast<int>(shown[0].items.size()), count);
  int checked = 0;
  for (const MenuItemInfo& item : shown[0].items) {
    // The menu was recorded as it opened, before the pick, so the check mark still sits on the
    // pen's earlier green.
    if (item.flags & MF_CHECKED) {
      ++checked;
      EXPECT_EQ(item.text, "绿色");  // the colour it had
    }
  }
  EXPECT_EQ(checked, 1);
  AfxScriptedPopupMenu().Clear();
}

TEST_F(DrawResDialogs, AColourButtonLeftWithoutAPickKeepsItsColour) {
  AfxScriptedPopupMenu().Clear();
  CColorPickerButton button;
  CWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, "p", 0, CRect(0, 0, 10, 10), nullptr, 0));
  ASSERT_TRUE(button.Create("Button", "", WS_CHILD, CRect(), &parent, 6425));
  button.SetColour(0x123456);
  // With nothing queued the menu counts as dismissed, and ChooseColour answers false without
  // touching the colour.
  EXPECT_FALSE(button.ChooseColour());  // dismissed
  EXPECT_EQ(button.GetColour(), 0x123456u);
  AfxScriptedPopupMenu().QueueChoiceByText("白色");
  EXPECT_TRUE(button.ChooseColour());
  EXPECT_EQ(button.GetColour(), 0xFFFFFFu);
  button.DestroyWindow();
  parent.DestroyWindow();
  AfxScriptedPopupMenu().Clear();
}

}  // namespace

namespace {

// Pixels of an image's area in a colour.
int PixelsOf(const CImageDC& image, const CRect& area, COLORREF colour) {
  // Counts exact matches. The right and bottom edges are exclusive, as usual for a CRect, and a
  // comparison adds 1 or 0.
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += image.GetPixel(x, y) == colour;
  }
  return count;
}

// How often dark and light alternate along the item's darkest row inside area.
int DashChanges(const CImageDC& image, const CRect& area) {
  // Starting below zero lets the first row win even in a blank area, which then gives 0 changes.
  int bestDark = -1, bestChanges = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    int dark = 0, changes = 0;
    bool was = false;
    for (int x = area.left; x < area.right; ++x) {
      const bool now = image.GetPixel(x, y) == 0;
      dark += now;
      // The first pixel has no left neighbour, so it cannot be a change. A row reading dark,
      // light, dark, light counts 3.
      if (x > area.left && now != was) ++changes;
      was = now;
    }
    // The comma makes both assignments one statement under the if. The change count thus comes
    // from the darkest row, which is the line itself, and the earlier row wins a tie.
    if (dark > bestDark) bestDark = dark, bestChanges = changes;
  }
  return bestChanges;
}

}  // namespace

// The list pages' own-drawn controls, as a host asks them to draw: the
// colour button shows its colour, the line-style list a sample of each
// style, the pattern list the pattern of each symbol.
TEST_F(DrawResDialogs, TheListPagesControlsDrawTheirColourAndSamples) {
  Records r;
  CurveSheet s(r);
  DialogScript script;
  // The second pen is selected first, since its green and its style are what the two controls are
  // expected to draw.
  script.Choose(IDC_ITEM_LIST, 1)
      .Do([](CWnd& page) {
        auto* colour = Item<CColorPickerButton>(page, IDC_LINE_COLOR);
        auto* styles = Item<CLineStyleBox>(page, IDC_LINE_STYLE);
        // An ASSERT inside a step returns from that step alone; the script then carries on with
        // the next one.
        ASSERT_TRUE(colour && styles);
        EXPECT_TRUE(AfxIsOwnerDrawn(colour));
        EXPECT_TRUE(AfxIsOwnerDrawn(styles));
        CImageDC button(40, 20);
        // The button has no list entries, so it is asked to draw item -1.
        AfxDrawControlItem(colour, &button, -1, CRect(0, 0, 40, 20), 0);
        // The area inside the border has 20 x 8 = 160 pixels, so nearly the whole of it must show
        // the colour.
        EXPECT_GT(PixelsOf(button, CRect(10, 6, 30, 14), 0x00FF00), 150);  // the second pen's colour
        AfxDrawControlItem(colour, &button, -1, CRect(0, 0, 40, 20), ODS_DISABLED);
        EXPECT_EQ(PixelsOf(button, CRect(0, 0, 40, 20), 0x00FF00), 0);
        // Solid, dash and no line, as samples in the left part of the item.
        const CRect sample(3, 0, 60, 20);
        // The sample area is 57 pixels wide. A solid line may start and end inside it, hence up to
        // 2 changes and at least 40 dark pixels. A dashed one needs at least 4 changes, and no
        // line leaves the area without black.
        const struct {
          int style;
          int fewestChanges, mostChanges, fewestDark;
        } cases[] = {{PS_SOLID, 0, 2, 40}, {PS_DASH, 4, 60, 10}, {PS_NULL, 0, 0, 0}};
        for (const auto& c : cases) {
          SCOPED_TRACE(c.style);
          CImageDC item(140, 20);
          // The pen styles double as list positions, so the style is passed as the item to draw.
          AfxDrawControlItem(styles, &item, c.style, CRect(0, 0, 140, 20), 0);
          const int changes = DashChanges(item, sample);
          EXPECT_GE(changes, c.fewestChanges);
          EXPECT_LE(changes, c.mostChanges);
          EXPECT_GE(PixelsOf(item, sample, 0), c.fewestDark);
          if (c.style == PS_NULL) {
            EXPECT_EQ(PixelsOf(item, sample, 0), 0);
          }
        }
      })
      .Page(1)
      .Choose(IDC_FILL_GROUP, 1)
      .Do([](CWnd& page) {
        auto* patterns = Item<CFillPatternBox>(page, IDC_FILL_PATTERN);
        ASSERT_NE(patterns, nullptr);
        // Choosing the group in the step before has filled this list; the check also makes sure
        // that item 11, drawn below, exists.
        ASSERT_GT(patterns->GetCount(), 12);
        EXPECT_TRUE(AfxIsOwnerDrawn(patterns));
        const CRect inside(5, 4, 60, 16);
        CImageDC none(140, 20), limestone(140, 20);
        AfxDrawControlItem(patterns, &none, 0, CRect(0, 0, 140, 20), 0);
        AfxDrawControlItem(patterns, &limestone, 11, CRect(0, 0, 140, 20), 0);
        // The entry for no pattern leaves the sample without black, while limestone must show a
        // fair share of both ink and background.
        EXPECT_EQ(PixelsOf(none, inside, 0), 0);
        EXPECT_GT(PixelsOf(limestone, inside, 0), 10);
        EXPECT_GT(PixelsOf(limestone, inside, 0xFFFFFF), 10);
      })
      .Cancel();
  Runner().Script(IDD_LINE_LIST_PAGE, script);
  EXPECT_EQ(s.sheet.DoModal(), IDCANCEL);
}

namespace {

// A parent that answers WM_DRAWITEM itself.
class CDrawingOwner : public CWnd {
 public:
  int m_answered = 0;
  bool m_answer = true;

 protected:
  // Returning TRUE tells the sender that the item has been drawn. With m_answer off the message
  // takes the base class's path, which leaves the drawing to the control.
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
    if (message != WM_DRAWITEM || !m_answer) return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    ++m_answered;
    dis->pDC->FillSolidRect(&dis->rcItem, 0x0000FF);
    return TRUE;
  }
};

}  // namespace

// The owner draws first; what it leaves the control draws itself.
TEST_F(DrawResDialogs, AnOwnerThatAnswersWmDrawItemDrawsInsteadOfTheControl) {
  CDrawingOwner owner;
  CColorPickerButton button;
  ASSERT_TRUE(owner.Create(nullptr, "p", 0, CRect(0, 0, 50, 50), nullptr, 0));
  ASSERT_TRUE(button.Create("Button", "", WS_CHILD | BS_OWNERDRAW, CRect(0, 0, 40, 20), &owner, 6425));
  button.SetColour(0x00FF00);
  // The same button is drawn twice, each time into a new image. The centre pixel tells who drew:
  // red from the owner's fill, green from the button's own colour.
  for (const bool answer : {true, false}) {
    owner.m_answer = answer;
    CImageDC image(40, 20);
    AfxDrawControlItem(&button, &image, -1, CRect(0, 0, 40, 20), 0);
    EXPECT_EQ(image.GetPixel(20, 10), answer ? 0x0000FFu : 0x00FF00u);
  }
  // The refused request was not counted, so just the first pass shows up here.
  EXPECT_EQ(owner.m_answered, 1);
  button.DestroyWindow();
  owner.DestroyWindow();
}
