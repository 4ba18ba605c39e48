/*
 * Holds the track commands as rows of one constant table, with the functions that find, enable,
 * check and run a row. The two constexpr builders fill the rows at compile time, and a
 * static_assert ties the row order to the id range, because the lookup is plain index arithmetic.
 * On a command the view finds the row, RunTrackCommand sets the row's code and then runs its
 * operation, and the view applies the row's effects and undo step afterwards. The state itself
 * lives in the code and flag members of the track, reached through member pointers, so the rows
 * stay constant.
 */
#include "module/shell/view/TrackCommandTable.h"

#include <vector>

#include "module/objects/track/TrackChildren.h"
#include "module/objects/track/dialogs/TrackArrangle.h"
#include "module/res/ModuleResources.h"
#include "module/shell/view/TrackCommandIds.h"
#include "platform/core/ResourceRegistry.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {
using T = CTrackObj;
constexpr int kHori = VOK_DRAW_HORIZONTAL;
constexpr int kVert = VOK_DRAW_VERTICAL;

// A command that sets one code. The "none" value only sets it (TrackOp::None)
// and repaints nothing; every other value lays the heads out and repaints.
constexpr TrackCommand Code(UINT id, WORD T::*code, int value, TrackOp op, CRect T::*area, int direction,
                            unsigned enable, WORD T::*gate = nullptr) {
  // Designated initialisers must keep the declaration order of TrackCommand, so a field added
  // there needs its place here and in Run. The effects follow from op: ID_HVOK_ALIGN_LEFT runs
  // HoriAlignVok and gets modified plus redraw, ID_HVOK_ALIGN_HORI_NONE runs nothing and gets
  // modified alone.
  return {.id = id,
          .code = code,
          .value = value,
          .op = op,
          .area = area,
          .direction = direction,
          .enable = enable,
          .gate = gate,
          .fill = nullptr,
          .check = TrackCheck::CodeIs,
          .flag = nullptr,
          .effects = kEffectModified | (op != TrackOp::None ? kEffectRedraw : 0u),
          .checkPoint = IDS_UNDO_LAYOUT};
}

// A command that sets no code: a size dialog or a switch (checked while its flag is set).
constexpr TrackCommand Run(UINT id, TrackOp op, int direction, unsigned enable, unsigned effects, UINT checkPoint,
                           int T::*flag = nullptr, WORD T::*gate = nullptr, WORD T::*fill = nullptr) {
  // The kind of check mark follows from flag: ID_TRACK_AUTO_ARRANGE passes one and gets FlagSet,
  // ID_HVOK_WIDTH passes nullptr and gets None. The flag feeds the check mark only;
  // RunTrackCommand names the member it toggles itself, so the two must be kept in step.
  return {.id = id,
          .code = nullptr,
          .value = 0,
          .op = op,
          .area = nullptr,
          .direction = direction,
          .enable = enable,
          .gate = gate,
          .fill = fill,
          .check = flag ? TrackCheck::FlagSet : TrackCheck::None,
          .flag = flag,
          .effects = effects,
          .checkPoint = checkPoint};
}

constexpr unsigned kNotAuto = kEnableNotAuto;
// Needs a gate argument in the row. A row without one would read as gate code 0 and pass the test
// at all times.
constexpr unsigned kAlignHori = kEnableNotAuto | kEnableGateZero;
constexpr unsigned kRelayout = kEffectRedraw | kEffectModified;

