#pragma once
// Plain text on the clipboard (CF_TEXT, UTF-8, without the trailing NUL).
#include <optional>
#include <string>

bool AfxSetClipboardText(const std::string& text);
std::optional<std::string> AfxGetClipboardText();
bool AfxIsClipboardTextAvailable();
