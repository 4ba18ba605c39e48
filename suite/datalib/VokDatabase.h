#pragma once
// The SQLite database behind one open data file: validation on open, the
// schema, transactions and cached statements.
#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>

#include "suite/datalib/VokStatement.h"

class CVokDatabase {
 public:
  CVokDatabase() = default;
  ~CVokDatabase();
  CVokDatabase(const CVokDatabase&) = delete;
  CVokDatabase& operator=(const CVokDatabase&) = delete;

  // Opens an existing data file (refusing foreign, truncated or damaged ones),
  // or creates a new one when create is set and the path does not exist.
  bool Open(const std::string& path, bool writable, bool create);
  void Close();
  bool IsOpen() const { return m_db != nullptr; }
  bool IsWritable() const { return m_writable; }
  bool WasCreated() const { return m_created; }
  sqlite3* Handle() const { return m_db; }

  // A cached statement, ready for binding, lent until the returned object goes
  // (which resets it); sql is a literal, cached by its address. Asked for
  // again while lent out, the text is prepared anew.
  CVokStatement Statement(const char* sql);
  bool Execute(const char* sql);
  // Runs a statement that returns rows (such as some pragmas), ignoring them.
  bool ExecuteQuery(const char* sql);

  // One write transaction: rolled back unless committed.
  class Transaction {
   public:
    explicit Transaction(CVokDatabase& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool IsActive() const { return m_active; }
    bool Commit();

   private:
    CVokDatabase& m_db;
    bool m_active = false;
    bool m_nested = false;
  };

 private:
  bool Configure();
  bool CreateSchema();
  bool CheckSchema();

  sqlite3* m_db = nullptr;
  bool m_writable = false;
  bool m_created = false;
  std::map<const char*, std::unique_ptr<CVokStatement>> m_statements;
};
