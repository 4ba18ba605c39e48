// The view's track sub-object commands against a plot with a selected track
// holding two horizontal heads, two vertical heads and two child tracks:
// the code each command sets and the layout it leaves, enabling and check
// marks, undo check points, and nothing done without a selected track.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "module/objects/base/VokDrawObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/shell/view/TrackCommandIds.h"
#include "module/shell/view/TrackCommandTable.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/headless/HeadlessWindowHost.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "tests/module/shell/document/DocumentTestSupport.h"

namespace {

using T = CTrackObj;

// Sends the track commands through the view as a menu would and compares the track's codes, the
// rectangles of its children, the undo steps and the repaint records before and after. The
// constructor builds the plot, switches automatic arrangement off, scatters the children, selects
// the track and resets the history, so a test starts from one undo step and an unmodified
// document. Tables of cases drive most of the checks, with member pointers naming the code a
// command writes. Dialog answers and repaint records live in shared headless services, so answers
// are queued before a command and records cleared before a measurement.
class TrackCommandTest : public DocumentTest {
 protected:
  TrackCommandTest() {
    POSITION pos = app.GetFirstDocTemplatePosition();
    doc = dynamic_cast<CCorvaneDoc*>(app.GetNextDocTemplate(pos)->OpenDocumentFile(nullptr));
    if (!doc) return;
    view = FirstView(doc);
    const std::string file = DataFile("W.vok", 1000, 1100, NAN);
    well = AddWell(*doc, file, CRect(100, 100, 500, 900));
    track = NewTrack(well, CRect(100, 200, 500, 900));
    // The direction decides which of the track's two head areas a head belongs to; 10 and 40 are
    // the starting head heights.
    for (int i = 0; i < 2; ++i) hori.push_back(NewVok(VOK_DRAW_HORIZONTAL, 10));
    for (int i = 0; i < 2; ++i) vert.push_back(NewVok(VOK_DRAW_VERTICAL, 40));
    for (int i = 0; i < 2; ++i) children.push_back(NewTrack(track, track->GetHeadRect()));
    // From here on the commands alone lay the track out.
    track->m_bAutoArrangle = 0;
    // Needs both heads of each direction and both child tracks in place, as it reaches them by
    // index. It follows the switch above so that no automatic layout pulls the scattered
    // rectangles straight again.
    Scramble();
    view->SelectObj(track, FALSE);
    // Goes after the setup so that building the plot is no undo step. The count is 1 from here,
    // and the totals in the tests are 1 plus the steps their commands record.
    doc->ResetHistory();
    doc->SetModifiedFlag(FALSE);
  }
  // The dialog runner is shared between tests; an answer left over here would be waiting for a
  // dialog of the next test.
  ~TrackCommandTest() override { AfxScriptedDialogRunner().Clear(); }

  // The new track takes its depth range and well name from the parent, which must therefore be
  // complete. It is created before it is added, and the parent has to accept it as a layout child.
  CTrackObj* NewTrack(CTrackObj* parent, const CRect& rect) {
    auto* t = new CTrackObj;
    t->OnChangeDepC(kDepC, 0);
    t->CreateObj(rect, parent, doc, parent->m_TopDepth, parent->m_BottomDepth);
    t->SetWellName(parent->m_WellName);
    EXPECT_TRUE(parent->AddObj(t, PARENT_TYPE_LAYOUT));
    return t;
  }
  // The direction is set before the head joins the track. The heads all start at the track head's
  // top left corner, 30 wide, and lie on top of each other until Scramble moves them apart.
  CVokDrawObj* NewVok(int direction, int headHeight) {
    auto* vok = new CVokDrawObj;
    vok->m_nDrawDirect = direction;
    const CRect head = track->GetHeadRect();
    vok->CreateObj(track->m_WellName, "", CRect(head.left, head.top, head.left + 30, head.top + headHeight), nullptr,
                   doc);
    vok->OnChangeDepC(kDepC, 0);
    EXPECT_TRUE(track->AddObj(vok, PARENT_TYPE_LAYOUT));
    return vok;
  }

  // Heads and child tracks placed so that no code holds: none at an edge of its area, none touching another.
  void Scramble() {
    // Index 0 lies to the right of index 1, at 150 to 230 against 30 to 90 from the area's left.
    // That leaves a gap of 60, and the order in the vector is not the order in the row.
    const CRect h = track->GetHoriVokRect();
    hori[0]->m_HeadRect = CRect(h.left + 150, h.top + 3, h.left + 230, h.top + 13);
    hori[1]->m_HeadRect = CRect(h.left + 30, h.top + 5, h.left + 90, h.top + 15);
    // Here the gap is 60 as well, from 140 to 200, and the tops and bottoms stay 2 to 4 units
    // inside the area, so an alignment to either edge has to move both heads.
    const CRect v = track->GetVertVokRect();
    vert[0]->m_HeadRect = CRect(v.left + 200, v.top + 2, v.left + 230, v.bottom - 4);
    vert[1]->m_HeadRect = CRect(v.left + 120, v.top + 4, v.left + 140, v.bottom - 2);
    const CRect r = track->GetTrackRect();
    for (int i = 0; i < 2; ++i) {
      const CRect c = children[i]->GetRect();
      // Child 0 spans 220 to 320 and child 1 spans 40 to 120 from the area's left, again in
      // reverse order and with unequal widths. Top and bottom are kept.
      const int left = r.left + (i == 0 ? 220 : 40);
      children[i]->SetRect(CRect(left, c.top, left + 100 - 20 * i, c.bottom));
    }
  }

