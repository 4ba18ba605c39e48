/*
 * Runs the table editor's window: commands, row changes, cell editing and closing. Row commands
 * and finished cell edits change only the grid and set m_bModified, which enables the save button
 * and makes closing ask first. The table definition in m_pTableDef tells which cell type a column
 * is edited with, and row commands do nothing without it. Row 0 is the header, so data rows start
 * at 1.
 */
#include "module/objects/tableedit/TableDataEditDlg.h"

#include <algorithm>
#include <vector>

#include "module/objects/tableedit/TableDataEditField.h"
#include "module/objects/tableedit/TableDataEditIds.h"
#include "module/res/ResourceIds.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WindowStyles.h"
#include "suite/gridctrl/GridCellColorBtn.h"
#include "suite/gridctrl/GridCellCombo.h"

BEGIN_MESSAGE_MAP(CTableDataEditDlg, CDialog)
  ON_COMMAND(ID_TABLE_SAVE, OnCommandSaveTable)
  ON_UPDATE_COMMAND_UI(ID_TABLE_SAVE, OnUpdateSaveTable)
  ON_COMMAND(ID_TABLE_INSERT_ROW, OnInsertRow)
  ON_COMMAND(ID_TABLE_ADD_ROW, OnAddRow)
  ON_COMMAND(ID_TABLE_DELETE_ROW, OnDeleteRow)
  ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
  ON_COMMAND(ID_EDIT_CUT, OnEditCut)
  ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
  ON_UPDATE_COMMAND_UI(ID_TABLE_INSERT_ROW, OnUpdateSelection)
  ON_UPDATE_COMMAND_UI(ID_TABLE_DELETE_ROW, OnUpdateSelection)
  ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateSelection)
  ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateSelection)
  ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
  ON_MESSAGE(WM_KICKIDLE, OnIdleUpdateCmdUI)
  ON_NOTIFY(GVN_BEGINLABELEDIT, IDC_TABLE_EDIT_GRID, OnBeginLabelEdit)
  ON_NOTIFY(GVN_ENDLABELEDIT, IDC_TABLE_EDIT_GRID, OnEndLabelEdit)
  ON_WM_SIZE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CTableDataEditDlg::CTableDataEditDlg(CVokDrawObj* obj, CWnd* pParent)
    : CDialog(IDD_TABLE_DATA_EDIT, pParent), m_Grid(0, 0, 0, 0), m_pObj(obj) {}

CTableDataEditDlg::~CTableDataEditDlg() = default;

void CTableDataEditDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // The first exchange attaches the controls; until then m_Grid has no window, which OnCmdMsg and
  // OnSize test for.
  DDX_Control(pDX, IDC_TABLE_EDIT_TOOLBAR_POS, m_ToolBarPos);
  DDX_Text(pDX, IDC_TABLE_EDIT_NAME, m_strTableName);
  DDX_Text(pDX, IDC_TABLE_EDIT_ALIAS, m_strAlias);
  DDX_Control(pDX, IDC_TABLE_EDIT_GRID, m_Grid);
}

BOOL CTableDataEditDlg::OnInitDialog() {
  // The base call comes first because its data exchange attaches the toolbar placeholder and the
  // grid.
  CDialog::OnInitDialog();
  CreateToolBar();
  return FillGrid();
}

