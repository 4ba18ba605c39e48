/*
 * Loads a plug-in library and follows its class from registration, through lookup by name and
 * creation of an object, to its removal on unload; failed loads are checked too. The class
 * pointers lead into the library, so they are used only before Free.
 */
#include "platform/os/DynamicLibrary.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"

namespace {

TEST(DynamicLibrary, PluginRegistersItsClassOnLoad) {
  EXPECT_EQ(CRuntimeClass::FromName("CTestPluginObj"), nullptr);
  CDynamicLibrary library(OS_TEST_PLUGIN);
  ASSERT_TRUE(library.IsLoaded()) << DynamicLibraryError();
  const CRuntimeClass* registered = CRuntimeClass::FromName("CTestPluginObj");
  ASSERT_NE(registered, nullptr);

  using Factory = const CRuntimeClass* (*)();
  const auto factory = library.Symbol<Factory>("GetObjRuntimeClass");
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(factory(), registered);
  EXPECT_TRUE(registered->IsDerivedFrom(RUNTIME_CLASS(CObject)));
  CObject* made = registered->CreateObject();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRuntimeClass(), registered);
  // The destructor's code lies in the library, so the object has to go before Free.
  delete made;

  EXPECT_EQ(library.Symbol<Factory>("NoSuchExport"), nullptr);
  library.Free();
  EXPECT_EQ(CRuntimeClass::FromName("CTestPluginObj"), nullptr);  // unloading unregisters
}

TEST(DynamicLibrary, MissingLibraryLoadsNothing) {
  EXPECT_EQ(LoadLibrary("/nonexistent/plugin.so"), nullptr);
  EXPECT_FALSE(DynamicLibraryError().empty());
  EXPECT_EQ(LoadLibrary(""), nullptr);
}

}  // namespace
