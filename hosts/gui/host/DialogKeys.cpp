/*
 * Offers a key to the framework before the widget gets it. The pre-translation walk comes first; a
 * key it leaves may go as WM_KEYDOWN to a control that has its own handler.
 */
#include "hosts/gui/host/DialogKeys.h"

#include <wx/event.h>

#include "hosts/gui/host/ControlPeer.h"
#include "hosts/gui/host/GuiWindowHost.h"
#include "hosts/gui/host/InputTranslation.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/Wnd.h"

namespace {

// The key was the control's when it ended its turn: it went, hid or gave up the focus.
bool TakenByOwnControl(CWnd* target, UINT vk) {
  CGuiWindowHost* host = CGuiWindowHost::Instance();
  if (!host || !target->FindMessageEntry(WM_KEYDOWN) || !dynamic_cast<CControlPeer*>(host->FindPeer(target)))
    return false;
  const HWND handle = target->m_hWnd;
  target->SendMessage(WM_KEYDOWN, vk, 1);
  // Looked up anew because the handler may have destroyed the control; comparing pointers first
  // keeps a gone target from being used.
  CWnd* after = CWnd::FromHandle(handle);
  return after != target || CWnd::GetFocus() != target || !(target->GetStyle() & WS_VISIBLE);
}

}  // namespace

bool PreTranslateDialogKey(const wxKeyEvent& event, CWnd* dialog) {
  const UINT vk = VirtualKeyOf(event);
  if (vk == 0 || !dialog || !dialog->m_hWnd) return false;
  RecordModifierKeys(event);
  CWnd* focus = CWnd::GetFocus();
  // A focus outside this dialog does not count; the dialog itself is then the target.
  CWnd* target = focus && (focus == dialog || dialog->IsChild(focus)) ? focus : dialog;
  MSG msg{target->m_hWnd, WM_KEYDOWN, vk, 1};
  if (CWnd::WalkPreTranslateTree(dialog->m_hWnd, &msg)) return true;
  return CWnd::FromHandle(msg.hwnd) == target && TakenByOwnControl(target, vk);
}
