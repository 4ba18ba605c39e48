#pragma once
// The system clipboard: text (CF_TEXT, CF_UNICODETEXT) as the toolkit's
// text, registered formats under their names, several formats at once.
#include "platform/ui/Clipboard.h"

class CGuiClipboard : public IClipboard {
 public:
  void SetContent(std::map<UINT, std::vector<BYTE>> content) override;
  void Empty() override;
  bool IsFormatAvailable(UINT format) override;
  std::optional<std::vector<BYTE>> GetData(UINT format) override;
  std::vector<UINT> AvailableFormats() override;
  // Formats the clipboard may hold: text and those registered so far.
  static std::vector<UINT> KnownFormats();
};
