// The depth bar's sheet and its scale page through the scripted runner:
// radios and positions, the preview, the spin ranges, refused intervals,
// Cancel, and the two font records.
#include <string>
#include <vector>

#include "module/annotations/depthbar/DepthBarBase.h"
#include "module/annotations/depthbar/DepthBarObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ResourceIds.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/drawres/DrawResIds.h"
#include "suite/drawres/MinFontPage.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "tests/module/annotations/zones/ZonesTestSupport.h"

namespace {

// The sheet's pages: data, location, scale, line, fill, font.
constexpr int kScalePage = 2;
// Page indexes count from zero, so this is the sixth and last page of the sheet; adding or moving
// a page changes the index that the scripts must use.
constexpr int kFontPage = 5;

// Gives each test a fresh bar with the default scale, laid out by a track, and runs its property
// sheet by script. The tests then compare what the page held while it was open with what the bar's
// scale holds once the sheet has closed.
class DepthBarPageTest : public ZoneListTest {
 protected:
  DepthBarPageTest() {
    bar = AddList<CDepthBarObj>(0, 50);
    bar->SetParentType(PARENT_TYPE_LAYOUT);
  }
  // Runs the bar's sheet with the scale page's part of the script.
  int RunSheet(DialogScript script) {
    // The script has to be registered under the sheet's dialog id before Properties runs, because
    // the runner plays it while the sheet is open. The result is that of the sheet: 1 when
    // accepted, 0 when cancelled.
    AfxScriptedDialogRunner().Script(IDD_VOK_BASE_PAGE, std::move(script));
    return bar->Properties(view);
  }
  // The settings the page edits, for comparing.
  static std::vector<long> Edited(const DEPTH_SCALE& s) {
    // Flattens the scale into numbers so that two states compare with one vector equality. The
    // label's font and colour and the pens' styles are left out, so a change in those would go
    // unnoticed here.
    std::vector<long> v{s.nLabelPos, s.nDepthType, s.bRealDepth};
    for (int i = 0; i < 3; ++i) {
      v.push_back(s.nTick[i]);
      v.push_back(s.nTickLen[i]);
      v.push_back(s.TickPen[i].lopnWidth.x);
      v.push_back(static_cast<long>(s.TickPen[i].lopnColor));
    }
    return v;
  }
  CDepthBarObj* bar = nullptr;
};

// The stored positions do not follow the order of the radios: middle is 3, while left is 1 and
// right is 2. Each round starts from the position left by the round before, so its click really
// has to change the value.
TEST_F(DepthBarPageTest, EachRadioStoresItsPositionAndOpensChecked) {
  const struct {
    UINT radio;
    int position;
  } radios[] = {{IDC_DEPTH_LABEL_NONE, 0}, {IDC_DEPTH_LABEL_MIDDLE, 3}, {IDC_DEPTH_LABEL_LEFT, 1},
                {IDC_DEPTH_LABEL_RIGHT, 2}};
  for (const auto& r : radios) {
    SCOPED_TRACE(r.radio);
    ASSERT_EQ(RunSheet(DialogScript().Page(kScalePage).Click(r.radio).Ok()), 1);
    EXPECT_EQ(bar->m_DepthScale.nLabelPos, r.position);
    int checked = -1;
    // The second run clicks nothing and scripts no Ok, yet the sheet still returns 1. It therefore
    // shows both that the page opens from the stored position and that accepting an untouched page
    // does not alter it.
    ASSERT_EQ(RunSheet(DialogScript().Page(kScalePage).Do([&](CWnd& page) {
      // The button is read inside the step because its window belongs to the open page; only the
      // check state is carried out.
      checked = static_cast<CButton*>(page.GetDlgItem(static_cast<int>(r.radio)))->GetCheck();
    })),
              1);
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(bar->m_DepthScale.nLabelPos, r.position) << "an unchanged page keeps it";
  }
}

TEST_F(DepthBarPageTest, ThePreviewOfOneFiveTenShowsElevenTicksAndTheLabelAtTheTenth) {
  CDepthBarBase page(bar);
  CRecordingDC dc;
  // The rules run from 20 to 280: twelve steps of 260 / 12.
  page.DrawPreview(&dc, CRect(0, 0, 200, 300));
  std::vector<int> ys;
  std::vector<COLORREF> colours;
  CPoint from;
  for (const RecordedOp& op : dc.Ops()) {
    // A tick is a horizontal line, so its start comes from the last MoveTo. Only lines starting at
    // x 170 count, which takes the ticks of one rule and leaves out those of the other, so each
    // depth appears once.
    if (op.kind == DrawKind::MoveTo) from = op.point;
    if (op.kind != DrawKind::LineTo || from.x != 170 || op.points[1].y != from.y) continue;
    ys.push_back(from.y);  // the ticks from the right rule
    colours.push_back(op.state.pen.color);
  }
  std::vector<int> expected;
  // The half rounds to the nearest unit: k = 1 gives 21.67, so 22 and y 42; k = 10 gives 216.67,
  // so 217 and y 237.
  for (int k = 1; k <= 11; ++k) expected.push_back(20 + static_cast<int>(k * 260.0 / 12 + 0.5));
  EXPECT_EQ(ys, expected);
  ASSERT_EQ(colours.size(), 11u);
  // Index 9 holds k = 10, as the list starts at k = 1. Ten is a multiple of all three intervals 1,
  // 5 and 10, and the coarsest level must win; 1 and 11 fall on the finest level only.
  EXPECT_EQ(colours[9], 0x000000u) << "k = 10: the thick level";
  EXPECT_EQ(colours[4], 0x808080u) << "k = 5: the medium level";
  EXPECT_EQ(colours[0], 0xC0C0C0u);
  EXPECT_EQ(colours[10], 0xC0C0C0u);
  const std::vector<const RecordedOp*> texts = dc.OpsOfKind(DrawKind::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "9999");
  // Only one of the eleven ticks is thick, so there is one label, and it stands at the same y as
  // that tick.
  EXPECT_EQ(texts[0]->point.y, expected[9]);
}

TEST_F(DepthBarPageTest, LevelTwosIntervalRangesFromTheMediumIntervalTo500) {
  int low = -1, high = -1;
  // The level is chosen before the spin is read because the range depends on it. Levels count from
  // zero, so 2 is the thick one, and its lower limit is the medium level's default interval of 5.
  RunSheet(DialogScript().Page(kScalePage).Choose(IDC_DEPTH_LEVEL, 2).Do([&](CWnd& page) {
    static_cast<CSpinButtonCtrl*>(page.GetDlgItem(static_cast<int>(IDC_DEPTH_INTERVAL_SPIN)))->GetRange(low, high);
  }));
  EXPECT_EQ(low, 5);
  EXPECT_EQ(high, 500);
}

TEST_F(DepthBarPageTest, IntervalsBelowOneAreRefusedAsTypedAndCancelChangesNothing) {
  std::vector<int> seen;
  DialogScript script;
  script.Page(kScalePage);
  // A refused entry leaves the last good value: 0 and -4 keep the default 1, 3 is taken, and the
  // final 0 keeps 3. The second 0 shows that the page falls back to the previous value and not to
  // the default.
  for (const char* typed : {"0", "-4", "3", "0"}) {
    script.Text(IDC_DEPTH_INTERVAL, typed).Do([&](CWnd& page) {
      // Looks at the page's own value after each entry; the bar's interval is checked only after
      // Ok.
      seen.push_back(static_cast<CDepthBarBase&>(page).m_nInterval[0]);
    });
  }
  script.Ok();
  ASSERT_EQ(RunSheet(script), 1);
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 3, 3}));
  EXPECT_EQ(bar->m_DepthScale.nTick[0], 3);

  // The interval is already 3 here, so the comparison starts from an edited bar and not from the
  // defaults.
  const std::vector<long> before = Edited(bar->m_DepthScale);
  const int steps = doc->GetStepCount();
  // Touches the label position, depth type, real-depth flag, interval and tick length before
  // cancelling, so a setting written to the bar too early would show up in the comparison. The
  // step count shows that no undo step is left behind either.
  EXPECT_EQ(RunSheet(DialogScript()
                         .Page(kScalePage)
                         .Click(IDC_DEPTH_LABEL_LEFT)
                         .Click(IDC_DEPTH_TYPE_BOTH)
                         .Check(IDC_DEPTH_REAL, 0)
                         .Text(IDC_DEPTH_INTERVAL, "2")
                         .Spin(IDC_DEPTH_LENGTH_SPIN, 1)
                         .Cancel()),
            0);
  EXPECT_EQ(Edited(bar->m_DepthScale), before);
  EXPECT_EQ(doc->GetStepCount(), steps);
}

