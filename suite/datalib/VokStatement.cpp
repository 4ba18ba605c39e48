/*
 * Wraps one SQLite prepared statement from binding through stepping to column reads. One failure
 * flag runs through it: a failed prepare or bind sets it, Step then refuses to run, and Run
 * reports it, so a caller can chain binds and test once at the end. A lent object works on its
 * owner's sqlite3_stmt and hands it back reset, while an owning one finalises it.
 */
#include "suite/datalib/VokStatement.h"

CVokStatement::CVokStatement(sqlite3* db, const char* sql) {
  if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    m_failed = true;
  }
}

CVokStatement::CVokStatement(CVokStatement& owner)
    : m_stmt(owner.m_stmt), m_owner(&owner), m_failed(owner.m_stmt == nullptr) {
  owner.m_lentOut = true;
}

CVokStatement::~CVokStatement() {
  if (!m_owner) {
    sqlite3_finalize(m_stmt);
    return;
  }
  Reset();
  m_owner->m_lentOut = false;
}

CVokStatement& CVokStatement::Bind(int index, std::int64_t value) {
  if (m_stmt && sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK) m_failed = true;
  return *this;
}

CVokStatement& CVokStatement::Bind(int index, double value) {
  if (m_stmt && sqlite3_bind_double(m_stmt, index, value) != SQLITE_OK) m_failed = true;
  return *this;
}

CVokStatement& CVokStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's text may go as soon as Bind
  // returns.
  if (m_stmt && sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT) != SQLITE_OK)
    m_failed = true;
  return *this;
}

CVokStatement& CVokStatement::BindBlob(int index, const void* data, std::size_t bytes) {
  // SQLite binds NULL for a null pointer whatever the length, so an empty buffer gets "" instead
  // and is stored as a zero-length blob.
  if (m_stmt && sqlite3_bind_blob64(m_stmt, index, data ? data : "", bytes, SQLITE_TRANSIENT) != SQLITE_OK)
    m_failed = true;
  return *this;
}

CVokStatement& CVokStatement::BindZeroBlob(int index, std::int64_t bytes) {
  if (m_stmt && sqlite3_bind_zeroblob64(m_stmt, index, static_cast<sqlite3_uint64>(bytes)) != SQLITE_OK)
    m_failed = true;
  return *this;
}

bool CVokStatement::Step() {
  if (!m_stmt || m_failed) return false;
  const int rc = sqlite3_step(m_stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) m_failed = true;
  return false;
}

bool CVokStatement::Run() {
  while (Step()) {
  }
  return !m_failed;
}

void CVokStatement::Reset() {
  if (!m_stmt) return;
  sqlite3_reset(m_stmt);
  sqlite3_clear_bindings(m_stmt);
  // Reached only with a prepared statement: one that failed to prepare stays failed after Reset.
  m_failed = false;
}

std::int64_t CVokStatement::Int(int column) const { return sqlite3_column_int64(m_stmt, column); }
double CVokStatement::Real(int column) const { return sqlite3_column_double(m_stmt, column); }

std::string CVokStatement::Text(int column) const {
  const auto* text = sqlite3_column_text(m_stmt, column);
  // Asked after sqlite3_column_text, which may convert the value: the count is then that of the
  // converted text. Passing it on keeps embedded zero bytes.
  const int bytes = sqlite3_column_bytes(m_stmt, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes)) : std::string();
}

const void* CVokStatement::Blob(int column) const { return sqlite3_column_blob(m_stmt, column); }
int CVokStatement::Bytes(int column) const { return sqlite3_column_bytes(m_stmt, column); }
bool CVokStatement::IsNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }
