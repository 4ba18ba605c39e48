// Tables: fixed-length records stored as bytes, laid out by their definition.
#include <cstring>
#include <limits>

#include "platform/core/String.h"
#include "suite/datalib/VokFaults.h"
#include "suite/datalib/VokIO.h"

namespace {

// SQLite's own blob limit; keeps record counts from asking for more.
constexpr std::int64_t kMaxTableBytes = 1000000000;

// A size that the table's row holds (query selects it by id): -1 without the
// row, 0 when it lies outside 0 to most (a damaged file).
int TableSize(CVokDatabase& db, std::int64_t id, const char* query, std::int64_t most) {
  auto row = db.Statement(query);
  row.Bind(1, id);
  if (!row.Step()) return -1;
  const std::int64_t size = row.Int(0);
  // A size out of range reads as "no layout", not as an error: a record length of 0x1000000, one
  // above the 0xFFFFFF its caller allows, gives 0, and reads and writes of records then do
  // nothing.
  return size < 0 || size > most ? 0 : static_cast<int>(size);
}

// The records of a table whose record length (above 0) is known: -1 without the row.
int RecordCount(CVokDatabase& db, std::int64_t id, int length) {
  auto row = db.Statement("SELECT length(records) FROM vok_tables WHERE id = ?");
  row.Bind(1, id);
  // Counts whole records only: 105 bytes at length 10 are 10 records, and the last 5 bytes are not
  // reachable as a record. A length of 0 would divide by zero, so callers rule it out first.
  return row.Step() ? static_cast<int>(row.Int(0) / length) : -1;
}

}  // namespace

// Finds the definition that lays out a table and stores its record length and field count in the
// table's row. Definitions in m_tables come before the system ones, and within each the table's
// own name comes before its kind. Finding none is no failure: 0 and 0 are stored, and the table
// has no usable records until it is resolved again.
bool CVokIO::ResolveTableLayout(std::int64_t id, const std::string& name, const std::string& kindName) {
  const tagVOK_DEFAULT_TABLE* definition = m_tables.GetTablePointer(name.c_str());
  if (!definition) definition = m_tables.GetTablePointer(kindName.c_str());
  // Declared outside the branch so that it is still alive when a definition taken from it is read
  // in the binds below.
  CDefaultTableManager system;
  if (!definition && system.Read()) {
    definition = system.GetTablePointer(name.c_str());
    if (!definition) definition = system.GetTablePointer(kindName.c_str());
    // The file carries every definition its tables use.
    if (definition && !WriteTableDefinition(*definition)) return false;
  }
  // The row must exist by now: an UPDATE that matches no row still succeeds, and the layout would
  // be lost without an error.
  auto row = m_db.Statement("UPDATE vok_tables SET record_length = ?, field_count = ? WHERE id = ?");
  row.Bind(1, std::int64_t{definition ? definition->GetRecordLength() : 0})
      .Bind(2, std::int64_t{definition ? definition->GetFieldCount() : 0})
      .Bind(3, id);
  return row.Run();
}

int CVokIO::OpenTable(const char* name) {
  const std::int64_t id = LookUp(ObjectName(name), VOK_KIND_TABLE);
  if (id == 0) return -1;
  OpenObject object;
  object.kind = VOK_KIND_TABLE;
  object.id = id;
  return AddHandle(object);
}

int CVokIO::CreateTable(int /*type*/, const char* name, int /*initialSize*/, int /*flag*/) {
  const std::string key = ObjectName(name);
  if (key.empty() || !CanWrite() || CVokFaults::ShouldFail(VokFault::Create)) return -1;
  CVokDatabase::Transaction transaction(m_db);
  const std::int64_t id = InsertObject(key, VOK_KIND_TABLE);
  if (id == 0) return -1;
  // A table's kind is its own name until another is written into its entry.
  auto kind = m_db.Statement("UPDATE vok_objects SET kind_name = name WHERE id = ?");
  auto row = m_db.Statement("INSERT INTO vok_tables(id, record_length, field_count, records) VALUES(?, 0, 0, x'')");
  // The order matters: the vok_tables row has to be inserted before ResolveTableLayout updates it.
  // The key is passed twice because the kind has just been set to the name. A failure at any step
  // skips Commit.
  if (!kind.Bind(1, id).Run() || !row.Bind(1, id).Run() || !ResolveTableLayout(id, key, key) ||
      !transaction.Commit())
    return -1;
  OpenObject object;
  object.kind = VOK_KIND_TABLE;
  object.id = id;
  return AddHandle(object);
}

BOOL CVokIO::CloseTable(int handle) { return Release(handle, VOK_KIND_TABLE); }

int CVokIO::GetTableRecordLength(int handle) {
  const OpenObject* object = Find(handle, VOK_KIND_TABLE);
  return object ? TableSize(m_db, object->id, "SELECT record_length FROM vok_tables WHERE id = ?", 0xFFFFFF) : -1;
}

int CVokIO::GetTableFieldCount(int handle) {
  const OpenObject* object = Find(handle, VOK_KIND_TABLE);
  return object ? TableSize(m_db, object->id, "SELECT field_count FROM vok_tables WHERE id = ?", 0xFFFF) : -1;
}

