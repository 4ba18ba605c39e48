// The curve's own pages on the scripted runner: style (copies in and out,
// the preview, grid curves), fills (adding, deleting, OK and Cancel) and
// data (formats, names, a rename, the slider, the curve list).
#include <functional>

#include "CurveTestSupport.h"
#include "module/curves/CurveBasePage.h"
#include "module/curves/CurveFillPage.h"
#include "module/curves/CurveIds.h"
#include "module/curves/CurvePage.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"

namespace {

// The page numbers a script passes to Page. Scripts that name no page act on the data page, where
// the sheet opens.
constexpr int kStylePage = 2;
constexpr int kFillPage = 3;

// Fixture with one file and two curves in one track. The curve under test is GR, and SP is the
// neighbour that serves as a fill target. SP covers 900 to 1200 at a step of 0.25, wider and
// coarser than GR, so the slider test can tell whose range it got. The wave is there to be left
// out of the curve list.
class CurvePages : public CurveTest {
 protected:
  CurvePages() {
    path = File("w.vok");
    // EXPECT and not ASSERT, because the ASSERT macros return from the function and cannot be used
    // in a constructor.
    EXPECT_TRUE(CVokFixture(path)
                    .Curve("GR", "API", 1000, 1100, 0.125, [](double) { return 50.0f; })
                    .Curve("SP", "MV", 900, 1200, 0.25, [](double) { return 10.0f; })
                    .Wave("WV", 1000, 1010, 0.125, 8, 0, 1, [](double, int) { return 1.0f; })
                    .Build());
    track = NewTrack();
    curve = AddCurve(track, path, "GR");
    other = AddCurve(track, path, "SP");
  }
  // The runner is shared by the whole process. A script or default answer left behind would be
  // used by a dialog of the next test.
  ~CurvePages() override {
    Runner().SetDefaultAnswer(IDOK);
    Runner().Clear();
  }
  static CScriptedDialogRunner& Runner() { return AfxScriptedDialogRunner(); }
  // Queues the script and then opens the property sheet, which plays it before Properties returns.
  // Variables captured by the script's actions are therefore filled once Run is back. The script
  // goes under the data page's id even when it moves on to another page.
  int Run(DialogScript script) {
    Runner().Script(IDD_CURVE_BASE_PAGE, std::move(script));
    return curve->Properties(nullptr);
  }
  // The caller must hand the fill to a curve with AddFillCurve; nothing here keeps it.
  static CCurveFill* Fill(const char* target, WORD pattern = 0) {
    auto* fill = new CCurveFill;
    fill->m_Target = target;
    fill->m_Pattern = pattern;
    return fill;
  }
  // The control must exist on the given page, since the pointer is used without a test. Call it
  // from an action while the page is open.
  static bool Enabled(CWnd& page, UINT id) { return page.GetDlgItem(static_cast<int>(id))->IsWindowEnabled() != FALSE; }
  // Returns the items in list order, so comparisons also check where an item was put.
  static std::vector<std::string> Items(const CListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.GetCount(); ++i) items.push_back(list.GetItemText(i).str());
    return items;
  }

  std::string path;
  CTrackObj* track = nullptr;
  CCurveObj* curve = nullptr;
  CCurveObj* other = nullptr;
};

// ---- the style page --------------------------------------------------------------------

