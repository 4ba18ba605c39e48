#pragma once
// The process-wide state every module test starts from: its own settings
// file, every library's resources registered afresh, headless services and
// no drawing gesture under way.
#include "tests/support/TestTempDir.h"

void SetUpModuleTest(const TestTempDir& temp);
// Undoes the set-up; the settings move off the temp folder before it goes.
void TearDownModuleTest(const TestTempDir& temp);
// Points a well-base folder ("TemplateDir", "BinDir", ...) at a path.
void SetSuiteFolder(const char* valueName, const std::string& path);
