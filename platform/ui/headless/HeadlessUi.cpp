/*
 * Returns the headless UI to its starting state between test cases. Hosts are replaced first and
 * records emptied second, because the accessors used afterwards work on whichever host is
 * installed at that moment.
 */
#include "platform/ui/headless/HeadlessUi.h"

#include "platform/ui/Clipboard.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DialogRunner.h"
#include "platform/ui/FileDialogHost.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WindowHost.h"
#include "platform/ui/headless/HeadlessCursorHost.h"
#include "platform/ui/headless/HeadlessWindowHost.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"

void AfxResetHeadlessUi() {
  AfxSetDialogRunner(nullptr);
  AfxSetPopupMenuHost(nullptr);
  AfxSetFileDialogHost(nullptr);
  AfxSetCursorHost(nullptr);
  AfxSetWindowHost(nullptr);
  AfxSetClipboard(nullptr);
  AfxScriptedDialogRunner().Clear();
  AfxScriptedPopupMenu().Clear();
  AfxScriptedFileDialog().Clear();
  if (CHeadlessCursorHost* cursors = AfxHeadlessCursorHost()) cursors->Clear();
  // With the window host set to nullptr above, this finds the built-in headless host and clears
  // it.
  if (CHeadlessWindowHost* windows = AfxHeadlessWindowHost()) windows->Clear();
  AfxClipboard().Empty();
  AfxResetKeyState();
  ReleaseCapture();
}
