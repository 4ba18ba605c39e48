/*
 * Runs update requests against a command target and records what its handlers set. DoUpdate asks
 * for the update handler first and, if that leaves the enabled state open, derives it from whether
 * the command has a handler. CCmdUIProbe stores the answers in a CommandState, which
 * AfxQueryCommandState returns.
 */
#include "platform/ui/CmdUI.h"

#include "platform/ui/CmdTarget.h"
#include "platform/ui/WinMessages.h"

// The base class has no element; derived classes show what it is told.
void CCmdUI::Enable(BOOL) { m_bEnableChanged = TRUE; }
void CCmdUI::SetCheck(int) {}
void CCmdUI::SetRadio(BOOL bOn) { SetCheck(bOn ? 1 : 0); }
void CCmdUI::SetText(const char*) {}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
  // Id 0 or a null target counts as handled and leaves the element unchanged.
  if (m_nID == 0 || !pTarget) return TRUE;
  m_bEnableChanged = FALSE;
  m_bContinueRouting = FALSE;
  const BOOL handled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
  // A handler that only sets a check or text does not count as deciding the enabled state, so the
  // fallback still runs.
  if (bDisableIfNoHndler && !m_bEnableChanged) {
    AFX_CMDHANDLERINFO info;
    // Passing info makes this a lookup only; the command itself is not executed.
    const BOOL hasHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
    Enable(hasHandler);
  }
  return handled;
}

void CCmdUIProbe::Enable(BOOL bOn) {
  // The base call sets m_bEnableChanged; without it DoUpdate would override a handler's
  // Enable(FALSE) whenever the command has a handler.
  CCmdUI::Enable(bOn);
  state.enabled = bOn != FALSE;
}
void CCmdUIProbe::SetCheck(int nCheck) { state.check = nCheck; }
void CCmdUIProbe::SetRadio(BOOL bOn) {
  state.radio = bOn != FALSE;
  state.check = bOn ? 1 : 0;
}
void CCmdUIProbe::SetText(const char* text) { state.text = text ? text : ""; }

CommandState AfxQueryCommandState(CCmdTarget* target, UINT id, BOOL disableIfNoHandler) {
  CCmdUIProbe probe(id);
  probe.state.updateHandled = probe.DoUpdate(target, disableIfNoHandler) != FALSE;
  return probe.state;
}

BOOL AfxDispatchCommand(CCmdTarget* target, UINT id) {
  return target ? target->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr) : FALSE;
}
