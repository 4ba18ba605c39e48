#pragma once
// Shared set-up for framework tests: a fresh settings file and resources.
#include <string>

#include "platform/core/ResourceRegistry.h"
#include "platform/os/SettingsStore.h"

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return m_path; }
  std::string File(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

// Points the settings store at a temp folder and empties the resource registry.
class UiTestEnvironment {
 public:
  UiTestEnvironment();
  ~UiTestEnvironment();
  UiTestEnvironment(const UiTestEnvironment&) = delete;
  UiTestEnvironment& operator=(const UiTestEnvironment&) = delete;
  TempDir temp;
};
