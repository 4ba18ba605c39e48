/*
 * Loads, writes and looks up table definitions. Read finds the system file, ReadFile loads its
 * bytes and Parse turns them into definitions, which reach the member list through Add, so that
 * names stay unique ignoring case. WriteFile goes the other way with Format. Texts live in
 * fixed-size fields, so MakeTable and GetTablePointer cut names by the same rule before they are
 * stored or compared.
 */
#include "suite/datalib/DefaultTableManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/core/String.h"

namespace {

constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;
constexpr std::size_t kMaxFields = 4096;

std::mutex g_systemDirMutex;
std::string g_systemDir;

// Empty parts are kept, so a blank label still holds its place: FIELD, A, nothing, INT, 4 gives
// five parts. An empty line gives one empty part, so the first part can be read without a check.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> parts;
  std::size_t begin = 0;
  while (true) {
    const std::size_t tab = line.find('\t', begin);
    parts.push_back(line.substr(begin, tab == std::string::npos ? std::string::npos : tab - begin));
    if (tab == std::string::npos) break;
    begin = tab + 1;
  }
  return parts;
}

bool IsKnownType(const std::string& type) {
  for (const char* known : {"CHAR", "SHORT", "INT", "LONG", "FLOAT", "DOUBLE", "STRING"})
    if (corvane::EqualsNoCase(type, known)) return true;
  return false;
}

// A tab or line end inside a text would split it into extra parts or lines when read back, so each
// becomes one space.
std::string CleanText(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return text;
}

}  // namespace

// Parsed tables hold at most 4096 fields of length 65535, a sum of 268431360, which fits an int.
int tagVOK_DEFAULT_TABLE::GetRecordLength() const {
  int length = 0;
  for (const auto& field : fields) length += field.length;
  return length;
}

CDefaultTableManager::CDefaultTableManager(const char* /*mode*/) {}

void CDefaultTableManager::SetSystemDir(const std::string& dir) {
  std::lock_guard<std::mutex> lock(g_systemDirMutex);
  g_systemDir = dir;
}

std::string CDefaultTableManager::GetSystemDir() {
  std::string dir;
  {
    std::lock_guard<std::mutex> lock(g_systemDirMutex);
    dir = g_systemDir;
  }
  // The environment is consulted only when the application has set no folder. A result that is
  // still empty gets no slash, so GetSystemFilePath can tell that there is no folder and Read
  // fails instead of trying a relative path.
  if (dir.empty()) {
    const char* env = std::getenv("CORVANE_SYSTEM_DIR");
    if (env) dir = env;
  }
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

std::string CDefaultTableManager::GetSystemFilePath() {
  const std::string dir = GetSystemDir();
  return dir.empty() ? std::string() : dir + kFileName;
}

BOOL CDefaultTableManager::Read() {
  // ReadFile returns before Parse when the file cannot be opened or is too large, and then leaves
  // the list alone; clearing here makes sure no earlier definitions survive a failed Read.
  m_tables.clear();
  const std::string path = GetSystemFilePath();
  return !path.empty() && ReadFile(path);
}

BOOL CDefaultTableManager::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return FALSE;
  std::string text;
  char chunk[8192];
  // The last short chunk makes read fail but still reports its bytes through gcount. A file of
  // 10000 bytes arrives as 8192 and then 1808, and the next pass gets 0 and ends the loop.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) return FALSE;
  }
  return Parse(text);
}

// Definitions are gathered in a local list and replace the members only after the whole text has
// passed; any bad line leaves the manager empty. The table pointer doubles as the state: set
// between TABLE and END, null outside.
BOOL CDefaultTableManager::Parse(const std::string& text) {
  std::vector<tagVOK_DEFAULT_TABLE> tables;
  tagVOK_DEFAULT_TABLE* table = nullptr;
  std::istringstream lines(text);
  std::string line;
  auto fail = [&]() {
    m_tables.clear();
    return FALSE;
  };
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto parts = SplitTabs(line);
    const std::string& tag = parts[0];
    // A new TABLE is accepted only while none is open. This also keeps the pointer valid, since
    // the list cannot grow and move its elements while the pointer is in use.
    if (tag == "TABLE" && parts.size() >= 2 && !table) {
      tables.push_back(MakeTable(parts[1], parts.size() > 2 ? parts[2] : "", {}));
      table = &tables.back();
    } else if (tag == "FIELD" && parts.size() == 5 && table) {
      const int length = corvane::ParseInt(parts[4]);
      // The length must fit the WORD it is stored in, so it is checked here; MakeField would
      // silently clamp it.
      if (!IsKnownType(parts[3]) || length < 0 || length > 0xFFFF || table->fields.size() >= kMaxFields)
        return fail();
      table->fields.push_back(MakeField(parts[1], parts[2], parts[3], length));
    } else if (tag == "OPTION" && parts.size() >= 2 && table && !table->fields.empty()) {
      auto& field = table->fields.back();
      // The count is checked before the write, which would otherwise land beyond the options
      // array. An extra option fails the whole text here, whereas MakeField drops it.
      if (field.optionCount >= VOK_MAX_OPTIONS) return fail();
      corvane::CopyToField(field.options[field.optionCount], sizeof field.options[0], parts[1]);
      ++field.optionCount;
    } else if (tag == "END" && table) {
      table = nullptr;
    } else {
      return fail();
    }
  }
  // The text ended inside a table that has no END.
  if (table) return fail();
  m_tables.clear();
  // Add lets a later definition of the same name replace the earlier one, in the earlier one's
  // place.
  for (const auto& t : tables) Add(t);
  return TRUE;
}

