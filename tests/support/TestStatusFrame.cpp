/*
 * Keeps a started module for the object's lifetime and reads status panes through its main frame.
 */
#include "tests/support/TestStatusFrame.h"

#include <gtest/gtest.h>

#include "module/shell/app/CorvaneApp.h"
#include "module/shell/app/CorvaneFrm.h"
#include "module/shell/app/ModuleEntry.h"
#include "platform/ui/StatusBar.h"

TestStatusFrame::TestStatusFrame() : m_app(std::make_unique<CCorvaneApp>()) {
  m_main = CorvaneModuleStart(*m_app);
  EXPECT_NE(m_main, nullptr);
}

// Members are destroyed after this body, so m_app still exists here.
TestStatusFrame::~TestStatusFrame() { CorvaneModuleStop(*m_app); }

CString TestStatusFrame::Pane(int index) const { return m_main->m_wndStatusBar.GetPaneText(index); }
