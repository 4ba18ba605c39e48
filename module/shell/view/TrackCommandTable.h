#pragma once
// The view's track sub-object commands as one table of descriptors: which
// code of the last selected track a command sets, what it runs afterwards,
// when it is enabled, when its item is checked and which undo check point it
// leaves. The view has one dispatcher and one update handler over the table.
#include <span>

#include "module/objects/track/TrackObj.h"

class CWnd;

// What a command runs on the track once its code is set.
enum class TrackOp {
  None,                        // the code alone
  HoriAlignVok,                // DoHoriAlignVok (area, value, direction)
  VertAlignVok,                // DoVertAlignVok (area, value, direction)
  HoriArrangleVok,             // DoHoriArrangleVok (area, value, direction)
  VertArrangleVok,             // DoVertArrangleVok (area, value, direction)
  HoriArrangleVertVok,         // DoHoriArrangleVertVok, by the code just set
  HoriArrangleTrack,           // DoHoriArrangleTrack (area, value)
  SetVokWidth,                 // width dialog of the heads of `direction`
  SetVokHeight,                // height dialog of the heads of `direction`
  SetChildTrackWidth,
  SetChildTrackTitleHeight,
  DrawChildTrackTitle,         // `direction` 1 shows, 0 hides the child tracks' titles
  ToggleAlignChildHeadHeight,  // m_bAlignChildTrackHeadHeight
  ToggleChildHeadHeightAuto,   // m_bChildTrackHeadHeightAuto
  ToggleAutoArrange,           // m_bAutoArrangle; switched on, the track is laid out again
  ArrangeDialog,               // the seven codes in dialog 4606, then a fresh layout
  DefaultArrange,              // one layout by the codes, as if arrangement were automatic
};

// Conditions a command adds to "the last selected object is a track".
enum TrackEnable : unsigned {
  kEnableAlways = 0,
  kEnableNotAuto = 1u << 0,    // m_bAutoArrangle is 0
  kEnableGateZero = 1u << 1,   // the gate code is 0: an arrangement leaves the alignment unused
  kEnableNotFilled = 1u << 2,  // not (fill code 3, gate code 0 and automatic arrangement): heads
                               // the layout stretches over their whole area take no size of their own
  kEnableHasVoks = 1u << 3,    // the track has heads of `direction`
  kEnableHasTracks = 1u << 4,  // the track has child tracks
};

// What the command does after its operation.
enum TrackEffect : unsigned {
  kEffectNone = 0,
  kEffectRedraw = 1u << 0,       // the track is repainted in the view
  kEffectModified = 1u << 1,     // the document is marked modified
  kEffectRequireDone = 1u << 2,  // nothing more (no check point either) unless the operation went ahead
};

enum class TrackCheck {
  None,    // the item carries no check mark
  CodeIs,  // checked while the code holds the command's value
  FlagSet  // checked while the flag is set
};

struct TrackCommand {
  UINT id;
  WORD CTrackObj::*code;   // set to value first; nullptr: none
  int value;
  TrackOp op;
  CRect CTrackObj::*area;  // the operation's area; nullptr: none
  int direction;           // the heads' draw direction, or the operation's argument
  unsigned enable;         // TrackEnable
  WORD CTrackObj::*gate;   // for kEnableGateZero and kEnableNotFilled
  WORD CTrackObj::*fill;   // for kEnableNotFilled
  TrackCheck check;
  int CTrackObj::*flag;    // switched and shown by the switch commands
  unsigned effects;        // TrackEffect
  UINT checkPoint;         // the undo check point's string id; 0: none
};

// Every command, in id order.
std::span<const TrackCommand> TrackCommands();
// The command of an id; nullptr for any other id.
const TrackCommand* FindTrackCommand(UINT id);

bool IsTrackCommandEnabled(const TrackCommand& command, CTrackObj& track);
bool IsTrackCommandChecked(const TrackCommand& command, const CTrackObj& track);
// Sets the command's code and runs its operation (dialogs owned by parent).
// false when the operation did not go ahead: a cancelled dialog, or sizes
// the dialog left as they were.
bool RunTrackCommand(const TrackCommand& command, CTrackObj& track, CWnd* parent);
