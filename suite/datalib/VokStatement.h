#pragma once
// A prepared SQLite statement with RAII finalisation.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

class CVokStatement {
 public:
  CVokStatement(sqlite3* db, const char* sql);
  ~CVokStatement();
  CVokStatement(const CVokStatement&) = delete;
  CVokStatement& operator=(const CVokStatement&) = delete;

  bool IsValid() const { return m_stmt != nullptr; }
  CVokStatement& Bind(int index, std::int64_t value);
  CVokStatement& Bind(int index, double value);
  CVokStatement& Bind(int index, std::string_view text);
  CVokStatement& BindBlob(int index, const void* data, std::size_t bytes);
  // The bytes must stay valid until the statement has run; saves a copy.
  CVokStatement& BindStaticBlob(int index, const void* data, std::size_t bytes);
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
  bool m_failed = false;
};
