// The size dialogs of heads, child tracks and the track itself, through the
// scripted runner: millimetres in and out, Cancel changing nothing.
#include <algorithm>
#include <climits>
#include <functional>

#include "TrackTestSupport.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/Static.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"

namespace {

class TrackSizeDialogs : public TrackTest {
 protected:
  ~TrackSizeDialogs() override { AfxScriptedDialogRunner().Clear(); }
  // Queues the answer before the call that opens the dialog. A null value leaves the field as the
  // dialog filled it, which together with ok presses OK on an unchanged size.
  void Answer(UINT dialog, const char* value, bool ok = true) {
    DialogScript script;
    if (value) script.Text(dialog == IDD_WIDTH_SET ? IDC_WIDTH_VALUE : IDC_HEIGHT_VALUE, value);
    if (ok) script.Ok();
    else script.Cancel();
    AfxScriptedDialogRunner().Script(dialog, script);
  }
  // The text a control of the last size dialog started with.
  std::string Shown(UINT id) {
    // The id tells which of the two dialogs to look in. An empty string comes back both when that
    // dialog was not shown and when it lacks the control.
    const bool width = id == IDC_WIDTH_MIN || id == IDC_WIDTH_MAX || id == IDC_WIDTH_VALUE;
    const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(width ? IDD_WIDTH_SET : IDD_HEIGHT_SET);
    return shown && shown->Control(id) ? shown->Control(id)->text : "";
  }
};

// The picture control of a dialog: the bitmap it shows, nullptr when none.
const CBitmap* Picture(CWnd& dialog, CRect* place = nullptr, CString* caption = nullptr) {
  for (CWnd* child : dialog.Children()) {
    auto* picture = dynamic_cast<CStatic*>(child);
    // The low five bits of a static control's style hold its type. The first picture found ends
    // the search.
    if (!picture || (picture->GetStyle() & 0x1F) != SS_BITMAP) continue;
    if (place) picture->GetWindowRect(place);
    if (caption) picture->GetWindowText(*caption);
    return CBitmap::FromHandle(picture->GetBitmap());
  }
  return nullptr;
}

TEST_F(TrackSizeDialogs, EachSizeDialogShowsItsPictureInItsFrame) {
  CTrackObj* track = NewTrack();
  struct Case {
    UINT dialog, bitmap;
    std::function<void()> run;
  };
  const std::vector<Case> cases = {
      {IDD_WIDTH_SET, IDB_WIDTH_SET, [&] { track->OnSetWidth(nullptr); }},
      {IDD_WIDTH_SET, IDB_WIDTH_SET, [&] { track->SetChildTrackWidth(); }},
      {IDD_HEIGHT_SET, IDB_HEIGHT_SET, [&] { track->OnSetTitleHeight(nullptr); }},
      {IDD_HEIGHT_SET, IDB_HEIGHT_SET, [&] { track->SetVokHeight(VOK_DRAW_HORIZONTAL); }},
  };
  CBitmap width, height;
  ASSERT_TRUE(width.LoadBitmap(IDB_WIDTH_SET));
  ASSERT_TRUE(height.LoadBitmap(IDB_HEIGHT_SET));
  // If both pictures were equal, the comparisons below could not tell which one a dialog had
  // loaded.
  ASSERT_NE(width.Pixels()->pixels, height.Pixels()->pixels) << "two different pictures";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    const BitmapPixels* shown = nullptr;
    CRect place, dialogPlace;
    DialogScript script;
    script.Do([&](CWnd& dialog) {
      CString caption;
      const CBitmap* picture = Picture(dialog, &place, &caption);
      EXPECT_EQ(caption, "") << "a picture shows no caption";
      dialog.GetWindowRect(&dialogPlace);
      // The pixels are read through this pointer in the callback only; once the dialog has closed,
      // it is just tested for null.
      if (picture) shown = picture->Pixels().get();
      // A failed ASSERT leaves the lambda, not the test. The check after the run catches that
      // case, and also a dialog that never opened.
      ASSERT_NE(shown, nullptr);
      const CBitmap& expected = c.bitmap == IDB_WIDTH_SET ? width : height;
      EXPECT_EQ(shown->pixels, expected.Pixels()->pixels);
      // The picture fits its frame, which lies inside the dialog.
      EXPECT_LE(shown->width, place.Width());
      EXPECT_LE(shown->height, place.Height());
      EXPECT_TRUE(CRect().IntersectRect(place, dialogPlace));
    });
    script.Cancel();
    AfxScriptedDialogRunner().Script(c.dialog, script);
    c.run();
    EXPECT_NE(shown, nullptr);
  }
  // A plain diagram: ink on paper, not an empty frame.
  for (const CBitmap* bitmap : {&width, &height}) {
    const std::vector<std::uint32_t>& px = bitmap->Pixels()->pixels;
    EXPECT_GT(std::count(px.begin(), px.end(), 0xFFFFFFu), static_cast<long>(px.size() / 2));
    EXPECT_GT(std::count(px.begin(), px.end(), 0x000000u), 40);
  }
}

