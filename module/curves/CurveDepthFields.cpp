/*
 * Disables two depth edits but never re-enables them: a zero readOnly changes nothing, and a
 * missing edit is skipped.
 */
#include "module/curves/CurveDepthFields.h"

#include "module/curves/CurveIds.h"

namespace corvane::curves {

void ShowDepthFields(CDialog& dialog, int readOnly) {
  if (!readOnly) return;
  for (UINT id : {IDC_CURVE_START_DEPTH, IDC_CURVE_END_DEPTH})
    if (CWnd* edit = dialog.GetDlgItem(id)) edit->EnableWindow(FALSE);
}

}  // namespace corvane::curves
