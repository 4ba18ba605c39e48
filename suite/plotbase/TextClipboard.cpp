/*
 * Passes plain text to and from the framework's clipboard functions; the window arguments are
 * ignored, null text is set as empty, and a clipboard without text reads as empty.
 */
#include "suite/plotbase/TextClipboard.h"

#include "platform/ui/Clipboard.h"
#include "platform/ui/TextClipboard.h"

BOOL CTextClipboard::SetText(const char* text, CWnd*) { return AfxSetClipboardText(text ? text : "") ? TRUE : FALSE; }

int CTextClipboard::GetTextLength(CWnd*) {
  auto text = AfxGetClipboardText();
  return text ? static_cast<int>(text->size()) : 0;
}

CString CTextClipboard::GetText(CWnd*) { return CString(AfxGetClipboardText().value_or(std::string())); }

BOOL CTextClipboard::Empty(CWnd*) {
  AfxClipboard().Empty();
  return TRUE;
}
