/*
 * Passes one object through an in-memory archive in either direction, with the document attached
 * first because Serialize may need it.
 */
#include "tests/support/RecordImage.h"

#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "platform/core/MemFile.h"

std::vector<BYTE> StoreRecord(CObject& obj, CCorvaneDoc& doc) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &doc;
    obj.Serialize(ar);
    // Close flushes the archive's buffer into the file, so it has to come before Detach takes the
    // bytes.
    ar.Close();
  }
  return file.Detach();
}

void LoadRecord(CObject& obj, const std::vector<BYTE>& bytes, CCorvaneDoc& doc) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  ar.m_pDocument = &doc;
  obj.Serialize(ar);
  ar.Close();
}

bool LoadFails(CObject& obj, const std::vector<BYTE>& bytes, CCorvaneDoc& doc) {
  // Only a CException counts as a failed load; an exception of another type reaches the caller.
  try {
    LoadRecord(obj, bytes, doc);
  } catch (const CException&) {
    return true;
  }
  return false;
}

long FindBytes(const std::vector<BYTE>& bytes, const std::string& text, size_t from) {
  const std::string haystack(bytes.begin(), bytes.end());
  const size_t at = haystack.find(text, from);
  return at == std::string::npos ? -1 : static_cast<long>(at);
}
