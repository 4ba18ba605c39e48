/*
 * Collects bytes per format in a map and hands the whole map to the clipboard in one call; caching
 * a format again replaces its earlier bytes.
 */
#include "platform/ui/OleDataSource.h"

#include <cstring>

COleDataSource::~COleDataSource() = default;

// Copies the block's bytes and frees it at once, so the caller must not use the handle afterwards.
void COleDataSource::CacheGlobalData(UINT format, HGLOBAL block) {
  if (!block) return;
  const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
  m_data[format].assign(bytes, bytes + GlobalSize(block));
  GlobalUnlock(block);
  GlobalFree(block);
}

void COleDataSource::CacheData(UINT format, const void* bytes, size_t count) {
  const auto* begin = static_cast<const BYTE*>(bytes);
  m_data[format].assign(begin, begin + count);
}

void COleDataSource::Empty() { m_data.clear(); }

void COleDataSource::SetClipboard() { AfxClipboard().SetContent(m_data); }
