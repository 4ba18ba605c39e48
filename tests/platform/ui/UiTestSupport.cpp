#include "UiTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/ui/headless/HeadlessUi.h"

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "corvane-ui-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  m_path = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

UiTestEnvironment::UiTestEnvironment() {
  CSettingsStore::Instance().SetFilePath(temp.File("settings.ini"));
  ResourceRegistry::Instance().Reset();
  AfxResetHeadlessUi();
}

UiTestEnvironment::~UiTestEnvironment() {
  AfxResetHeadlessUi();
  ResourceRegistry::Instance().Reset();
  CSettingsStore::Instance().SetFilePath(temp.File("gone.ini"));
}
