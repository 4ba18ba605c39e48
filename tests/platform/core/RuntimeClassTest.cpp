/*
 * Exercises run-time class information: walking the base chain, creating objects by class name and
 * replacing a class for a while. The classes come from TestNode.h, whose macros supply the
 * descriptors that RUNTIME_CLASS refers to.
 */
#include "platform/core/RuntimeClass.h"

#include <gtest/gtest.h>

#include <memory>

#include "TestNode.h"

namespace {

TEST(RuntimeClass, KindOfFollowsTheBaseChain) {
  CTestLeaf leaf;
  EXPECT_TRUE(leaf.IsKindOf(RUNTIME_CLASS(CTestLeaf)));
  EXPECT_TRUE(leaf.IsKindOf(RUNTIME_CLASS(CTestNode)));
  EXPECT_TRUE(leaf.IsKindOf(RUNTIME_CLASS(CObject)));
  CTestNode node;
  EXPECT_FALSE(node.IsKindOf(RUNTIME_CLASS(CTestLeaf)));
  EXPECT_TRUE(node.IsSerializable());
  CTestUnserialisable plain;
  EXPECT_FALSE(plain.IsSerializable());
}

TEST(RuntimeClass, CreatesByNameAndLetsALaterRegistrationStandIn) {
  // CreateObject hands over a new object that the caller must delete, hence the unique_ptr.
  std::unique_ptr<CObject> created(CRuntimeClass::CreateObject("CTestLeaf"));
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetRuntimeClass(), RUNTIME_CLASS(CTestLeaf));
  EXPECT_EQ(CRuntimeClass::CreateObject("CNoSuchClass"), nullptr);
  EXPECT_EQ(RUNTIME_CLASS(CTestNode)->m_pBaseClass, RUNTIME_CLASS(CObject));

  // A plug-in library brings a class of the same name; while it is loaded it wins.
  static const CRuntimeClass plugin{"CTestNode", static_cast<int>(sizeof(CTestLeaf)), 0,
                                    [] { return static_cast<CObject*>(new CTestLeaf); }, RUNTIME_CLASS(CTestNode)};
  {
    // The registration lasts as long as this block. The descriptor is static and so outlives it,
    // which matters because lookups return its address.
    CRuntimeClassRegistration registration(&plugin);
    EXPECT_EQ(CRuntimeClass::FromName("CTestNode"), &plugin);
    std::unique_ptr<CObject> fromPlugin(CRuntimeClass::CreateObject("CTestNode"));
    // Being a CTestLeaf proves that the plug-in's factory ran, since the built-in class would have
    // made a plain CTestNode.
    EXPECT_TRUE(fromPlugin->IsKindOf(RUNTIME_CLASS(CTestLeaf)));
  }
  EXPECT_EQ(CRuntimeClass::FromName("CTestNode"), RUNTIME_CLASS(CTestNode));
}

}  // namespace
