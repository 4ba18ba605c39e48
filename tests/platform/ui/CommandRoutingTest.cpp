/*
 * Sends command ids into a chain of two targets and checks which handler answers. The inner target
 * searches its own message map and then passes the command to the outer one, whose map is searched
 * before that of its base class. State queries travel the same way but reach update handlers.
 * Command handlers leave their names in the shared g_log, which the fixture clears before each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CmdTarget.h"
#include "platform/ui/CmdUI.h"

namespace {

std::vector<std::string> g_log;

class CInner : public CCmdTarget {
 public:
  // Not owned; null ends the chain.
  CCmdTarget* m_pNext = nullptr;
  bool m_bEnable = false;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo) override {
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pInfo)) return TRUE;
    // Code and extra data are passed on unchanged, so state queries follow the same route as
    // commands.
    return m_pNext ? m_pNext->OnCmdMsg(nID, nCode, pExtra, pInfo) : FALSE;
  }

 protected:
  void OnShared() { g_log.push_back("inner"); }
  void OnScript(UINT nID) { g_log.push_back("script " + std::to_string(nID)); }
  void OnUpdateShared(CCmdUI* pCmdUI) {
    // The enabled state follows m_bEnable while the check mark is always set, so a test can tell
    // the two apart.
    pCmdUI->Enable(m_bEnable);
    pCmdUI->SetCheck(1);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CInner, CCmdTarget)
  ON_COMMAND(100, OnShared)
  ON_COMMAND_RANGE(41700, 41899, OnScript)
  ON_UPDATE_COMMAND_UI(100, OnUpdateShared)
END_MESSAGE_MAP()

class COuterBase : public CCmdTarget {
 protected:
  void OnBaseOnly() { g_log.push_back("outer base"); }
  DECLARE_MESSAGE_MAP()
};

// Id 100 is here as well so that COuter's own entry has something to hide.
BEGIN_MESSAGE_MAP(COuterBase, CCmdTarget)
  ON_COMMAND(200, OnBaseOnly)
  ON_COMMAND(100, OnBaseOnly)
END_MESSAGE_MAP()

class COuter : public COuterBase {
 protected:
  void OnShared() { g_log.push_back("outer"); }
  // The whole range shares this handler, which marks 301 and clears the others.
  void OnUpdateRadio(CCmdUI* pCmdUI) { pCmdUI->SetRadio(pCmdUI->m_nID == 301); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COuter, COuterBase)
  ON_COMMAND(100, OnShared)
  ON_UPDATE_COMMAND_UI_RANGE(300, 302, OnUpdateRadio)
END_MESSAGE_MAP()

class CommandRouting : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    inner.m_pNext = &outer;
  }
  CInner inner;
  COuter outer;
};

TEST_F(CommandRouting, FirstTargetInChainWinsAndDerivedMapBeforeBase) {
  EXPECT_TRUE(AfxDispatchCommand(&inner, 100));
  EXPECT_TRUE(AfxDispatchCommand(&outer, 100));  // COuter's entry hides COuterBase's
  EXPECT_TRUE(AfxDispatchCommand(&inner, 200));  // falls through to the base map of the next target
  // No map holds 999, so it runs through both targets and returns FALSE without a log entry.
  EXPECT_FALSE(AfxDispatchCommand(&inner, 999));
  EXPECT_EQ(g_log, (std::vector<std::string>{"inner", "outer", "outer base"}));
}

TEST_F(CommandRouting, RangeHandlersReceiveTheCommandId) {
  // The ids are one below the range, its two ends and one above; both ends belong to it.
  for (UINT id : {41699u, 41700u, 41899u, 41900u}) AfxDispatchCommand(&inner, id);
  EXPECT_EQ(g_log, (std::vector<std::string>{"script 41700", "script 41899"}));
}

TEST_F(CommandRouting, UpdateHandlersAndDisableWithoutHandler) {
  const CommandState shared = AfxQueryCommandState(&inner, 100);
  EXPECT_TRUE(shared.updateHandled);
  EXPECT_FALSE(shared.enabled);  // the handler said so, even though 100 has a command handler
  EXPECT_EQ(shared.check, 1);
  inner.m_bEnable = true;
  EXPECT_TRUE(AfxQueryCommandState(&inner, 100).enabled);

  // No update handler: enabled exactly when someone handles the command.
  EXPECT_TRUE(AfxQueryCommandState(&inner, 200).enabled);
  EXPECT_FALSE(AfxQueryCommandState(&inner, 42731).enabled);
  // Passing FALSE switches off the disabling of commands that nobody handles, so 42731 now counts
  // as enabled.
  EXPECT_TRUE(AfxQueryCommandState(&inner, 42731, FALSE).enabled);

  // The update handler for 301 sits in the outer target, so this query also shows that updates
  // pass through the chain.
  EXPECT_EQ(AfxQueryCommandState(&inner, 301).check, 1);
  EXPECT_TRUE(AfxQueryCommandState(&inner, 301).radio);
  EXPECT_EQ(AfxQueryCommandState(&inner, 300).check, 0);
  EXPECT_TRUE(g_log.empty());  // probing never runs command handlers
}

}  // namespace