  std::vector<CRect> HoriHeads() const { return Heads(hori); }
  std::vector<CRect> VertHeads() const { return Heads(vert); }
  std::vector<CRect> ChildRects() const {
    std::vector<CRect> rects;
    for (CTrackObj* c : children) rects.push_back(c->GetRect());
    return rects;
  }
  static std::vector<CRect> Heads(const std::vector<CVokDrawObj*>& voks) {
    std::vector<CRect> heads;
    for (CVokDrawObj* vok : voks) heads.push_back(vok->m_HeadRect);
    return heads;
  }
  // Everything a command could move.
  std::vector<CRect> Layout() const {
    // The order is fixed: horizontal heads at 0 and 1, vertical heads at 2 and 3, child tracks at
    // 4 and 5. The code command test cuts its "before" list at these positions.
    std::vector<CRect> all = HoriHeads();
    for (const CRect& r : VertHeads()) all.push_back(r);
    for (const CRect& r : ChildRects()) all.push_back(r);
    return all;
  }

  // The records pile up until the host is cleared, so a test clears them before the command it
  // measures. Repaints of other windows don't count.
  bool ViewInvalidated() const {
    const auto& records = AfxHeadlessWindowHost()->Invalidations();
    return std::any_of(records.begin(), records.end(), [&](const InvalidationRecord& r) { return r.wnd == view; });
  }
  // Must be called before the command, which opens the dialog while it is being dispatched. With
  // ok false the value is still typed in and then cancelled, so a command that read the field
  // regardless would be caught. A null value leaves the field as the dialog filled it.
  static void Answer(UINT dialog, const char* value, bool ok = true) {
    DialogScript script;
    if (value) script.Text(dialog == IDD_WIDTH_SET ? IDC_WIDTH_VALUE : IDC_HEIGHT_VALUE, value);
    if (ok) script.Ok();
    else script.Cancel();
    AfxScriptedDialogRunner().Script(dialog, script);
  }

