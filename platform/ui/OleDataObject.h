#pragma once
// Reading the clipboard: which formats it holds and each one's bytes.
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/MemFile.h"
#include "platform/ui/Clipboard.h"

class COleDataObject {
 public:
  BOOL AttachClipboard() { m_attached = true; return TRUE; }
  void Release() { m_attached = false; }
  BOOL IsDataAvailable(UINT format) const;
  std::optional<std::vector<BYTE>> GetData(UINT format) const;
  // The format's bytes as a file to read from; nullptr when absent. The caller owns it.
  CFile* GetFileData(UINT format) const;
  // Embedded objects are not kept: an item can never be created from the clipboard.
  BOOL CanCreateItem() const { return FALSE; }

 private:
  bool m_attached = false;
};
