#pragma once
// Default-table definitions: how each kind of table's records are laid out.
// The system definitions live in DefaultTables.def in the system folder; each
// data file stores its own copy.
//
// Definitions file (UTF-8, LF or CR LF, TAB-separated, '#' starts a comment):
//   TABLE <name> <label>
//   FIELD <name> <label> <type> <length>
//   OPTION <text>            (up to 64 per field, in order)
//   END
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "suite/datalib/VokRecords.h"

class CDefaultTableManager {
 public:
  static constexpr const char* kFileName = "DefaultTables.def";

  // The mode is the definitions file's open mode; always read as text.
  explicit CDefaultTableManager(const char* mode = "rt");

  // The system folder: set by the application, else $CORVANE_SYSTEM_DIR.
  static void SetSystemDir(const std::string& dir);
  static std::string GetSystemDir();
  static std::string GetSystemFilePath();

  // Reads the system definitions file; FALSE (and none) when it is missing or malformed.
  BOOL Read();
  BOOL ReadFile(const std::string& path);
  BOOL Parse(const std::string& text);
  static std::string Format(const tagVOK_DEFAULT_TABLE& definition);
  static BOOL WriteFile(const std::string& path, const std::vector<tagVOK_DEFAULT_TABLE>& definitions);

  // Looks a definition up by the first 15 bytes of name, ignoring case; NULL when none.
  const tagVOK_DEFAULT_TABLE* GetTablePointer(const char* name) const;
  void Add(const tagVOK_DEFAULT_TABLE& definition);
  void Clear() { m_tables.clear(); }
  const std::vector<tagVOK_DEFAULT_TABLE>& GetTables() const { return m_tables; }

  // A field entry from its parts (texts cut to their fields, at most 64 options).
  static tagVOK_TABLE_FIELD MakeField(const std::string& name, const std::string& label,
                                      const std::string& typeName, int length,
                                      const std::vector<std::string>& options = {});
  static tagVOK_DEFAULT_TABLE MakeTable(const std::string& name, const std::string& label,
                                        const std::vector<tagVOK_TABLE_FIELD>& fields);

 private:
  std::vector<tagVOK_DEFAULT_TABLE> m_tables;
};