// A row's position is its id minus ID_TRACK_SUB_FIRST, so a new command goes in at the place of
// its id. Rows that set the same code form a group of four with the values 1, 2, 3 and 0; as the
// check mark compares code and value, at most one item of a group is checked.
constexpr TrackCommand kCommands[] = {
    // The arrangement as a whole.
    Run(ID_TRACK_AUTO_ARRANGE, TrackOp::ToggleAutoArrange, 0, kEnableAlways, kRelayout, IDS_UNDO_LAYOUT,
        &T::m_bAutoArrangle),
    Run(ID_TRACK_ARRANGE_SETTINGS, TrackOp::ArrangeDialog, 0, kEnableAlways, kRelayout | kEffectRequireDone,
        IDS_UNDO_LAYOUT),
    Run(ID_TRACK_DEFAULT_ARRANGE, TrackOp::DefaultArrange, 0, kNotAuto, kRelayout, IDS_UNDO_LAYOUT),

    // Horizontal objects: alignment (unused while an arrangement of the same sense is set).
    Code(ID_HVOK_ALIGN_LEFT, &T::m_HoriVokHoriAlign, 1, TrackOp::HoriAlignVok, &T::m_HoriVokRect, kHori, kAlignHori,
         &T::m_HoriVokHoriArrangle),
    Code(ID_HVOK_ALIGN_RIGHT, &T::m_HoriVokHoriAlign, 2, TrackOp::HoriAlignVok, &T::m_HoriVokRect, kHori, kAlignHori,
         &T::m_HoriVokHoriArrangle),
    Code(ID_HVOK_ALIGN_LEFT_RIGHT, &T::m_HoriVokHoriAlign, 3, TrackOp::HoriAlignVok, &T::m_HoriVokRect, kHori,
         kAlignHori, &T::m_HoriVokHoriArrangle),
    Code(ID_HVOK_ALIGN_HORI_NONE, &T::m_HoriVokHoriAlign, 0, TrackOp::None, nullptr, kHori, kAlignHori,
         &T::m_HoriVokHoriArrangle),
    Code(ID_HVOK_ALIGN_TOP, &T::m_HoriVokVertAlign, 1, TrackOp::VertAlignVok, &T::m_HoriVokRect, kHori, kAlignHori,
         &T::m_HoriVokVertArrangle),
    Code(ID_HVOK_ALIGN_BOTTOM, &T::m_HoriVokVertAlign, 2, TrackOp::VertAlignVok, &T::m_HoriVokRect, kHori, kAlignHori,
         &T::m_HoriVokVertArrangle),
    Code(ID_HVOK_ALIGN_TOP_BOTTOM, &T::m_HoriVokVertAlign, 3, TrackOp::VertAlignVok, &T::m_HoriVokRect, kHori,
         kAlignHori, &T::m_HoriVokVertArrangle),
    Code(ID_HVOK_ALIGN_VERT_NONE, &T::m_HoriVokVertAlign, 0, TrackOp::None, nullptr, kHori, kAlignHori,
         &T::m_HoriVokVertArrangle),
    // Horizontal objects: arrangement.
    Code(ID_HVOK_ARRANGE_LEFT, &T::m_HoriVokHoriArrangle, 1, TrackOp::HoriArrangleVok, &T::m_HoriVokRect, kHori,
         kNotAuto),
    Code(ID_HVOK_ARRANGE_RIGHT, &T::m_HoriVokHoriArrangle, 2, TrackOp::HoriArrangleVok, &T::m_HoriVokRect, kHori,
         kNotAuto),
    Code(ID_HVOK_ARRANGE_LEFT_RIGHT, &T::m_HoriVokHoriArrangle, 3, TrackOp::HoriArrangleVok, &T::m_HoriVokRect, kHori,
         kNotAuto),
    Code(ID_HVOK_ARRANGE_HORI_NONE, &T::m_HoriVokHoriArrangle, 0, TrackOp::None, nullptr, kHori, kNotAuto),
    Code(ID_HVOK_ARRANGE_TOP, &T::m_HoriVokVertArrangle, 1, TrackOp::VertArrangleVok, &T::m_HoriVokRect, kHori,
         kNotAuto),
    Code(ID_HVOK_ARRANGE_BOTTOM, &T::m_HoriVokVertArrangle, 2, TrackOp::VertArrangleVok, &T::m_HoriVokRect, kHori,
         kNotAuto),
    Code(ID_HVOK_ARRANGE_TOP_BOTTOM, &T::m_HoriVokVertArrangle, 3, TrackOp::VertArrangleVok, &T::m_HoriVokRect, kHori,
         kNotAuto),
    Code(ID_HVOK_ARRANGE_VERT_NONE, &T::m_HoriVokVertArrangle, 0, TrackOp::None, nullptr, kHori, kNotAuto),
    // Horizontal objects: head sizes.
    Run(ID_HVOK_WIDTH, TrackOp::SetVokWidth, kHori, kEnableNotFilled | kEnableHasVoks, kEffectNone, IDS_UNDO_LAYOUT,
        nullptr, &T::m_HoriVokHoriArrangle, &T::m_HoriVokHoriAlign),
    Run(ID_HVOK_HEIGHT, TrackOp::SetVokHeight, kHori, kEnableNotFilled | kEnableHasVoks, kEffectNone, IDS_UNDO_LAYOUT,
        nullptr, &T::m_HoriVokVertArrangle, &T::m_HoriVokVertAlign),

    // Vertical objects.
    Code(ID_VVOK_ALIGN_TOP, &T::m_VertVokVertAlign, 1, TrackOp::VertAlignVok, &T::m_VertVokRect, kVert, kNotAuto),
    Code(ID_VVOK_ALIGN_BOTTOM, &T::m_VertVokVertAlign, 2, TrackOp::VertAlignVok, &T::m_VertVokRect, kVert, kNotAuto),
    Code(ID_VVOK_ALIGN_TOP_BOTTOM, &T::m_VertVokVertAlign, 3, TrackOp::VertAlignVok, &T::m_VertVokRect, kVert,
         kNotAuto),
    Code(ID_VVOK_ALIGN_NONE, &T::m_VertVokVertAlign, 0, TrackOp::None, nullptr, kVert, kNotAuto),
    Code(ID_VVOK_ARRANGE_LEFT, &T::m_VertVokHoriArrangle, 1, TrackOp::HoriArrangleVertVok, nullptr, kVert, kNotAuto),
    Code(ID_VVOK_ARRANGE_RIGHT, &T::m_VertVokHoriArrangle, 2, TrackOp::HoriArrangleVertVok, nullptr, kVert, kNotAuto),
    Code(ID_VVOK_ARRANGE_LEFT_RIGHT, &T::m_VertVokHoriArrangle, 3, TrackOp::HoriArrangleVertVok, nullptr, kVert,
         kNotAuto),
    Code(ID_VVOK_ARRANGE_NONE, &T::m_VertVokHoriArrangle, 0, TrackOp::None, nullptr, kVert, kNotAuto),
    // Their sizes leave no check point; a change still marks the plot modified, or closing would lose it.
    Run(ID_VVOK_WIDTH, TrackOp::SetVokWidth, kVert, kEnableHasVoks, kEffectModified | kEffectRequireDone, 0),
    Run(ID_VVOK_HEIGHT, TrackOp::SetVokHeight, kVert, kEnableNotFilled | kEnableHasVoks,
        kEffectModified | kEffectRequireDone, 0, nullptr, nullptr, &T::m_VertVokVertAlign),

    // Child tracks.
    Code(ID_CHILD_ARRANGE_LEFT, &T::m_TrackHoriArrangle, 1, TrackOp::HoriArrangleTrack, &T::m_TrackRect, 0, kNotAuto),
    Code(ID_CHILD_ARRANGE_RIGHT, &T::m_TrackHoriArrangle, 2, TrackOp::HoriArrangleTrack, &T::m_TrackRect, 0,
         kNotAuto),
    Code(ID_CHILD_ARRANGE_LEFT_RIGHT, &T::m_TrackHoriArrangle, 3, TrackOp::HoriArrangleTrack, &T::m_TrackRect, 0,
         kNotAuto),
    Code(ID_CHILD_ARRANGE_NONE, &T::m_TrackHoriArrangle, 0, TrackOp::None, nullptr, 0, kNotAuto),
    Run(ID_CHILD_WIDTH, TrackOp::SetChildTrackWidth, 0, kEnableHasTracks, kEffectNone, IDS_UNDO_WIDTH),
    Run(ID_CHILD_TITLE_HEIGHT, TrackOp::SetChildTrackTitleHeight, 0, kEnableHasTracks, kEffectNone, IDS_UNDO_LAYOUT),
    Run(ID_CHILD_TITLE_HIDE, TrackOp::DrawChildTrackTitle, 0, kEnableHasTracks, kEffectNone, IDS_UNDO_LAYOUT),
    Run(ID_CHILD_TITLE_SHOW, TrackOp::DrawChildTrackTitle, 1, kEnableHasTracks, kEffectNone, IDS_UNDO_LAYOUT),
    Run(ID_CHILD_HEAD_ALIGN_MAX, TrackOp::ToggleAlignChildHeadHeight, 0, kEnableHasTracks, kEffectNone,
        IDS_UNDO_LAYOUT, &T::m_bAlignChildTrackHeadHeight),
    Run(ID_CHILD_HEAD_AUTO, TrackOp::ToggleChildHeadHeightAuto, 0, kEnableHasTracks, kEffectNone, IDS_UNDO_LAYOUT,
        &T::m_bChildTrackHeadHeightAuto),
};

