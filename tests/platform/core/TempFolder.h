/*
 * Ties a folder on disk to an object's lifetime; Path() only builds names and creates nothing.
 */
#pragma once
// A unique temporary folder per test, removed with its content afterwards.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvane-platform-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so m_path is taken afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  // A copy would delete the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path(const std::string& name = "") const { return name.empty() ? m_path : m_path + "/" + name; }

 private:
  std::string m_path;
};
