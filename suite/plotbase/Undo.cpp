/*
 * Keeps a history of whole-document snapshots together with backups of data-file objects. Backups
 * collect in m_pending until CheckPoint moves them into a new step with a snapshot of the
 * document. m_current counts the steps in force, so the present state is m_steps[m_current - 1]
 * and anything from m_current on can be redone. Undo therefore loads the snapshot one step
 * earlier, and the first step serves only as the starting state.
 */
#include "suite/plotbase/Undo.h"

#include "platform/core/MemFile.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/FrameworkIds.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/QndArchive.h"
#include "suite/plotbase/UndoData.h"

CUndo::CUndo() = default;
CUndo::~CUndo() = default;

CDraxelDoc* CUndo::Document() { return dynamic_cast<CDraxelDoc*>(this); }

void CUndo::UndoSerialize(CArchive& ar) {
  if (CDraxelDoc* doc = Document()) doc->Serialize(ar);
}

void CUndo::UndoClear() {
  if (CDraxelDoc* doc = Document()) doc->CDraxelDoc::DeleteContents();
}

// The archive buffers its output, so it must be closed before the bytes are taken from the memory
// file.
std::vector<BYTE> CUndo::TakeSnapshot() {
  CMemFile file(4096);
  {
    CQndArchive ar(&file, CArchive::store);
    ar.m_pDocument = Document();
    UndoSerialize(ar);
    ar.Close();
  }
  return file.Detach();
}

// m_restoring keeps code that runs during the load from recording steps or backups. It is reset on
// the exception path too, otherwise the history would stop recording.
void CUndo::RestoreSnapshot(const std::vector<BYTE>& bytes) {
  m_restoring = true;
  UndoClear();
  try {
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CQndArchive ar(&file, CArchive::load);
    ar.m_pDocument = Document();
    UndoSerialize(ar);
    ar.Close();
  } catch (const std::exception&) {
    m_restoring = false;
    throw;
  }
  m_restoring = false;
}

void CUndo::AfterRestore() {
  CDraxelDoc* doc = Document();
  if (!doc) return;
  doc->SetModifiedFlag(TRUE);
  doc->UpdateAllViews(nullptr, HINT_OBJECT_RESIZED);
}

// With 32 steps in force a new one makes 33, the oldest is dropped and m_current is 32 again. The
// oldest step left becomes the starting state, so at most 31 can be undone.
void CUndo::CheckPoint(UINT id) {
  if (m_restoring) return;
  auto step = std::make_unique<Step>();
  step->id = id;
  step->snapshot = TakeSnapshot();
  step->before = std::move(m_pending);
  m_pending.clear();
  m_steps.resize(m_current);  // a new action drops what could be redone
  m_steps.push_back(std::move(step));
  while (m_steps.size() > static_cast<size_t>(kMaxSteps)) m_steps.erase(m_steps.begin());
  m_current = m_steps.size();
  if (id != 0 && UndoMarksModified())
    if (CDraxelDoc* doc = Document()) doc->SetModifiedFlag(TRUE);
}

void CUndo::BeginChange() {
  if (!m_restoring) m_changeStart = TakeSnapshot();
}

// Staged backups alone are enough to record a step, and then the second snapshot for the
// comparison is skipped.
BOOL CUndo::EndChange(UINT id) {
  if (m_restoring || m_changeStart.empty()) return FALSE;
  const bool same = m_pending.empty() && m_changeStart == TakeSnapshot();
  m_changeStart.clear();
  if (same) return FALSE;
  CheckPoint(id);
  return TRUE;
}

void CUndo::CheckCurve(const char* file, const char* curve, double top, double bottom) {
  if (m_restoring || !file || !curve) return;
  if (auto backup = SaveCurve(file, curve, top, bottom)) m_pending.push_back(std::move(backup));
}

void CUndo::CheckCurve(const char* file, const CStringArray& curves, double top, double bottom) {
  for (INT_PTR i = 0; i < curves.GetSize(); ++i) CheckCurve(file, curves[i], top, bottom);
}

void CUndo::CheckTable(const char* file, const char* table) {
  if (m_restoring || !file || !table) return;
  if (auto backup = SaveTable(file, table)) m_pending.push_back(std::move(backup));
}

// The mark is an earlier PendingCount; backups staged after it are discarded, and a mark at or
// beyond the end changes nothing.
void CUndo::DropPendingFrom(size_t mark) {
  if (mark < m_pending.size()) m_pending.resize(mark);
}

// One step is only the starting state, so two are needed, unless data are pending: Undo first
// turns those into a step.
BOOL CUndo::CanUndo() const { return m_current >= 2 || (m_current >= 1 && !m_pending.empty()); }
BOOL CUndo::CanRedo() const { return m_current < m_steps.size() && m_pending.empty(); }

UINT CUndo::GetUndoId() const {
  if (!m_pending.empty() && m_current >= 1) return m_steps[m_current - 1]->id;
  return m_current >= 2 ? m_steps[m_current - 1]->id : 0;
}

UINT CUndo::GetRedoId() const { return CanRedo() ? m_steps[m_current]->id : 0; }

BOOL CUndo::Undo() {
  if (!CanUndo()) return FALSE;
  // Data rewritten after the last check point belong to a step of their own.
  if (!m_pending.empty()) CheckPoint(m_steps[m_current - 1]->id);
  Step& step = *m_steps[m_current - 1];
  step.after.clear();
  // Going backwards matters when one object was saved twice in a step: its earliest backup is
  // written last and wins. The present data are saved before each write, for Redo. The files come
  // before the snapshot because objects such as tables read them while loading.
  for (auto it = step.before.rbegin(); it != step.before.rend(); ++it) {
    if (auto again = SaveAgain(**it)) step.after.push_back(std::move(again));
    WriteBack(**it);
  }
  try {
    RestoreSnapshot(m_steps[m_current - 2]->snapshot);
  } catch (const std::exception&) {
    AfxMessageBox(framework_text::kFailedToOpen, MB_ICONEXCLAMATION);
    return FALSE;
  }
  --m_current;
  AfterRestore();
  return TRUE;
}

BOOL CUndo::Redo() {
  if (!CanRedo()) return FALSE;
  Step& step = *m_steps[m_current];
  try {
    RestoreSnapshot(step.snapshot);
  } catch (const std::exception&) {
    AfxMessageBox(framework_text::kFailedToOpen, MB_ICONEXCLAMATION);
    return FALSE;
  }
  // The list was filled in reverse, so reversing it again ends with the newest data. A failed
  // restore has returned before this, leaving the data files untouched.
  for (auto it = step.after.rbegin(); it != step.after.rend(); ++it) WriteBack(**it);
  ++m_current;
  AfterRestore();
  return TRUE;
}

void CUndo::ResetHistory() {
  m_steps.clear();
  m_pending.clear();
  m_current = 0;
  auto step = std::make_unique<Step>();
  step->snapshot = TakeSnapshot();
  m_steps.push_back(std::move(step));
  m_current = 1;
}
