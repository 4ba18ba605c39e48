// What a track does for and with its children beyond the arrangements: the
// notifications and their document hints, the child tracks' head-height
// switches, the depth dialog, the alignment of child tracks, the minimum
// sizes of the head areas, the extrema and the hit look-ups.
#include <string>
#include <vector>

#include "TrackTestSupport.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/drawres/DrawResIds.h"

namespace {

// A document that keeps the change hints its objects give it.
class HintDoc : public CCorvaneDoc {
 public:
  // The hint is noted before it is passed on, so the list holds the hints in the order they arrive
  // while the base class still handles each one.
  void OnObjectChange(CDrawObj* obj, int hint) override {
    hints.push_back(hint);
    CCorvaneDoc::OnObjectChange(obj, hint);
  }
  std::vector<int> hints;
};

class TrackChildren : public TrackTest {
 protected:
  // The dialog runner is reached through a global function and outlives the test. Clearing it here
  // keeps scripts and shown dialogs from reaching the next test, even when a failed assertion
  // ended this one early.
  ~TrackChildren() override { AfxScriptedDialogRunner().Clear(); }
};

TEST_F(TrackChildren, NotificationsLayTheChildrenOutAndHintTheDocumentUnlessTurnedOff) {
  HintDoc hintDoc;
  hintDoc.SetRect(CRect(0, 0, 2000, 3000));
  auto* track = new CTrackObj;
  track->OnChangeDepC(0.127, 0);
  track->CreateObj(CRect(0, 200, 400, 400), nullptr, &hintDoc, 1000, 1100);
  owned.push_back(track);
  CTrackObj* a = Child(track, 0, 100);
  CTrackObj* b = Child(track, 150, 100);
  // The five notifications share one signature, so a pointer to member lets the same steps run for
  // each. The hints are compared as a whole list: a position change has to give 3, 3 and 2 in that
  // order, and an extra or a missing hint fails.
  struct Case {
    const char* name;
    void (CTrackObj::*notify)(CDrawObj*);
    std::vector<int> hints;
    bool arranges;  // the child tracks stand side by side again
  };
  const std::vector<Case> cases = {
      {"width", &CTrackObj::OnChildWidthChange, {3}, true},
      {"height", &CTrackObj::OnChildHeightChange, {3}, false},
      {"position", &CTrackObj::OnChildPosChange, {3, 3, 2}, true},
      {"head height", &CTrackObj::OnChildTrackHeadHeightChange, {3}, false},
      {"removal", &CTrackObj::OnChildRemove, {4}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second child goes back to 150, which opens a gap of 50 after the first one's right edge
    // at 100; an earlier case may have closed it. The hints are cleared only after this move and
    // the switch, so that nothing these two report is counted.
    b->SetRect(CRect(150, b->GetRect().top, 250, b->GetRect().bottom));
    track->SetNotify(0);
    hintDoc.hints.clear();
    (track->*c.notify)(b);
    EXPECT_TRUE(hintDoc.hints.empty()) << "a batch hears nothing";
    EXPECT_EQ(b->GetRect().left, 150);
    track->SetNotify(1);
    (track->*c.notify)(b);
    EXPECT_EQ(hintDoc.hints, c.hints);
    // Compared in both directions: where the case arranges, the second child must move from 150 to
    // 100, and where it does not, the gap must still be there.
    EXPECT_EQ(b->GetRect().left == a->GetRect().right, c.arranges);
  }
}

TEST_F(TrackChildren, ChildTracksTakeTheirOwnOrTheLargestHeadHeightBySwitch) {
  CTrackObj* track = NewTrack(CRect(0, 200, 400, 400));
  // The head 50 high is put into this child before both children join the track. The other child
  // has no head of its own, so the 50 checked below can only come from its neighbour by way of the
  // parent.
  CTrackObj* tall = NewTrack(CRect(0, 200, 200, 400), 1000, 1100, track);
  auto* head = new CVokDrawObj;
  head->CreateObj("", "H", CRect(0, 150, 200, 200), tall, &doc);
  head->m_HeadRect = CRect(0, 150, 200, 200);
  tall->AddObj(head, PARENT_TYPE_LAYOUT);
  CTrackObj* low = NewTrack(CRect(200, 200, 400, 400), 1000, 1100, track);
  track->AddObj(tall, PARENT_TYPE_LAYOUT);
  track->AddObj(low, PARENT_TYPE_LAYOUT);
  ASSERT_EQ(low->GetHeadRect().Height(), 50);

  // Without alignment each child keeps its own minimum.
  track->SetChildTrackHeadHeightAlignMax(0);
  EXPECT_EQ(track->m_bAlignChildTrackHeadHeight, 0);
  // The notification has the heights worked out again with alignment off. The child without heads
  // drops to 20, the minimum of an empty track, and the other keeps the 50 its head needs. Up to
  // here the document stays unmodified; turning alignment on is what marks it.
  track->OnChildTrackHeadHeightChange(low);
  EXPECT_EQ(tall->GetHeadRect().Height(), 50);
  EXPECT_EQ(low->GetHeadRect().Height(), 20);
  EXPECT_FALSE(doc.IsModified());
  track->SetChildTrackHeadHeightAlignMax(1);
  EXPECT_EQ(low->GetHeadRect().Height(), 50);
  // The aligned head area shares its bottom line with the parent's, so the added height goes
  // upwards and the start of the client area stays in place.
  EXPECT_EQ(low->GetHeadRect().bottom, track->GetHeadRect().bottom);
  EXPECT_TRUE(doc.IsModified());

  // Automatic heights off and on again: every child's switch follows.
  track->SetChildTrackHeadHeightAuto(0);
  EXPECT_EQ(tall->m_bHeadHeightAuto, 0);
  EXPECT_EQ(low->m_bHeadHeightAuto, 0);
  track->SetChildTrackHeadHeightAuto(1);
  EXPECT_EQ(tall->m_bHeadHeightAuto, 1);
  EXPECT_EQ(low->m_bHeadHeightAuto, 1);
  EXPECT_EQ(low->GetHeadRect().Height(), 50) << "then aligned to the largest";
  // The parent's own head area has to hold the tallest child head and its title bar on top of
  // that.
  EXPECT_EQ(track->GetHeadRect().Height(), 50 + CTrackObj::kTitleHeight);
}

TEST_F(TrackChildren, TheDepthDialogSetsTheRangeOfTheTrackAndItsChildren) {
  CTrackObj* track = NewTrack();
  CTrackObj* child = NewTrack(CRect(0, 200, 100, 400), 1000, 1100, track);
  track->AddObj(child, PARENT_TYPE_LAYOUT);
  // The answers have to be queued before the dialog opens. Only the bottom depth is typed, so the
  // top must keep the 1000 it was filled with.
  AfxScriptedDialogRunner().Script(IDD_PLOT_DEPTH, DialogScript().Text(IDC_DEPTH_BOTTOM, "1050").Ok());
  track->OnSetDepth();
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_PLOT_DEPTH);
  // The recorded controls hold the texts the dialog opened with, hence 1100 and not the scripted
  // 1050. They are compared as numbers, which leaves the number format open.
  ASSERT_NE(shown, nullptr);
  EXPECT_DOUBLE_EQ(std::stod(shown->Control(IDC_DEPTH_TOP)->text), 1000);
  EXPECT_DOUBLE_EQ(std::stod(shown->Control(IDC_DEPTH_BOTTOM)->text), 1100);
  EXPECT_DOUBLE_EQ(track->m_BottomDepth, 1050);
  // The client area shrinks with the range: 50 m at about 7.87 units a metre is 393.7, rounded to
  // 394 below the top at 200.
  EXPECT_EQ(track->GetClientRect().bottom, 594);
  EXPECT_DOUBLE_EQ(child->m_BottomDepth, 1050);
  AfxScriptedDialogRunner().Script(IDD_PLOT_DEPTH, DialogScript().Text(IDC_DEPTH_BOTTOM, "1200").Cancel());
  track->OnSetDepth();
  // The 1200 typed before Cancel is dropped, and the depth of the first, confirmed dialog stays.
  EXPECT_DOUBLE_EQ(track->m_BottomDepth, 1050);
}

TEST_F(TrackChildren, ChildTracksAlignToTheAreaWhateverTheirParentType) {
  CTrackObj* track = NewTrack(CRect(0, 200, 400, 400));
  CTrackObj* laidOut = Child(track, 0, 100);
  CTrackObj* carried = Child(track, 120, 60, PARENT_TYPE_CREATING);
  const CRect area(50, 160, 350, 200);
  struct Case {
    int code;
    CRect first, second;  // left and right
  };
  // The cases run on one track, and their order matters. Codes 1 and 2 keep the widths of 100 and
  // 60, so they have to come before code 3, which stretches both children to 300. Code 0 must then
  // leave exactly what code 3 made.
  const std::vector<Case> cases = {
      {1, CRect(50, 0, 150, 0), CRect(50, 0, 110, 0)},
      {2, CRect(250, 0, 350, 0), CRect(290, 0, 350, 0)},
      {3, CRect(50, 0, 350, 0), CRect(50, 0, 350, 0)},
      {0, CRect(50, 0, 350, 0), CRect(50, 0, 350, 0)},  // nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    track->DoHoriAlignTrack(area, c.code);
    EXPECT_EQ(laidOut->GetRect().left, c.first.left);
    EXPECT_EQ(laidOut->GetRect().right, c.first.right);
    EXPECT_EQ(carried->GetRect().left, c.second.left);
    EXPECT_EQ(carried->GetRect().right, c.second.right);
  }
}

TEST_F(TrackChildren, MinimumWidthsOfTheHorizontalHeadsAndTheChildTracks) {
  struct HoriCase {
    WORD arrangle, align;
    int minWidth;
  };
  // Heads 40 and 100 wide, each at least 20: the largest quotient is 0.5.
  for (const HoriCase& c : {HoriCase{0, 3, 20}, HoriCase{1, 3, 70}, HoriCase{0, 1, 150}}) {
    SCOPED_TRACE(testing::Message() << c.arrangle << "/" << c.align);
    CTrackObj* track = NewTrack();
    track->m_HoriVokHoriArrangle = c.arrangle;
    track->m_HoriVokHoriAlign = c.align;
    Head(track, VOK_DRAW_HORIZONTAL, CRect(0, 180, 40, 200));
    Head(track, VOK_DRAW_HORIZONTAL, CRect(40, 180, 140, 200));
    // If this head counted, its quotient of 20 / 10 = 2 would outdo the 0.5 of the others and
    // raise the results of the second and third case.
    Head(track, VOK_DRAW_HORIZONTAL, CRect(0, 160, 10, 180), PARENT_TYPE_CREATING);  // not laid out
    // The quotient of minimum and present width tells how far the heads can shrink together.
    // Arranged heads share their total, 140 x 0.5 = 70; heads that are only aligned left shrink
    // with the area, 300 x 0.5 = 150. Stretched heads depend on neither, so the minimum of a
    // single head, 20, is enough.
    EXPECT_EQ(track->GetHoriVokMinWidth(), c.minWidth);
  }
  // Child tracks 100 and 50 wide, each at least 20: the largest quotient is 0.4.
  for (const WORD code : {WORD{1}, WORD{0}}) {
    SCOPED_TRACE(code);
    CTrackObj* track = NewTrack();
    track->m_TrackHoriArrangle = code;
    Child(track, 0, 100);
    Child(track, 100, 50);
    // The narrower child decides, with 20 / 50 = 0.4: 150 x 0.4 = 60 when arranged and 300 x 0.4 =
    // 120 when not.
    EXPECT_EQ(track->GetTrackMinWidth(), code ? 60 : 120);  // of their total, else of the area's 300
  }
  EXPECT_EQ(NewTrack()->GetTrackMinWidth(), 0);
}

TEST_F(TrackChildren, MinimumHeightsOfTheHeadsByTheirCodes) {
  struct Case {
    WORD code;
    int vertical, horizontal;
  };
  // Vertical heads 40 and 30 high over 50 rows; horizontal heads 10 and 25 high over 50 rows.
  const std::vector<Case> cases = {
      {0, 50, 50},  // their union
      {1, 40, 25},  // the tallest
      {3, 20, 0},   // the largest minimum height (20 vertical, 0 horizontal)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    CTrackObj* track = NewTrack();
    track->m_VertVokVertAlign = c.code;
    track->m_HoriVokVertAlign = c.code;
    // With this at 0 the horizontal heads are not stacked, and their alignment code alone decides
    // the height. Both kinds get the same code, so one table serves for both.
    track->m_HoriVokVertArrangle = 0;
    Head(track, VOK_DRAW_VERTICAL, CRect(0, 150, 40, 190));
    Head(track, VOK_DRAW_VERTICAL, CRect(40, 170, 70, 200));
    Head(track, VOK_DRAW_HORIZONTAL, CRect(0, 150, 40, 160));
    Head(track, VOK_DRAW_HORIZONTAL, CRect(40, 175, 140, 200));
    EXPECT_EQ(track->GetVertVokMinHeight(), c.vertical);
    EXPECT_EQ(track->GetHoriVokMinHeight(), c.horizontal);
    // Stacked heads need 10 + 25 = 35 whatever their alignment code, so the same value is expected
    // in all three cases.
    track->m_HoriVokVertArrangle = 2;
    EXPECT_EQ(track->GetHoriVokMinHeight(), 35) << "arranged: their total";
    EXPECT_EQ(track->GetMinHeight(), track->GetMinHeadHeight() + CTrackObj::kTitleHeight);
  }
}

TEST_F(TrackChildren, ExtremaTakeTheFirstOfEqualsAndOnlyLaidOutChildrenOfTheirKind) {
  CTrackObj* track = NewTrack(CRect(0, 200, 600, 400));
  CVokDrawObj* a = Head(track, VOK_DRAW_HORIZONTAL, CRect(0, 150, 40, 180));
  CVokDrawObj* b = Head(track, VOK_DRAW_HORIZONTAL, CRect(40, 150, 80, 200));
  CVokDrawObj* c = Head(track, VOK_DRAW_HORIZONTAL, CRect(60, 170, 100, 180));
  // This head and the vertical one after it would win nearly every query below, with edges such as
  // 590 on the right and 300 at the bottom. They show that children of another parent type or
  // another direction are passed over.
  Head(track, VOK_DRAW_HORIZONTAL, CRect(500, 10, 590, 300), PARENT_TYPE_CREATING);
  Head(track, VOK_DRAW_VERTICAL, CRect(300, 0, 400, 300));
  const int h = VOK_DRAW_HORIZONTAL;
  EXPECT_EQ(track->GetBottomVokObj(h), b);
  EXPECT_EQ(track->GetRightVokObj(h), c);
  EXPECT_EQ(track->GetMaxTopVokObj(h), c);
  EXPECT_EQ(track->GetMaxLeftVokObj(h), c);
  EXPECT_EQ(track->GetMaxHeightVokObj(h), b);
  EXPECT_EQ(track->GetMinHeightVokObj(h), c);
  EXPECT_EQ(track->GetMaxWidthVokObj(h), a) << "the first of three equal widths";
  EXPECT_EQ(track->GetTopVokObj(h), b) << "the last of equal tops";
  EXPECT_EQ(track->GetVokTotalHeight(h), 30 + 50 + 10);

  CTrackObj* left = Child(track, 0, 100);
  CTrackObj* wide = Child(track, 100, 150);
  CTrackObj* right = Child(track, 250, 150);
  // Reaching to 590, this child would be the rightmost and the fourth in the count if it were not
  // left out for its parent type.
  Child(track, 450, 140, PARENT_TYPE_CREATING);
  track->SetNotify(0);  // the parent would give them one height again
  // The automatic height goes off before the height is set, so that the 60 is the child's own
  // choice. It makes this child the tallest and leaves the other two equal for the tie break.
  right->m_bHeadHeightAuto = 0;
  right->SetHeadRectHeight(60);
  track->SetNotify(1);
  EXPECT_EQ(track->GetTrackCount(), 3);
  EXPECT_EQ(track->GetRightTrackObj(), right);
  EXPECT_EQ(track->GetMaxLeftTrackObj(), right);
  EXPECT_EQ(track->GetMinRightTrackObj(), left);
  EXPECT_EQ(track->GetMaxWidthTrackObj(), wide) << "the first of equal widths";
  EXPECT_EQ(track->GetMaxHeightTrackObj(), right);
  EXPECT_EQ(track->GetMinHeightTrackObj(), left) << "the first of equal heights";
}

TEST_F(TrackChildren, HitLookUpsAskTheChildrenFromTheLastThenTheTrack) {
  CTrackObj* track = NewTrack();
  CVokDrawObj* under = Head(track, VOK_DRAW_HORIZONTAL, CRect(0, 170, 200, 200));
  CVokDrawObj* over = Head(track, VOK_DRAW_HORIZONTAL, CRect(100, 170, 300, 200));
  // The heads overlap from 100 to 200, so x 150 hits both and x 50 only the first. The cursor
  // query further down has to agree with this look-up: true on the title, false where no object is
  // found.
  EXPECT_EQ(track->ObjectAt(nullptr, CPoint(150, 185)), over) << "the later child lies on top";
  EXPECT_EQ(track->ObjectAt(nullptr, CPoint(50, 185)), under);
  EXPECT_EQ(track->ObjectAt(nullptr, CPoint(150, 140)), track) << "the title";
  EXPECT_EQ(track->ObjectAt(nullptr, CPoint(150, 600)), nullptr) << "the bare client area";
  EXPECT_TRUE(track->OnSetCursor(nullptr, 0, CPoint(150, 140)));
  EXPECT_FALSE(track->OnSetCursor(nullptr, 0, CPoint(150, 600)));
  EXPECT_EQ(track->InsertObj(under, CRect(0, 0, 10, 10)), 0);
}

}  // namespace

