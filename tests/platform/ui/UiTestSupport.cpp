/*
 * Resets shared UI, resource and settings state around a test; the destructor's body runs while
 * the temp folder still exists.
 */
#include "UiTestSupport.h"

#include "platform/ui/headless/HeadlessUi.h"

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
