/*
 * Keeps the edit's text in the window itself and adds a selection in byte offsets plus one saved
 * text for undo. Typing, pasting, clearing and cutting all end in ReplaceSel, which builds the
 * whole new text and passes it to SetTextKeepingUndo. Setting the window text runs
 * OnWindowTextChanged, which resets caret and undo, so SetTextKeepingUndo puts both back
 * afterwards.
 */
#include "platform/ui/Edit.h"

#include <algorithm>

#include "platform/ui/TextClipboard.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

void CEdit::OnWindowTextChanged() {
  const int length = GetWindowTextLength();
  m_selStart = m_selEnd = length;
  m_canUndo = false;
  NotifyParent(EN_CHANGE);
}

void CEdit::SetTextKeepingUndo(const std::string& text) {
  CString before;
  GetWindowText(before);
  m_undoText = before.str();
  m_canUndo = true;
  m_bModify = TRUE;
  const int selStart = m_selStart;
  CWnd::SetWindowText(text.c_str());  // tells the parent EN_CHANGE
  // Set again because OnWindowTextChanged cleared it during SetWindowText; without this no edit
  // could be undone.
  m_canUndo = true;
  m_selStart = m_selEnd = std::min<int>(selStart, static_cast<int>(text.size()));
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
  const int length = GetWindowTextLength();
  if (nStartChar < 0) {  // -1 removes the selection
    // Collapses to the old end, clamped to the current length.
    m_selStart = m_selEnd = std::clamp(m_selEnd, 0, length);
    return;
  }
  m_selStart = std::clamp(nStartChar, 0, length);
  m_selEnd = nEndChar < 0 ? length : std::clamp(nEndChar, 0, length);
  // Keeps start at or before end, which ReplaceSel needs for its length: SetSel(5, 2) selects 2 to
  // 5.
  if (m_selEnd < m_selStart) std::swap(m_selStart, m_selEnd);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
  nStartChar = m_selStart;
  nEndChar = m_selEnd;
}

DWORD CEdit::GetSel() const { return MAKELONG(m_selStart, m_selEnd); }

void CEdit::ReplaceSel(const char* text, BOOL) {
  if (GetStyle() & ES_READONLY) return;
  CString current;
  GetWindowText(current);
  std::string value = current.str();
  std::string insert = text ? text : "";
  if (!(GetStyle() & ES_MULTILINE)) insert.erase(std::remove(insert.begin(), insert.end(), '\n'), insert.end());
  if (GetStyle() & ES_UPPERCASE) insert = CString(insert).MakeUpper().str();
  const auto start = static_cast<size_t>(m_selStart);
  value.replace(start, static_cast<size_t>(m_selEnd - m_selStart), insert);
  // A text over the limit refuses the whole edit instead of cutting it short; a limit of 0 means
  // none.
  if (m_limit > 0 && static_cast<int>(value.size()) > m_limit) return;
  // Set before the call because SetTextKeepingUndo reads m_selStart as the new caret: "abcdef"
  // with 2 to 4 replaced by "X" gives "abXef", caret 3.
  m_selStart = static_cast<int>(start + insert.size());
  SetTextKeepingUndo(value);
  m_selStart = m_selEnd = static_cast<int>(start + insert.size());
}

void CEdit::Clear() {
  // With nothing selected, ReplaceSel would still overwrite the undo text and notify the parent.
  if (m_selStart != m_selEnd) ReplaceSel("");
}

void CEdit::Copy() {
  if (m_selStart == m_selEnd) return;
  CString text;
  GetWindowText(text);
  AfxSetClipboardText(text.Mid(m_selStart, m_selEnd - m_selStart).str());
}

void CEdit::Cut() {
  // Checked before Copy, so a read-only edit leaves the clipboard alone.
  if (m_selStart == m_selEnd || (GetStyle() & ES_READONLY)) return;
  Copy();
  Clear();
}

void CEdit::Paste() {
  const auto text = AfxGetClipboardText();
  if (text) ReplaceSel(text->c_str(), TRUE);
}

BOOL CEdit::Undo() {
  if (!m_canUndo) return FALSE;
  // A copy is needed: SetTextKeepingUndo overwrites m_undoText before it uses its argument. The
  // replaced text becomes the new undo text, so a second Undo redoes.
  const std::string previous = m_undoText;
  SetTextKeepingUndo(previous);
  return TRUE;
}

void CEdit::SetReadOnly(BOOL bReadOnly) { ModifyStyle(bReadOnly ? 0 : ES_READONLY, bReadOnly ? ES_READONLY : 0); }

int CEdit::GetLineCount() const {
  CString text;
  GetWindowText(text);
  return 1 + static_cast<int>(std::count(text.str().begin(), text.str().end(), '\n'));
}

int CEdit::CharFromPos(CPoint) const { return MAKELONG(m_selEnd, 0); }

void CEdit::TypeText(const char* text) {
  if (IsWindowEnabled()) ReplaceSel(text, TRUE);
}

LRESULT CEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PASTE: Paste(); return 0;
    case WM_COPY: Copy(); return 0;
    case WM_CUT: Cut(); return 0;
    case WM_CLEAR: Clear(); return 0;
    case WM_UNDO: return Undo();
    case EM_SETSEL: SetSel(static_cast<int>(wParam), static_cast<int>(lParam)); return 0;
    case EM_GETSEL: return static_cast<LRESULT>(GetSel());
    case EM_SCROLLCARET: return TRUE;
    case EM_CHARFROMPOS: return CharFromPos(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    // The parent hears the focus come and go, as from a system edit.
    case WM_SETFOCUS: NotifyParent(EN_SETFOCUS); return CWnd::WindowProc(message, wParam, lParam);
    case WM_KILLFOCUS: NotifyParent(EN_KILLFOCUS); return CWnd::WindowProc(message, wParam, lParam);
    default: return CWnd::WindowProc(message, wParam, lParam);
  }
}
