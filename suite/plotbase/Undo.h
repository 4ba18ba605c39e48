#pragma once
// CUndo: the undo engine of a plot document (its second base). A check point
// after an action keeps the whole serialised document; CheckCurve and
// CheckTable, called before data-file objects are rewritten, keep the
// samples and records as they were, so that undoing the step restores the
// data file too (and redoing it writes the new data back).
//
// The document supplies the snapshot hooks: UndoSerialize runs its full
// Serialize and UndoClear empties it (by default through CDraxelDoc).
#include <memory>
#include <vector>

#include "platform/core/StringArray.h"
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

class CArchive;
class CDraxelDoc;

class CUndo {
 public:
  CUndo();
  virtual ~CUndo();
  CUndo(const CUndo&) = delete;
  CUndo& operator=(const CUndo&) = delete;

  // After an action: the document as it is now becomes an undo step named
  // by the string id (0: the starting state).
  void CheckPoint(UINT id);
  // Around a gesture that may change nothing: the end records a step only
  // when the document differs from what it was at the start (or data were
  // staged); whether it recorded one.
  void BeginChange();
  BOOL EndChange(UINT id);
  // Before samples of the curves between top and bottom are rewritten.
  void CheckCurve(const char* file, const char* curve, double top, double bottom);
  void CheckCurve(const char* file, const CStringArray& curves, double top, double bottom);
  // Before a table is rewritten.
  void CheckTable(const char* file, const char* table);

  BOOL CanUndo() const;
  BOOL CanRedo() const;
  BOOL Undo();
  BOOL Redo();
  // Forgets every step and keeps the document as it is now as the start.
  void ResetHistory();
  // The string id of the step that Undo (Redo) would take back (do again); 0 when none.
  UINT GetUndoId() const;
  UINT GetRedoId() const;
  int GetStepCount() const { return static_cast<int>(m_steps.size()); }
  // Steps kept at most; the oldest go first.
  static constexpr int kMaxSteps = 32;
  // Backups staged since the last check point; an edit step drops its own
  // when the edit fails (EditStep.h).
  size_t PendingCount() const { return m_pending.size(); }
  void DropPendingFrom(size_t mark);
  // What a step keeps (UndoData.h).
  struct DataBackup;
  struct Step;

 protected:
  // Snapshot hooks.
  virtual void UndoSerialize(CArchive& ar);
  virtual void UndoClear();
  // Whether a check point marks the document modified (it does).
  virtual BOOL UndoMarksModified() const { return TRUE; }

 private:
  CDraxelDoc* Document();
  std::vector<BYTE> TakeSnapshot();
  void RestoreSnapshot(const std::vector<BYTE>& bytes);
  static std::unique_ptr<DataBackup> SaveCurve(const CString& file, const CString& curve, double top, double bottom);
  static std::unique_ptr<DataBackup> SaveTable(const CString& file, const CString& table);
  static std::unique_ptr<DataBackup> SaveAgain(const DataBackup& before);
  static void WriteBack(const DataBackup& backup);
  void AfterRestore();

  std::vector<std::unique_ptr<Step>> m_steps;  // each holds the document after it
  size_t m_current = 0;                         // steps in force
  std::vector<std::unique_ptr<DataBackup>> m_pending;  // data saved since the last check point
  bool m_restoring = false;
  std::vector<BYTE> m_changeStart;  // the document when a gesture began
};
