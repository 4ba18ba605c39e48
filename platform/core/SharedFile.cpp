/*
 * Moves a memory file's content into and out of global memory blocks by copying the bytes.
 */
#include "platform/core/SharedFile.h"

IMPLEMENT_DYNAMIC(CSharedFile, CMemFile)

CSharedFile::CSharedFile(UINT allocFlags, UINT growBytes) : CMemFile(growBytes), m_allocFlags(allocFlags) {}

#include <cstring>

HGLOBAL CSharedFile::Detach() {
  const std::vector<BYTE> bytes = CMemFile::Detach();
  HGLOBAL block = GlobalAlloc(m_allocFlags, bytes.size());
  if (!bytes.empty()) std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

void CSharedFile::SetHandle(HGLOBAL block, BOOL allowGrow) {
  (void)allowGrow;  // the copy may always grow
  const auto size = static_cast<UINT>(GlobalSize(block));
  // The block can be unlocked right after this because Attach takes a copy; an empty block is
  // passed as null with size 0.
  Attach(size ? static_cast<const BYTE*>(GlobalLock(block)) : nullptr, size, GetGrowBytes());
  GlobalUnlock(block);
}