TEST_F(DepthBarPageTest, TheSheetIsTheBarsWithTheHeadAndLabelFonts) {
  // A colour set beforehand must survive the trip through the font page, which carries the label's
  // colour along with its font.
  bar->m_DepthScale.crLabelColor = 0x0000FF;
  std::vector<std::string> records;
  const int steps = doc->GetStepCount();
  // Changes one setting on the scale page, then moves to the font page to collect the sample text
  // of each font record. That single change is what makes the accepted sheet count as an edit.
  ASSERT_EQ(RunSheet(DialogScript().Page(kScalePage).Click(IDC_DEPTH_TYPE_VERTICAL).Page(kFontPage).Do([&](CWnd& page) {
    auto& fonts = static_cast<CMinFontPage&>(page);
    for (int i = 0; i < fonts.GetFontCount(); ++i) records.push_back(fonts.GetFont(i).strText.str());
  })),
            1);
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_VOK_BASE_PAGE);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->caption, "深度棒");
  EXPECT_EQ(records, (std::vector<std::string>{"层段", "1234"})) << "the alias, and the label's sample";
  EXPECT_EQ(bar->m_DepthScale.nDepthType, DEPTH_TYPE_VERTICAL);
  EXPECT_EQ(bar->m_DepthScale.crLabelColor, 0x0000FFu) << "the label record comes back";
  // However many pages were visited, one accepted sheet adds one undo step, named after the
  // properties command.
  EXPECT_EQ(doc->GetStepCount(), steps + 1);
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_PROPERTIES);
}

}  // namespace
