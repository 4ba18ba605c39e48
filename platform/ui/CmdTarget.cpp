/*
 * Looks up message-map entries and calls their handlers. A lookup starts at the map GetMessageMap
 * returns and follows the base-map links, so a derived class's entry wins over an equal one in its
 * base. OnCmdMsg unpacks the code and searches the command entries, while AfxDispatchMessage
 * searches the window-message entries. The wait-cursor calls are passed on to the cursor host.
 */
#include "platform/ui/CmdTarget.h"

#include "platform/ui/Cursor.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // An entry with a null pfn ends a table, and the null base getter in the map ends the chain;
  // both lookups rely on these to stop.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
  static const AFX_MSGMAP map{nullptr, entries};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
      // Command and notify entries also need a code and an id to match, so only FindCommandEntry
      // may return them.
      if (e->nMessage == WM_COMMAND || e->nMessage == WM_NOTIFY) continue;
      // A registered message has its number only at run time, so it is read through the pointer; 0
      // counts as not registered and matches nothing.
      const bool matches = e->pRegistered ? (*e->pRegistered != 0 && *e->pRegistered == message) : e->nMessage == message;
      if (matches) return e;
    }
  }
  return nullptr;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindCommandEntry(UINT message, UINT code, UINT nID) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
      // The id range includes both ends, and the first matching entry wins.
      if (e->nMessage == message && e->nCode == code && nID >= e->nID && nID <= e->nLastID) return e;
    }
  }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  UINT message = WM_COMMAND;
  UINT code = static_cast<UINT>(nCode);
  if (nCode == CN_UPDATE_COMMAND_UI) {
    code = AFX_UPDATE_UI;
  } else if (HIWORD(static_cast<UINT>(nCode)) == WM_NOTIFY) {
    // For code -2 the low word is 0xFFFE; going through short restores -2, which becomes
    // 0xFFFFFFFE as a UINT. Without the sign extension it would stay 0xFFFE and miss an entry that
    // stores the full value.
    message = WM_NOTIFY;
    // Notification codes are negative 16-bit values packed in the low word.
    code = static_cast<UINT>(static_cast<int>(static_cast<short>(LOWORD(static_cast<UINT>(nCode)))));
  }
  const AFX_MSGMAP_ENTRY* entry = FindCommandEntry(message, code, nID);
  if (!entry) return FALSE;
  // A query stops here: the handler is found but not run.
  if (pHandlerInfo) {
    pHandlerInfo->pTarget = this;
    return TRUE;
  }
  AFX_MSGCALL call;
  call.message = message;
  call.nID = nID;
  call.nCode = nCode;
  call.pExtra = pExtra;
  // The handler's own result is returned, so a matching entry can still answer FALSE.
  return entry->pfn(this, call);
}

BOOL AfxDispatchMessage(CCmdTarget* target, AFX_MSGCALL& call) {
  const AFX_MSGMAP_ENTRY* entry = target->FindMessageEntry(call.message);
  return entry ? entry->pfn(target, call) : FALSE;
}

void CCmdTarget::BeginWaitCursor() { AfxCursorHost().BeginWaitCursor(); }
void CCmdTarget::EndWaitCursor() { AfxCursorHost().EndWaitCursor(); }
void CCmdTarget::RestoreWaitCursor() { AfxCursorHost().RestoreWaitCursor(); }
