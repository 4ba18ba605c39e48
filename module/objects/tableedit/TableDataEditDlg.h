#pragma once
// CTableDataEditDlg: the table editor of a data-file object (dialog 4617).
// Every record of the object's table is one grid row, every field a column;
// the table is read once when the dialog opens and written back whole by the
// toolbar's save.
#include <memory>
#include <vector>

#include "platform/core/RuntimeClass.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Static.h"
#include "platform/ui/ToolBar.h"
#include "suite/datalib/VokRecords.h"
#include "suite/gridctrl/GridCtrl.h"

class CVokDrawObj;
class CVokIO;

class CTableDataEditDlg : public CDialog {
 public:
  explicit CTableDataEditDlg(CVokDrawObj* obj, CWnd* pParent = nullptr);
  ~CTableDataEditDlg() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  void OnOK() override;
  void OnCancel() override;

  // Writes the grid into the table; FALSE (reported, edits kept) when nothing was written.
  BOOL OnSaveTable();
  void OnInsertRow();
  void OnAddRow();
  void OnDeleteRow();
  // The first column of each data row r reads r - 1, when the first field holds a number.
  void RenumberRows();

  CStatic m_ToolBarPos;
  CString m_strTableName;
  CString m_strAlias;
  CGridCtrl m_Grid;
  CToolBar m_wndToolBar;
  CVokDrawObj* m_pObj;  // not owned
  BOOL m_bModified = FALSE;
  std::unique_ptr<tagVOK_DEFAULT_TABLE> m_pTableDef;  // the table's definition, while the dialog is up
  const CRuntimeClass* m_pSavedCellClass = nullptr;

 protected:
  void OnUpdateSaveTable(CCmdUI* pCmdUI);
  void OnUpdateSelection(CCmdUI* pCmdUI);
  void OnUpdateEditPaste(CCmdUI* pCmdUI);
  void OnEditCopy() { m_Grid.OnEditCopy(); }
  void OnEditCut() { m_Grid.OnEditCut(); }
  void OnEditPaste() { m_Grid.OnEditPaste(); }
  LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM);
  void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
  void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSize(UINT nType, int cx, int cy);
  void OnDestroy();
  void OnCommandSaveTable() { OnSaveTable(); }
  DECLARE_MESSAGE_MAP()

 private:
  // Set-up (TableDataEditLoad.cpp).
  BOOL CreateToolBar();
  BOOL FillGrid();
  // Opens the object's table, creating it when missing; negative when it cannot.
  int OpenOrCreateTable(CVokIO& file) const;
  // The file's definition for the table: by its name, else by its kind.
  const tagVOK_DEFAULT_TABLE* FindDefinition(CVokIO& file, int table) const;
  // The table's record layout is the definition's.
  bool LayoutMatches(CVokIO& file, int table) const;
  void SetUpColumns(int records);
  void ShowRecords(const std::vector<BYTE>& records, int count);
  // Save (TableDataEditSave.cpp).
  bool WriteTable();
  std::vector<BYTE> GridRecords() const;
  // The record a data row was read from, nullptr for a row added since.
  const BYTE* OriginalRecord(int row) const;
  // After a row command.
  void RowsChanged();
  // Asks whether to save unsaved edits; FALSE keeps the dialog open.
  BOOL ConfirmClose();

  std::vector<BYTE> m_OriginalRecords;  // the records as read, to keep what cells cannot show
  int m_nOriginalCount = 0;
};
