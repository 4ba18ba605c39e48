#pragma once
// CTableDataEditDlg: the table editor of a data-file object (dialog 4617).
// This holds what the object's edit command needs now (the dialog on its
// object); the grid, its toolbar and the table writing come with the editor.
#include "platform/ui/Dialog.h"

class CVokDrawObj;

class CTableDataEditDlg : public CDialog {
 public:
  explicit CTableDataEditDlg(CVokDrawObj* obj, CWnd* pParent = nullptr);

  CVokDrawObj* m_pObj;  // not owned
};