TEST_F(TrackSizeDialogs, TrackWidthInMillimetres) {
  CTrackObj* track = NewTrack();
  Answer(IDD_WIDTH_SET, "50");
  EXPECT_EQ(track->OnSetWidth(nullptr), 1);
  EXPECT_EQ(track->GetRect().Width(), 197);  // Round(50 x 3.937...)
  EXPECT_EQ(track->GetClientRect().Width(), 197);
  // Shown first: the width, the minimum head width and the page's width.
  EXPECT_EQ(Shown(IDC_WIDTH_VALUE), "76");
  // The shown sizes are whole millimetres: 300 units make 76.2 mm, shown as 76, and a minimum of
  // 20 units makes 5.08, shown as 5.
  EXPECT_EQ(Shown(IDC_WIDTH_MIN), "5");
  EXPECT_EQ(Shown(IDC_WIDTH_MAX), "508");
  // Unchanged: 0 and nothing told.
  Answer(IDD_WIDTH_SET, nullptr);
  EXPECT_EQ(track->OnSetWidth(nullptr), 0);
  EXPECT_EQ(track->GetRect().Width(), 197);
  Answer(IDD_WIDTH_SET, "60", false);
  EXPECT_EQ(track->OnSetWidth(nullptr), 0);
  EXPECT_EQ(track->GetRect().Width(), 197);
}

TEST_F(TrackSizeDialogs, ATrackWithADepthColumnAtASideStaysWiderThanItsColumn) {
  CTrackObj* track = NewTrack();
  track->m_nDepthTrackPos = DEPTH_TRACK_LEFT;
  track->OnShowDepth(1);
  ASSERT_EQ(track->GetMinHeadWidth(), 0);  // nothing in its head band
  ASSERT_EQ(track->GetMinWidth(), 40);
  DialogScript script;
  // The first OK is refused, so the dialog stays open and the script goes on to type 10 and press
  // OK again. 10 mm is 39.4 units, below the 40 the column needs, but it is also how the minimum
  // is shown, so it counts as 40.
  script.Text(IDC_WIDTH_VALUE, "1").Ok().Text(IDC_WIDTH_VALUE, "10").Ok();
  AfxScriptedDialogRunner().Script(IDD_WIDTH_SET, script);
  EXPECT_EQ(track->OnSetWidth(nullptr), 1);
  EXPECT_EQ(Shown(IDC_WIDTH_MIN), "10");  // Round(40 x 0.254)
  EXPECT_EQ(boxes.Shown().size(), 1u) << "1 mm is refused";
  EXPECT_EQ(track->GetRect().Width(), 40) << "10 mm, 39 units, is taken as the minimum";
  EXPECT_EQ(track->GetClientRect().left, track->GetClientRect().right);
}

TEST_F(TrackSizeDialogs, TitleHeightZeroHidesTheTitle) {
  CTrackObj* track = NewTrack();
  Answer(IDD_HEIGHT_SET, "0");
  EXPECT_EQ(track->OnSetTitleHeight(nullptr), 1);
  EXPECT_EQ(track->m_bShowTitle, 0);
  EXPECT_EQ(track->GetRect().top, track->GetHeadRect().top);
}

