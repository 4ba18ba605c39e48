/*
 * Owns one folder made by mkdtemp for as long as the object lives; it can't be copied, as two
 * owners would remove the same folder, and an empty path after a failed mkdtemp is skipped on
 * removal.
 */
#pragma once
// A unique temporary folder per test, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

class CTempFolder {
 public:
  CTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "datalib-XXXXXX").string();
    if (mkdtemp(pattern.data())) m_path = pattern;
  }
  ~CTempFolder() {
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
  }
  CTempFolder(const CTempFolder&) = delete;
  CTempFolder& operator=(const CTempFolder&) = delete;
  std::string File(const std::string& name) const { return m_path + "/" + name; }
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};
