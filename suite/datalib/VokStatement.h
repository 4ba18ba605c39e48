#pragma once
// A prepared SQLite statement: its own, finalised when it goes, or lent by a
// database's cache (CVokDatabase::Statement), reset when it goes. A statement
// left on a row keeps the file's read lock, which holds off every other
// connection's commit; the reset gives it back when its user is done.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

class CVokStatement {
 public:
  CVokStatement(sqlite3* db, const char* sql);
  ~CVokStatement();
  // Uses the prepared statement of owner, which must outlive it.
  explicit CVokStatement(CVokStatement& owner);
  CVokStatement(const CVokStatement&) = delete;
  CVokStatement& operator=(const CVokStatement&) = delete;

  bool IsValid() const { return m_stmt != nullptr; }
  bool IsLentOut() const { return m_lentOut; }
  CVokStatement& Bind(int index, std::int64_t value);
  CVokStatement& Bind(int index, double value);
  CVokStatement& Bind(int index, std::string_view text);
  CVokStatement& BindBlob(int index, const void* data, std::size_t bytes);
  CVokStatement& BindZeroBlob(int index, std::int64_t bytes);
  // True while a row is available; false at the end or on error (see Failed).
  bool Step();
  // Runs to completion; true when it finished without error.
  bool Run();
  bool Failed() const { return m_failed; }
  void Reset();

  std::int64_t Int(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;
  const void* Blob(int column) const;
  int Bytes(int column) const;
  bool IsNull(int column) const;

 private:
  sqlite3_stmt* m_stmt = nullptr;
  CVokStatement* m_owner = nullptr;  // set when lent
  bool m_lentOut = false;
  bool m_failed = false;
};