int CVokIO::GetTableRecordCount(int handle) {
  const int length = GetTableRecordLength(handle);
  // Keeps 0 away from the division in RecordCount, and tells a table without a layout (0 records)
  // from a bad handle or missing row (-1).
  if (length <= 0) return length < 0 ? -1 : 0;
  // Find needs no null test here, since a length above 0 means the handle was found a moment ago.
  return RecordCount(m_db, Find(handle, VOK_KIND_TABLE)->id, length);
}

// Returns the number of records copied, which may be fewer than count at the end of the table, or
// 0 on any failure.
int CVokIO::ReadTableRecord(int handle, int first, int count, void* buffer) {
  const int length = GetTableRecordLength(handle);
  if (length <= 0) return 0;
  const std::int64_t id = Find(handle, VOK_KIND_TABLE)->id;
  const int records = RecordCount(m_db, id, length);
  if (records < 0 || first < 0 || count <= 0 || !buffer || first >= records) return 0;
  // Compares with what is left instead of adding first and count, which could overflow. With 10
  // records, first 8 and count 5, n is 2.
  const int n = count < records - first ? count : records - first;
  auto row = m_db.Statement("SELECT substr(records, ?, ?) FROM vok_tables WHERE id = ?");
  // substr counts from 1, hence the + 1: record 3 at length 20 starts at byte 61.
  row.Bind(1, std::int64_t{first} * length + 1).Bind(2, std::int64_t{n} * length).Bind(3, id);
  // The copy below relies on exactly n * length bytes being there, so anything else ends the read.
  if (!row.Step() || row.Bytes(0) != n * length) return 0;
  std::memcpy(buffer, row.Blob(0), static_cast<std::size_t>(n) * static_cast<std::size_t>(length));
  return n;
}

// Replaces records in place or appends them. The whole byte string is read, patched in memory and
// written back in one transaction, so the cost grows with the table and not with count. The result
// is count or 0, never a part.
int CVokIO::WriteTableRecord(int handle, int first, int count, const void* buffer) {
  const int length = GetTableRecordLength(handle);
  if (length <= 0) return 0;
  const std::int64_t id = Find(handle, VOK_KIND_TABLE)->id;
  const int records = RecordCount(m_db, id, length);
  // first may equal records, which appends, but may not pass it, so a write cannot leave a gap of
  // unwritten records.
  if (records < 0 || first < 0 || first > records || count <= 0 || !buffer || !CanWrite()) return 0;
  const std::int64_t end = std::int64_t{first} + count;
  // The 64-bit end keeps the product from overflowing. At length 1000, a write ending at record
  // 1000000 just fits and one more is refused.
  if (end * length > kMaxTableBytes) return 0;
  CVokDatabase::Transaction transaction(m_db);
  auto read = m_db.Statement("SELECT records FROM vok_tables WHERE id = ?");
  read.Bind(1, id);
  if (!read.Step()) return 0;
  const auto* old = static_cast<const unsigned char*>(read.Blob(0));
  std::vector<unsigned char> bytes(old, old + read.Bytes(0));
  const std::size_t needed = static_cast<std::size_t>(end * length);
  // Only ever grows, so records after the written ones survive. With ten records of 20 bytes,
  // first 9 and count 3, needed is 12 * 20 = 240, and 60 bytes are copied in at offset 180.
  if (bytes.size() < needed) bytes.resize(needed);
  std::memcpy(bytes.data() + static_cast<std::size_t>(first) * static_cast<std::size_t>(length), buffer,
              static_cast<std::size_t>(count) * static_cast<std::size_t>(length));
  auto write = m_db.Statement("UPDATE vok_tables SET records = ? WHERE id = ?");
  if (!write.BindBlob(1, bytes.data(), bytes.size()).Bind(2, id).Run() || !transaction.Commit()) return 0;
  return count;
}

BOOL CVokIO::SetTableRecordCount(int handle, int count) {
  const int length = GetTableRecordLength(handle);
  if (length < 0 || count < 0 || !CanWrite()) return FALSE;
  if (std::int64_t{count} * length > kMaxTableBytes) return FALSE;
  const std::int64_t id = Find(handle, VOK_KIND_TABLE)->id;
  const std::size_t bytesWanted = static_cast<std::size_t>(count) * static_cast<std::size_t>(length);
  CVokDatabase::Transaction transaction(m_db);
  auto read = m_db.Statement("SELECT records FROM vok_tables WHERE id = ?");
  read.Bind(1, id);
  if (!read.Step()) return FALSE;
  const auto* old = static_cast<const unsigned char*>(read.Blob(0));
  const std::size_t oldBytes = static_cast<std::size_t>(read.Bytes(0));
  // Copies no more than the new size, so shrinking drops records from the end: 10 records of 20
  // bytes set to 4 keep the first 80 bytes.
  std::vector<unsigned char> bytes(old, old + (oldBytes < bytesWanted ? oldBytes : bytesWanted));
  bytes.resize(bytesWanted);  // new records are zero bytes
  auto write = m_db.Statement("UPDATE vok_tables SET records = ? WHERE id = ?");
  return write.BindBlob(1, bytes.data(), bytes.size()).Bind(2, id).Run() && transaction.Commit();
}