TEST_F(CurvePages, StylePageShowsTheCurvesSettingsAndWritesTheEditedOnesBack) {
  // The starting values differ from those the script enters, apart from the points box, so a
  // setting that is not shown or not written back is noticed.
  curve->m_LeftValue = 5;
  curve->m_RightValue = 25;
  curve->m_ScaleType = CURVE_SCALE_LOG;
  curve->m_SecondScale = -2;
  curve->m_CurveOperation = CURVE_OP_ABSOLUTE;
  curve->m_ScaleHeadStyle = CURVE_HEAD_COMPACT;
  curve->m_LineWidth = 3;
  curve->m_LineColor = 0x112233;
  curve->m_LineStyle = 4;
  curve->m_SymbolType = 3;
  curve->m_SymbolRadius = 6;
  curve->m_SymbolPenWidth = 2;
  curve->m_SymbolPenColor = 0x445566;
  curve->m_SymbolFillColor = 0x778899;
  curve->m_bLine = 0;
  curve->m_bStick = 1;
  curve->m_bPoints = 1;
  curve->m_bScaleInFill = 0;
  // What one control must show on opening. An empty text or a selection of -1 means that this side
  // is not checked: the line style has only its index 4, the left value only its text.
  struct Shown {
    UINT id;
    std::string text;
    int selection;
  };
  const Shown shown[] = {{IDC_CURVE_LEFT_VALUE, "5", -1},        {IDC_CURVE_RIGHT_VALUE, "25", -1},
                         {IDC_CURVE_SCALE_TYPE, "对数", 1},       {IDC_CURVE_SECOND_SCALE, "-2", -1},
                         {IDC_CURVE_OPERATION, "绝对值", 3},      {IDC_CURVE_HEAD_STYLE, "紧凑", 2},
                         {IDC_CURVE_LINE_WIDTH, "3", -1},         {IDC_CURVE_LINE_STYLE, "", 4},
                         {IDC_CURVE_SYMBOL_TYPE, "三角", 3},      {IDC_CURVE_SYMBOL_RADIUS, "6", -1},
                         {IDC_CURVE_SYMBOL_PEN_WIDTH, "2", -1}};
  // Filled inside the script and compared after it. The checks come in the order line, stick,
  // points, scale in fill.
  std::vector<COLORREF> colours;
  std::vector<int> checks;
  Run(DialogScript()
          .Page(kStylePage)
          .Do([&](CWnd& w) {
            auto& page = static_cast<CCurvePage&>(w);
            for (const Shown& s : shown) {
              SCOPED_TRACE(s.id);
              if (s.selection >= 0) {
                EXPECT_EQ(dynamic_cast<CComboBox*>(page.GetDlgItem(static_cast<int>(s.id)))->GetCurSel(), s.selection);
              }
              if (!s.text.empty()) {
                CString text;
                page.GetDlgItemText(static_cast<int>(s.id), text);
                EXPECT_EQ(text, s.text.c_str());
              }
            }
            colours = {page.m_LineColorButton.GetColour(), page.m_SymbolPenColorButton.GetColour(),
                       page.m_SymbolFillColorButton.GetColour()};
            for (UINT id : {IDC_CURVE_DRAW_LINE, IDC_CURVE_DRAW_STICK, IDC_CURVE_DRAW_POINTS, IDC_CURVE_SCALE_IN_FILL})
              checks.push_back(static_cast<int>(page.IsDlgButtonChecked(static_cast<int>(id))));
            // The new colours are picked only after the old ones were read into colours above.
            page.m_LineColorButton.PickColour(0x0000FF);
            page.m_SymbolPenColorButton.PickColour(0x00FF00);
            page.m_SymbolFillColorButton.PickColour(0xFF0000);
          })
          .Text(IDC_CURVE_LEFT_VALUE, "-1.5")
          .Text(IDC_CURVE_RIGHT_VALUE, "300")
          .Choose(IDC_CURVE_SCALE_TYPE, 0)
          .Text(IDC_CURVE_SECOND_SCALE, "10")
          .Choose(IDC_CURVE_OPERATION, 4)
          .Choose(IDC_CURVE_HEAD_STYLE, 1)
          .Spin(IDC_CURVE_LINE_WIDTH_SPIN, 20)  // stops at 10
          .Choose(IDC_CURVE_LINE_STYLE, 2)
          .Choose(IDC_CURVE_SYMBOL_TYPE, 4)
          .Spin(IDC_CURVE_SYMBOL_RADIUS_SPIN, -1)
          .Spin(IDC_CURVE_SYMBOL_PEN_WIDTH_SPIN, -5)  // stops at 1
          .Check(IDC_CURVE_DRAW_LINE, 1)
          .Check(IDC_CURVE_DRAW_STICK, 0)
          .Check(IDC_CURVE_SCALE_IN_FILL, 1)
          .Ok());
  EXPECT_EQ(colours, (std::vector<COLORREF>{0x112233, 0x445566, 0x778899}));
  EXPECT_EQ(checks, (std::vector<int>{0, 1, 1, 0}));
  EXPECT_EQ(curve->m_LeftValue, -1.5f);
  EXPECT_EQ(curve->m_RightValue, 300.0f);
  EXPECT_EQ(curve->m_ScaleType, CURVE_SCALE_LINEAR);
  EXPECT_EQ(curve->m_SecondScale, 10);
  EXPECT_EQ(curve->m_CurveOperation, CURVE_OP_STEP);
  EXPECT_EQ(curve->m_ScaleHeadStyle, CURVE_HEAD_MODERN);
  // The width starts at 3, and 20 steps would lead to 23; the spin's upper end holds it at 10.
  EXPECT_EQ(curve->m_LineWidth, 10);
  EXPECT_EQ(curve->m_LineColor, 0x0000FFu);
  EXPECT_EQ(curve->m_LineStyle, 2);
  EXPECT_EQ(curve->m_SymbolType, 4);
  // One step down from 6.
  EXPECT_EQ(curve->m_SymbolRadius, 5);
  // Five steps down from 2 would give -3; the spin's lower end holds it at 1.
  EXPECT_EQ(curve->m_SymbolPenWidth, 1);
  EXPECT_EQ(curve->m_SymbolPenColor, 0x00FF00u);
  EXPECT_EQ(curve->m_SymbolFillColor, 0xFF0000u);
  EXPECT_EQ(curve->m_bLine, 1);
  EXPECT_EQ(curve->m_bStick, 0);
  // The script never touches this box, so the 1 set at the start has to survive the way into the
  // page and back.
  EXPECT_EQ(curve->m_bPoints, 1);
  EXPECT_EQ(curve->m_bScaleInFill, 1);
}