namespace {

struct ClientCase {
  const char* name;
  int autoArrangle;
  WORD vertCode;
  int clientRight;               // the new client area runs from 0 to here
  std::vector<int> vertical;     // left and right of each vertical head, in list order
  int horiLeft, horiRight;       // the horizontal heads' area afterwards
};

TEST_F(TrackChildren, ANewClientAreaPlacesTheVerticalHeadsByTheirCodeAndGivesTheRestToTheOthers) {
  // The heads are 40 and 20 wide and keep these widths throughout. On the left the others get what
  // lies beyond 60, on the right what lies before 150 - 60 = 90. With one head on each side the
  // others keep the full width. In the narrow case only 10 units remain, so their area starts at
  // 50 and overlaps the vertical heads. Without automatic arrangement code 2 is ignored and the
  // relative place is kept.
  const std::vector<ClientCase> cases = {
      // the block of heads (100..160 of 300) keeps its relative place: Round(90 / 240 x 100) = 38
      {"kept", 1, 0, 150, {38, 78, 78, 98}, 0, 150},
      {"left", 1, 1, 150, {0, 40, 40, 60}, 60, 150},
      {"left, narrow", 1, 1, 70, {0, 40, 40, 60}, 50, 70},  // the rest widened to its minimum of 20
      {"right", 1, 2, 150, {90, 130, 130, 150}, 0, 90},
      {"both sides", 1, 3, 150, {0, 40, 130, 150}, 0, 150},
      {"not arranged", 0, 2, 150, {38, 78, 78, 98}, 0, 150},
  };
  for (const ClientCase& c : cases) {
    SCOPED_TRACE(c.name);
    CTrackObj* track = NewTrack();
    track->m_bAutoArrangle = c.autoArrangle;
    track->m_VertVokHoriArrangle = c.vertCode;
    CVokDrawObj* a = Head(track, VOK_DRAW_VERTICAL, CRect(100, 160, 140, 200));
    CVokDrawObj* b = Head(track, VOK_DRAW_VERTICAL, CRect(140, 160, 160, 200));
    // Created only for the arranged cases; the pointer is null otherwise and is tested before use
    // below.
    CVokDrawObj* h = c.autoArrangle ? Head(track, VOK_DRAW_HORIZONTAL, CRect(0, 190, 300, 200)) : nullptr;
    CRect client = track->GetClientRect();
    client.right = c.clientRight;
    track->SetClientRect(client);
    EXPECT_EQ(track->GetClientRect(), client);
    EXPECT_EQ(track->GetHeadRect().right, c.clientRight);
    EXPECT_EQ((std::vector<int>{a->GetHeadRect().left, a->GetHeadRect().right, b->GetHeadRect().left,
                                b->GetHeadRect().right}),
              c.vertical);
    EXPECT_EQ(a->GetRect().left, a->GetHeadRect().left) << "the body follows its head";
    EXPECT_EQ(track->GetHoriVokRect().left, c.horiLeft);
    EXPECT_EQ(track->GetHoriVokRect().right, c.horiRight);
    // The child tracks' area has to follow that of the horizontal heads, or tracks and heads would
    // no longer share the same columns.
    EXPECT_EQ(track->GetTrackRect().left, c.horiLeft);
    EXPECT_EQ(track->GetTrackRect().right, c.horiRight);
    if (h) {
      EXPECT_EQ(h->GetHeadRect().left, c.horiLeft) << "aligned on both sides of its area";
      EXPECT_EQ(h->GetHeadRect().right, c.horiRight);
    }
  }
}

TEST_F(TrackChildren, TheVerticalHeadsAreaGoesToTheSideItsCodeNames) {
  struct Case {
    WORD code;
    CRect area;  // left and right
    std::vector<int> vertical;
  };
  // The area shrinks to the 40 + 20 = 60 units the heads need and moves to the named side, 300 -
  // 60 = 240 on the right. With code 0 both the area and the heads stay as they were.
  const std::vector<Case> cases = {
      {1, CRect(0, 0, 60, 0), {0, 40, 40, 60}},
      {2, CRect(240, 0, 300, 0), {240, 280, 280, 300}},
      {0, CRect(0, 0, 300, 0), {100, 140, 140, 160}},  // nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    CTrackObj* track = NewTrack();
    track->m_VertVokHoriArrangle = c.code;
    CVokDrawObj* a = Head(track, VOK_DRAW_VERTICAL, CRect(100, 160, 140, 200));
    CVokDrawObj* b = Head(track, VOK_DRAW_VERTICAL, CRect(140, 160, 160, 200));
    track->DoHoriArrangleVertVok();
    EXPECT_EQ(track->GetVertVokRect().left, c.area.left);
    EXPECT_EQ(track->GetVertVokRect().right, c.area.right);
    EXPECT_EQ((std::vector<int>{a->GetHeadRect().left, a->GetHeadRect().right, b->GetHeadRect().left,
                                b->GetHeadRect().right}),
              c.vertical);
  }
}

}  // namespace

