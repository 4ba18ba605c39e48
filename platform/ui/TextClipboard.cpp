/*
 * Stores text as raw bytes under CF_TEXT without adding a terminator, and reads it back up to the
 * first NUL, or as nullopt when there is no such data.
 */
#include "platform/ui/TextClipboard.h"

#include "platform/ui/Clipboard.h"

bool AfxSetClipboardText(const std::string& text) {
  AfxClipboard().SetContent({{CF_TEXT, std::vector<BYTE>(text.begin(), text.end())}});
  return true;
}

std::optional<std::string> AfxGetClipboardText() {
  const auto bytes = AfxClipboard().GetData(CF_TEXT);
  if (!bytes) return std::nullopt;
  std::string text(bytes->begin(), bytes->end());
  text = text.c_str();  // a text block may carry its NUL
  return text;
}

bool AfxIsClipboardTextAvailable() { return AfxClipboard().IsFormatAvailable(CF_TEXT); }