// Compares the rows with a running id. The 41 rows from 42649 on leave expected at 42690, one past
// ID_TRACK_SUB_LAST. A gap or swap fails inside the loop, while rows missing or added at the end
// fail the last test.
constexpr bool InIdOrderWithoutGaps() {
  UINT expected = ID_TRACK_SUB_FIRST;
  for (const TrackCommand& command : kCommands)
    if (command.id != expected++) return false;
  return expected == ID_TRACK_SUB_LAST + 1;
}
static_assert(InIdOrderWithoutGaps(), "the view maps the commands as one range, looked up by index");

// The heads of one direction, to tell whether a size dialog changed them.
std::vector<CRect> Heads(CTrackObj& track, int direction) {
  // Holds copies of the rectangles, so a list taken before a dialog keeps the old sizes while the
  // heads themselves change.
  std::vector<CRect> heads;
  for (CVokDrawObj* vok : track_children::Voks(track.GetObjList(), direction)) heads.push_back(vok->GetHeadRect());
  return heads;
}

// The track laid out again by its codes: the head band, then the client area's heads.
void Relayout(CTrackObj& track) {
  // Runs first, so that the client rectangle read on the next line is the one this step leaves.
  // That rectangle is handed back unchanged; the call is made for the layout it sets off.
  track.DoVertArrangle();
  track.SetClientRect(track.m_ClientRect);
}
}  // namespace

