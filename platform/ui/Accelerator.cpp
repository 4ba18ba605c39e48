/*
 * Finds an accelerator table by resource id and turns a matching key-down message into a command
 * sent to the window.
 */
#include "platform/ui/Accelerator.h"

#include "platform/core/ResourceRegistry.h"
#include "platform/ui/Wnd.h"

HACCEL LoadAccelerators(int, UINT nIDTable) {
  const auto* table = ResourceRegistry::Instance().Find<AcceleratorResource>(ResourceType::Accelerator, nIDTable);
  return reinterpret_cast<HACCEL>(const_cast<AcceleratorResource*>(table));
}

int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, MSG* pMsg) {
  const auto* table = reinterpret_cast<const AcceleratorResource*>(hAccTable);
  if (!table || !pMsg || pMsg->message != WM_KEYDOWN) return 0;
  const bool shift = GetKeyState(VK_SHIFT) < 0, control = GetKeyState(VK_CONTROL) < 0, alt = GetKeyState(VK_MENU) < 0;
  for (const ACCEL& a : table->entries) {
    if (a.key != pMsg->wParam) continue;
    // All three modifiers must match exactly, so an entry for Ctrl+S does not fire while Shift is
    // held too; the scan then goes on to later entries.
    if (((a.fVirt & FSHIFT) != 0) != shift || ((a.fVirt & FCONTROL) != 0) != control || ((a.fVirt & FALT) != 0) != alt) {
      continue;
    }
    ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
    return 1;
  }
  return 0;
}
