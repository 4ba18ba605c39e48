#include "tests/support/TestStatusFrame.h"

#include <gtest/gtest.h>

#include "platform/core/ResourceRegistry.h"
#include "platform/ui/StatusBar.h"
#include "suite/chartframe/SembrinFrm.h"

namespace {
constexpr UINT kFrameId = 3610;
}  // namespace

TestStatusFrame::TestStatusFrame() {
  ResourceRegistry::Instance().AddString(0, kFrameId, "\nPlot\nPlot\nPlot (*.cvf)\n.cvf\nPlot.Document\nPlot");
  m_main = new CSembrinFrm;
  EXPECT_TRUE(m_main->LoadFrame(kFrameId));
  m_app.m_pMainWnd = m_main;
}

TestStatusFrame::~TestStatusFrame() {
  m_app.m_pMainWnd = nullptr;
  m_main->DestroyWindow();
  delete m_main;
}

CString TestStatusFrame::Pane(int index) const { return m_main->m_wndStatusBar.GetPaneText(index); }
