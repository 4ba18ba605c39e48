/*
 * Keeps registry-like keys and their values in memory, backed by one text file. The file is read
 * when the instance is first used and again on Reload or SetFilePath; reads are then answered from
 * memory, while each change rewrites the whole file through Save. Lookups ignore ASCII case and
 * compare key paths in the form Normalize gives, but the spelling first written is what is stored
 * and listed.
 */
#include "platform/os/SettingsStore.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/String.h"

namespace {

// Escapes line breaks and backslashes so every value stays on one line.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    // Backslashes are doubled so that "C:\new" is written as "C:\\new"; otherwise Unescape would
    // read its "\n" as a line break.
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

std::string Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept. Before a character other than
    // 'n' or 'r', the backslash is dropped and the character stands for itself.
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char n = s[++i];
      out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Empty parts are dropped, so leading, doubled and trailing separators do not change the depth
// that SubKeys counts.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

std::string StripCr(std::string line) {
  // The file is read in binary mode, so CRLF endings leave a '\r' here. One that belongs to a
  // value is escaped and is not lost.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

CSettingsStore& CSettingsStore::Instance() {
  static CSettingsStore store;
  return store;
}

CSettingsStore::CSettingsStore() : m_path(DefaultFilePath()) { Load(); }

std::string CSettingsStore::DefaultFilePath() {
  std::string base;
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::string(home) + "/.config";
  } else {
    base = ".";
  }
  return base + "/corvane/settings.ini";
}

void CSettingsStore::SetFilePath(const std::string& path) {
  m_path = path;
  // The keys in memory are replaced by those of the new file; nothing is carried over or saved.
  Reload();
}

void CSettingsStore::Reload() {
  m_keys.clear();
  Load();
}

std::string CSettingsStore::Normalize(const std::string& key) {
  std::string out;
  for (char c : key) {
    const char folded = c == '/' ? '\\' : corvane::AsciiToUpper(c);
    // Skips leading and repeated separators: "/Software//App/" becomes "SOFTWARE\APP".
    if (folded == '\\' && (out.empty() || out.back() == '\\')) continue;
    out += folded;
  }
  while (!out.empty() && out.back() == '\\') out.pop_back();
  return out;
}

CSettingsStore::Key* CSettingsStore::FindKey(const std::string& key) {
  const std::string wanted = Normalize(key);
  for (auto& k : m_keys) {
    if (Normalize(k.name) == wanted) return &k;
  }
  return nullptr;
}

const CSettingsStore::Key* CSettingsStore::FindKey(const std::string& key) const {
  // The cast is sound because the non-const overload changes nothing; the result is const again.
  return const_cast<CSettingsStore*>(this)->FindKey(key);
}

CSettingsStore::Key& CSettingsStore::Ensure(const std::string& key) {
  if (Key* k = FindKey(key)) return *k;
  m_keys.push_back(Key{key, {}});
  return m_keys.back();
}

bool CSettingsStore::KeyExists(const std::string& key) const {
  if (FindKey(key)) return true;
  // A key that only has subkeys exists too.
  const std::string prefix = Normalize(key) + "\\";
  // The prefix ends in a backslash, so "SOFTWARE\APPLE" does not make "SOFTWARE\APP" exist.
  for (const auto& k : m_keys) {
    if (corvane::StartsWith(Normalize(k.name), prefix)) return true;
  }
  return false;
}

void CSettingsStore::CreateKey(const std::string& key) {
  if (FindKey(key)) return;
  Ensure(key);
  Save();
}

bool CSettingsStore::DeleteKey(const std::string& key) {
  const std::string wanted = Normalize(key);
  const size_t before = m_keys.size();
  // Subkeys go with their key. When nothing matches, the result is false and the file is not
  // written.
  std::erase_if(m_keys, [&](const Key& k) {
    const std::string n = Normalize(k.name);
    return n == wanted || corvane::StartsWith(n, wanted + "\\");
  });
  if (m_keys.size() == before) return false;
  return Save();
}

std::vector<std::string> CSettingsStore::SubKeys(const std::string& key) const {
  const std::string parent = Normalize(key);
  const size_t depth = SplitPath(parent).size();
  std::vector<std::string> names;
  for (const auto& k : m_keys) {
    if (!corvane::StartsWith(Normalize(k.name), parent + "\\")) continue;
    const std::vector<std::string> parts = SplitPath(k.name);  // keeps the written case
    if (parts.size() <= depth) continue;
    // The part just below the parent is the child: for a parent of depth 2,
    // "HKEY_CURRENT_USER\Software\App\Recent" gives "App". Deeper keys name the same child again,
    // hence the duplicate check, where the first spelling wins.
    const std::string& child = parts[depth];
    bool seen = false;
    for (const auto& existing : names) seen = seen || corvane::EqualsNoCase(existing, child);
    if (!seen) names.push_back(child);
  }
  return names;
}

bool CSettingsStore::EnumSubKey(const std::string& key, int index, std::string& name) const {
  // The list is rebuilt on every call, so adding or deleting keys during an enumeration can shift
  // the indexes.
  const auto names = SubKeys(key);
  if (index < 0 || static_cast<size_t>(index) >= names.size()) return false;
  name = names[static_cast<size_t>(index)];
  return true;
}

const CSettingsStore::Value* CSettingsStore::FindValue(const std::string& key, const std::string& name) const {
  const Key* k = FindKey(key);
  if (!k) return nullptr;
  for (const auto& [n, v] : k->values) {
    if (corvane::EqualsNoCase(n, name)) return &v;
  }
  return nullptr;
}

std::optional<std::string> CSettingsStore::ReadString(const std::string& key, const std::string& name) const {
  const Value* v = FindValue(key, name);
  if (!v) return std::nullopt;
  return v->text;
}

std::optional<int> CSettingsStore::ReadInt(const std::string& key, const std::string& name) const {
  const Value* v = FindValue(key, name);
  if (!v) return std::nullopt;
  // The type mark is not consulted, so a text value that parses gives a number too; IsIntValue
  // tells the two apart.
  return corvane::ParseInt(v->text);
}

bool CSettingsStore::IsIntValue(const std::string& key, const std::string& name) const {
  const Value* v = FindValue(key, name);
  return v && v->isInt;
}

bool CSettingsStore::Write(const std::string& key, const std::string& name, Value value) {
  // Writing to a missing key creates it.
  Key& k = Ensure(key);
  for (auto& [n, v] : k.values) {
    if (corvane::EqualsNoCase(n, name)) {
      // Type and text are both replaced, so a number can become a text; the name keeps its earlier
      // spelling.
      v = std::move(value);
      return Save();
    }
  }
  k.values.emplace_back(name, std::move(value));
  return Save();
}

bool CSettingsStore::WriteString(const std::string& key, const std::string& name, const std::string& value) {
  return Write(key, name, Value{false, value});
}

bool CSettingsStore::WriteInt(const std::string& key, const std::string& name, int value) {
  return Write(key, name, Value{true, std::to_string(value)});
}

bool CSettingsStore::DeleteValue(const std::string& key, const std::string& name) {
  Key* k = FindKey(key);
  if (!k) return false;
  const size_t before = k->values.size();
  std::erase_if(k->values, [&](const auto& nv) { return corvane::EqualsNoCase(nv.first, name); });
  // Save runs only if something was removed, so false means either no such value or a failed
  // write.
  return k->values.size() != before && Save();
}

// File format: "[key path]" lines, then "name=s:text" or "name=d:number" lines.
void CSettingsStore::Load() {
  std::ifstream in(m_path, std::ios::binary);
  // A file that is missing or cannot be opened leaves the store empty.
  if (!in) return;
  Key* current = nullptr;
  std::string line;
  while (std::getline(in, line)) {
    line = StripCr(line);
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      // A repeated header continues the key already loaded, even when its case differs.
      current = &Ensure(line.substr(1, line.size() - 2));
      continue;
    }
    // The first '=' ends the name; later ones belong to the value.
    const size_t eq = line.find('=');
    // The three characters are '=' and the type mark. In "Size=d:12" eq is 4, the mark starts at 5
    // and the text at 7; "Name=s:" is just long enough and gives an empty text. Lines before the
    // first header are skipped.
    if (!current || eq == std::string::npos || line.size() < eq + 3) continue;
    const std::string name = Unescape(line.substr(0, eq));
    const bool isInt = line.compare(eq + 1, 2, "d:") == 0;
    current->values.emplace_back(name, Value{isInt, Unescape(line.substr(eq + 3))});
  }
}

bool CSettingsStore::Save() const {
  std::error_code ec;
  const std::filesystem::path path(m_path);
  // The error code is not examined here: if the folder is still missing, opening the temporary
  // file fails and Save returns false.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // Write a sibling file and rename it, so a failed write never truncates the store.
  const std::string temp = m_path + ".tmp";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (const auto& k : m_keys) {
      out << '[' << k.name << "]\n";
      for (const auto& [n, v] : k.values) {
        std::string escapedName = Escape(n);
        // '=' ends the name, so it cannot be part of one.
        std::replace(escapedName.begin(), escapedName.end(), '=', '_');
        out << escapedName << '=' << (v.isInt ? "d:" : "s:") << Escape(v.text) << '\n';
      }
    }
    // Flushing brings out buffered write errors while the old file is still in place.
    if (!out.flush()) return false;
  }
  std::filesystem::rename(temp, m_path, ec);
  return !ec;
}
