#include "hosts/gui/host/DialogKeys.h"

#include <wx/event.h>

#include "hosts/gui/host/InputTranslation.h"
#include "platform/ui/Wnd.h"

bool PreTranslateDialogKey(const wxKeyEvent& event, CWnd* dialog) {
  const UINT vk = VirtualKeyOf(event);
  if (vk == 0 || !dialog || !dialog->m_hWnd) return false;
  RecordModifierKeys(event);
  CWnd* focus = CWnd::GetFocus();
  CWnd* target = focus && (focus == dialog || dialog->IsChild(focus)) ? focus : dialog;
  MSG msg{target->m_hWnd, WM_KEYDOWN, vk, 1};
  return CWnd::WalkPreTranslateTree(dialog->m_hWnd, &msg) != FALSE;
}