// The span views a constant array with static lifetime, so callers may keep it and own nothing.
std::span<const TrackCommand> TrackCommands() { return kCommands; }

const TrackCommand* FindTrackCommand(UINT id) {
  // The range test must come before the subtraction, which would otherwise index outside the
  // table. Within it, 42652 minus 42649 gives row 3, ID_HVOK_ALIGN_LEFT.
  if (id < ID_TRACK_SUB_FIRST || id > ID_TRACK_SUB_LAST) return nullptr;
  return &kCommands[id - ID_TRACK_SUB_FIRST];
}

// Each bit set in enable adds a condition and the first one that fails disables the command; with
// no bit set the answer is true.
bool IsTrackCommandEnabled(const TrackCommand& command, CTrackObj& track) {
  const unsigned e = command.enable;
  // A null member pointer reads as code 0, so rows may leave out gate or fill.
  const auto codeOf = [&track](WORD T::*member) { return member ? track.*member : 0; };
  if ((e & kEnableNotAuto) && track.m_bAutoArrangle) return false;
  if ((e & kEnableGateZero) && codeOf(command.gate) != 0) return false;
  // All three parts must hold to disable the command. For ID_HVOK_WIDTH, alignment 3 with
  // arrangement 0 under automatic layout disables it; arrangement 1 lets it through.
  // ID_VVOK_HEIGHT has no gate, so alignment 3 and automatic layout are enough.
  if ((e & kEnableNotFilled) && codeOf(command.fill) == 3 && codeOf(command.gate) == 0 && track.m_bAutoArrangle)
    return false;
  // The count is taken for the row's own direction, so a track with only vertical heads still has
  // the horizontal size commands disabled.
  if ((e & kEnableHasVoks) && track.GetVokCount(command.direction) <= 0) return false;
  if ((e & kEnableHasTracks) && track.GetTrackCount() <= 0) return false;
  return true;
}

// Reads the track afresh at each call, so the mark follows a code however it was set. The null
// tests keep a row without a code or flag from being dereferenced.
bool IsTrackCommandChecked(const TrackCommand& command, const CTrackObj& track) {
  switch (command.check) {
    case TrackCheck::CodeIs:
      return command.code && track.*command.code == command.value;
    case TrackCheck::FlagSet:
      return command.flag && track.*command.flag != 0;
    case TrackCheck::None:
      break;
  }
  return false;
}

