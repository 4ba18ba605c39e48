#pragma once
// The edit window a grid puts over a cell while the user types into it.
// Enter takes the text, Escape drops it, Tab and the up and down arrows take
// it and move on; losing the focus takes it too. Keys reach it after the
// dialog's own translation, so a dialog that handles Enter or Escape itself
// keeps doing so.
#include "platform/ui/Edit.h"

class CGridCtrl;

class CGridInPlaceEdit : public CEdit {
  DECLARE_DYNAMIC(CGridInPlaceEdit)

 public:
  explicit CGridInPlaceEdit(CGridCtrl& grid) : m_grid(grid) {}

  // Over rect of the grid, holding text with the caret at its end (or all of
  // it selected when selectAll is set).
  BOOL Open(const CRect& rect, const char* text, BOOL selectAll);
  // Ends once: takes or drops the text; lastKey (0 none) is handed back to the grid.
  void EndEdit(BOOL accept, UINT lastKey);

 protected:
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  DECLARE_MESSAGE_MAP()

 private:
  CGridCtrl& m_grid;
  bool m_ending = false;
};
