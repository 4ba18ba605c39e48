/*
 * Opens a data file and works on its objects, table definitions and constants through SQL
 * statements on one database connection. An open object is a slot in m_handles holding its row id
 * and kind, and callers pass the slot's number back until it is released or the file closes.
 * Definitions, entries, constants and deletions check CanWrite, then change rows in a transaction
 * that rolls back on an early return; what is held in memory follows only after the commit.
 */
#include "suite/datalib/VokIO.h"

#include "platform/core/String.h"
#include "suite/datalib/VokFaults.h"

CVokIO::CVokIO(const char* path) : m_path(path ? path : "") {}

CVokIO::~CVokIO() { Close(); }

BOOL CVokIO::Open(int flags, int /*cacheBlocks*/, int /*blockSize*/, int /*reserved*/) {
  Close();
  // Without the create bit the flags must equal one of the four modes, so an unknown extra bit is
  // refused.
  const int access = flags & ~VOK_OPEN_CREATE;
  if (access != VOK_OPEN_READ && access != VOK_OPEN_READWRITE && access != VOK_OPEN_READ_DENYWRITE &&
      access != VOK_OPEN_READWRITE_DENYWRITE)
    return FALSE;
  if (m_path.empty() || CVokFaults::ShouldFail(VokFault::Open)) return FALSE;
  const bool writes = (access & VOK_OPEN_WRITE_BIT) != 0;
  const bool deniesWrite = access == VOK_OPEN_READ_DENYWRITE || access == VOK_OPEN_READWRITE_DENYWRITE;
  const bool create = (flags & VOK_OPEN_CREATE) != 0;
  if (create && !writes) return FALSE;
  if (!m_db.Open(m_path, writes, create)) return FALSE;
  if (!m_share.Acquire(m_path, writes, deniesWrite) || !LoadDefinitions()) {
    Close();
    return FALSE;
  }
  m_flags = access;
  return TRUE;
}

void CVokIO::Close() {
  m_handles.clear();
  m_tables.Clear();
  // The database closes while the share is still held, because closing a writable one still
  // touches the journal.
  m_db.Close();
  m_share.Release();
  m_flags = 0;
}

bool CVokIO::LoadDefinitions() {
  m_tables.Clear();
  if (m_db.WasCreated()) {
    // A new file starts with the system definitions.
    CDefaultTableManager system;
    // Each definition commits on its own and counts as one write in the fault countdown; if one
    // fails, Open fails.
    if (system.Read())
      for (const auto& definition : system.GetTables())
        if (!WriteTableDefinition(definition)) return false;
  }
  // A replaced row gets a new rowid, so a rewritten definition is loaded last.
  auto rows = m_db.Statement("SELECT body FROM vok_definitions ORDER BY rowid");
  while (rows.Step()) {
    CDefaultTableManager one;
    // A damaged definition is skipped, the others still serve.
    if (one.Parse(rows.Text(0)))
      for (const auto& definition : one.GetTables()) m_tables.Add(definition);
  }
  return !rows.Failed();
}

BOOL CVokIO::WriteTableDefinition(const tagVOK_DEFAULT_TABLE& definition) {
  const std::string name = corvane::FromField(definition.name, sizeof definition.name);
  if (!CanWrite() || name.empty()) return FALSE;
  CVokDatabase::Transaction transaction(m_db);
  auto row = m_db.Statement("INSERT OR REPLACE INTO vok_definitions(name, body) VALUES(?, ?)");
  row.Bind(1, std::string_view(name)).Bind(2, std::string_view(CDefaultTableManager::Format(definition)));
  if (!row.Run() || !transaction.Commit()) return FALSE;
  m_tables.Add(definition);
  return TRUE;
}

// The fault check comes last and uses up a count, so call this once per operation; a closed or
// read-only file costs none.
bool CVokIO::CanWrite() const {
  return m_db.IsOpen() && m_db.IsWritable() && !CVokFaults::ShouldFail(VokFault::Write);
}

std::string CVokIO::ObjectName(const char* name) { return corvane::TruncateUtf8(name ? name : "", VOK_NAME_MAX); }

