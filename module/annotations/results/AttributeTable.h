#pragma once
// The "ATTRIBUTE" table of a well data file: one record per result zone,
// its key (the layer name, else the zone's number counted from 1), the
// result's layer-system id and one float per curve-value field, -9999 while
// no value was stored. The picks and the zone data tables share it.
//
// The records are used only at the length the fields give (68 + 4 bytes a
// field): a table made under another definition would overrun them or shift
// its fields, so it is left alone and said to be so.
#include <cstdint>
#include <vector>

#include "platform/core/String.h"
#include "platform/core/StringArray.h"
#include "platform/core/WinTypes.h"

class CAttributeTable {
 public:
  enum class Status { Ready, NoFile, NoTable, OtherLength };

  static constexpr const char* kName = "ATTRIBUTE";
  static constexpr int kKeyBytes = 64;
  static constexpr int kKeyCompared = 32;  // keys match on their first 32 bytes, ignoring case
  static constexpr int kHeaderBytes = 68;
  static constexpr float kNone = -9999;

  // Fields are the curve-value names, in record order.
  CAttributeTable(const CString& wellPath, const CStringArray& fields);

  // Opens the file for writing, the table (created when missing), reads
  // every record and closes the table again.
  Status Load();
  // The record of the zone's key: the first stored one matching it, else a
  // new one appended (layer system set, every value -9999).
  int Record(const CString& key, int layerSystem);
  // The field of a name (ignoring case), -1 when none.
  int Field(const CString& name) const;
  float Value(int record, int field) const;
  void SetValue(int record, int field, float value);
  // Every record written from the first, then the count. False when the
  // table could not be opened again or a write failed.
  bool Save();

  // The zone key of the records: the layer name, else index + 1.
  static CString ZoneKey(const CString& layerName, int index);
  // The message telling that records were not stored; 0 for Ready.
  static UINT FailureMessage(Status status);
  // A failure message shown (none for 0).
  static void Report(UINT message);

  int RecordLength() const { return kHeaderBytes + 4 * static_cast<int>(m_Fields.GetSize()); }
  int RecordCount() const { return m_nRecords; }

 private:
  std::uint8_t* At(int record) { return m_Bytes.data() + static_cast<size_t>(record) * RecordLength(); }
  const std::uint8_t* At(int record) const {
    return m_Bytes.data() + static_cast<size_t>(record) * RecordLength();
  }

  CString m_WellPath;
  CStringArray m_Fields;
  std::vector<std::uint8_t> m_Bytes;
  int m_nRecords = 0;
};
