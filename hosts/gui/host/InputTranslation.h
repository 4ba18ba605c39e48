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
// A point as a mouse message carries it: x and y as signed 16-bit halves.
LPARAM PointParam(int x, int y);
// Tells the key state (GetKeyState) which modifiers are down.
void RecordModifierKeys(const wxKeyboardState& state);
