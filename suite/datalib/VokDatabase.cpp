#include "suite/datalib/VokDatabase.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "suite/datalib/VokCoalescingVfs.h"

namespace {

constexpr int kApplicationId = 0x43564B31;  // "CVK1"
constexpr const char* kFormatVersion = "1";

const char* const kSchema = R"SQL(
CREATE TABLE vok_meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE vok_objects(id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL UNIQUE COLLATE NOCASE, kind INTEGER NOT NULL,
  kind_name TEXT NOT NULL DEFAULT '');
CREATE TABLE vok_channels(id INTEGER PRIMARY KEY, alias TEXT NOT NULL, text1 TEXT NOT NULL,
  text2 TEXT NOT NULL, unit TEXT NOT NULL, unit_alias TEXT NOT NULL, depth_unit TEXT NOT NULL,
  data_type INTEGER NOT NULL, minimum REAL NOT NULL, maximum REAL NOT NULL,
  dims INTEGER NOT NULL);
CREATE TABLE vok_axes(id INTEGER NOT NULL, dim INTEGER NOT NULL, name TEXT NOT NULL,
  unit TEXT NOT NULL, start REAL NOT NULL, step REAL NOT NULL, count INTEGER NOT NULL,
  max_count INTEGER NOT NULL, PRIMARY KEY(id, dim)) WITHOUT ROWID;
CREATE TABLE vok_blocks(key INTEGER PRIMARY KEY, data BLOB NOT NULL);
CREATE TABLE vok_tables(id INTEGER PRIMARY KEY, record_length INTEGER NOT NULL,
  field_count INTEGER NOT NULL, records BLOB NOT NULL);
CREATE TABLE vok_streams(id INTEGER PRIMARY KEY, data BLOB NOT NULL);
CREATE TABLE vok_consts(name TEXT PRIMARY KEY COLLATE NOCASE, value REAL NOT NULL);
CREATE TABLE vok_definitions(name TEXT PRIMARY KEY COLLATE NOCASE, body TEXT NOT NULL);
)SQL";

// Every table with the columns the library reads: a file lacking one is foreign.
const char* const kSchemaProbe[] = {
    "SELECT key, value FROM vok_meta LIMIT 0",
    "SELECT id, name, kind, kind_name FROM vok_objects LIMIT 0",
    ("SELECT id, alias, text1, text2, unit, unit_alias, depth_unit, data_type, minimum, maximum, dims "
     "FROM vok_channels LIMIT 0"),
    "SELECT id, dim, name, unit, start, step, count, max_count FROM vok_axes LIMIT 0",
    "SELECT key, data FROM vok_blocks LIMIT 0",
    "SELECT id, record_length, field_count, records FROM vok_tables LIMIT 0",
    "SELECT id, data FROM vok_streams LIMIT 0",
    "SELECT name, value FROM vok_consts LIMIT 0",
    "SELECT name, body FROM vok_definitions LIMIT 0",
};

std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Checks the database header against the file's size before SQLite sees it,
// so that a cut-off file is refused instead of read as partly empty.
bool HeaderMatchesFile(const std::string& path, off_t fileSize) {
  unsigned char header[100];
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  const bool read = std::fread(header, 1, sizeof header, file) == sizeof header;
  std::fclose(file);
  if (!read || std::memcmp(header, "SQLite format 3", 16) != 0) return false;
  std::uint32_t pageSize = (std::uint32_t{header[16]} << 8) | header[17];
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return false;
  if (fileSize % static_cast<off_t>(pageSize) != 0) return false;
  const std::uint32_t changeCounter = BigEndian32(header + 24);
  const std::uint32_t pageCount = BigEndian32(header + 28);
  const std::uint32_t validFor = BigEndian32(header + 92);
  if (changeCounter == validFor && pageCount != 0 &&
      static_cast<off_t>(pageCount) * static_cast<off_t>(pageSize) > fileSize)
    return false;
  return true;
}

// A journal still holding its header: a writer died before committing.
bool HasHotJournal(const std::string& path) {
  static const unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
  unsigned char head[8] = {};
  std::FILE* file = std::fopen((path + "-journal").c_str(), "rb");
  if (!file) return false;
  const bool read = std::fread(head, 1, sizeof head, file) == sizeof head;
  std::fclose(file);
  return read && std::memcmp(head, kJournalMagic, sizeof head) == 0;
}

}  // namespace

CVokDatabase::~CVokDatabase() { Close(); }

