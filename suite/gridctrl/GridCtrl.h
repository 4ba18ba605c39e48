#pragma once
// CGridCtrl: a grid of cells with fixed header rows and columns, per-cell
// types swapped by run-time class, selection (list mode selects whole rows),
// in-place editing announced to the parent (GVN_BEGINLABELEDIT may veto,
// GVN_ENDLABELEDIT may refuse), row insertion and deletion, and cut, copy and
// paste of the selection as tab-separated text. Hosted in dialogs as the
// custom control class "MFCGridCtrl"; it takes the edit commands when the
// dialog routes them to it.
#include <memory>
#include <vector>

#include "platform/core/String.h"
#include "platform/ui/Wnd.h"
#include "suite/gridctrl/CellRange.h"
#include "suite/gridctrl/GridCell.h"
#include "suite/gridctrl/GridDefs.h"

class CCmdUI;
class CDC;
class CGridInPlaceEdit;

constexpr const char* GRIDCTRL_CLASSNAME = "MFCGridCtrl";

class CGridCtrl : public CWnd {
  DECLARE_DYNCREATE(CGridCtrl)

 public:
  explicit CGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
  ~CGridCtrl() override;

  // --- rows and columns. A size beyond what the grid can hold throws CMemoryException.
  BOOL SetRowCount(int nRows = 10);
  BOOL SetColumnCount(int nCols = 10);
  BOOL SetFixedRowCount(int nFixedRows = 1);
  BOOL SetFixedColumnCount(int nFixedCols = 1);
  int GetRowCount() const { return static_cast<int>(m_rows.size()); }
  int GetColumnCount() const { return m_nCols; }
  int GetFixedRowCount() const { return m_nFixedRows; }
  int GetFixedColumnCount() const { return m_nFixedCols; }
  // A row before nRow (-1: at the end) with the heading in its first column; its index, or -1.
  int InsertRow(const char* strHeading, int nRow = -1);
  BOOL DeleteRow(int nRow);
  int InsertColumn(const char* strHeading, UINT nFormat = 0x25, int nColumn = -1);
  BOOL DeleteColumn(int nColumn);
  BOOL DeleteNonFixedRows();
  BOOL DeleteAllItems();

