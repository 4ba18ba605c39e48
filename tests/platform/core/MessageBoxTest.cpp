/*
 * Runs message boxes without a user: while a CScriptedMessageBox is alive, AfxMessageBox calls
 * land in it, are answered from its queue and can be read back from Shown() in call order. The
 * tests with the fixture start from a reset registry holding two strings, since boxes may be
 * raised by string id. The last test works on the same ResourceRegistry singleton directly, so it
 * resets it itself before and after.
 */
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include "platform/core/ArchiveException.h"
#include "platform/core/FileException.h"
#include "platform/core/MemoryException.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/core/UserException.h"

namespace {

class MessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResourceRegistry::Instance().Reset();
    ResourceRegistry::Instance().AddString(0, 7305, "Program %1 not found.");
    ResourceRegistry::Instance().AddString(0, 7252, "Save the changes?");
  }
  void TearDown() override { ResourceRegistry::Instance().Reset(); }
};

TEST_F(MessageBoxTest, RecordsEachMessageAndReplaysQueuedAnswers) {
  CScriptedMessageBox boxes;
  boxes.QueueAnswer(IDNO);
  boxes.QueueAnswer(IDCANCEL);
  // Answers come back in the order queued and are not matched against the buttons on offer: the
  // MB_OK box two lines down returns the queued IDCANCEL.
  EXPECT_EQ(AfxMessageBox(7252, MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(AfxMessageBox(7305, MB_OK | MB_ICONSTOP, "/opt/bin/calc"), IDCANCEL);
  EXPECT_EQ(AfxMessageBox("Paste Curve Error!"), IDOK);        // queue empty: the first button
  EXPECT_EQ(AfxMessageBox("Again?", MB_YESNO), IDYES);
  ASSERT_EQ(boxes.Shown().size(), 4u);
  const auto& first = boxes.Shown()[0];
  EXPECT_EQ(first.stringId, 7252u);
  EXPECT_EQ(first.Icon(), MB_ICONQUESTION);
  EXPECT_EQ(first.Buttons(), MB_YESNOCANCEL);
  const auto& second = boxes.Shown()[1];
  EXPECT_EQ(second.text, "Program /opt/bin/calc not found.");
  EXPECT_EQ(second.argument, "/opt/bin/calc");
  EXPECT_EQ(second.Icon(), MB_ICONSTOP);
  const auto& third = boxes.Shown()[2];
  EXPECT_EQ(third.stringId, 0u);
  EXPECT_EQ(third.text, "Paste Curve Error!");
  EXPECT_EQ(third.Icon(), 0u);
}

// The inner script takes over as host while it lives, and its destructor hands the role back. The
// box raised after the block therefore reaches outer, whose list holds one entry and not two.
TEST_F(MessageBoxTest, NestedScriptsRestoreThePreviousHost) {
  CScriptedMessageBox outer;
  {
    CScriptedMessageBox inner;
    AfxMessageBox("inner");
    EXPECT_EQ(inner.Shown().size(), 1u);
  }
  AfxMessageBox("outer");
  ASSERT_EQ(outer.Shown().size(), 1u);
  EXPECT_EQ(outer.Shown()[0].text, "outer");
}

TEST_F(MessageBoxTest, ExceptionsReportTheirOwnMessage) {
  CScriptedMessageBox boxes;
  CFileException(CFileException::accessDenied, 13, "/d/W.cvf").ReportError();
  // Passing MB_OK replaces the default style, so this box has no icon, while the file exception
  // above keeps the exclamation mark.
  CArchiveException(CArchiveException::endOfFile, "/d/W.cvf").ReportError(MB_OK);
  CMemoryException().ReportError();
  CUserException().ReportError();  // the user was told already
  ASSERT_EQ(boxes.Shown().size(), 3u);
  EXPECT_NE(boxes.Shown()[0].text.find("/d/W.cvf"), std::string::npos);
  EXPECT_EQ(boxes.Shown()[0].Icon(), MB_ICONEXCLAMATION);
  EXPECT_NE(boxes.Shown()[1].text.find("ends before"), std::string::npos);
  EXPECT_EQ(boxes.Shown()[1].Icon(), 0u);
  EXPECT_EQ(boxes.Shown()[2].text, "Out of memory.");

  char small[8];
  // Eight bytes hold seven characters and the terminator, so "Out of memory." is cut to "Out of "
  // and the call still reports success.
  EXPECT_TRUE(CMemoryException().GetErrorMessage(small, sizeof small));
  EXPECT_STREQ(small, "Out of ");
  EXPECT_THROW(AfxThrowUserException(), CException);
  EXPECT_THROW(AfxThrowArchiveException(CArchiveException::badClass), std::exception);
}

TEST(ResourceRegistry, ModulesChainAndHandleSwitching) {
  auto& registry = ResourceRegistry::Instance();
  registry.Reset();
  const HINSTANCE module = registry.RegisterModule("corvane");
  registry.AddString(0, 61442, "All files (*.*)");
  registry.AddString(module, 3610, "\nCorvane\n");
  registry.Add(module, ResourceType::Dialog, 5619, std::string("dialog 5619"));
  registry.Add(module, ResourceType::Menu, 5619, 42);
  EXPECT_EQ(*registry.Find<std::string>(ResourceType::Dialog, 5619), "dialog 5619");
  EXPECT_EQ(*registry.Find<int>(ResourceType::Menu, 5619), 42);
  // A missing entry gives a null pointer, so callers must check before dereferencing.
  EXPECT_EQ(registry.Find<int>(ResourceType::Toolbar, 5619), nullptr);
  EXPECT_EQ(AfxFindResourceHandle(5619, ResourceType::Dialog), module);
  CString text;
  EXPECT_TRUE(text.LoadString(3610));  // found through the chain
  // A failed load empties the string; the text of 3610 loaded just before does not survive.
  EXPECT_FALSE(text.LoadString(1));
  EXPECT_TRUE(text.IsEmpty());
  try {
    // Leaving by exception is the case that matters: stack unwinding must run the scope's
    // destructor so that the handle is back at 0 afterwards.
    CResourceHandleScope scope(module);
    EXPECT_EQ(AfxGetResourceHandle(), module);
    throw std::runtime_error("dialog failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(AfxGetResourceHandle(), 0);
  registry.Reset();
}

}  // namespace
