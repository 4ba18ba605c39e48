#pragma once
// A settings store that mirrors registry keys and values ("HKEY_LOCAL_MACHINE\SOFTWARE\...")
// in a text file under the user's configuration folder. Key and value names
// compare ignoring ASCII case, as the registry does; subkeys enumerate in the
// order they were first written (the file's order), so tests choose it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CSettingsStore {
 public:
  // The store every caller shares; it reads its file on first use.
  static CSettingsStore& Instance();

  // Default file: $XDG_CONFIG_HOME/corvane/settings.ini (else ~/.config/...).
  static std::string DefaultFilePath();
  // Points the store at another file and reloads it (tests use a temp folder).
  void SetFilePath(const std::string& path);
  const std::string& GetFilePath() const { return m_path; }
  // Forgets everything in memory and reads the file again.
  void Reload();

  bool KeyExists(const std::string& key) const;
  void CreateKey(const std::string& key);
  // Removes the key, its values and all its subkeys.
  bool DeleteKey(const std::string& key);
  // The name of the index-th direct subkey; false past the last one.
  bool EnumSubKey(const std::string& key, int index, std::string& name) const;
  std::vector<std::string> SubKeys(const std::string& key) const;

  std::optional<std::string> ReadString(const std::string& key, const std::string& name) const;
  std::optional<int> ReadInt(const std::string& key, const std::string& name) const;
  // True for a value written as an integer.
  bool IsIntValue(const std::string& key, const std::string& name) const;
  // Writes create the key and are saved to the file at once, so nothing is lost.
  bool WriteString(const std::string& key, const std::string& name, const std::string& value);
  bool WriteInt(const std::string& key, const std::string& name, int value);
  bool DeleteValue(const std::string& key, const std::string& name);

 private:
  CSettingsStore();
  struct Value {
    bool isInt = false;
    std::string text;
  };
  struct Key {
    std::string name;  // full path as first written
    std::vector<std::pair<std::string, Value>> values;
  };
  static std::string Normalize(const std::string& key);
  Key* FindKey(const std::string& key);
  const Key* FindKey(const std::string& key) const;
  Key& Ensure(const std::string& key);
  const Value* FindValue(const std::string& key, const std::string& name) const;
  bool Write(const std::string& key, const std::string& name, Value value);
  void Load();
  bool Save() const;

  std::string m_path;
  std::vector<Key> m_keys;  // file order
};