TEST_F(TrackSizeDialogs, AHeadWidthPastTheRightEdgePutsTheHeadFlushAgainstIt) {
  CTrackObj* track = NewTrack();
  track->m_bAutoArrangle = 0;
  auto* vok = new CVokDrawObj;
  vok->m_nDrawDirect = VOK_DRAW_VERTICAL;
  vok->CreateObj("", "V", CRect(250, 160, 290, 200), track, &doc);
  vok->SetRect(CRect(250, 200, 290, 200));
  vok->m_HeadRect = CRect(250, 160, 290, 200);
  // The qualified call runs the base class's AddObj in place of the track's own, so the head keeps
  // the rectangles set here.
  track->CDrawObj::AddObj(vok, PARENT_TYPE_LAYOUT);
  Answer(IDD_WIDTH_SET, "10");
  track->SetVokWidth(VOK_DRAW_VERTICAL);
  // Head sizes count at 0.127 mm a unit, half the 0.254 of the track's own width: 10 / 0.127 =
  // 78.7, cut to 78. From 250 that would end at 328, past the edge at 300, so the head starts at
  // 300 - 78 = 222.
  EXPECT_EQ(vok->GetHeadRect(), CRect(222, 160, 300, 200));  // 78 units wide
  EXPECT_EQ(Shown(IDC_WIDTH_MAX), "38");
  Answer(IDD_HEIGHT_SET, "3");
  track->SetVokHeight(VOK_DRAW_VERTICAL);
  // 3 / 0.127 = 23.6, cut to 23. The bottom stays at 200, so the top goes to 200 - 23 = 177.
  EXPECT_EQ(vok->GetHeadRect(), CRect(222, 177, 300, 200));  // 23 units high, bottom kept
  EXPECT_EQ(Shown(IDC_HEIGHT_MIN), "2");                      // its minimum of 20 units
  Answer(IDD_WIDTH_SET, "20", false);
  track->SetVokWidth(VOK_DRAW_VERTICAL);
  EXPECT_EQ(vok->GetHeadRect(), CRect(222, 177, 300, 200));
}

