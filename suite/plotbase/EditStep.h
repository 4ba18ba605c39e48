#pragma once
// CEditStep: one undo step around one edit. The edit stages the data-file
// backups it needs (before it rewrites curves or tables), then commits when
// it succeeded, which records the check point; an edit that fails, returns
// early or throws leaves no step and drops the backups it staged.
//
//   CEditStep step(GetDocument(), IDS_UNDO_...);
//   step.BackupCurve(file, curve, top, bottom);
//   if (!Write(...)) return FALSE;
//   step.Commit();
#include <cstddef>

#include "platform/core/StringArray.h"
#include "platform/core/WinTypes.h"

class CDocument;
class CUndo;

class CEditStep {
 public:
  // A document without undo makes every call a no-op.
  CEditStep(CDocument* doc, UINT id);
  ~CEditStep();
  CEditStep(const CEditStep&) = delete;
  CEditStep& operator=(const CEditStep&) = delete;

  void BackupCurve(const char* file, const char* curve, double top, double bottom);
  void BackupCurves(const char* file, const CStringArray& curves, double top, double bottom);
  void BackupTable(const char* file, const char* table);
  // The edit is done: records the check point (once).
  void Commit();
  BOOL IsCommitted() const { return m_committed; }

 private:
  CUndo* m_undo;
  UINT m_id;
  size_t m_mark;  // backups pending before this step began
  BOOL m_committed = FALSE;
};