  CCorvaneDoc* doc = nullptr;
  CCorvaneView* view = nullptr;
  CWellObj* well = nullptr;
  // These pointers hold as long as the document isn't rebuilt. After an undo they no longer name
  // what the plot contains, and the track has to be looked up again.
  CTrackObj* track = nullptr;
  std::vector<CVokDrawObj*> hori, vert;
  std::vector<CTrackObj*> children;
};

// ---- what a code leaves: edges on the area's edges, or a row of touching rectangles

enum class Axis { X, Y };
// Lo and Hi let one check serve both axes: left and right along X, top and bottom along Y.
int Lo(const CRect& r, Axis a) { return a == Axis::X ? r.left : r.top; }
int Hi(const CRect& r, Axis a) { return a == Axis::X ? r.right : r.bottom; }

// 1: every low edge on the area's, 2: every high edge, 3: both.
void ExpectAligned(const std::vector<CRect>& rects, const CRect& area, Axis axis, int code) {
  for (const CRect& r : rects) {
    // The code is read as two bits, so 3 passes through both checks and demands a rectangle
    // stretched from edge to edge.
    if (code & 1) {
      EXPECT_EQ(Lo(r, axis), Lo(area, axis));
    }
    if (code & 2) {
      EXPECT_EQ(Hi(r, axis), Hi(area, axis));
    }
  }
}

// Side by side without gaps from the low edge (1) or the high edge (2); 3 the first at the low edge, the last at the high.
void ExpectArranged(std::vector<CRect> rects, const CRect& area, Axis axis, int code) {
  // The row is judged by position, not by the order of the vector, because Scramble puts index 0
  // behind index 1. The parameter is a copy, so the caller's list keeps its order. It must not be
  // empty, since front and back are read below.
  std::sort(rects.begin(), rects.end(), [axis](const CRect& a, const CRect& b) { return Lo(a, axis) < Lo(b, axis); });
  if (code & 1) {
    EXPECT_EQ(Lo(rects.front(), axis), Lo(area, axis));
  }
  if (code & 2) {
    EXPECT_EQ(Hi(rects.back(), axis), Hi(area, axis));
  }
  // With 3 the two ends are pinned to opposite edges, so a gap between the rectangles is allowed.
  if (code == 3) return;
  // Equality excludes an overlap as well as a gap.
  for (size_t i = 1; i < rects.size(); ++i) EXPECT_EQ(Lo(rects[i], axis), Hi(rects[i - 1], axis));
}

// Names what a code command may move, and with it the rectangles, the area and the axis the test
// checks. The command's value then selects the edge.
enum class Effect {
  Nothing,            // the code alone
  AlignHoriX,         // horizontal heads in the horizontal area
  AlignHoriY,
  ArrangeHoriX,
  ArrangeHoriY,
  AlignVertY,         // vertical heads in the vertical area
  ArrangeVertClient,  // vertical heads from the client's left (1) or right (2); 3 moves nothing
  ArrangeChildren,    // child tracks in the child-track area
};

// One row ties a command to the track member it writes and the value it must leave there. The
// member pointer lets a single loop set and read seven different codes.
struct CodeCase {
  UINT id;
  WORD T::*code;
  int value;
  Effect effect;
};

// Seven codes with four rows each, for the values 1, 2, 3 and 0. The value 0 is the "none" command
// of its code and goes with Effect::Nothing.
const CodeCase kCodeCases[] = {
    {ID_HVOK_ALIGN_LEFT, &T::m_HoriVokHoriAlign, 1, Effect::AlignHoriX},
    {ID_HVOK_ALIGN_RIGHT, &T::m_HoriVokHoriAlign, 2, Effect::AlignHoriX},
    {ID_HVOK_ALIGN_LEFT_RIGHT, &T::m_HoriVokHoriAlign, 3, Effect::AlignHoriX},
    {ID_HVOK_ALIGN_HORI_NONE, &T::m_HoriVokHoriAlign, 0, Effect::Nothing},
    {ID_HVOK_ALIGN_TOP, &T::m_HoriVokVertAlign, 1, Effect::AlignHoriY},
    {ID_HVOK_ALIGN_BOTTOM, &T::m_HoriVokVertAlign, 2, Effect::AlignHoriY},
    {ID_HVOK_ALIGN_TOP_BOTTOM, &T::m_HoriVokVertAlign, 3, Effect::AlignHoriY},
    {ID_HVOK_ALIGN_VERT_NONE, &T::m_HoriVokVertAlign, 0, Effect::Nothing},
    {ID_HVOK_ARRANGE_LEFT, &T::m_HoriVokHoriArrangle, 1, Effect::ArrangeHoriX},
    {ID_HVOK_ARRANGE_RIGHT, &T::m_HoriVokHoriArrangle, 2, Effect::ArrangeHoriX},
    {ID_HVOK_ARRANGE_LEFT_RIGHT, &T::m_HoriVokHoriArrangle, 3, Effect::ArrangeHoriX},
    {ID_HVOK_ARRANGE_HORI_NONE, &T::m_HoriVokHoriArrangle, 0, Effect::Nothing},
    {ID_HVOK_ARRANGE_TOP, &T::m_HoriVokVertArrangle, 1, Effect::ArrangeHoriY},
    {ID_HVOK_ARRANGE_BOTTOM, &T::m_HoriVokVertArrangle, 2, Effect::ArrangeHoriY},
    {ID_HVOK_ARRANGE_TOP_BOTTOM, &T::m_HoriVokVertArrangle, 3, Effect::ArrangeHoriY},
    {ID_HVOK_ARRANGE_VERT_NONE, &T::m_HoriVokVertArrangle, 0, Effect::Nothing},
    {ID_VVOK_ALIGN_TOP, &T::m_VertVokVertAlign, 1, Effect::AlignVertY},
    {ID_VVOK_ALIGN_BOTTOM, &T::m_VertVokVertAlign, 2, Effect::AlignVertY},
    {ID_VVOK_ALIGN_TOP_BOTTOM, &T::m_VertVokVertAlign, 3, Effect::AlignVertY},
    {ID_VVOK_ALIGN_NONE, &T::m_VertVokVertAlign, 0, Effect::Nothing},
    {ID_VVOK_ARRANGE_LEFT, &T::m_VertVokHoriArrangle, 1, Effect::ArrangeVertClient},
    {ID_VVOK_ARRANGE_RIGHT, &T::m_VertVokHoriArrangle, 2, Effect::ArrangeVertClient},
    {ID_VVOK_ARRANGE_LEFT_RIGHT, &T::m_VertVokHoriArrangle, 3, Effect::ArrangeVertClient},
    {ID_VVOK_ARRANGE_NONE, &T::m_VertVokHoriArrangle, 0, Effect::Nothing},
    {ID_CHILD_ARRANGE_LEFT, &T::m_TrackHoriArrangle, 1, Effect::ArrangeChildren},
    {ID_CHILD_ARRANGE_RIGHT, &T::m_TrackHoriArrangle, 2, Effect::ArrangeChildren},
    {ID_CHILD_ARRANGE_LEFT_RIGHT, &T::m_TrackHoriArrangle, 3, Effect::ArrangeChildren},
    {ID_CHILD_ARRANGE_NONE, &T::m_TrackHoriArrangle, 0, Effect::Nothing},
};

// The ids whose items carry a check mark by a code, and by a switch.
const UINT kSwitchIds[] = {ID_TRACK_AUTO_ARRANGE, ID_CHILD_HEAD_ALIGN_MAX, ID_CHILD_HEAD_AUTO};

TEST_F(TrackCommandTest, EveryCommandOfTheRangeIsInTheTable) {
  const auto commands = TrackCommands();
  // The count closes the range from one side and the lookups below from the other: an id without
  // an entry fails there, and an entry too many fails here.
  ASSERT_EQ(commands.size(), ID_TRACK_SUB_LAST - ID_TRACK_SUB_FIRST + 1);
  for (UINT id = ID_TRACK_SUB_FIRST; id <= ID_TRACK_SUB_LAST; ++id) {
    ASSERT_NE(FindTrackCommand(id), nullptr) << id;
    // Compares the id as well, so that a lookup which lands on a neighbouring entry is noticed.
    EXPECT_EQ(FindTrackCommand(id)->id, id);
  }
  EXPECT_EQ(FindTrackCommand(ID_TRACK_SUB_FIRST - 1), nullptr);
  EXPECT_EQ(FindTrackCommand(ID_TRACK_SUB_LAST + 1), nullptr);
  std::set<UINT> coded;
  for (const CodeCase& c : kCodeCases) coded.insert(c.id);
  // Holds in both directions: a table entry with a code needs a row in kCodeCases, and an entry
  // without one must have no row. A new code command therefore has to be added to both.
  for (const TrackCommand& command : commands) EXPECT_EQ(command.code != nullptr, coded.count(command.id) == 1);
}

TEST_F(TrackCommandTest, CodeCommandsSetTheCodeLayTheHeadsOutAndRecordACheckPoint) {
  ASSERT_NE(view, nullptr);
  for (const CodeCase& c : kCodeCases) {
    SCOPED_TRACE(c.id);
    // The case before may have left the rectangles on the very edges this one checks, which would
    // let a command that moves nothing pass.
    Scramble();
    // Starts from a different value, so that the command has to write its own: a 3 is preceded by
    // 0, a 0 by 1.
    track->*c.code = static_cast<WORD>((c.value + 1) % 4);
    const std::vector<CRect> before = Layout();
    // Taken anew in each round because the steps add up over the loop; the modified flag and the
    // repaint records are reset for the same reason.
    const int steps = doc->GetStepCount();
    doc->SetModifiedFlag(FALSE);
    AfxHeadlessWindowHost()->Clear();

    ASSERT_TRUE(AfxDispatchCommand(view, c.id));
    EXPECT_EQ(track->*c.code, c.value);
    // The "none" commands record a step too, although they move nothing.
    EXPECT_EQ(doc->GetStepCount(), steps + 1);
    EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_LAYOUT);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(AfxQueryCommandState(view, c.id).check, 1);
    // "None" only sets the code: nothing moves and nothing is repainted.
    EXPECT_EQ(ViewInvalidated(), c.effect != Effect::Nothing);

    // This and the areas below are read after the command, so the rectangles are measured against
    // the track as the command left it.
    const CRect client = track->GetClientRect();
    switch (c.effect) {
      case Effect::Nothing:
        EXPECT_EQ(Layout(), before);
        break;
      case Effect::AlignHoriX:
        ExpectAligned(HoriHeads(), track->GetHoriVokRect(), Axis::X, c.value);
        break;
      case Effect::AlignHoriY:
        ExpectAligned(HoriHeads(), track->GetHoriVokRect(), Axis::Y, c.value);
        break;
      case Effect::ArrangeHoriX:
        ExpectArranged(HoriHeads(), track->GetHoriVokRect(), Axis::X, c.value);
        break;
      case Effect::ArrangeHoriY:
        ExpectArranged(HoriHeads(), track->GetHoriVokRect(), Axis::Y, c.value);
        break;
      case Effect::AlignVertY:
        ExpectAligned(VertHeads(), track->GetVertVokRect(), Axis::Y, c.value);
        break;
      case Effect::ArrangeVertClient:
        if (c.value == 3) {
          EXPECT_EQ(Layout(), before);
        } else {
          // The row is measured from the edges of the whole client rectangle, unlike the alignment
          // of the same heads, which uses their own area.
          ExpectArranged(VertHeads(), client, Axis::X, c.value);
        }
        break;
      case Effect::ArrangeChildren:
        ExpectArranged(ChildRects(), track->GetTrackRect(), Axis::X, c.value);
        break;
    }
    // Only its own kind of child moves.
    if (c.effect == Effect::AlignHoriX || c.effect == Effect::ArrangeHoriX || c.effect == Effect::AlignHoriY ||
        c.effect == Effect::ArrangeHoriY) {
      // Positions 2 and 3 of the layout are the vertical heads, and from 4 on come the child
      // tracks.
      EXPECT_EQ(VertHeads(), std::vector<CRect>(before.begin() + 2, before.begin() + 4));
      EXPECT_EQ(ChildRects(), std::vector<CRect>(before.begin() + 4, before.end()));
    }
  }
}

