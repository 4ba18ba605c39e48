// The table editor's set-up: its toolbar and the grid filled from the table.
#include <new>
#include <string>
#include <vector>

#include "module/objects/base/DialogToolBar.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/base/VokTables.h"
#include "module/objects/tableedit/TableDataEditDlg.h"
#include "module/objects/tableedit/TableDataEditField.h"
#include "module/objects/tableedit/TableDataEditIds.h"
#include "platform/core/MemoryException.h"
#include "platform/ui/WindowStyles.h"
#include "suite/datalib/VokIO.h"
#include "suite/gridctrl/GridCellColorBtn.h"

namespace {
// COLORREF holds blue, green and red from the high byte down: red and green are full and blue
// slightly less, a pale yellow.
constexpr COLORREF kCellBackground = 0x00E0FFFF;
constexpr UINT kHeaderFormat = 0x0010;  // word break
constexpr UINT kCellFormat = 0x8826;    // right, vertically centred, one line, no prefix, end ellipsis
}  // namespace

BOOL CTableDataEditDlg::CreateToolBar() {
  return CreateDialogToolBar(m_wndToolBar, *this, m_ToolBarPos, IDR_TABLE_EDIT_TOOLBAR);
}

// Needs a file open for writing, since a missing table is created here. A new table is closed and
// opened again by name, so both paths return a handle from OpenTable, negative on failure.
int CTableDataEditDlg::OpenOrCreateTable(CVokIO& file) const {
  const char* name = m_pObj->m_VokObjName;
  int table = file.OpenTable(name);
  if (table >= 0) return table;
  table = file.CreateTable(0, name, 8192, 1);
  if (table < 0) return table;
  file.CloseTable(table);
  return file.OpenTable(name);
}

const tagVOK_DEFAULT_TABLE* CTableDataEditDlg::FindDefinition(CVokIO& file, int table) const {
  return corvane::vok_tables::FindDefinition(file, table, m_pObj->m_VokObjName);
}

// The definition must be stored in m_pTableDef before the call; without one the answer is false.
bool CTableDataEditDlg::LayoutMatches(CVokIO& file, int table) const {
  // Records are cut into fields by the definition: a table laid out otherwise is neither read nor written.
  return m_pTableDef && m_pTableDef->GetFieldCount() > 0 &&
         file.GetTableFieldCount(table) == m_pTableDef->GetFieldCount() &&
         file.GetTableRecordLength(table) == m_pTableDef->GetRecordLength();
}

// TRUE means the grid shows the whole table. Once the definition is stored, each failing return
// below resets it, and OnSaveTable writes nothing without a definition, so a half-filled grid
// cannot replace the table's data.
BOOL CTableDataEditDlg::FillGrid() {
  m_Grid.EnableDragAndDrop(TRUE);
  m_Grid.EnableHiddenColUnhide(TRUE);
  m_Grid.GetDefaultCell(FALSE, FALSE)->SetBackClr(kCellBackground);
  if (!m_pObj) return FALSE;
  CVokIO file(m_pObj->m_WellName);
  // A file that cannot be written now (read-only, or held by a program that
  // denies writes) is still shown; its save is refused and reported then.
  const bool writable = file.Open(VOK_OPEN_READWRITE) != FALSE;
  if (!writable && !file.Open(VOK_OPEN_READ)) return FALSE;
  // A file opened only for reading must already hold the table.
  const int table = writable ? OpenOrCreateTable(file) : file.OpenTable(m_pObj->m_VokObjName);
  if (table < 0) return FALSE;
  const tagVOK_DEFAULT_TABLE* definition = FindDefinition(file, table);
  if (!definition) return FALSE;
  // The dialog keeps its own copy, because the save still cuts records by it after this function
  // has returned.
  m_pTableDef = std::make_unique<tagVOK_DEFAULT_TABLE>(*definition);
  const int records = file.GetTableRecordCount(table);
  if (!LayoutMatches(file, table) || records < 0) {
    m_pTableDef.reset();
    return FALSE;
  }
  m_strTableName = m_pObj->m_VokObjName;
  m_strAlias = corvane::FromField(m_pTableDef->label, sizeof m_pTableDef->label);
  UpdateData(FALSE);
  try {
    SetUpColumns(records);
    // Both factors are widened before the product, so a big table does not overflow an int. Three
    // records of 40 bytes make 120; an empty table skips the read.
    std::vector<BYTE> buffer(static_cast<size_t>(records) * static_cast<size_t>(m_pTableDef->GetRecordLength()));
    if (records > 0 && file.ReadTableRecord(table, 0, records, buffer.data()) != records) {
      // A save after a partial read would cut the table short.
      m_Grid.DeleteAllItems();
      m_pTableDef.reset();
      return FALSE;
    }
    ShowRecords(buffer, records);
    // Moved only after ShowRecords has read the buffer. GridRecords hands these bytes to Store
    // beside the cell text, field by field.
    m_OriginalRecords = std::move(buffer);
    m_nOriginalCount = records;
  } catch (const CMemoryException& e) {
    e.ReportError();
    m_Grid.DeleteAllItems();
    m_pTableDef.reset();
    return FALSE;
  } catch (const std::bad_alloc&) {
    CMemoryException().ReportError();
    m_Grid.DeleteAllItems();
    m_pTableDef.reset();
    return FALSE;
  }
  m_Grid.GetDefaultCell(FALSE, FALSE)->SetFormat(kCellFormat);
  m_Grid.SetListMode(TRUE);
  m_Grid.AutoSizeColumns();
  return TRUE;
}

// Row 0 holds the headings, so three records need four rows; the save takes the 1 off again.
void CTableDataEditDlg::SetUpColumns(int records) {
  m_Grid.SetRowCount(records + 1);
  m_Grid.SetColumnCount(m_pTableDef->GetFieldCount());
  m_Grid.SetFixedRowCount(1);
  m_Grid.SetFixedColumnCount(0);
  for (int f = 0; f < m_pTableDef->GetFieldCount(); ++f) {
    const CTableDataEditField field(m_pTableDef->fields[static_cast<size_t>(f)]);
    m_Grid.SetItemText(0, f, field.GetLabel());
    m_Grid.SetItemFormat(0, f, kHeaderFormat);
  }
}

void CTableDataEditDlg::ShowRecords(const std::vector<BYTE>& records, int count) {
  const size_t recordLength = static_cast<size_t>(m_pTableDef->GetRecordLength());
  for (int r = 0; r < count; ++r) {
    const int row = r + 1;
    // Fields lie end to end: lengths 4, 8 and 2 start at 0, 4 and 12. GridRecords steps by the
    // same lengths, so the two must change together.
    size_t at = static_cast<size_t>(r) * recordLength;
    for (int f = 0; f < m_pTableDef->GetFieldCount(); ++f) {
      const CTableDataEditField field(m_pTableDef->fields[static_cast<size_t>(f)]);
      m_Grid.SetItemText(row, f, field.CellText(records.data() + at));
      m_Grid.SetItemFormat(row, f, kCellFormat);
      if (field.IsColour()) m_Grid.SetCellType(row, f, RUNTIME_CLASS(CGridCellColorBtn));
      if (field.GetKind() == CTableDataEditField::Kind::Unknown) m_Grid.SetItemState(row, f, GVIS_READONLY);
      at += static_cast<size_t>(field.GetLength());
    }
    // Counting from 1 leaves 0 for a row without a record; OriginalRecord answers null for it.
    m_Grid.SetItemData(row, 0, row);  // the record this row was read from, 1-based
  }
}
