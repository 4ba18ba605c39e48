/*
 * Creates a uniquely named folder in the system's temporary directory, fills it on request and
 * deletes the whole tree on destruction.
 */
#include "tests/support/TestTempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

TestTempDir::TestTempDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp replaces the six X characters in place, so pattern then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  m_path = pattern;
}

TestTempDir::~TestTempDir() {
  std::error_code ec;
  // Errors go into ec, so a failed removal does not throw from the destructor.
  std::filesystem::remove_all(m_path, ec);
}

std::string TestTempDir::Folder(const std::string& relative) const {
  const std::string path = File(relative);
  std::filesystem::create_directories(path);
  return path;
}

void TestTempDir::Write(const std::string& relative, const std::string& bytes) const {
  const std::filesystem::path path = File(relative);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}
