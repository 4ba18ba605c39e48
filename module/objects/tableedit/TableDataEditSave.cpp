// The table editor's save: the whole table written from the grid.
#include <vector>

#include "module/objects/base/VokDrawObj.h"
#include "module/objects/tableedit/TableDataEditDlg.h"
#include "module/objects/tableedit/TableDataEditField.h"
#include "module/objects/tableedit/TableDataEditIds.h"
#include "platform/core/MessageBox.h"
#include "suite/datalib/VokIO.h"
#include "suite/datalib/VokUpdateHub.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/EditStep.h"
#include "suite/plotbase/PlotBaseIds.h"

BOOL CTableDataEditDlg::OnSaveTable() {
  // Without a definition the editor cannot lay records out: nothing is written.
  if (!m_pTableDef || !m_pObj) return FALSE;
  if (!WriteTable()) {
    AfxMessageBox(IDS_TABLE_SAVE_FAILED, MB_ICONEXCLAMATION);
    return FALSE;
  }
  m_bModified = FALSE;
  return TRUE;
}

bool CTableDataEditDlg::WriteTable() {
  std::vector<BYTE> records;
  try {
    records = GridRecords();
  } catch (const std::bad_alloc&) {
    return false;
  }
  const int count = m_Grid.GetRowCount() - 1;
  // One undo step for a save that went through; a failed one leaves none.
  CEditStep step(m_pObj->GetDocument(), IDS_UNDO_DATA);
  CVokIO file(m_pObj->m_WellName);
  if (!file.Open(VOK_OPEN_READWRITE) || !file.IsWritable()) return false;
  const int table = OpenOrCreateTable(file);
  if (table < 0 || !LayoutMatches(file, table)) return false;
  // The table as it was, for undo, just before it is rewritten.
  step.BackupTable(m_pObj->m_WellName, m_pObj->m_VokObjName);
  if (count > 0 && file.WriteTableRecord(table, 0, count, records.data()) != count) return false;
  if (!file.SetTableRecordCount(table, count)) return false;
  file.CloseTable(table);
  file.Close();
  SetUpdateVokObject(m_pObj->m_WellName, m_pObj->m_VokObjName, VOK_UPDATE_TABLE);
  step.Commit();
  // What was written is what the rows now stand for.
  m_OriginalRecords = std::move(records);
  m_nOriginalCount = count;
  for (int row = 1; row <= count; ++row) m_Grid.SetItemData(row, 0, row);
  return true;
}

std::vector<BYTE> CTableDataEditDlg::GridRecords() const {
  const size_t recordLength = static_cast<size_t>(m_pTableDef->GetRecordLength());
  const int count = m_Grid.GetRowCount() - 1;
  std::vector<BYTE> records(static_cast<size_t>(count > 0 ? count : 0) * recordLength);
  for (int row = 1; row <= count; ++row) {
    const BYTE* original = OriginalRecord(row);
    size_t at = static_cast<size_t>(row - 1) * recordLength;
    size_t fieldAt = 0;
    for (int f = 0; f < m_pTableDef->GetFieldCount(); ++f) {
      const CTableDataEditField field(m_pTableDef->fields[static_cast<size_t>(f)]);
      field.Store(m_Grid.GetItemText(row, f), original ? original + fieldAt : nullptr, records.data() + at);
      at += static_cast<size_t>(field.GetLength());
      fieldAt += static_cast<size_t>(field.GetLength());
    }
  }
  return records;
}

const BYTE* CTableDataEditDlg::OriginalRecord(int row) const {
  const LPARAM index = m_Grid.GetItemData(row, 0);
  if (index < 1 || index > m_nOriginalCount) return nullptr;
  return m_OriginalRecords.data() + static_cast<size_t>(index - 1) * static_cast<size_t>(m_pTableDef->GetRecordLength());
}