// With line, stick and points all unchecked, OK turns the line on again and leaves the other two
// off. The stick is on at the start, so unchecking it is a real change.
TEST_F(CurvePages, ACurveThatWouldDrawNothingKeepsItsLine) {
  curve->m_bStick = 1;
  Run(DialogScript()
          .Page(kStylePage)
          .Check(IDC_CURVE_DRAW_LINE, 0)
          .Check(IDC_CURVE_DRAW_STICK, 0)
          .Check(IDC_CURVE_DRAW_POINTS, 0)
          .Ok());
  EXPECT_EQ(curve->m_bLine, 1);
  EXPECT_EQ(curve->m_bStick, 0);
  EXPECT_EQ(curve->m_bPoints, 0);
}

// Runs the same page for an ordinary name and for a number, which makes a grid curve. The name is
// set before the sheet opens, because the states are read as soon as the page is shown.
TEST_F(CurvePages, AGridCurveHasNoSymbolsToSet) {
  const UINT symbols[] = {IDC_CURVE_DRAW_STICK,        IDC_CURVE_DRAW_POINTS,      IDC_CURVE_SYMBOL_TYPE,
                          IDC_CURVE_SYMBOL_RADIUS,     IDC_CURVE_SYMBOL_PEN_WIDTH, IDC_CURVE_SYMBOL_PEN_COLOR,
                          IDC_CURVE_SYMBOL_FILL_COLOR};
  const UINT others[] = {IDC_CURVE_LEFT_VALUE, IDC_CURVE_RIGHT_VALUE, IDC_CURVE_LINE_WIDTH, IDC_CURVE_LINE_COLOR,
                         IDC_CURVE_LINE_STYLE, IDC_CURVE_DRAW_LINE};
  for (const char* name : {"GR", "50"}) {
    SCOPED_TRACE(name);
    curve->m_VokObjName = name;
    std::vector<bool> symbolStates, otherStates;
    Run(DialogScript()
            .Page(kStylePage)
            .Do([&](CWnd& page) {
              for (UINT id : symbols) symbolStates.push_back(Enabled(page, id));
              for (UINT id : others) otherStates.push_back(Enabled(page, id));
            })
            .Cancel());
    const bool grid = curve->IsGridCurve() != 0;
    // Seven equal states are expected: enabled for GR, disabled for 50. The line and scale
    // controls below stay enabled for both.
    EXPECT_EQ(symbolStates, std::vector<bool>(std::size(symbols), !grid));
    EXPECT_EQ(otherStates, std::vector<bool>(std::size(others), true));
  }
}

