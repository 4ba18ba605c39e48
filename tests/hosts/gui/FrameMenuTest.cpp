// The main frame opens with the menus of its resource; idle-time update
// handlers drive the real menu items; choosing an item runs its command.
#include <wx/frame.h>
#include <wx/mdi.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "HostTestSupport.h"
#include "hosts/gui/host/CommandIds.h"
#include "hosts/gui/host/MainFrameWindow.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/ToolBar.h"

namespace hosttest {
namespace {

using FrameMenuTest = HostTest;

// Follows commands between the framework and the toolkit's menus and toolbar. Framework ids are
// translated to toolkit ids to find an item, and a missing frame, bar or item gives null, which
// the tests assert against before use. Opening a scene supplies a view that handles the scene
// commands, and events must be pumped afterwards so that update handlers can reach the widgets.
// Choices are simulated by sending toolkit events, and the view's run counter shows whether the
// command arrived.
wxMenuItem* ItemOf(wxFrame* frame, UINT command) {
  wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
  return bar ? bar->FindItem(ToolkitIdOf(command)) : nullptr;
}

TEST_F(FrameMenuTest, FrameOpensWithTheMenusOfItsResource) {
  auto* frame = dynamic_cast<wxFrame*>(WidgetOf(m_app->m_pMainWnd));
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
  wxMenuBar* bar = frame->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->GetMenuCount(), 2u);
  EXPECT_EQ(bar->GetMenuLabelText(0), "File");
  EXPECT_EQ(bar->GetMenuLabelText(1), "Scene");
  wxMenuItem* open = ItemOf(frame, ID_FILE_OPEN);
  ASSERT_NE(open, nullptr);
  // The shortcut shows beside the item; the framework's tables translate the key (once, see DesktopEditingTest).
  EXPECT_EQ(open->GetItemLabel(), "&Open...\tCtrl+O");
  // The separator counts as an item: it sits at position 1, between Open and the last entry.
  EXPECT_EQ(bar->GetMenu(0)->GetMenuItemCount(), 3u);
  EXPECT_TRUE(bar->GetMenu(0)->FindItemByPosition(1)->IsSeparator());
  EXPECT_EQ(frame->GetTitle(), "Corvane");
}

TEST_F(FrameMenuTest, UpdateHandlersDriveTheItemsOfTheActiveView) {
  auto* mainFrame = dynamic_cast<wxFrame*>(WidgetOf(m_app->m_pMainWnd));
  ASSERT_NE(mainFrame, nullptr);
  Pump();
  // No view yet: commands nobody handles are disabled.
  ASSERT_NE(ItemOf(mainFrame, ID_SCENE_PLAIN), nullptr);
  EXPECT_FALSE(ItemOf(mainFrame, ID_SCENE_PLAIN)->IsEnabled());

  CSceneView* view = OpenScene();
  ASSERT_NE(view, nullptr);
  auto* child = dynamic_cast<wxFrame*>(WidgetOf(view->GetParentFrame()));
  ASSERT_NE(child, nullptr);
  // The items change at idle time, so the new view's handlers show in the menus only after this.
  Pump();
  // A child frame without a title of its own shows its document's, and keeps it.
  EXPECT_EQ(child->GetTitle(), wxString::FromUTF8(view->GetDocument()->GetTitle().str()));
  EXPECT_FALSE(child->GetTitle().empty());
  // The main frame and the child each have a menu bar with their own items for the same commands,
  // so both sets are checked.
  for (wxFrame* frame : {mainFrame, child}) {
    SCOPED_TRACE(frame == child ? "child frame" : "main frame");
    wxMenuItem* disabled = ItemOf(frame, ID_SCENE_DISABLED);
    wxMenuItem* checked = ItemOf(frame, ID_SCENE_CHECKED);
    wxMenuItem* plain = ItemOf(frame, ID_SCENE_PLAIN);
    ASSERT_TRUE(disabled && checked && plain);
    EXPECT_FALSE(disabled->IsEnabled());
    EXPECT_TRUE(checked->IsEnabled());
    // The checked state has meaning only for a checkable item, so the kind is tested first.
    EXPECT_TRUE(checked->IsCheckable() && checked->IsChecked());
    EXPECT_TRUE(plain->IsEnabled());
  }
}

TEST_F(FrameMenuTest, HostCommandsAreEnabledWhenTheyCanRun) {
  auto* mainFrame = dynamic_cast<wxFrame*>(WidgetOf(m_app->m_pMainWnd));
  ASSERT_NE(mainFrame, nullptr);
  Pump();
  ASSERT_TRUE(ItemOf(mainFrame, ID_FILE_OPEN) && ItemOf(mainFrame, ID_APP_EXIT));
  EXPECT_TRUE(ItemOf(mainFrame, ID_FILE_OPEN)->IsEnabled());
  EXPECT_TRUE(ItemOf(mainFrame, ID_APP_EXIT)->IsEnabled());
  // Closing needs a child, whose own menu then shows the same command.
  EXPECT_EQ(AfxQueryCommandState(m_app->m_pMainWnd, ID_FILE_CLOSE).enabled, false);
  CSceneView* view = OpenScene();
  ASSERT_NE(view, nullptr);
  // This asks the framework for the command's state directly instead of reading a menu item, so no
  // pump is needed after opening the scene.
  EXPECT_EQ(AfxQueryCommandState(m_app->m_pMainWnd, ID_FILE_CLOSE).enabled, true);
  RunHostCommand(ID_FILE_CLOSE);
  Pump();
  EXPECT_EQ(static_cast<CMDIFrameWnd*>(m_app->m_pMainWnd)->MDIGetActive(), nullptr);
}

TEST_F(FrameMenuTest, ChoosingAnItemRunsItsCommandOnTheView) {
  CSceneView* view = OpenScene();
  ASSERT_NE(view, nullptr);
  auto* child = dynamic_cast<wxFrame*>(WidgetOf(view->GetParentFrame()));
  ASSERT_NE(child, nullptr);
  // The event must carry the toolkit's id, not the framework's command id, to match the menu item.
  wxCommandEvent choice(wxEVT_MENU, ToolkitIdOf(ID_SCENE_PLAIN));
  choice.SetEventObject(child);
  child->ProcessWindowEvent(choice);
  EXPECT_EQ(view->m_plainRuns, 1);
}

TEST_F(FrameMenuTest, ToolbarButtonsFollowTheUpdateHandlersAndClick) {
  auto* mainFrame = static_cast<CFrameWnd*>(m_app->m_pMainWnd);
  CToolBar bar;
  ASSERT_TRUE(bar.Create(mainFrame));
  const UINT buttons[] = {ID_SCENE_DISABLED, ID_SEPARATOR, ID_SCENE_CHECKED, ID_SCENE_PLAIN};
  bar.SetButtons(buttons, 4);
  // The index counts the separator: 0 is the disabled button, 1 the separator and 2 the checked
  // one. The checkbox style gives that button an on/off state to read below.
  bar.SetButtonStyle(2, TBBS_CHECKBOX);
  CSceneView* view = OpenScene();
  ASSERT_NE(view, nullptr);
  Pump();
  auto* tools = dynamic_cast<wxToolBar*>(WidgetOf(&bar));
  ASSERT_NE(tools, nullptr);
  EXPECT_EQ(tools, dynamic_cast<wxFrame*>(WidgetOf(mainFrame))->GetToolBar());
  // Three buttons and one separator make four tools.
  EXPECT_EQ(tools->GetToolsCount(), 4u);
  EXPECT_FALSE(tools->GetToolEnabled(ToolkitIdOf(ID_SCENE_DISABLED)));
  EXPECT_TRUE(tools->GetToolEnabled(ToolkitIdOf(ID_SCENE_PLAIN)));
  EXPECT_TRUE(tools->GetToolState(ToolkitIdOf(ID_SCENE_CHECKED)));
  wxCommandEvent click(wxEVT_TOOL, ToolkitIdOf(ID_SCENE_PLAIN));
  click.SetEventObject(tools);
  tools->ProcessWindowEvent(click);
  // Exactly one run: the click must neither get lost nor reach the view twice.
  EXPECT_EQ(view->m_plainRuns, 1);
  // A second bar is a section of the same toolbar, after a separator.
  CToolBar second;
  ASSERT_TRUE(second.Create(mainFrame));
  const UINT more[] = {ID_FILE_OPEN};
  second.SetButtons(more, 1);
  Pump();
  // The four tools of the first bar, one separator between the sections and the single new button
  // make 6.
  EXPECT_EQ(tools->GetToolsCount(), 6u);
  bar.DestroyWindow();
  Pump(50);
  // Removing the first bar takes its four tools and the dividing separator with it, leaving only
  // the second bar's button.
  EXPECT_EQ(tools->GetToolsCount(), 1u);
  second.DestroyWindow();
}

}  // namespace
}  // namespace hosttest
