/*
 * Reads the clipboard through AfxClipboard, but only while attached; attaching takes no snapshot,
 * so each call sees the content of that moment.
 */
#include "platform/ui/OleDataObject.h"

BOOL COleDataObject::IsDataAvailable(UINT format) const {
  return m_attached && AfxClipboard().IsFormatAvailable(format);
}

std::optional<std::vector<BYTE>> COleDataObject::GetData(UINT format) const {
  if (!m_attached) return std::nullopt;
  return AfxClipboard().GetData(format);
}

CFile* COleDataObject::GetFileData(UINT format) const {
  const auto bytes = GetData(format);
  // A format that is present but holds no bytes still gives a file, of length zero.
  if (!bytes) return nullptr;
  return new CMemFile(bytes->data(), static_cast<UINT>(bytes->size()));
}
