#pragma once
// A data source that puts several formats on the clipboard at once.
#include <map>
#include <vector>

#include "platform/ui/Clipboard.h"

class COleDataSource {
 public:
  COleDataSource() = default;
  ~COleDataSource();
  COleDataSource(const COleDataSource&) = delete;
  COleDataSource& operator=(const COleDataSource&) = delete;

  // Takes the block over (it is freed when the source goes or is replaced).
  void CacheGlobalData(UINT format, HGLOBAL block);
  void CacheData(UINT format, const void* bytes, size_t count);
  void Empty();
  bool HasFormat(UINT format) const { return m_data.count(format) != 0; }
  // Replaces the clipboard's content by every cached format.
  void SetClipboard();

 private:
  std::map<UINT, std::vector<BYTE>> m_data;
};
