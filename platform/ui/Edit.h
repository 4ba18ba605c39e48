#pragma once
// Single- and multi-line edits with selection, clipboard and undo; a change
// of the text tells the parent EN_CHANGE, the focus EN_SETFOCUS and EN_KILLFOCUS.
#include "platform/ui/Wnd.h"

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)

 public:
  // Positions are byte offsets in the UTF-8 text; -1 as end means the end.
  void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
  void GetSel(int& nStartChar, int& nEndChar) const;
  DWORD GetSel() const;
  void ReplaceSel(const char* text, BOOL bCanUndo = FALSE);
  void Clear();
  void Copy();
  void Cut();
  void Paste();
  BOOL Undo();
  BOOL CanUndo() const { return m_canUndo; }
  void EmptyUndoBuffer() { m_canUndo = false; }
  void SetReadOnly(BOOL bReadOnly = TRUE);
  void LimitText(int nChars = 0) { m_limit = nChars; }
  int GetLimitText() const { return m_limit; }
  int GetLineCount() const;
  int CharFromPos(CPoint pt) const;
  void ScrollCaret() {}
  // A user typing: replaces the selection and tells the parent.
  void TypeText(const char* text);
  BOOL m_bModify = FALSE;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnWindowTextChanged() override;

 private:
  void SetTextKeepingUndo(const std::string& text);
  int m_selStart = 0;
  int m_selEnd = 0;
  int m_limit = 0;
  bool m_canUndo = false;
  std::string m_undoText;
};
