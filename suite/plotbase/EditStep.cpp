/*
 * Ties the backups staged for one edit to that edit's success: they stay pending until Commit
 * records the check point, or the destructor drops those added since the step began.
 */
#include "suite/plotbase/EditStep.h"

#include "platform/ui/Document.h"
#include "suite/plotbase/Undo.h"

CEditStep::CEditStep(CDocument* doc, UINT id)
    : m_undo(dynamic_cast<CUndo*>(doc)), m_id(id), m_mark(m_undo ? m_undo->PendingCount() : 0) {}

// Backups that were pending before this step lie below m_mark and stay.
CEditStep::~CEditStep() {
  if (m_undo && !m_committed) m_undo->DropPendingFrom(m_mark);
}

void CEditStep::BackupCurve(const char* file, const char* curve, double top, double bottom) {
  if (m_undo && !m_committed) m_undo->CheckCurve(file, curve, top, bottom);
}

void CEditStep::BackupCurves(const char* file, const CStringArray& curves, double top, double bottom) {
  if (m_undo && !m_committed) m_undo->CheckCurve(file, curves, top, bottom);
}

void CEditStep::BackupTable(const char* file, const char* table) {
  if (m_undo && !m_committed) m_undo->CheckTable(file, table);
}

void CEditStep::Commit() {
  if (m_committed) return;
  m_committed = TRUE;
  if (m_undo) m_undo->CheckPoint(m_id);
}
