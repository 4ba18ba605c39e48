/*
 * Converts wxWidgets key codes, mouse state and coordinates into the virtual keys, MK_ flags and
 * packed points that framework messages carry. The functions keep no state here;
 * RecordModifierKeys passes the modifiers on to the framework's key state.
 */
#include "hosts/gui/host/InputTranslation.h"

#include <wx/event.h>
#include <wx/kbdstate.h>
#include <wx/mousestate.h>

#include "platform/ui/Wnd.h"

namespace {

struct KeyPair {
  int wxKey;
  UINT vk;
};

// Searched before the ranges in VirtualKeyOf. Both Enter keys give VK_RETURN, so handlers cannot
// tell them apart.
constexpr KeyPair kKeys[] = {
    {WXK_BACK, VK_BACK},       {WXK_TAB, VK_TAB},         {WXK_RETURN, VK_RETURN},
    {WXK_NUMPAD_ENTER, VK_RETURN}, {WXK_ESCAPE, VK_ESCAPE}, {WXK_SPACE, VK_SPACE},
    {WXK_PAGEUP, VK_PRIOR},    {WXK_PAGEDOWN, VK_NEXT},   {WXK_END, VK_END},
    {WXK_HOME, VK_HOME},       {WXK_LEFT, VK_LEFT},       {WXK_UP, VK_UP},
    {WXK_RIGHT, VK_RIGHT},     {WXK_DOWN, VK_DOWN},       {WXK_INSERT, VK_INSERT},
    {WXK_DELETE, VK_DELETE},   {WXK_SHIFT, VK_SHIFT},     {WXK_CONTROL, VK_CONTROL},
    {WXK_ALT, VK_MENU},
};

}  // namespace

UINT VirtualKeyOf(const wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  for (const KeyPair& pair : kKeys) {
    if (pair.wxKey == key) return pair.vk;
  }
  if (key >= WXK_F1 && key <= WXK_F24) return VK_F1 + static_cast<UINT>(key - WXK_F1);
  // Virtual keys use capitals: 'n' is 110 - 97 + 65 = 78, which is 'N'.
  if (key >= 'a' && key <= 'z') return static_cast<UINT>(key - 'a' + 'A');
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return static_cast<UINT>(key);
  return 0;
}

UINT MouseFlagsOf(const wxMouseState& state) {
  UINT flags = 0;
  if (state.LeftIsDown()) flags |= MK_LBUTTON;
  if (state.RightIsDown()) flags |= MK_RBUTTON;
  if (state.MiddleIsDown()) flags |= MK_MBUTTON;
  if (state.ShiftDown()) flags |= MK_SHIFT;
  if (state.ControlDown()) flags |= MK_CONTROL;
  return flags;
}

// Going through short keeps negative coordinates: -5 is stored as 0xFFFB and reads back as -5 from
// a signed half.
LPARAM PointParam(int x, int y) {
  return MAKELPARAM(static_cast<WORD>(static_cast<short>(x)), static_cast<WORD>(static_cast<short>(y)));
}

void RecordModifierKeys(const wxKeyboardState& state) {
  AfxSetKeyState(VK_SHIFT, state.ShiftDown());
  AfxSetKeyState(VK_CONTROL, state.ControlDown());
  AfxSetKeyState(VK_MENU, state.AltDown());
}