// The refused OK leaves the sheet open, so the next action still finds the control and Cancel is
// needed to close it. The limit itself is allowed: the style test above stores 10.
TEST_F(CurvePages, ASecondScaleBeyondTenIsRefusedAndThePageStays) {
  int stillOpen = 0;
  Run(DialogScript()
          .Page(kStylePage)
          .Text(IDC_CURVE_SECOND_SCALE, "11")
          .Ok()
          .Do([&](CWnd& page) { stillOpen = page.GetDlgItem(static_cast<int>(IDC_CURVE_SECOND_SCALE)) != nullptr; })
          .Cancel());
  EXPECT_EQ(stillOpen, 1);
  // The refused 11 must not reach the curve, which keeps its 0.
  EXPECT_EQ(curve->m_SecondScale, 0);
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().front().Icon(), static_cast<UINT>(MB_ICONEXCLAMATION));
}

// The preview's texts and lines on the recording DC.
struct PreviewDrawing {
  // In drawing order, which is how the tests tell the head styles apart.
  std::vector<std::string> texts;
  std::vector<int> lineRows;  // rows of the horizontal head lines
};

// Draws the page's preview on a recording DC and sorts out what the tests compare. No sheet is
// opened, so a page built on the stack will do.
PreviewDrawing DrawPreview(CCurvePage& page, const CRect& frame) {
  CRecordingDC dc;
  page.DrawPreview(&dc, frame);
  PreviewDrawing drawing;
  for (const RecordedOp& op : dc.Ops()) {
    if (op.kind == DrawKind::TextOut) drawing.texts.push_back(op.text);
    // A line counts as horizontal when both its points have the same y; points[0] is the start and
    // points[1] the end. Slanted and upright lines are passed over.
    if (op.kind == DrawKind::LineTo && op.points.size() == 2 && op.points[0].y == op.points[1].y)
      drawing.lineRows.push_back(op.points[0].y);
  }
  return drawing;
}