bool CVokDatabase::Open(const std::string& path, bool writable, bool create) {
  Close();
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) return false;
  if (!exists && !(create && writable)) return false;
  // Another connection of this process may hold writes back; the checks below
  // read the files directly.
  CVokCoalescingVfs::PutDownHeld();
  // A journal left by a killed writer is rolled back by the next opener; the
  // header then may not match the file yet, so leave that check to SQLite.
  if (exists && !HasHotJournal(path) && !HeaderMatchesFile(path, st.st_size)) return false;

  // Readers open read-write when the file allows it, so that a journal left by a
  // killed writer can be rolled back; query_only then keeps them from writing.
  int openFlags = SQLITE_OPEN_NOMUTEX;
  const bool fileWritable = !exists || ::access(path.c_str(), W_OK) == 0;
  if (writable && !fileWritable) return false;
  if (!writable && !fileWritable)
    openFlags |= SQLITE_OPEN_READONLY;
  else
    openFlags |= SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE);
  if (sqlite3_open_v2(path.c_str(), &m_db, openFlags, CVokCoalescingVfs::Name()) != SQLITE_OK) {
    Close();
    return false;
  }
  m_writable = writable;
  m_created = !exists;
  const bool ok = Configure() && (m_created ? CreateSchema() : CheckSchema()) &&
                  (m_writable || Execute("PRAGMA query_only=1"));
  if (!ok) {
    Close();
    if (!exists) ::unlink(path.c_str());
    return false;
  }
  return true;
}

void CVokDatabase::Close() {
  m_statements.clear();
  // Leaving the kept journal mode lets SQLite remove the journal file, under
  // its own locks; when another connection is busy it simply stays.
  if (m_db && m_writable) ExecuteQuery("PRAGMA journal_mode=DELETE");
  if (m_db) sqlite3_close_v2(m_db);
  m_db = nullptr;
  m_writable = false;
}

bool CVokDatabase::Configure() {
  sqlite3_busy_timeout(m_db, 5000);
  sqlite3_extended_result_codes(m_db, 1);
  // A process killed mid-write leaves the journal; the next opener rolls it
  // back. Syncing to disk would guard against power loss only, at a high price.
  // The journal file is kept between writes (its header zeroed on commit),
  // which saves creating and deleting it per write; large ones are cut back.
  // New files take 16 KiB pages: every commit copies page 1 and each page a
  // window touches into the journal and back, which larger pages make cost
  // more than the samples, and smaller ones multiply the pages of a large
  // window. Files made with other page sizes keep theirs.
  // Freed pages are not zeroed: rewritten sample blocks then cost no journal copy.
  // The page cache holds every page a large window dirties, so none is spilled
  // to the file before the commit and written twice.
  return (!m_created || Execute("PRAGMA page_size=16384")) && Execute("PRAGMA synchronous=OFF") &&
         ExecuteQuery("PRAGMA journal_mode=PERSIST") && ExecuteQuery("PRAGMA journal_size_limit=16777216") &&
         ExecuteQuery("PRAGMA secure_delete=OFF") &&
         Execute("PRAGMA mmap_size=1073741824") && Execute("PRAGMA cache_size=-32768") &&
         Execute("PRAGMA trusted_schema=OFF") && Execute("PRAGMA cell_size_check=ON");
}

bool CVokDatabase::CreateSchema() {
  Transaction transaction(*this);
  if (!transaction.IsActive() || !Execute(kSchema)) return false;
  char sql[64];
  std::snprintf(sql, sizeof sql, "PRAGMA application_id=%d", kApplicationId);
  if (!Execute(sql)) return false;
  CVokStatement meta(m_db, "INSERT INTO vok_meta(key, value) VALUES('format', ?)");
  meta.Bind(1, std::string_view(kFormatVersion));
  return meta.Run() && transaction.Commit();
}

bool CVokDatabase::CheckSchema() {
  CVokStatement id(m_db, "PRAGMA application_id");
  if (!id.Step() || id.Int(0) != kApplicationId) return false;
  for (const char* probe : kSchemaProbe) {
    CVokStatement statement(m_db, probe);
    if (!statement.IsValid() || !statement.Run()) return false;
  }
  CVokStatement format(m_db, "SELECT value FROM vok_meta WHERE key='format'");
  return format.Step() && format.Text(0) == kFormatVersion;
}

CVokStatement CVokDatabase::Statement(const char* sql) {
  auto& slot = m_statements[sql];
  if (!slot) slot = std::make_unique<CVokStatement>(m_db, sql);
  if (slot->IsLentOut()) return CVokStatement(m_db, sql);
  return CVokStatement(*slot);
}

bool CVokDatabase::ExecuteQuery(const char* sql) {
  CVokStatement statement(m_db, sql);
  return statement.Run();
}

bool CVokDatabase::Execute(const char* sql) {
  return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

CVokDatabase::Transaction::Transaction(CVokDatabase& db) : m_db(db) {
  if (!db.IsOpen()) return;
  // Inside an outer transaction this one joins it; the outer one commits.
  m_nested = sqlite3_get_autocommit(db.Handle()) == 0;
  m_active = m_nested || db.Execute("BEGIN IMMEDIATE");
}

CVokDatabase::Transaction::~Transaction() {
  if (m_active && !m_nested) m_db.Execute("ROLLBACK");
}

bool CVokDatabase::Transaction::Commit() {
  if (!m_active) return false;
  m_active = false;
  if (m_nested) return true;
  if (m_db.Execute("COMMIT")) return true;
  m_db.Execute("ROLLBACK");
  return false;
}
