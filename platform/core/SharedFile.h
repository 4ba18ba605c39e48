#pragma once
// CSharedFile: a memory file whose content can be handed over as a shareable
// global block (the clipboard's currency), grown in 4096-byte steps.
#include "platform/core/GlobalMemory.h"
#include "platform/core/MemFile.h"

class CSharedFile : public CMemFile {
  DECLARE_DYNAMIC(CSharedFile)

 public:
  explicit CSharedFile(UINT allocFlags = GMEM_DDESHARE | GMEM_MOVEABLE, UINT growBytes = 4096);

  // Hands the content over as a new block of exactly the file's length,
  // owned by the caller.
  HGLOBAL Detach();
  // Takes a copy of the block's bytes and starts at its beginning; the
  // block stays the caller's.
  void SetHandle(HGLOBAL block, BOOL allowGrow = TRUE);
  UINT GetAllocFlags() const { return m_allocFlags; }

 private:
  UINT m_allocFlags;
};
