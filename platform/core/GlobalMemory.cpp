/*
 * Emulates global memory handles: each handle is the address of a heap-allocated vector. No lock
 * count is kept, so GlobalUnlock changes nothing and a locked pointer stays valid until
 * GlobalFree.
 */
#include "platform/core/GlobalMemory.h"

#include <vector>

namespace {

struct GlobalBlock {
  std::vector<BYTE> bytes;
};

GlobalBlock* Block(HGLOBAL h) { return reinterpret_cast<GlobalBlock*>(h); }

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, size_t bytes) {
  (void)flags;
  auto* block = new GlobalBlock;
  block->bytes.assign(bytes, 0);
  return reinterpret_cast<HGLOBAL>(block);
}

void* GlobalLock(HGLOBAL block) {
  if (!block) return nullptr;
  auto& bytes = Block(block)->bytes;
  // An empty block still locks to a valid address.
  return bytes.empty() ? static_cast<void*>(&bytes) : bytes.data();
}

BOOL GlobalUnlock(HGLOBAL block) { return block ? TRUE : FALSE; }

size_t GlobalSize(HGLOBAL block) { return block ? Block(block)->bytes.size() : 0; }

HGLOBAL GlobalFree(HGLOBAL block) {
  // Deleting null does nothing, so a null handle is accepted.
  delete Block(block);
  return nullptr;
}
