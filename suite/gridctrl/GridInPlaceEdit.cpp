#include "suite/gridctrl/GridInPlaceEdit.h"

#include "platform/ui/WindowStyles.h"
#include "suite/gridctrl/GridCtrl.h"

IMPLEMENT_DYNAMIC(CGridInPlaceEdit, CEdit)

BEGIN_MESSAGE_MAP(CGridInPlaceEdit, CEdit)
  ON_WM_KEYDOWN()
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {
constexpr UINT kInPlaceEditId = 0xFFFE;
}  // namespace

BOOL CGridInPlaceEdit::Open(const CRect& rect, const char* text, BOOL selectAll) {
  // Multi-line with Enter wanted: the dialog's default handling then leaves
  // Enter to the editor instead of pressing the default button.
  const DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_MULTILINE | ES_WANTRETURN;
  if (!Create("EDIT", text ? text : "", style, rect, &m_grid, kInPlaceEditId)) return FALSE;
  SetSel(selectAll ? 0 : -1, -1);
  if (!selectAll) SetSel(GetWindowTextLength(), GetWindowTextLength());
  SetFocus();
  return TRUE;
}

void CGridInPlaceEdit::EndEdit(BOOL accept, UINT lastKey) {
  if (m_ending) return;
  m_ending = true;
  CString text;
  GetWindowText(text);
  // The grid destroys this editor: nothing of it may be used afterwards.
  m_grid.OnEndInPlaceEdit(accept, text, lastKey);
}

void CGridInPlaceEdit::OnKeyDown(UINT nChar, UINT, UINT) {
  switch (nChar) {
    case VK_RETURN: EndEdit(TRUE, 0); return;
    case VK_ESCAPE: EndEdit(FALSE, 0); return;
    case VK_TAB:
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: EndEdit(TRUE, nChar); return;
    default: return;
  }
}

void CGridInPlaceEdit::OnKillFocus(CWnd*) { EndEdit(TRUE, 0); }