TEST_F(TrackSizeDialogs, TheShownMinimumGivesTheChildrenTheirMinimumNotLess) {
  CTrackObj* track = NewTrack(CRect(0, 200, 400, 400));
  track->m_bAutoArrangle = 0;  // the sizes as the dialogs set them
  CVokDrawObj* horizontal = Head(track, VOK_DRAW_HORIZONTAL, CRect(0, 180, 100, 200));
  CVokDrawObj* vertical = Head(track, VOK_DRAW_VERTICAL, CRect(300, 160, 340, 200));
  CTrackObj* child = Child(track, 100, 100);
  struct Case {
    const char* name;
    UINT dialog, minimumId;
    const char* minimum;  // shown, and typed back
    std::function<void()> run;
    std::function<int()> size;
  };
  const std::vector<Case> cases = {
      {"head width", IDD_WIDTH_SET, IDC_WIDTH_MIN, "2", [&] { track->SetVokWidth(VOK_DRAW_HORIZONTAL); },
       [&] { return horizontal->GetHeadRect().Width(); }},
      {"head height", IDD_HEIGHT_SET, IDC_HEIGHT_MIN, "2", [&] { track->SetVokHeight(VOK_DRAW_VERTICAL); },
       [&] { return vertical->GetHeadRect().Height(); }},
      {"child track width", IDD_WIDTH_SET, IDC_WIDTH_MIN, "5", [&] { track->SetChildTrackWidth(); },
       [&] { return child->GetRect().Width(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Types back the minimum as the dialog shows it, cut to whole millimetres: 20 units are 2.54
    // mm for a head, shown as 2, and 5.08 mm for a child track, shown as 5. Converted straight
    // back, these would give 15 and 19 units, so the dialog has to take its own minimum text as
    // the exact minimum.
    Answer(c.dialog, c.minimum);
    c.run();
    EXPECT_EQ(Shown(c.minimumId), c.minimum);
    EXPECT_EQ(c.size(), 20) << "the minimum of 20 units, not the 15 or 19 its millimetres give back";
  }
}

TEST_F(TrackSizeDialogs, ChildTracksTakeOneWidthAndOneTitleHeight) {
  CTrackObj* track = NewTrack(CRect(0, 200, 400, 400));
  CTrackObj* a = NewTrack(CRect(0, 200, 100, 400), 1000, 1100, track);
  CTrackObj* b = NewTrack(CRect(100, 200, 200, 400), 1000, 1100, track);
  track->AddObj(a, PARENT_TYPE_LAYOUT);
  track->AddObj(b, PARENT_TYPE_LAYOUT);
  Answer(IDD_WIDTH_SET, "30");
  track->SetChildTrackWidth();
  EXPECT_EQ(a->GetRect().Width(), 118);  // trunc(30 x 3.937...)
  EXPECT_EQ(b->GetRect().Width(), 118);
  // The first child grew from 100 to 118 units, so the second had to move right by 18 to avoid an
  // overlap.
  EXPECT_EQ(b->GetRect().left, a->GetRect().right);  // still side by side from the left
  Answer(IDD_HEIGHT_SET, "0");
  track->SetChildTrackTitleHeight();
  EXPECT_EQ(a->m_bShowTitle, 0);
  EXPECT_EQ(b->m_bShowTitle, 0);
  EXPECT_TRUE(doc.IsModified());
}

}  // namespace

namespace {

// A track that keeps the union of what it asked to repaint.
class RepaintTrack : public CTrackObj {
 public:
  // Records the request and does not pass it on. The union starts from an empty rectangle, which a
  // union leaves out, so the origin is not counted as repainted.
  void InvalidateRect(const CRect& rect, CDraxelView*) override { repainted |= rect; }
  CRect repainted{0, 0, 0, 0};
};

// Everything a drawing of the track touches, its bottom copy of the bands included.
CRect DrawnArea(CTrackObj* track) {
  CRecordingDC dc;
  track->Draw(nullptr, &dc);
  // Starts inside out, so that the first point sets all four sides. If nothing is drawn it stays
  // that way.
  CRect area(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
  auto join = [&](const CPoint& p) {
    area.left = std::min<int>(area.left, p.x);
    area.top = std::min<int>(area.top, p.y);
    area.right = std::max<int>(area.right, p.x);
    area.bottom = std::max<int>(area.bottom, p.y);
  };
  for (const RecordedOp& op : dc.Ops()) {
    for (const CPoint& p : op.points) join(p);
    // An operation without a rectangle would otherwise add a zero one and pull the area to the
    // origin.
    if (!op.rect.IsRectEmpty()) {
      join(op.rect.TopLeft());
      join(op.rect.BottomRight());
    }
  }
  return area;
}

bool Covers(const CRect& outer, const CRect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

class SymmetricRepaint : public TrackSizeDialogs {
 protected:
  // The track member is created by its initialiser before this body runs. The symmetric flag and
  // the depth scale are set ahead of CreateObj, so the track is built with both in force. It then
  // joins the fixture's owned list, and this class does not delete it.
  SymmetricRepaint() {
    doc.m_bSymmetricHead = 1;
    track->OnChangeDepC(0.127, 0);
    track->CreateObj(CRect(0, 200, 300, 400), nullptr, &doc, 1000, 1100);
    owned.push_back(track);
  }
  // A horizontal head of that height, laid out by the track.
  void AddHead(int height) {
    auto* vok = new CVokDrawObj;
    vok->m_nDrawDirect = VOK_DRAW_HORIZONTAL;
    vok->CreateObj("", "H", CRect(0, 200 - height, 300, 200), track, &doc);
    vok->m_HeadRect = CRect(0, 200 - height, 300, 200);
    track->AddObj(vok, PARENT_TYPE_LAYOUT);
  }
  RepaintTrack* track = new RepaintTrack;
};

TEST_F(SymmetricRepaint, ASizeDialogRepaintsBothCopiesOfTheBandsBeforeAndAfterTheChange) {
  struct Case {
    const char* name;
    UINT dialog;
    const char* value;
    std::function<void()> run;
  };
  // The cases share one track and run in this order, each from the state the last one left. 3 mm
  // asks for heads of 23 units, down from 60, and 12 mm then asks for 94, so the first two cover
  // shrinking and growing.
  const std::vector<Case> cases = {
      {"heads lower", IDD_HEIGHT_SET, "3", [&] { track->SetVokHeight(VOK_DRAW_HORIZONTAL); }},
      {"heads taller", IDD_HEIGHT_SET, "12", [&] { track->SetVokHeight(VOK_DRAW_HORIZONTAL); }},
      {"heads narrower", IDD_WIDTH_SET, "10", [&] { track->SetVokWidth(VOK_DRAW_HORIZONTAL); }},
      {"child titles hidden", IDD_HEIGHT_SET, "0", [&] { track->SetChildTrackTitleHeight(); }},
      {"child tracks narrower", IDD_WIDTH_SET, "20", [&] { track->SetChildTrackWidth(); }},
  };
  AddHead(60);
  CTrackObj* child = NewTrack(CRect(0, 200, 150, 400), 1000, 1100, track);
  track->AddObj(child, PARENT_TYPE_LAYOUT);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CRect before = DrawnArea(track);
    Answer(c.dialog, c.value);
    // Emptied just before the run, so that requests from the set-up and from earlier cases do not
    // count towards this one.
    track->repainted = CRect(0, 0, 0, 0);
    c.run();
    const CRect after = DrawnArea(track);
    // Without the bottom copy, repainting the top bands alone could satisfy both checks below.
    ASSERT_GT(after.bottom, track->GetClientRect().bottom) << "the bottom copy is drawn";
    EXPECT_TRUE(Covers(track->repainted, after)) << "after " << after.bottom << " repainted " << track->repainted.bottom;
    // The area drawn before the change has to be repainted as well, or bands that shrink would
    // leave their former edges on the screen.
    EXPECT_TRUE(Covers(track->repainted, before)) << "before " << before.bottom << " repainted " << track->repainted.bottom;
  }
}

}  // namespace