TEST_F(TrackCommandTest, CheckMarksFollowTheCodesAndSwitches) {
  ASSERT_NE(view, nullptr);
  for (const CodeCase& c : kCodeCases) {
    SCOPED_TRACE(c.id);
    // The code is written straight into the track without a command, so the mark has to come from
    // the track's present value when it is asked for.
    track->*c.code = static_cast<WORD>(c.value);
    EXPECT_EQ(AfxQueryCommandState(view, c.id).check, 1);
    // Any other value must clear the mark; for a command of value 3 this tries 0.
    track->*c.code = static_cast<WORD>((c.value + 1) % 4);
    EXPECT_EQ(AfxQueryCommandState(view, c.id).check, 0);
  }
  // Runs parallel to kSwitchIds: the member at an index is the switch that the id at the same
  // index shows.
  int T::*const switches[] = {&T::m_bAutoArrangle, &T::m_bAlignChildTrackHeadHeight, &T::m_bChildTrackHeadHeightAuto};
  for (size_t i = 0; i < std::size(kSwitchIds); ++i) {
    SCOPED_TRACE(kSwitchIds[i]);
    track->*switches[i] = 1;
    EXPECT_EQ(AfxQueryCommandState(view, kSwitchIds[i]).check, 1);
    track->*switches[i] = 0;
    EXPECT_EQ(AfxQueryCommandState(view, kSwitchIds[i]).check, 0);
  }
}

