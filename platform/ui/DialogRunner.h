#pragma once
// Runs modal dialogs and property sheets. A screen host shows them and runs
// its loop; the scripted runner (the default) plays a test's script.
#include "platform/core/WinTypes.h"

class CDialog;
class CPropertySheet;

class IDialogRunner {
 public:
  virtual ~IDialogRunner() = default;
  // Both build the window (BeginModalWindow), run until EndDialog, take it
  // down (EndModalWindow) and answer the result; -1 when it cannot be built.
  virtual INT_PTR RunModal(CDialog& dialog) = 0;
  virtual INT_PTR RunSheet(CPropertySheet& sheet) = 0;
};

IDialogRunner& AfxDialogRunner();
void AfxSetDialogRunner(IDialogRunner* runner);  // nullptr restores the scripted runner
