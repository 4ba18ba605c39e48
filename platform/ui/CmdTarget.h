#pragma once
// CCmdTarget: an object with a message map that commands are routed to.
#include "platform/core/Object.h"
#include "platform/ui/MessageMap.h"

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

 public:
  // Routes a command (CN_COMMAND), an update request (CN_UPDATE_COMMAND_UI,
  // pExtra the CCmdUI), a control notification (its code) or a WM_NOTIFY
  // (MAKELONG(code, WM_NOTIFY), pExtra an AFX_NOTIFY) through this object's
  // map. With pHandlerInfo set it only tells whether a handler exists.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

  // The wait cursor while a long operation runs.
  void BeginWaitCursor();
  void EndWaitCursor();
  void RestoreWaitCursor();

  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

  // Finds this object's handler of a window message (not a command), if any.
  const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message) const;
  // Finds a command entry: message WM_COMMAND or WM_NOTIFY, code, id.
  const AFX_MSGMAP_ENTRY* FindCommandEntry(UINT message, UINT code, UINT nID) const;
};

// The handler for a window message that this target's map lists: TRUE when
// one ran; the call's result is its answer.
BOOL AfxDispatchMessage(CCmdTarget* target, AFX_MSGCALL& call);