// ---- enabling: the track's state in a few situations, and which commands it disables

std::set<UINT> CodeIds(std::initializer_list<std::pair<UINT, UINT>> ranges) {
  // Both ends of a range belong to the set. An id numbered between two names is taken in too, so a
  // group has to be numbered without foreign ids inside it.
  std::set<UINT> ids;
  for (auto [first, last] : ranges)
    for (UINT id = first; id <= last; ++id) ids.insert(id);
  return ids;
}

TEST_F(TrackCommandTest, EnablingByTheTracksState) {
  ASSERT_NE(view, nullptr);
  const std::set<UINT> allCodes = CodeIds({{ID_HVOK_ALIGN_LEFT, ID_HVOK_ARRANGE_VERT_NONE},
                                           {ID_VVOK_ALIGN_TOP, ID_VVOK_ARRANGE_NONE},
                                           {ID_CHILD_ARRANGE_LEFT, ID_CHILD_ARRANGE_NONE}});
  // Takes the set by value, so allCodes is unchanged for the next row that builds on it.
  auto with = [](std::set<UINT> ids, std::initializer_list<UINT> more) {
    ids.insert(more);
    return ids;
  };
  // A row gives the track's state and the complete list of disabled commands; an id that isn't
  // listed is expected to be enabled.
  struct Situation {
    const char* name;
    int autoArrange;
    WORD horiAlign, horiArrange, horiVertAlign, horiVertArrange, vertVertAlign;
    std::set<UINT> disabled;
  };
  // A size command is closed under automatic arrangement when its heads are stretched by alignment
  // 3 and not arranged along that direction. In the fifth row both alignments of the horizontal
  // heads are 3, but their arrangements 1 and 2 take over, so width and height stay open. The
  // vertical heads have alignment 3, so ID_VVOK_HEIGHT is closed. The last row uses 1, 2 and 1,
  // and the sizes are all open.
  const Situation situations[] = {
      {"manual, no arrangement", 0, 3, 0, 3, 0, 3, {}},
      {"manual, horizontal arrangement of the horizontal heads", 0, 1, 1, 1, 0, 1,
       CodeIds({{ID_HVOK_ALIGN_LEFT, ID_HVOK_ALIGN_HORI_NONE}})},
      {"manual, vertical arrangement of the horizontal heads", 0, 1, 0, 1, 2, 1,
       CodeIds({{ID_HVOK_ALIGN_TOP, ID_HVOK_ALIGN_VERT_NONE}})},
      // Heads stretched over their whole area have no size of their own to set.
      {"automatic, heads stretched", 1, 3, 0, 3, 0, 3,
       with(allCodes, {ID_TRACK_DEFAULT_ARRANGE, ID_HVOK_WIDTH, ID_HVOK_HEIGHT, ID_VVOK_HEIGHT})},
      {"automatic, horizontal heads arranged", 1, 3, 1, 3, 2, 3,
       with(allCodes, {ID_TRACK_DEFAULT_ARRANGE, ID_VVOK_HEIGHT})},
      {"automatic, heads aligned at one edge", 1, 1, 0, 2, 0, 1, with(allCodes, {ID_TRACK_DEFAULT_ARRANGE})},
  };
  for (const Situation& s : situations) {
    SCOPED_TRACE(s.name);
    // All six members are written in each round, so nothing of the row before remains.
    track->m_bAutoArrangle = s.autoArrange;
    track->m_HoriVokHoriAlign = s.horiAlign;
    track->m_HoriVokHoriArrangle = s.horiArrange;
    track->m_HoriVokVertAlign = s.horiVertAlign;
    track->m_HoriVokVertArrangle = s.horiVertArrange;
    track->m_VertVokVertAlign = s.vertVertAlign;
    for (UINT id = ID_TRACK_SUB_FIRST; id <= ID_TRACK_SUB_LAST; ++id)
      EXPECT_EQ(AfxQueryCommandState(view, id).enabled, s.disabled.count(id) == 0) << id;
  }
}