// Handles are slot numbers plus one: handle 1 is slot 0, and 0 or less is never valid.
CVokIO::OpenObject* CVokIO::Find(int handle, int kind) {
  if (handle < 1 || handle > static_cast<int>(m_handles.size())) return nullptr;
  OpenObject& object = m_handles[static_cast<std::size_t>(handle - 1)];
  return object.inUse && (kind == VOK_KIND_ANY || object.kind == kind) ? &object : nullptr;
}

// Takes the first free slot: with 1 to 3 in use and 2 released, the next object gets 2. A caller
// must therefore forget a handle once it is released.
int CVokIO::AddHandle(const OpenObject& object) {
  for (std::size_t i = 0; i < m_handles.size(); ++i) {
    if (!m_handles[i].inUse) {
      m_handles[i] = object;
      m_handles[i].inUse = true;
      return static_cast<int>(i) + 1;
    }
  }
  m_handles.push_back(object);
  m_handles.back().inUse = true;
  return static_cast<int>(m_handles.size());
}

BOOL CVokIO::Release(int handle, int kind) {
  OpenObject* object = Find(handle, kind);
  if (!object) return FALSE;
  object->inUse = false;
  return TRUE;
}

// Returns 0 both for a name not found and for a failure; ids start at 1, so 0 is free for that.
// ASCII case is ignored in the name, but the kind must be equal.
std::int64_t CVokIO::LookUp(const std::string& name, int kind) {
  if (!m_db.IsOpen() || name.empty() || CVokFaults::ShouldFail(VokFault::ObjectOpen)) return 0;
  auto row = m_db.Statement("SELECT id FROM vok_objects WHERE name = ? AND kind = ?");
  row.Bind(1, std::string_view(name)).Bind(2, std::int64_t{kind});
  return row.Step() ? row.Int(0) : 0;
}

// Names are unique across kinds, so a channel and a table cannot share one; the second insert
// fails and gives 0.
std::int64_t CVokIO::InsertObject(const std::string& name, int kind) {
  auto row = m_db.Statement("INSERT INTO vok_objects(name, kind) VALUES(?, ?)");
  row.Bind(1, std::string_view(name)).Bind(2, std::int64_t{kind});
  return row.Run() ? sqlite3_last_insert_rowid(m_db.Handle()) : 0;
}

// Returns the row id less one, and a caller goes on with that index plus one as start. With ids 1
// and 3, start 0 gives 0, start 1 gives 2 and start 3 gives -1. The buffer needs VOK_NAME_MAX + 1
// bytes.
int CVokIO::FindObjectName(char* buffer, int start, int kind, int subKind) {
  if (!m_db.IsOpen() || !buffer) return -1;
  // The index is the object's place in the directory; deleting keeps the others'.
  auto rows = m_db.Statement(
      "SELECT o.id, o.name, o.kind, c.dims FROM vok_objects o LEFT JOIN vok_channels c ON c.id = o.id "
      "WHERE o.id > ? ORDER BY o.id");
  rows.Bind(1, std::int64_t{start < 0 ? 0 : start});
  while (rows.Step()) {
    const int objectKind = static_cast<int>(rows.Int(2));
    if (kind != VOK_KIND_ANY && objectKind != kind) continue;
    // Only channels are narrowed by subKind, which is compared with their dims; under VOK_KIND_ANY
    // other kinds pass whatever it says.
    if (objectKind == VOK_KIND_CHANNEL && subKind != VOK_SUBKIND_ANY && rows.Int(3) != subKind) continue;
    corvane::CopyToField(buffer, VOK_NAME_MAX + 1, rows.Text(1));
    const std::int64_t index = rows.Int(0) - 1;
    return index > 0x7FFFFFFF ? -1 : static_cast<int>(index);
  }
  return -1;
}