// The order of the texts gives the layout: the compact head writes the name first, the other two
// write it last. With 20 at both ends the two value texts are missing and only unit and name
// remain.
TEST_F(CurvePages, ThePreviewShowsTheHeadStyleAndNoValuesWhenBothEndsAreEqual) {
  curve->m_Unit = "API";
  CCurvePage page(curve);
  const CRect frame(0, 0, 212, 154);  // inside: 4 .. 150, split at 4 + 146 / 3 = 52
  struct Case {
    int style;
    float left, right;
    std::vector<std::string> texts;
    int lineRow;
  };
  const Case cases[] = {
      {CURVE_HEAD_MODERN, 0, 150, {"API", "0", "150", "GR"}, 36},
      {CURVE_HEAD_COMPACT, 0, 150, {"GR", "API", "0", "150"}, 36},
      {CURVE_HEAD_NORMAL, 0, 150, {"API", "0", "150", "GR"}, 46},
      {CURVE_HEAD_NORMAL, 20, 20, {"API", "GR"}, 46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    page.m_ScaleHeadStyle = c.style;
    page.m_LeftValue = c.left;
    page.m_RightValue = c.right;
    // Without the line mode the joins of the sample curve are not drawn, so they cannot be taken
    // for the head's line.
    page.m_bLine = 0;
    const PreviewDrawing drawing = DrawPreview(page, frame);
    EXPECT_EQ(drawing.texts, c.texts);
    ASSERT_FALSE(drawing.lineRows.empty());
    EXPECT_EQ(drawing.lineRows.front(), c.lineRow);
  }
  // The switch is changed on the curve after the page was built and still takes effect, so the
  // preview reads it from the curve while drawing and not from a copy in the page.
  curve->m_bShowHead = 0;
  EXPECT_TRUE(DrawPreview(page, frame).texts.empty());
}

// Traces the sample curve by its line ends. The area below the split is 100 by 100, so a step is a
// fifth of that, 20 each way. From the middle, x = 56, the line goes to 76 and 96; the next would
// be 116, past the edge at 106, and is brought back by 100 to 16.
TEST_F(CurvePages, ThePreviewDrawsTheChosenModesThroughSixPoints) {
  CCurvePage page(curve);
  // The head's own lines would be counted among the line ends below and break the total of nine.
  curve->m_bShowHead = 0;
  page.m_bLine = 1;
  page.m_bStick = 1;
  page.m_bPoints = 1;
  page.m_SymbolType = 2;  // circles
  CRecordingDC dc;
  page.DrawPreview(&dc, CRect(0, 0, 112, 158));  // inside 6 .. 106 and 4 .. 154, split at 54
  EXPECT_EQ(dc.OpsOfKind(DrawKind::Ellipse).size(), 6u);
  const auto ends = LineEnds(dc);
  // Five joins, then four sticks from the left edge.
  ASSERT_EQ(ends.size(), 9u);
  EXPECT_EQ(ends[0], CPoint(76, 74));   // the middle plus a fifth
  EXPECT_EQ(ends[1], CPoint(96, 94));
  EXPECT_EQ(ends[2], CPoint(16, 114));  // passed the right edge: back from the left
  // The first stick ends where the first join does, at the second point. Four sticks for six
  // points means that the first and last points have none.
  EXPECT_EQ(ends[5], CPoint(76, 74));
}

// ---- the fill page ---------------------------------------------------------------------

TEST_F(CurvePages, FillPageAddsAndDeletesTargets) {
  // One click on the page and the state expected right after it. The steps of a case build on each
  // other within one open sheet.
  struct Step {
    const char* action;  // "add" a candidate, "del" a chosen fill, by text
    const char* item;
    std::vector<std::string> candidates, chosen;
    bool sides, fillControls;
    // It is 0 for left and 1 for right. An edge fixes the side, so LEDG gives 0 and REDG gives 1
    // with the side buttons off, while a curve such as SP leaves them free.
    int side;  // the current fill's, -1 for none
  };
  struct Case {
    const char* name;
    std::vector<const char*> start;  // the curve's fills
    std::vector<Step> steps;
  };
  // Adding moves a target from the candidates to the chosen list. Deleting puts it back at the end
  // and not in its old place: with REDG still chosen, removing SP gives GR, LEDG, SP. The fill
  // that remains becomes the current one. GR is offered for itself, as a curve may be filled to
  // its own mirror.
  const Case cases[] = {
      {"no fills: everything off, every target offered", {}, {}},
      {"an edge fill sits on its side",
       {},
       {{"add", "LEDG", {"GR", "SP", "REDG"}, {"LEDG"}, false, true, 0}}},
      {"another curve: right side, sides free",
       {},
       {{"add", "SP", {"GR", "LEDG", "REDG"}, {"SP"}, true, true, 1}}},
      {"deleting next to an edge fill",
       {"SP", "REDG"},
       {{"del", "SP", {"GR", "LEDG", "SP"}, {"REDG"}, false, true, 1}}},
      {"the last one deleted",
       {"SP"},
       {{"del", "SP", {"GR", "LEDG", "REDG", "SP"}, {}, false, false, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one curve, so the fills of the previous case are cleared first.
    curve->RemoveAllFillCurve();
    for (const char* target : c.start) curve->AddFillCurve(Fill(target));
    std::vector<std::string> startCandidates;
    // Starts as true so that the check for disabled controls fails if the action never ran.
    bool startControls = true;
    DialogScript script;
    script.Page(kFillPage).Do([&](CWnd& w) {
      auto& page = static_cast<CCurveFillPage&>(w);
      startCandidates = Items(page.m_Candidates);
      startControls = Enabled(page, IDC_CURVE_FILL_DELETE) || Enabled(page, IDC_CURVE_FILL_PATTERN);
      EXPECT_EQ(page.m_Source, "GR");
    });
    // The actions run later, inside Run, and hold s by reference. That works because it refers to
    // an element of c.steps, which outlives the call.
    for (const Step& s : c.steps) {
      script.ChooseText(std::string(s.action) == "add" ? IDC_CURVE_FILL_CANDIDATES : IDC_CURVE_FILL_CHOSEN, s.item)
          .Click(std::string(s.action) == "add" ? IDC_CURVE_FILL_ADD : IDC_CURVE_FILL_DELETE)
          .Do([&s](CWnd& w) {
            auto& page = static_cast<CCurveFillPage&>(w);
            EXPECT_EQ(Items(page.m_Candidates), s.candidates);
            EXPECT_EQ(Items(page.m_Chosen), s.chosen);
            EXPECT_EQ(Enabled(page, IDC_CURVE_FILL_SIDE_LEFT), s.sides);
            EXPECT_EQ(Enabled(page, IDC_CURVE_FILL_DELETE), s.fillControls);
            EXPECT_EQ(Enabled(page, IDC_CURVE_FILL_FORE_COLOR), s.fillControls);
            EXPECT_EQ(Enabled(page, IDC_CURVE_FILL_DESCRIPTION), s.fillControls);
            // m_nSide is compared only while a fill is current; with m_nCurrent below zero the
            // expected value is -1.
            EXPECT_EQ(page.m_nCurrent >= 0 ? page.m_nSide : -1, s.side);
          });
    }
    // Cancel ends each case, including those that added or deleted fills, so the edits must have
    // been made on copies.
    Run(script.Cancel());
    if (c.start.empty()) {
      EXPECT_FALSE(startControls);
      EXPECT_EQ(startCandidates, (std::vector<std::string>{"GR", "SP", "LEDG", "REDG"}));
    }
    // Cancel leaves the curve's fills as they were.
    ASSERT_EQ(curve->m_FillCurves.size(), c.start.size());
    for (size_t i = 0; i < c.start.size(); ++i) EXPECT_EQ(curve->m_FillCurves[i]->m_Target, c.start[i]);
  }
}

// Follows two fills through one session. SP is current on opening, so the opaque mode, the
// description and the colour go to it. Then LEDG is added and REDG is deleted, which leaves SP and
// LEDG in that order.
TEST_F(CurvePages, FillPageOkReplacesTheFillsWithTheEditedCopies) {
  curve->AddFillCurve(Fill("SP", 5));
  curve->AddFillCurve(Fill("REDG"));
  curve->m_bFillInHead = 1;
  int shownPattern = -1;
  Run(DialogScript()
          .Page(kFillPage)
          .Do([&](CWnd& w) { shownPattern = static_cast<CCurveFillPage&>(w).m_PatternBox.GetCurSel(); })
          .Click(IDC_CURVE_FILL_OPAQUE)
          .Text(IDC_CURVE_FILL_DESCRIPTION, "砂岩")
          .Do([](CWnd& w) { static_cast<CCurveFillPage&>(w).m_ForeButton.PickColour(0x00FF00); })
          .ChooseText(IDC_CURVE_FILL_CANDIDATES, "LEDG")
          .Click(IDC_CURVE_FILL_ADD)
          .ChooseText(IDC_CURVE_FILL_CHOSEN, "REDG")
          .Click(IDC_CURVE_FILL_DELETE)
          .Check(IDC_CURVE_FILL_IN_HEAD, 0)
          .Ok());
  // The box has one entry ahead of pattern 0, so pattern 5 is shown at index 6. It must be taken
  // back by one on OK, which the 5 checked below confirms.
  EXPECT_EQ(shownPattern, 6);
  ASSERT_EQ(curve->m_FillCurves.size(), 2u);
  // Fetched after Run, because OK puts copies in the place of the fills added above; a pointer
  // kept from before would not be the one to check.
  const CCurveFill& sp = *curve->m_FillCurves[0];
  EXPECT_EQ(sp.m_Target, "SP");
  EXPECT_EQ(sp.m_Pattern, 5);
  EXPECT_EQ(sp.m_BkMode, 2);
  EXPECT_EQ(sp.m_Description, "砂岩");
  EXPECT_EQ(sp.m_ForeColor, 0x00FF00u);
  EXPECT_EQ(sp.m_pCurve, curve);
  // OK also resolves the names again: the copy points to the SP curve of the track.
  EXPECT_EQ(sp.m_pFillCurve, other);
  const CCurveFill& edge = *curve->m_FillCurves[1];
  EXPECT_EQ(edge.m_Target, "LEDG");
  EXPECT_EQ(edge.m_FillSide, CURVE_FILL_LEFT);
  EXPECT_EQ(edge.m_Source, "GR");
  EXPECT_EQ(curve->m_bFillInHead, 0);
}

// The target leaves the track while the sheet is open, so on OK the name SP no longer resolves and
// the fill is dropped. It must not be kept with a pointer to a curve outside the track.
TEST_F(CurvePages, AFillWhoseCurveLeftTheTrackGoesOnOk) {
  curve->AddFillCurve(Fill("SP"));
  Run(DialogScript()
          .Page(kFillPage)
          .Do([&](CWnd&) {
            track->GetObjList().RemoveObj(other);
            // The track's list no longer holds the curve, so the fixture takes it over.
            owned.push_back(other);
          })
          .Ok());
  EXPECT_TRUE(curve->m_FillCurves.empty());
}

// ---- the data page ---------------------------------------------------------------------

TEST_F(CurvePages, DataPageSplitsAndComposesTheNumberFormat) {
  // The format's width is digits + decimals + 1 for the point. So "%8.3f" splits into 8 - 3 - 1 =
  // 4 digits and 3 decimals; one digit more and one decimal less give 5 + 2 + 1 = 8 again, written
  // as "%8.2f". In the last case both spins stop at 10, and 10 + 10 + 1 = 21.
  struct Case {
    const char* stored;
    int digits, decimals;
    int digitSteps, decimalSteps;
    const char* written;
  };
  const Case cases[] = {
      {"%8.3f", 4, 3, 1, -1, "%8.2f"},
      {"%10.4f", 5, 4, 0, 0, "%10.4f"},
      {"%8.3f; rm -rf", 4, 3, 0, 0, "%8.3f"},  // no number format: shown as "%8.3f"
      {"%d", 4, 3, 20, 20, "%21.10f"},         // the spins stop at 10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    curve->m_ValueFormat = c.stored;
    const ShownDialog* shown = nullptr;
    Run(DialogScript()
            .Spin(IDC_CURVE_FORMAT_DIGITS_SPIN, c.digitSteps)
            .Spin(IDC_CURVE_FORMAT_DECIMALS_SPIN, c.decimalSteps)
            .Ok());
    // The record holds the texts as the dialog opened, so they are compared with the values before
    // the spins moved: 4 digits in the first case, although 5 are written.
    shown = Runner().LastShown(IDD_CURVE_BASE_PAGE);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Control(IDC_CURVE_FORMAT_DIGITS)->text, std::to_string(c.digits));
    EXPECT_EQ(shown->Control(IDC_CURVE_FORMAT_DECIMALS)->text, std::to_string(c.decimals));
    EXPECT_EQ(curve->m_ValueFormat, c.written);
  }
}

// A refused name keeps the page open and leaves both stored names as they were. The names of the
// edges are refused as an alias in words, LEFT or its Chinese form, but LEDG is accepted. The name
// sp is stored as SP, and an empty alias falls back to the name.
TEST_F(CurvePages, DataPageChecksTheNamesWhenItIsLeft) {
  struct Case {
    const char* name;
    const char* alias;
    UINT message;  // 0: accepted
    const char* storedName;
    const char* storedAlias;
  };
  const Case cases[] = {
      {"", "X", IDS_CURVE_NAME_EMPTY, "GR", "GR"},
      {"GR", "LEFT", IDS_CURVE_ALIAS_USED, "GR", "GR"},
      {"GR", "右边界", IDS_CURVE_ALIAS_USED, "GR", "GR"},
      {"GR", "LEDG", 0, "GR", "LEDG"},
      {"sp", "", 0, "SP", "SP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alias);
    // The accepted cases change the curve, so both names are put back and the recorded boxes
    // cleared before each case.
    curve->SetObjAliasName("GR");
    curve->m_VokObjName = "GR";
    boxes.Clear();
    // The Cancel is for the refused cases, where OK does not close the sheet.
    Run(DialogScript().Text(IDC_CURVE_NAME, c.name).Text(IDC_CURVE_ALIAS, c.alias).Ok().Cancel());
    EXPECT_EQ(curve->m_VokObjName, c.storedName);
    EXPECT_EQ(curve->GetDisplayName(), c.storedAlias);
    if (c.message == 0) {
      EXPECT_TRUE(boxes.Shown().empty());
      continue;
    }
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown().front().stringId, c.message);
    EXPECT_EQ(boxes.Shown().front().Icon(), static_cast<UINT>(MB_ICONSTOP));
    // Only this message carries an argument to check, the alias that was refused.
    if (c.message == IDS_CURVE_ALIAS_USED) {
      EXPECT_EQ(boxes.Shown().front().argument, c.alias);
    }
  }
}

// Fills name their target by its displayed name, so changing the alias from GR to GR1 leaves the
// fill of SP without a target. Its edge fill does not depend on a curve and stays.
TEST_F(CurvePages, RenamingACurveRemovesTheFillsThatNamedIt) {
  other->AddFillCurve(Fill("GR"));
  other->AddFillCurve(Fill("LEDG"));
  Run(DialogScript().Text(IDC_CURVE_ALIAS, "GR1").Ok());
  EXPECT_EQ(curve->GetDisplayName(), "GR1");
  ASSERT_EQ(other->m_FillCurves.size(), 1u);
  EXPECT_EQ(other->m_FillCurves[0]->m_Target, "LEDG");
}

// A curve laid out by a track takes its range from there, so its slider is off. Otherwise the
// slider spans the file's data for that name, here 900 to 1200 for SP, and is off again when the
// file has no such curve. The slider is never moved, so OK must leave 1000 to 1100 on the curve.
TEST_F(CurvePages, DataPageSliderTakesTheFilesRangeForACurveNoTrackLaysOut) {
  struct Case {
    WORD parentType;
    const char* name;
    bool enabled;
    double top, bottom;  // the curve's range after OK
  };
  const Case cases[] = {
      {PARENT_TYPE_LAYOUT, "SP", false, 1000, 1100},
      {PARENT_TYPE_PROPORTIONAL, "SP", true, 1000, 1100},
      {PARENT_TYPE_PROPORTIONAL, "NONE", false, 1000, 1100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    curve->SetParentType(c.parentType);
    curve->m_VokObjName = c.name;
    // Set again for each case, as the sheet is closed with OK and may write the range.
    curve->SetDepth(1000, 1100);
    double start = 0, end = 0, step = 0;
    bool enabled = false;
    Run(DialogScript()
            .Do([&](CWnd& w) {
              auto& page = static_cast<CCurveBasePage&>(w);
              page.m_DepthSlider.GetStartEndDepth(start, end, step);
              enabled = page.m_DepthSlider.IsWindowEnabled() != FALSE;
            })
            .Ok());
    EXPECT_EQ(enabled, c.enabled);
    // The slider's limits are compared only where it can be used.
    if (c.enabled) {
      EXPECT_EQ(start, 900);
      EXPECT_EQ(end, 1200);
      EXPECT_EQ(step, 0.25);
    }
    EXPECT_EQ(curve->m_TopDepth, c.top);
    EXPECT_EQ(curve->m_BottomDepth, c.bottom);
  }
}

// The second file has a single curve of another name, so a list that was only added to would show
// up. The sheet is cancelled, and the list has to follow the typed path before anything is stored.
TEST_F(CurvePages, DataPageListsTheFilesCurvesAndFollowsANewPath) {
  const std::string second = File("x.vok");
  ASSERT_TRUE(CVokFixture(second).Curve("AC", "us/m", 1000, 1050, 0.125, [](double) { return 1.0f; }).Build());
  std::vector<std::string> before, after;
  // Reads the drop-down entries of the name box and not its edit text, so the curve's present name
  // does not count unless it is listed.
  auto items = [](CWnd& page) {
    std::vector<std::string> texts;
    auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(static_cast<int>(IDC_CURVE_NAME)));
    for (int i = 0; i < combo->GetCount(); ++i) {
      CString text;
      combo->GetLBText(i, text);
      texts.push_back(text.str());
    }
    return texts;
  };
  // Entering the path alone is not enough: moving the focus to another field makes the page take
  // it over and fill the list anew.
  Run(DialogScript()
          .Do([&](CWnd& page) { before = items(page); })
          .Text(IDC_CURVE_WELLNAME, second)
          .Focus(IDC_CURVE_ALIAS)
          .Do([&](CWnd& page) { after = items(page); })
          .Cancel());
  EXPECT_EQ(before, (std::vector<std::string>{"GR", "SP"}));  // not the wave
  EXPECT_EQ(after, (std::vector<std::string>{"AC"}));
  const ShownDialog* shown = Runner().LastShown(IDD_CURVE_BASE_PAGE);
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->Control(IDC_CURVE_BROWSE)->enabled);  // the curve has its track
}

}  // namespace
