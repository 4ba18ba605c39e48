// The plot view's track sub-object commands: one dispatcher and one update
// handler over the command table, acting on the last selected object when it
// is a track (a well is one too).
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "module/shell/view/TrackCommandTable.h"
#include "platform/ui/CmdUI.h"
#include "suite/plotbase/EditStep.h"

void CCorvaneView::OnTrackSubCommand(UINT id) {
  const TrackCommand* command = FindTrackCommand(id);
  CCorvaneDoc* doc = PlotDocument();
  auto* track = dynamic_cast<CTrackObj*>(GetLastSelected());
  if (!command || !doc || !track) return;
  CEditStep step(doc, command->checkPoint);
  const bool done = RunTrackCommand(*command, *track, this);
  if (!done && (command->effects & kEffectRequireDone)) return;
  if (command->effects & kEffectRedraw) track->Invalidate(this);
  if (command->effects & kEffectModified) doc->SetModifiedFlag(TRUE);
  // A command without a check point of its own records no step.
  if (command->checkPoint) step.Commit();
}

void CCorvaneView::OnUpdateTrackSubCommand(CCmdUI* pCmdUI) {
  const TrackCommand* command = FindTrackCommand(pCmdUI->m_nID);
  auto* track = dynamic_cast<CTrackObj*>(GetLastSelected());
  pCmdUI->Enable(command && track && IsTrackCommandEnabled(*command, *track));
  if (command && command->check != TrackCheck::None)
    pCmdUI->SetCheck(track && IsTrackCommandChecked(*command, *track) ? 1 : 0);
}
