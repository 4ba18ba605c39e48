#pragma once
// Keys and mouse state from the toolkit in the framework's terms.
#include "platform/ui/WinMessages.h"

class wxKeyEvent;
class wxKeyboardState;
class wxMouseState;

// The virtual key of a key event, 0 when it has none.
UINT VirtualKeyOf(const wxKeyEvent& event);
// MK_ flags of the buttons and modifiers down.
UINT MouseFlagsOf(const wxMouseState& state);
// Tells the key state (GetKeyState) which modifiers are down.
void RecordModifierKeys(const wxKeyboardState& state);
