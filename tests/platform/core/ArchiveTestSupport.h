/*
 * Runs a caller's function on an archive over a memory file and hands back or takes in the bytes.
 */
#pragma once
// Stores into and loads from memory archives.
#include <functional>
#include <vector>

#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"

inline std::vector<BYTE> StoreBytes(const std::function<void(CArchive&)>& write) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
    // Buffered bytes must reach the file before they are detached.
    ar.Close();
  }
  return file.Detach();
}

inline void LoadBytes(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  read(ar);
  ar.Close();
}
