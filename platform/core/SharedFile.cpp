#include "platform/core/SharedFile.h"

IMPLEMENT_DYNAMIC(CSharedFile, CMemFile)

CSharedFile::CSharedFile(UINT allocFlags, UINT growBytes) : CMemFile(growBytes), m_allocFlags(allocFlags) {}

HGLOBAL CSharedFile::Detach() { return std::make_shared<std::vector<BYTE>>(CMemFile::Detach()); }

void CSharedFile::SetHandle(const HGLOBAL& block, BOOL allowGrow) {
  (void)allowGrow;  // the copy may always grow
  if (!block) {
    Attach(nullptr, 0, GetGrowBytes());
    return;
  }
  Attach(block->data(), static_cast<UINT>(block->size()), GetGrowBytes());
}