  // --- cells
  BOOL IsValid(int nRow, int nCol) const;
  BOOL IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }
  CGridCellBase* GetCell(int nRow, int nCol) const;
  // The cell whose format and colours stand for the cells that set none:
  // one for data cells, one each for fixed rows, fixed columns and both.
  CGridCellBase* GetDefaultCell(BOOL bFixedRow, BOOL bFixedCol) const;
  // Replaces the cell by a new one of that class (a CGridCellBase kind), keeping its attributes.
  BOOL SetCellType(int nRow, int nCol, const CRuntimeClass* pRuntimeClass);
  // The class of cells made from now on.
  BOOL SetDefaultCellType(const CRuntimeClass* pRuntimeClass);
  BOOL SetItemText(int nRow, int nCol, const char* text);
  CString GetItemText(int nRow, int nCol) const;
  BOOL SetItemFormat(int nRow, int nCol, UINT nFormat);
  UINT GetItemFormat(int nRow, int nCol) const;
  BOOL SetItemState(int nRow, int nCol, UINT state);
  UINT GetItemState(int nRow, int nCol) const;
  BOOL SetItemBkColour(int nRow, int nCol, COLORREF color);
  COLORREF GetItemBkColour(int nRow, int nCol) const;
  BOOL SetItemFgColour(int nRow, int nCol, COLORREF color);
  COLORREF GetItemFgColour(int nRow, int nCol) const;
  BOOL SetItemData(int nRow, int nCol, LPARAM data);
  LPARAM GetItemData(int nRow, int nCol) const;
  BOOL IsCellFixed(int nRow, int nCol) const;
  // Editable: the grid is, the cell is not fixed and not read-only.
  BOOL IsCellEditable(int nRow, int nCol) const;
  void SetEditable(BOOL bEditable = TRUE) { m_bEditable = bEditable; }
  BOOL IsEditable() const { return m_bEditable; }

  // --- options
  void SetListMode(BOOL bEnableListMode = TRUE);
  BOOL GetListMode() const { return m_bListMode; }
  void SetFixedColumnSelection(BOOL bSelect) { m_bFixedColumnSelection = bSelect; }
  BOOL GetFixedColumnSelection() const { return m_bFixedColumnSelection; }
  void SetFixedRowSelection(BOOL bSelect) { m_bFixedRowSelection = bSelect; }
  BOOL GetFixedRowSelection() const { return m_bFixedRowSelection; }
  void SetSingleRowSelection(BOOL bSingle = TRUE) { m_bSingleRowSelection = bSingle; }
  BOOL GetSingleRowSelection() const { return m_bSingleRowSelection; }
  void EnableSelection(BOOL bEnable = TRUE);
  BOOL IsSelectable() const { return m_bEnableSelection; }
  void EnableDragAndDrop(BOOL bAllow = TRUE) { m_bAllowDragAndDrop = bAllow; }
  BOOL GetDragAndDrop() const { return m_bAllowDragAndDrop; }
  void EnableHiddenColUnhide(BOOL bEnable = TRUE) { m_bHiddenColUnhide = bEnable; }
  BOOL GetHiddenColUnhide() const { return m_bHiddenColUnhide; }
  // Set directly by callers: pasted fields lose their surrounding blanks.
  BOOL m_bTrimPastedText = FALSE;

  // --- geometry, in pixels of the grid's client area
  int GetRowHeight(int nRow) const;
  BOOL SetRowHeight(int nRow, int height);
  int GetColumnWidth(int nCol) const;
  BOOL SetColumnWidth(int nCol, int width);
  int GetFixedRowHeight() const;
  int GetFixedColumnWidth() const;
  // Widths fitted to the texts (GVS_HEADER fixed rows only, GVS_DATA the others, else both).
  BOOL AutoSizeColumn(int nCol, UINT nAutoSizeStyle = GVS_DEFAULT);
  void AutoSizeColumns(UINT nAutoSizeStyle = GVS_DEFAULT);
  BOOL GetCellRect(int nRow, int nCol, CRect* rect) const;
  // The cell under a client point; invalid off the cells.
  CCellID GetCellFromPt(CPoint point) const;
  CCellID GetTopleftNonFixedCell() const { return CCellID(m_nTopRow, m_nLeftCol); }
  CCellRange GetVisibleNonFixedCellRange() const;
  // Scrolls so that the first visible data row is nRow; tells the parent (GVN_ODCACHEHINT) when it changed.
  void ScrollToRow(int nRow);
  void EnsureVisible(int nRow, int nCol);

  // --- selection
  CCellRange GetSelectedCellRange() const;
  int GetSelectedCount() const;
  BOOL IsCellSelected(int nRow, int nCol) const;
  void SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRepaint = FALSE,
                        BOOL bSelectCells = TRUE);
  void SetSelectedRange(const CCellRange& range, BOOL bForceRepaint = FALSE, BOOL bSelectCells = TRUE);
  void ResetSelectedRange();
  CCellID SetFocusCell(int nRow, int nCol);
  CCellID GetFocusCell() const { return m_idCurrentCell; }
  // A user's click on a cell (extend: with Shift, from the focus cell): list
  // mode and the fixed column select whole rows, a fixed row whole columns.
  void ClickCell(int nRow, int nCol, BOOL bExtend = FALSE);

  // --- editing, as the in-place editor does it
  // Starts editing: FALSE for a cell that cannot be edited or when the parent vetoes.
  BOOL EditCell(int nRow, int nCol);
  // Ends the edit with the typed text: FALSE when the cell or the parent refuses it.
  BOOL EndEditing(const char* text);
  void CancelEditing();
  BOOL IsEditing() const { return m_idEditing.IsValid(); }
  CCellID GetEditingCell() const { return m_idEditing; }
  // Both steps: a user typing a value into a cell.
  BOOL EditCellText(int nRow, int nCol, const char* text);
  BOOL GetModified() const { return m_bModified; }
  void SetModified(BOOL bModified = TRUE) { m_bModified = bModified; }

  // --- the user at the keyboard and the mouse
  // Opens the in-place editor over the cell (after the begin-edit notice,
  // which may veto it); a typed character nChar replaces the text.
  BOOL OnEditCell(int nRow, int nCol, UINT nChar = 0);
  // The editor's end: the text taken or dropped, then lastKey moves the focus.
  void OnEndInPlaceEdit(BOOL bAccept, const CString& text, UINT lastKey);
  // The open in-place editor, NULL while none is.
  CGridInPlaceEdit* GetInPlaceEdit() const { return m_pInPlaceEdit.get(); }

  // --- clipboard: the selected cells as tab-separated lines joined by "\r\n"
  CString CopyTextFromGrid() const;
  // Pastes a block at the cell: the parent hears each changed cell as an edit.
  BOOL PasteTextToGrid(const CCellID& topLeft, const char* text);
  virtual void OnEditCopy();
  virtual void OnEditCut();
  virtual void OnEditPaste();

  // --- drawing
  void Refresh();
  void OnDraw(CDC* pDC);

 protected:
  afx_msg void OnUpdateEditCopyOrCut(CCmdUI* pCmdUI);
  afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
  afx_msg void OnPaint();
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  using Row = std::vector<std::unique_ptr<CGridCellBase>>;

  std::unique_ptr<CGridCellBase> NewCell(int nRow, int nCol) const;
  void CheckCellCount(long long rows, long long cols) const;
  const CGridCellBase& DefaultFor(int nRow, int nCol) const;
  LRESULT SendMessageToParent(int nRow, int nCol, UINT code) const;
  // An edit by the clipboard: begin and end notices around the new text.
  bool ApplyEdit(int nRow, int nCol, const CString& text);
  void SelectOnly(const CCellRange& range);
  int RowsThatFit() const;
  void ClampScroll();
  // Moves the focus cell (extend: the far end of a Shift selection) inside the data cells.
  void MoveFocus(int dRow, int dCol, bool extend);
  void SelectAllDataCells();
  void ClearSelectedCells();
  // A drop-down-list cell's options and a colour cell's palette are chosen
  // from, not typed: the edit ends with the choice, or is cancelled.
  bool ChooseForCell(int nRow, int nCol);
  // Takes the editor off the cell; it is deleted later, as it may be the caller.
  void CloseInPlaceEdit();

  std::vector<Row> m_rows;
  int m_nCols = 0;
  int m_nFixedRows = 0;
  int m_nFixedCols = 0;
  std::vector<int> m_rowHeights;
  std::vector<int> m_colWidths;
  std::unique_ptr<CGridCellBase> m_defaultCells[4];  // data, fixed row, fixed column, both
  const CRuntimeClass* m_pRtcDefault = nullptr;

  BOOL m_bEditable = TRUE;
  BOOL m_bListMode = FALSE;
  BOOL m_bFixedColumnSelection = TRUE;
  BOOL m_bFixedRowSelection = TRUE;
  BOOL m_bSingleRowSelection = FALSE;
  BOOL m_bEnableSelection = TRUE;
  BOOL m_bAllowDragAndDrop = FALSE;
  BOOL m_bHiddenColUnhide = FALSE;
  BOOL m_bModified = FALSE;

  CCellID m_idCurrentCell;
  CCellID m_idSelectionEnd;  // the moving end of a Shift selection made with the keys
  std::unique_ptr<CGridInPlaceEdit> m_pInPlaceEdit;
  std::unique_ptr<CGridInPlaceEdit> m_pRetiredEdit;
  CCellID m_idEditing;
  CString m_strEditingBefore;
  int m_nTopRow = 0;
  int m_nLeftCol = 0;
};
