#pragma once
// The one temporary folder of the tests: unique per test (so suites can run
// in parallel), removed with everything in it.
#include <string>

class TestTempDir {
 public:
  // prefix names the folder, e.g. "corvane-well" -> /tmp/corvane-well-XXXXXX.
  explicit TestTempDir(const std::string& prefix = "corvane-test");
  ~TestTempDir();
  TestTempDir(const TestTempDir&) = delete;
  TestTempDir& operator=(const TestTempDir&) = delete;
  const std::string& Path() const { return m_path; }
  std::string File(const std::string& name) const { return m_path + "/" + name; }
  // Makes a folder (and its parents) below the temp folder; returns its path.
  std::string Folder(const std::string& relative) const;
  // An empty file below the temp folder.
  void Touch(const std::string& relative) const { Write(relative, ""); }
  // A file below the temp folder holding the bytes (its folders made first).
  void Write(const std::string& relative, const std::string& bytes) const;

 private:
  std::string m_path;
};
