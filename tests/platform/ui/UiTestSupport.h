#pragma once
// Shared set-up for framework tests: a fresh settings file and resources.
#include <string>

#include "platform/core/ResourceRegistry.h"
#include "platform/os/SettingsStore.h"
#include "tests/support/TestTempDir.h"

// Points the settings store at a temp folder and empties the resource registry.
class UiTestEnvironment {
 public:
  UiTestEnvironment();
  ~UiTestEnvironment();
  UiTestEnvironment(const UiTestEnvironment&) = delete;
  UiTestEnvironment& operator=(const UiTestEnvironment&) = delete;
  TestTempDir temp{"corvane-ui"};
};