// Does not test whether the command is enabled; that is left to the caller. The result matters to
// the view only for rows with kEffectRequireDone, where false stops the redraw, the modified mark
// and the undo step.
bool RunTrackCommand(const TrackCommand& command, CTrackObj& track, CWnd* parent) {
  // Must precede the operation: DoHoriArrangleVertVok is given no value and works by the code
  // stored here. Rows built by Run have no code and leave the track's codes alone at this point.
  if (command.code) track.*command.code = static_cast<WORD>(command.value);
  // Taken by value, so the operation works on the area as it was at the start even if the layout
  // changes the member. Rows without an area get an empty rectangle, which their operations do not
  // use.
  const CRect area = command.area ? track.*command.area : CRect();
  switch (command.op) {
    case TrackOp::None:
      return true;
    case TrackOp::HoriAlignVok:
      track.DoHoriAlignVok(area, command.value, command.direction);
      return true;
    case TrackOp::VertAlignVok:
      track.DoVertAlignVok(area, command.value, command.direction);
      return true;
    case TrackOp::HoriArrangleVok:
      track.DoHoriArrangleVok(area, command.value, command.direction);
      return true;
    case TrackOp::VertArrangleVok:
      track.DoVertArrangleVok(area, command.value, command.direction);
      return true;
    case TrackOp::HoriArrangleVertVok:
      track.DoHoriArrangleVertVok();
      return true;
    case TrackOp::HoriArrangleTrack:
      track.DoHoriArrangleTrack(area, command.value);
      return true;
    case TrackOp::SetVokWidth:
    case TrackOp::SetVokHeight: {
      // The size calls give no answer here, so success is judged by comparing the heads before and
      // after. If every rectangle comes back equal, as after a cancelled dialog, the result is
      // false; one changed edge makes it true.
      const std::vector<CRect> before = Heads(track, command.direction);
      if (command.op == TrackOp::SetVokWidth) track.SetVokWidth(command.direction);
      else track.SetVokHeight(command.direction);
      return Heads(track, command.direction) != before;
    }
    case TrackOp::SetChildTrackWidth:
      track.SetChildTrackWidth();
      return true;
    case TrackOp::SetChildTrackTitleHeight:
      track.SetChildTrackTitleHeight();
      return true;
    case TrackOp::DrawChildTrackTitle:
      // For this operation direction is the show flag: 1 from ID_CHILD_TITLE_SHOW, 0 from
      // ID_CHILD_TITLE_HIDE.
      track.DrawChildTrackTitle(command.direction);
      return true;
    case TrackOp::ToggleAlignChildHeadHeight:
      track.SetChildTrackHeadHeightAlignMax(!track.m_bAlignChildTrackHeadHeight);
      return true;
    case TrackOp::ToggleChildHeadHeightAuto:
      track.SetChildTrackHeadHeightAuto(!track.m_bChildTrackHeadHeightAuto);
      return true;
    case TrackOp::ToggleAutoArrange:
      // Switching off leaves the heads where they are; only switching on lays the track out again.
      track.m_bAutoArrangle = !track.m_bAutoArrangle;
      if (track.m_bAutoArrangle) Relayout(track);
      return true;
    case TrackOp::ArrangeDialog: {
      // Declared ahead of the dialog, so it is in force while the dialog is built and run, and
      // ends after the dialog is destroyed.
      CResourceHandleScope resources(AfxGetModuleResourceHandle());
      CTrackArrangle dialog(&track, parent);
      // The row carries kEffectRequireDone, so after a cancel the view neither repaints nor
      // commits a step.
      if (dialog.DoModal() != IDOK) return false;
      Relayout(track);
      return true;
    }
    case TrackOp::DefaultArrange: {
      // The flag is raised only for the one layout and then put back, so the track does not stay
      // in automatic arrangement. The kNotAuto condition of the row means it is normally 0 here.
      const int saved = track.m_bAutoArrangle;
      track.m_bAutoArrangle = 1;
      Relayout(track);
      track.m_bAutoArrangle = saved;
      return true;
    }
  }
  // Each listed operation returns from its own case; this line serves only a value outside the
  // enumeration.
  return false;
}