BOOL CVokIO::GetObjectEntry(int handle, tagVOK_OBJECT_ENTRY& entry) {
  const OpenObject* object = Find(handle, VOK_KIND_ANY);
  if (!object) return FALSE;
  auto row = m_db.Statement(
      "SELECT o.name, o.kind, o.kind_name, c.dims FROM vok_objects o LEFT JOIN vok_channels c ON c.id = o.id "
      "WHERE o.id = ?");
  row.Bind(1, object->id);
  if (!row.Step()) return FALSE;
  entry = tagVOK_OBJECT_ENTRY{};
  corvane::CopyToField(entry.name, sizeof entry.name, row.Text(0));
  entry.objectKind = static_cast<int>(row.Int(1));
  entry.subKind = row.IsNull(3) ? 0 : static_cast<int>(row.Int(3));
  corvane::CopyToField(entry.kindName, sizeof entry.kindName, row.Text(2));
  return TRUE;
}

BOOL CVokIO::SetObjectEntry(int handle, const tagVOK_OBJECT_ENTRY& entry) {
  const OpenObject* object = Find(handle, VOK_KIND_ANY);
  if (!object || !CanWrite()) return FALSE;
  const std::string kindName = corvane::FromField(entry.kindName, sizeof entry.kindName);
  CVokDatabase::Transaction transaction(m_db);
  auto row = m_db.Statement("UPDATE vok_objects SET kind_name = ? WHERE id = ?");
  if (!row.Bind(1, std::string_view(kindName)).Bind(2, object->id).Run()) return FALSE;
  // A table without records takes its layout from the new kind name; if that fails, the return
  // rolls the kind name back too. A table with records keeps its layout.
  if (object->kind == VOK_KIND_TABLE) {
    auto name = m_db.Statement("SELECT name FROM vok_objects WHERE id = ?");
    name.Bind(1, object->id);
    if (!name.Step()) return FALSE;
    const std::string tableName = name.Text(0);
    if (GetTableRecordCount(handle) == 0 && !ResolveTableLayout(object->id, tableName, kindName)) return FALSE;
  }
  return transaction.Commit();
}

BOOL CVokIO::DeleteObject(const char* name) {
  const std::string key = ObjectName(name);
  if (!CanWrite() || key.empty()) return FALSE;
  auto row = m_db.Statement("SELECT id FROM vok_objects WHERE name = ?");
  row.Bind(1, std::string_view(key));
  if (!row.Step()) return FALSE;
  const std::int64_t id = row.Int(0);
  CVokDatabase::Transaction transaction(m_db);
  // The id is cleared from each of these tables whatever the object's kind; a delete that matches
  // no row still succeeds.
  for (const char* sql : {"DELETE FROM vok_objects WHERE id = ?", "DELETE FROM vok_channels WHERE id = ?",
                          "DELETE FROM vok_axes WHERE id = ?", "DELETE FROM vok_tables WHERE id = ?",
                          "DELETE FROM vok_streams WHERE id = ?"}) {
    if (!m_db.Statement(sql).Bind(1, id).Run()) return FALSE;
  }
  if (!m_samples.DeleteAll(id) || !transaction.Commit()) return FALSE;
  // Handles to the object are retired only now, so they stay usable if the deletion was rolled
  // back.
  for (auto& object : m_handles)
    if (object.id == id) object.inUse = false;
  return TRUE;
}

BOOL CVokIO::ReadConstValue(const char* name, float& value) {
  if (!m_db.IsOpen() || !name) return FALSE;
  auto row = m_db.Statement("SELECT value FROM vok_consts WHERE name = ?");
  row.Bind(1, std::string_view(name));
  if (!row.Step()) return FALSE;
  // The column holds a double, so narrowing gives back the float that WriteConstValue widened.
  value = static_cast<float>(row.Real(0));
  return TRUE;
}

BOOL CVokIO::WriteConstValue(const char* name, float value) {
  if (!CanWrite() || !name || !*name) return FALSE;
  CVokDatabase::Transaction transaction(m_db);
  auto row = m_db.Statement("INSERT OR REPLACE INTO vok_consts(name, value) VALUES(?, ?)");
  return row.Bind(1, std::string_view(name)).Bind(2, static_cast<double>(value)).Run() && transaction.Commit();
}
