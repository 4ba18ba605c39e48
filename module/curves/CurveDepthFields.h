#pragma once
// What the correction dialogs with a depth range share: the range only
// informs (a curve's segment is corrected whole), so a caller may make its
// two edits read-only.
#include "platform/ui/Dialog.h"

namespace corvane::curves {

// Disables the start and end depth edits of the dialog when readOnly is set.
void ShowDepthFields(CDialog& dialog, int readOnly);

}  // namespace corvane::curves
