#pragma once
// CSharedFile: a memory file whose content can be handed over as a shareable
// global block (the clipboard's currency), grown in 4096-byte steps.
#include <memory>
#include <vector>

#include "platform/core/MemFile.h"

// A movable, shareable block of bytes.
using HGLOBAL = std::shared_ptr<std::vector<BYTE>>;

constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_SHARE = 0x2000;
constexpr UINT GMEM_DDESHARE = GMEM_SHARE;

class CSharedFile : public CMemFile {
  DECLARE_DYNAMIC(CSharedFile)

 public:
  explicit CSharedFile(UINT allocFlags = GMEM_DDESHARE | GMEM_MOVEABLE, UINT growBytes = 4096);

  // Hands the content over as a block of exactly the file's length.
  HGLOBAL Detach();
  // Takes a copy of the block's bytes and starts at its beginning.
  void SetHandle(const HGLOBAL& block, BOOL allowGrow = TRUE);
  UINT GetAllocFlags() const { return m_allocFlags; }

 private:
  UINT m_allocFlags;
};