TEST_F(TrackCommandTest, SizesAndChildTrackCommandsNeedSomethingToSize) {
  ASSERT_NE(view, nullptr);
  // A child track holds neither heads nor tracks; arrangement stays open to it.
  children[0]->m_bAutoArrangle = 0;
  // Either automatic arrangement or this code would disable alignment commands by itself. With
  // both at 0, what is disabled below comes from the missing children.
  children[0]->m_HoriVokVertArrangle = 0;
  view->SelectObj(children[0], FALSE);
  const std::set<UINT> needChildren = {ID_HVOK_WIDTH,  ID_HVOK_HEIGHT,        ID_VVOK_WIDTH,
                                       ID_VVOK_HEIGHT, ID_CHILD_WIDTH,        ID_CHILD_TITLE_HEIGHT,
                                       ID_CHILD_TITLE_HIDE, ID_CHILD_TITLE_SHOW, ID_CHILD_HEAD_ALIGN_MAX,
                                       ID_CHILD_HEAD_AUTO};
  for (UINT id = ID_TRACK_SUB_FIRST; id <= ID_TRACK_SUB_LAST; ++id)
    EXPECT_EQ(AfxQueryCommandState(view, id).enabled, needChildren.count(id) == 0) << id;
  // The well is a track: its switches are offered.
  view->SelectObj(well, FALSE);
  EXPECT_TRUE(AfxQueryCommandState(view, ID_TRACK_AUTO_ARRANGE).enabled);
  EXPECT_EQ(AfxQueryCommandState(view, ID_TRACK_AUTO_ARRANGE).check, well->m_bAutoArrangle ? 1 : 0);
  // The well holds the test's track as a child, so there is a width to set.
  EXPECT_TRUE(AfxQueryCommandState(view, ID_CHILD_WIDTH).enabled);
}

TEST_F(TrackCommandTest, WithoutASelectedTrackEveryCommandIsDisabledAndDoesNothing) {
  ASSERT_NE(view, nullptr);
  struct Selection {
    const char* name;
    CDrawObj* obj;
  };
  // The head lies in the track, but selecting it doesn't make the commands fall back on that
  // track: it counts as no track, just like an empty selection.
  for (const Selection& s : {Selection{"nothing", nullptr}, Selection{"a horizontal head", hori[0]}}) {
    SCOPED_TRACE(s.name);
    view->SelectObj(s.obj, FALSE);
    const std::vector<CRect> before = Layout();
    const WORD code = track->m_HoriVokHoriAlign;
    for (UINT id = ID_TRACK_SUB_FIRST; id <= ID_TRACK_SUB_LAST; ++id) {
      const CommandState state = AfxQueryCommandState(view, id);
      EXPECT_FALSE(state.enabled) << id;
      EXPECT_EQ(state.check, 0) << id;
      // Sent although disabled, since a caller can dispatch a command without asking for its state
      // first. The checks after the loop cover the effects of the whole range.
      AfxDispatchCommand(view, id);
    }
    EXPECT_EQ(doc->GetStepCount(), 1);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Layout(), before);
    EXPECT_EQ(track->m_HoriVokHoriAlign, code);
    // The size and settings commands would open a dialog, so an empty list shows that they stopped
    // before that point.
    EXPECT_TRUE(AfxScriptedDialogRunner().Shown().empty());
  }
}

// ---- size dialogs and switches

TEST_F(TrackCommandTest, HeadSizeDialogsOfHorizontalHeadsRecordALayoutCheckPoint) {
  ASSERT_NE(view, nullptr);
  Answer(IDD_WIDTH_SET, "10");
  ASSERT_TRUE(AfxDispatchCommand(view, ID_HVOK_WIDTH));
  for (const CRect& head : HoriHeads()) EXPECT_EQ(head.Width(), 78);  // trunc(10 x 7.874...)
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_LAYOUT);
  Answer(IDD_HEIGHT_SET, "3");
  ASSERT_TRUE(AfxDispatchCommand(view, ID_HVOK_HEIGHT));
  // 3 x 7.874... is 23.6 and is cut to 23, not rounded to 24.
  for (const CRect& head : HoriHeads()) EXPECT_EQ(head.Height(), 23);
  // The starting step and one for each of the two dialogs.
  EXPECT_EQ(doc->GetStepCount(), 3);
  // Cancelled: the check point is recorded all the same.
  Answer(IDD_WIDTH_SET, "20", false);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_HVOK_WIDTH));
  for (const CRect& head : HoriHeads()) EXPECT_EQ(head.Width(), 78);
  EXPECT_EQ(doc->GetStepCount(), 4);
}