BOOL CTableDataEditDlg::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // The grid gets every command first; what it does not handle goes on to the dialog's own message
  // map.
  if (m_Grid.GetSafeHwnd() && m_Grid.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- closing

BOOL CTableDataEditDlg::ConfirmClose() {
  if (!m_bModified) return TRUE;
  switch (AfxMessageBox(IDS_TABLE_SAVE_QUESTION, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    // Yes closes the dialog only if the save succeeded; after a failed one it stays open with the
    // edits.
    case IDYES: return OnSaveTable();
    case IDNO: return TRUE;
    default: return FALSE;
  }
}

void CTableDataEditDlg::OnOK() {
  // OK never writes; unsaved edits are not dropped without asking.
  if (ConfirmClose()) CDialog::OnOK();
}

void CTableDataEditDlg::OnCancel() {
  // Esc and the close box arrive here too in MFC, so they ask as well.
  if (ConfirmClose()) CDialog::OnCancel();
}

// ---- rows

void CTableDataEditDlg::OnInsertRow() {
  if (!m_pTableDef) return;
  const CCellRange range = m_Grid.GetSelectedCellRange();
  // A selection that reaches into the header is moved down to the first data row: with one fixed
  // row and rows 0 to 3 selected, the new row goes before row 1. Without a selection, -1 appends
  // the row at the end.
  const int before = range.IsValid() ? std::max(range.GetMinRow(), m_Grid.GetFixedRowCount()) : -1;
  m_Grid.InsertRow("", before);
  RowsChanged();
}

void CTableDataEditDlg::OnAddRow() {
  if (!m_pTableDef) return;
  m_Grid.InsertRow("", -1);
  RowsChanged();
}

void CTableDataEditDlg::OnDeleteRow() {
  if (!m_pTableDef) return;
  const CCellRange range = m_Grid.GetSelectedCellRange();
  if (!range.IsValid()) return;
  // The header is never deleted. If only the header is selected, last is below first, the vector
  // is empty and both loops are skipped.
  const int first = std::max(range.GetMinRow(), m_Grid.GetFixedRowCount());
  const int last = range.GetMaxRow();
  // A row goes when its second column is selected (the whole row in list mode).
  const int markColumn = m_Grid.GetColumnCount() > 1 ? 1 : 0;
  // The selection is noted for all rows before the first deletion, so that changes to the grid
  // cannot affect which rows go.
  std::vector<bool> marked(static_cast<size_t>(std::max(0, last - first + 1)), false);
  for (int row = last; row >= first; --row) marked[static_cast<size_t>(row - first)] = m_Grid.IsCellSelected(row, markColumn);
  // Runs from the bottom up because a deletion shifts the rows below it: with rows 2 and 4 marked,
  // removing 4 first leaves 2 in place.
  for (int row = last; row >= first; --row) {
    if (marked[static_cast<size_t>(row - first)]) m_Grid.DeleteRow(row);
  }
  // The old range may name rows that no longer exist.
  m_Grid.ResetSelectedRange();
  RowsChanged();
}

void CTableDataEditDlg::RenumberRows() {
  // A first field of texts or options holds no record number: writing one would overwrite it.
  if (!m_pTableDef || m_pTableDef->fields.empty() || !CTableDataEditField(m_pTableDef->fields.front()).HoldsNumber()) return;
  for (int row = 1; row < m_Grid.GetRowCount(); ++row) {
    // Numbers count from 0, so row 1 reads 0. The width of 6 matches the integer text of
    // CTableDataEditField, whose Store compares texts exactly to detect an unchanged value.
    m_Grid.SetItemText(row, 0, corvane::Format("%6d", row - 1).c_str());
  }
}

void CTableDataEditDlg::RowsChanged() {
  RenumberRows();
  m_bModified = TRUE;
  m_Grid.Refresh();
}

// ---- command updates

void CTableDataEditDlg::OnUpdateSaveTable(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bModified); }

void CTableDataEditDlg::OnUpdateSelection(CCmdUI* pCmdUI) { pCmdUI->Enable(m_Grid.GetSelectedCount() > 0); }

void CTableDataEditDlg::OnUpdateEditPaste(CCmdUI* pCmdUI) { pCmdUI->Enable(IsClipboardFormatAvailable(CF_TEXT)); }

LRESULT CTableDataEditDlg::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
  // A dialog has no frame to update its toolbar, so this is done when the modal loop is idle. TRUE
  // disables buttons that have no handler.
  if (m_wndToolBar.GetSafeHwnd()) m_wndToolBar.OnUpdateCmdUI(AfxAsUpdateFrame(this), TRUE);
  return 0;
}

// ---- cell editing

void CTableDataEditDlg::OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* item = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  *pResult = 0;
  CGridCellBase* cell = m_Grid.GetCell(item->iRow, item->iColumn);
  // Remembered before the cell is changed for editing, so that OnEndLabelEdit can put the class
  // back.
  m_pSavedCellClass = cell ? cell->GetRuntimeClass() : nullptr;
  // Column 0, where RenumberRows writes the record number, keeps its plain cell.
  if (!m_pTableDef || item->iColumn < 1 || item->iColumn >= m_pTableDef->GetFieldCount()) return;
  const CTableDataEditField field(m_pTableDef->fields[static_cast<size_t>(item->iColumn)]);
  if (field.IsColour()) {
    m_Grid.SetCellType(item->iRow, item->iColumn, RUNTIME_CLASS(CGridCellColorBtn));
    m_Grid.Refresh();
  } else if (field.IsEnumerated()) {
    m_Grid.SetCellType(item->iRow, item->iColumn, RUNTIME_CLASS(CGridCellCombo));
    if (auto* combo = dynamic_cast<CGridCellCombo*>(m_Grid.GetCell(item->iRow, item->iColumn))) {
      combo->SetOptions(field.GetOptions());
      // A pure drop-down list admits only the field's own options, which StoreText can turn back
      // into an index.
      combo->SetStyle(CBS_DROPDOWNLIST);
    }
  }
}

void CTableDataEditDlg::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* item = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  // Colour and option cells last only for the edit; without a remembered class the cell becomes a
  // plain CGridCell.
  m_Grid.SetCellType(item->iRow, item->iColumn, m_pSavedCellClass ? m_pSavedCellClass : RUNTIME_CLASS(CGridCell));
  m_Grid.Refresh();
  m_pSavedCellClass = nullptr;
  // Ending an edit counts as a change even if the text is the same.
  m_bModified = TRUE;
  *pResult = 0;
}

// ---- window

void CTableDataEditDlg::OnSize(UINT nType, int cx, int cy) {
  CDialog::OnSize(nType, cx, cy);
  if (!m_Grid.GetSafeHwnd()) return;
  CRect rect;
  m_Grid.GetWindowRect(&rect);
  ScreenToClient(&rect);
  // The left margin is repeated at the right and bottom. With the grid at left 10, top 40 in a
  // client area of 400 by 300, it becomes 380 wide and 250 high. A very small window gives 0, not
  // a negative size.
  m_Grid.MoveWindow(rect.left, rect.top, std::max(0, cx - 2 * rect.left), std::max(0, cy - rect.top - rect.left));
}

void CTableDataEditDlg::OnDestroy() {
  CDialog::OnDestroy();
  // Dropping the definition also turns the row commands off, since they test it first.
  m_pTableDef.reset();
  m_OriginalRecords.clear();
  m_nOriginalCount = 0;
}