namespace {

TEST_F(TrackChildren, HorizontalBodiesScaleOntoANewAreaAndNeverTurnRound) {
  CTrackObj* track = NewTrack();  // the horizontal heads' area runs from 0 to 300
  CVokDrawObj* a = Head(track, VOK_DRAW_HORIZONTAL, CRect(0, 180, 150, 200));
  CVokDrawObj* b = Head(track, VOK_DRAW_HORIZONTAL, CRect(150, 180, 300, 200));
  Head(track, VOK_DRAW_HORIZONTAL, CRect(0, 160, 300, 180), PARENT_TYPE_CREATING);
  // The new area is half as wide as the old, so a body edge x goes to 100 + x / 2: the shared edge
  // at 150 lands on 175, and the two bodies still touch.
  track->SetHoriVokSize(CRect(100, 160, 250, 200));
  EXPECT_EQ(a->GetRect().left, 100);
  EXPECT_EQ(a->GetRect().right, 175);
  EXPECT_EQ(b->GetRect().left, 175);
  EXPECT_EQ(b->GetRect().right, 250);
  // A right edge left of the left one gives a negative scale, which would swap the edges of each
  // body. Only their order is checked here, not where the bodies end up.
  track->SetHoriVokSize(CRect(200, 160, 100, 200));  // inside out
  EXPECT_LE(a->GetRect().left, a->GetRect().right);
  EXPECT_LE(b->GetRect().left, b->GetRect().right);
}

}  // namespace