// The label's tab is written even when the label is empty, because Parse wants exactly five parts
// in a FIELD line.
std::string CDefaultTableManager::Format(const tagVOK_DEFAULT_TABLE& definition) {
  std::string out = "TABLE\t" + CleanText(corvane::FromField(definition.name, sizeof definition.name)) + "\t" +
                    CleanText(corvane::FromField(definition.label, sizeof definition.label)) + "\n";
  for (const auto& field : definition.fields) {
    out += "FIELD\t" + CleanText(corvane::FromField(field.name, sizeof field.name)) + "\t" +
           CleanText(corvane::FromField(field.label, sizeof field.label)) + "\t" +
           CleanText(corvane::FromField(field.typeName, sizeof field.typeName)) + "\t" +
           std::to_string(field.length) + "\n";
    for (int i = 0; i < field.optionCount && i < VOK_MAX_OPTIONS; ++i)
      out += "OPTION\t" + CleanText(corvane::FromField(field.options[i], sizeof field.options[i])) + "\n";
  }
  return out + "END\n";
}

BOOL CDefaultTableManager::WriteFile(const std::string& path, const std::vector<tagVOK_DEFAULT_TABLE>& definitions) {
  std::string text = "# Default-table definitions\n";
  for (const auto& definition : definitions) text += Format(definition);
  // The text goes to a neighbouring file first and the rename puts it in place, so path is
  // untouched when the write reports a failure. The inner block closes the stream before the
  // rename.
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out.write(text.data(), static_cast<std::streamsize>(text.size()))) return FALSE;
  }
  return std::rename(temp.c_str(), path.c_str()) == 0;
}

// The pointer leads into the member list, so it must not be kept across Add, Clear or another
// read. The key is cut like a stored name, so a name that was too long when stored is still found
// by its full text.
const tagVOK_DEFAULT_TABLE* CDefaultTableManager::GetTablePointer(const char* name) const {
  if (!name) return nullptr;
  const std::string key = corvane::TruncateUtf8(name, VOK_NAME_MAX);
  if (key.empty()) return nullptr;
  for (const auto& table : m_tables)
    if (corvane::EqualsNoCase(corvane::FromField(table.name, sizeof table.name), key)) return &table;
  return nullptr;
}

void CDefaultTableManager::Add(const tagVOK_DEFAULT_TABLE& definition) {
  const std::string name = corvane::FromField(definition.name, sizeof definition.name);
  for (auto& table : m_tables) {
    if (corvane::EqualsNoCase(corvane::FromField(table.name, sizeof table.name), name)) {
      table = definition;
      return;
    }
  }
  m_tables.push_back(definition);
}

tagVOK_TABLE_FIELD CDefaultTableManager::MakeField(const std::string& name, const std::string& label,
                                                   const std::string& typeName, int length,
                                                   const std::vector<std::string>& options) {
  tagVOK_TABLE_FIELD field{};
  corvane::CopyToField(field.name, sizeof field.name, name);
  corvane::CopyToField(field.label, sizeof field.label, label);
  corvane::CopyToField(field.typeName, sizeof field.typeName, typeName);
  // Out-of-range lengths are clamped: -1 becomes 0 and 70000 becomes 65535.
  field.length = static_cast<WORD>(length < 0 ? 0 : (length > 0xFFFF ? 0xFFFF : length));
  for (const auto& option : options) {
    if (field.optionCount >= VOK_MAX_OPTIONS) break;
    corvane::CopyToField(field.options[field.optionCount++], sizeof field.options[0], option);
  }
  return field;
}

tagVOK_DEFAULT_TABLE CDefaultTableManager::MakeTable(const std::string& name, const std::string& label,
                                                     const std::vector<tagVOK_TABLE_FIELD>& fields) {
  tagVOK_DEFAULT_TABLE table{};
  corvane::CopyToField(table.name, sizeof table.name, corvane::TruncateUtf8(name, VOK_NAME_MAX));
  corvane::CopyToField(table.label, sizeof table.label, label);
  table.fields = fields;
  return table;
}