TEST_F(TrackCommandTest, HeadSizesOfVerticalHeadsRecordNoCheckPointButMarkTheChange) {
  ASSERT_NE(view, nullptr);
  struct Case {
    UINT id;
    UINT dialog;
    const char* value;
    int size;  // the heads' new width or height
  };
  for (const Case& c : {Case{ID_VVOK_WIDTH, IDD_WIDTH_SET, "10", 78}, Case{ID_VVOK_HEIGHT, IDD_HEIGHT_SET, "3", 23}}) {
    SCOPED_TRACE(c.id);
    doc->SetModifiedFlag(FALSE);
    const std::vector<CRect> before = VertHeads();
    // The cancelled run comes first, on a clean flag. Had the 12 been used, the size would have
    // become 94 and the comparison would fail.
    Answer(c.dialog, "12", false);
    // The command counts as handled even though the dialog was cancelled.
    ASSERT_TRUE(AfxDispatchCommand(view, c.id));
    EXPECT_EQ(VertHeads(), before);
    EXPECT_FALSE(doc->IsModified());

    Answer(c.dialog, c.value);
    ASSERT_TRUE(AfxDispatchCommand(view, c.id));
    for (const CRect& head : VertHeads()) EXPECT_EQ(c.dialog == IDD_WIDTH_SET ? head.Width() : head.Height(), c.size);
    EXPECT_TRUE(doc->IsModified());
    // Still the starting step, after both runs: the change shows in the modified flag alone.
    EXPECT_EQ(doc->GetStepCount(), 1);
  }
}

TEST_F(TrackCommandTest, ChildTrackSizesAndTitles) {
  ASSERT_NE(view, nullptr);
  Answer(IDD_WIDTH_SET, "20");
  ASSERT_TRUE(AfxDispatchCommand(view, ID_CHILD_WIDTH));
  // A child track is sized with half the factor used for the heads, so 20 here gives the same 78
  // as 10 there.
  for (const CRect& r : ChildRects()) EXPECT_EQ(r.Width(), 78);  // trunc(20 x 3.937...)
  // Setting the width has an undo text of its own; the title commands below share the layout text.
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_WIDTH);

  ASSERT_TRUE(AfxDispatchCommand(view, ID_CHILD_TITLE_HIDE));
  for (CTrackObj* c : children) EXPECT_EQ(c->m_bShowTitle, 0);
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_LAYOUT);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_CHILD_TITLE_SHOW));
  for (CTrackObj* c : children) EXPECT_EQ(c->m_bShowTitle, 1);

  Answer(IDD_HEIGHT_SET, "5");
  ASSERT_TRUE(AfxDispatchCommand(view, ID_CHILD_TITLE_HEIGHT));
  for (CTrackObj* c : children) EXPECT_EQ(c->GetTitleRect().Height(), 19);  // trunc(5 x 3.937...)
  // A height of 0 is taken as hiding the title, which the show command above had switched on.
  Answer(IDD_HEIGHT_SET, "0");
  ASSERT_TRUE(AfxDispatchCommand(view, ID_CHILD_TITLE_HEIGHT));
  for (CTrackObj* c : children) EXPECT_EQ(c->m_bShowTitle, 0);
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_LAYOUT);
  // The starting step plus five commands: width, hide, show and the two title heights.
  EXPECT_EQ(doc->GetStepCount(), 6);
}

TEST_F(TrackCommandTest, ChildTrackHeadHeightSwitches) {
  ASSERT_NE(view, nullptr);
  track->m_bAutoArrangle = 1;
  track->m_bChildTrackHeadHeightAuto = 0;
  // Off: nothing is aligned.
  ASSERT_TRUE(AfxDispatchCommand(view, ID_CHILD_HEAD_ALIGN_MAX));
  // The command flips the switch, so ending at 0 means the track started with it on.
  EXPECT_EQ(track->m_bAlignChildTrackHeadHeight, 0);
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_LAYOUT);
  // Back on: every child track takes the largest head height.
  for (CTrackObj* c : children) c->m_bHeadHeightAuto = 0;
  // Makes the second child 15 taller than the first, so the maximum is not simply the first
  // child's height. The children's automatic height was switched off just before so that the value
  // set here is their own.
  children[1]->SetHeadRectHeight(children[0]->GetHeadRect().Height() + 15);
  const int tallest = children[1]->GetHeadRect().Height();
  ASSERT_TRUE(AfxDispatchCommand(view, ID_CHILD_HEAD_ALIGN_MAX));
  EXPECT_EQ(track->m_bAlignChildTrackHeadHeight, 1);
  // The shorter child has to grow and the tallest must keep its height.
  for (CTrackObj* c : children) EXPECT_EQ(c->GetHeadRect().Height(), tallest);
  EXPECT_EQ(doc->GetStepCount(), 3);

  // Automatic head heights: switched on, the child tracks take it; off again, they keep their heights.
  ASSERT_TRUE(AfxDispatchCommand(view, ID_CHILD_HEAD_AUTO));
  EXPECT_EQ(track->m_bChildTrackHeadHeightAuto, 1);
  // The switch of the parent is handed down to the same switch in the children, and so is its
  // removal below.
  for (CTrackObj* c : children) EXPECT_EQ(c->m_bHeadHeightAuto, 1);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_CHILD_HEAD_AUTO));
  EXPECT_EQ(track->m_bChildTrackHeadHeightAuto, 0);
  for (CTrackObj* c : children) EXPECT_EQ(c->m_bHeadHeightAuto, 0);
  EXPECT_EQ(doc->GetStepCount(), 5);
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_LAYOUT);
}

// ---- the arrangement as a whole

