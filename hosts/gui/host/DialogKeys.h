#pragma once
// Keys in a dialog go first through the framework's pre-translation (Enter
// presses the default button, Escape cancels) from the control with the
// focus up to the dialog; what it leaves goes on to the widget. A control of
// the module's own class shown by a toolkit widget (a grid's in-place
// editor) hears the key next, as the framework sends it, since the widget
// itself does not.
class CWnd;
class wxKeyEvent;

// True when the framework used the key.
bool PreTranslateDialogKey(const wxKeyEvent& event, CWnd* dialog);
