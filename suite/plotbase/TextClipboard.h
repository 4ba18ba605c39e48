#pragma once
// CTextClipboard: plain text on the clipboard. The window arguments name the
// clipboard's owner, as the framework's calls take one; NULL is the usual.
#include "platform/core/String.h"

class CWnd;

class CTextClipboard {
 public:
  static BOOL SetText(const char* text, CWnd* owner = nullptr);
  // Bytes of the text on the clipboard, 0 when there is none.
  static int GetTextLength(CWnd* owner = nullptr);
  static CString GetText(CWnd* owner = nullptr);
  static BOOL Empty(CWnd* owner = nullptr);
};
