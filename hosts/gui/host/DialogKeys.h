#pragma once
// Keys in a dialog go first through the framework's pre-translation (Enter
// presses the default button, Escape cancels) from the control with the
// focus up to the dialog; what it leaves goes on to the widget.
class CWnd;
class wxKeyEvent;

// True when the framework used the key.
bool PreTranslateDialogKey(const wxKeyEvent& event, CWnd* dialog);
