/*
 * Keeps the zones' curve values in one packed byte buffer between two visits to the well file.
 * Load fills the buffer, Record finds or appends a zone's record in it, Field turns a curve name
 * into an index, and Value and SetValue read or write the float at that place. Nothing changed in
 * the records reaches the file until Save, which opens it again and writes them back. The other
 * steps need a Load that returned Ready.
 */
#include "module/annotations/results/AttributeTable.h"

#include <algorithm>
#include <cstring>

#include "module/annotations/results/ResultResourceIds.h"
#include "module/annotations/zones/ZoneTable.h"
#include "platform/core/MessageBox.h"
#include "suite/datalib/VokIO.h"

namespace {
// A record is the 64-byte key, the 4-byte layer system at 64, then the floats from 68; three
// fields make 80 bytes.
constexpr size_t kLayerSystemAt = CAttributeTable::kKeyBytes;

// The stored key as text: up to its terminator, never past its field.
std::string KeyOf(const std::uint8_t* record) {
  const char* key = reinterpret_cast<const char*>(record);
  return std::string(key, strnlen(key, CAttributeTable::kKeyBytes));
}

// Names that differ only after byte 32 count as one key, so their zones share a record.
bool SameKey(const std::string& stored, const std::string& key) {
  const auto cut = [](const std::string& s) { return std::string_view(s).substr(0, CAttributeTable::kKeyCompared); };
  return corvane::EqualsNoCase(cut(stored), cut(key));
}
}  // namespace

CAttributeTable::CAttributeTable(const CString& wellPath, const CStringArray& fields) : m_WellPath(wellPath) {
  m_Fields.Copy(fields);
}

CString CAttributeTable::ZoneKey(const CString& layerName, int index) {
  if (!layerName.IsEmpty()) return layerName;
  CString key;
  key.Format("%d", index + 1);
  return key;
}

CAttributeTable::Status CAttributeTable::Load() {
  m_Bytes.clear();
  m_nRecords = 0;
  CVokIO file(m_WellPath);
  if (!file.Open(VOK_OPEN_READWRITE) || !file.IsWritable()) return Status::NoFile;
  bool created = false;
  const int table = corvane::zone_table::OpenOrCreate(file, kName, kName, created);
  if (table <= 0) return Status::NoTable;
  if (file.GetTableRecordLength(table) != RecordLength()) {
    file.CloseTable(table);
    // Only a table this call created is removed; one that was there before keeps its data.
    if (created) file.DeleteObject(kName);
    return Status::OtherLength;
  }
  const int count = std::max(file.GetTableRecordCount(table), 0);
  // Room for one more: a zone without a record gets one.
  m_Bytes.assign(static_cast<size_t>(count + 1) * static_cast<size_t>(RecordLength()), 0);
  const int read = count > 0 ? file.ReadTableRecord(table, 0, count, m_Bytes.data()) : 0;
  file.CloseTable(table);
  // Records not read would be lost by the rewrite.
  if (read != count) return Status::NoTable;
  // Set last, so that after a failure the count stays 0.
  m_nRecords = count;
  return Status::Ready;
}

int CAttributeTable::Record(const CString& key, int layerSystem) {
  const std::string wanted = key.str();
  for (int i = 0; i < m_nRecords; ++i)
    if (SameKey(KeyOf(At(i)), wanted)) return i;
  // Load left room for one new record; a second one grows the buffer here, which can move it, so
  // At is asked only afterwards.
  m_Bytes.resize(static_cast<size_t>(m_nRecords + 1) * static_cast<size_t>(RecordLength()), 0);
  std::uint8_t* record = At(m_nRecords);
  std::fill(record, record + RecordLength(), std::uint8_t{0});
  // At most 63 bytes, which leaves a terminator in the zeroed field.
  std::memcpy(record, wanted.data(), std::min<size_t>(wanted.size(), kKeyBytes - 1));
  const std::int32_t system = layerSystem;
  std::memcpy(record + kLayerSystemAt, &system, sizeof system);
  for (int f = 0; f < m_Fields.GetSize(); ++f) SetValue(m_nRecords, f, kNone);
  // With 3 records stored, a new key gets index 3 and the count becomes 4.
  return m_nRecords++;
}

int CAttributeTable::Field(const CString& name) const {
  for (int f = 0; f < m_Fields.GetSize(); ++f)
    if (corvane::EqualsNoCase(m_Fields[f].str(), name.str())) return f;
  return -1;
}

// The caller must rule out Field's -1, which would address byte 64, the layer system.
float CAttributeTable::Value(int record, int field) const {
  float value = 0;
  std::memcpy(&value, At(record) + kHeaderBytes + 4 * field, sizeof value);
  return value;
}

void CAttributeTable::SetValue(int record, int field, float value) {
  std::memcpy(At(record) + kHeaderBytes + 4 * field, &value, sizeof value);
}

bool CAttributeTable::Save() {
  CVokIO file(m_WellPath);
  if (!file.Open(VOK_OPEN_READWRITE)) return false;
  const int table = file.OpenTable(kName);
  if (table <= 0) return false;
  // The records first, then the count: a failed write leaves the count as it was.
  const bool written = m_nRecords == 0 || (file.WriteTableRecord(table, 0, m_nRecords, m_Bytes.data()) == m_nRecords &&
                                           file.SetTableRecordCount(table, m_nRecords));
  file.CloseTable(table);
  file.Close();
  return written;
}

UINT CAttributeTable::FailureMessage(Status status) {
  switch (status) {
    case Status::Ready:
      return 0;
    case Status::OtherLength:
      return IDS_ATTRIBUTE_OTHER_LENGTH;
    default:
      return IDS_ATTRIBUTE_NOT_STORED;
  }
}

void CAttributeTable::Report(UINT message) {
  if (message) AfxMessageBox(message, MB_ICONEXCLAMATION, kName);
}