TEST_F(TrackCommandTest, AutomaticArrangementSwitchedOnLaysTheTrackOut) {
  ASSERT_NE(view, nullptr);
  // A new track has 1 here, so 2 makes a layout by the track's own code distinguishable from one
  // by the default.
  track->m_TrackHoriArrangle = 2;
  AfxHeadlessWindowHost()->Clear();
  ASSERT_TRUE(AfxDispatchCommand(view, ID_TRACK_AUTO_ARRANGE));
  EXPECT_EQ(track->m_bAutoArrangle, 1);
  // Horizontal heads stretched over their area (alignment 3), child tracks packed to the right.
  ExpectAligned(HoriHeads(), track->GetHoriVokRect(), Axis::X, 3);
  ExpectArranged(ChildRects(), track->GetTrackRect(), Axis::X, 2);
  EXPECT_TRUE(ViewInvalidated());
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_LAYOUT);

  // Off again: nothing moves, but the switch is a step of its own.
  Scramble();
  // Taken from scattered rectangles, so that a layout run while switching off would show.
  const std::vector<CRect> before = Layout();
  ASSERT_TRUE(AfxDispatchCommand(view, ID_TRACK_AUTO_ARRANGE));
  EXPECT_EQ(track->m_bAutoArrangle, 0);
  EXPECT_EQ(Layout(), before);
  // Switching on and switching off add one step each to the starting one.
  EXPECT_EQ(doc->GetStepCount(), 3);
}

TEST_F(TrackCommandTest, DefaultArrangementLaysOutOnceAndLeavesTheSwitchOff) {
  ASSERT_NE(view, nullptr);
  track->m_TrackHoriArrangle = 2;
  AfxHeadlessWindowHost()->Clear();
  ASSERT_TRUE(AfxDispatchCommand(view, ID_TRACK_DEFAULT_ARRANGE));
  // The layout is run once without turning automatic arrangement on. The command is offered in
  // this state, while with the switch on it is disabled.
  EXPECT_EQ(track->m_bAutoArrangle, 0);
  ExpectAligned(HoriHeads(), track->GetHoriVokRect(), Axis::X, 3);
  ExpectArranged(ChildRects(), track->GetTrackRect(), Axis::X, 2);
  EXPECT_TRUE(ViewInvalidated());
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_LAYOUT);
}

TEST_F(TrackCommandTest, ArrangementDialogWritesTheCodesOnOkOnly) {
  ASSERT_NE(view, nullptr);
  DialogScript cancel;
  // The click changes the dialog's choice before the cancel, so the checks below show that the
  // choice is dropped.
  cancel.Click(IDC_ARR_TRACK_RIGHT).Cancel();
  AfxScriptedDialogRunner().Script(IDD_TRACK_ARRANGLE, cancel);
  AfxHeadlessWindowHost()->Clear();
  ASSERT_TRUE(AfxDispatchCommand(view, ID_TRACK_ARRANGE_SETTINGS));
  // Still the value the track started with, not the 2 that the button stands for.
  EXPECT_EQ(track->m_TrackHoriArrangle, 1);
  EXPECT_EQ(doc->GetStepCount(), 1);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_FALSE(ViewInvalidated());

  DialogScript ok;
  ok.Click(IDC_ARR_TRACK_RIGHT).Click(IDC_ALIGN_VV_TOP).Ok();
  AfxScriptedDialogRunner().Script(IDD_TRACK_ARRANGLE, ok);
  // The repaint records are not cleared again: the cancelled run has just been shown to leave none
  // for the view.
  ASSERT_TRUE(AfxDispatchCommand(view, ID_TRACK_ARRANGE_SETTINGS));
  EXPECT_EQ(track->m_TrackHoriArrangle, 2);
  EXPECT_EQ(track->m_VertVokVertAlign, 1);
  // The dialog and the menu commands share the code, so the menu's mark follows a choice made in
  // the dialog.
  EXPECT_EQ(AfxQueryCommandState(view, ID_CHILD_ARRANGE_RIGHT).check, 1);
  EXPECT_TRUE(ViewInvalidated());
  // Two codes were changed, but one OK makes one step.
  EXPECT_EQ(doc->GetStepCount(), 2);
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_LAYOUT);
}

TEST_F(TrackCommandTest, UndoTakesACodeCommandBack) {
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(AfxDispatchCommand(view, ID_CHILD_ARRANGE_RIGHT));
  ASSERT_TRUE(doc->CanUndo());
  ASSERT_TRUE(doc->Undo());
  // The document was rebuilt from its snapshot: find the track again by its place.
  auto* restoredWell = doc->Wells().empty() ? nullptr : doc->Wells()[0];
  // A missing well has to end the test here, because its object list is read next.
  ASSERT_NE(restoredWell, nullptr);
  CTrackObj* restored = nullptr;
  POSITION pos = restoredWell->GetObjList().GetHeadPosition();
  while (pos && !restored) restored = dynamic_cast<CTrackObj*>(restoredWell->GetObjList().GetNextObj(pos));
  ASSERT_NE(restored, nullptr);
  // 1 is the value from before the command, which had set 2.
  EXPECT_EQ(restored->m_TrackHoriArrangle, 1);
}

}  // namespace
