/*
 * Drives menus, toolbars, accelerators, tooltips and the context-menu manager through a frame
 * window, with popup choices supplied by a script instead of a user. The fixture registers the
 * resources, creates the frame and makes it the application's main window. A test queues its
 * choice before it opens a popup or drops down a button. A context menu posts the chosen command,
 * so the message queue must be pumped before a handler runs, while toolbar clicks and accelerators
 * deliver theirs at once. Handlers record what arrives, and which handlers the message maps
 * contain decides what is enabled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/BCGPMDIFrameWnd.h"
#include "platform/ui/BCGPToolbarMenuButton.h"
#include "platform/ui/BCGPWorkspace.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuResource.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ToolTipCtrl.h"
#include "platform/ui/ToolbarResource.h"
#include "platform/ui/WinApp.h"

namespace {

// ID_SCRIPT, ID_NOBODY and ID_VIEW_PARA have no handler in CTestFrame's message map, and the tests
// rely on that to see items and buttons come up disabled. Giving one of them a handler there would
// change those expectations.
enum : UINT {
  IDR_CONTEXT = 5611, IDR_GROUPS = 3516, IDR_TOOLBAR = 3608, IDR_ACCEL = 128,
  ID_ADD_WELL = 42600, ID_ADD_TRACK = 42638, ID_GROUP_LOG = 42624, ID_GROUP_OTHER = 43001, ID_VIEW_PARA = 42709,
  ID_CROSS = 42726, ID_SCRIPT = 42729, ID_NOBODY = 42731, ID_ADD_CURVE = 42639, ID_PLUGIN_FIRST = 42302,
};

// Global, so it collects commands across frames and tests and SetUp has to empty it; a frame's
// m_received tells which frame took a command.
std::vector<UINT> g_commands;

class CTestFrame : public CFrameWnd, public IPopupMenuOwner {
 public:
  bool m_bEditable = true;
  std::vector<UINT> m_received;
  std::vector<std::string> m_plugins{"密度", "中子"};
  BOOL OnShowPopupMenu(CPopupMenu* pMenu) override {
    // Filled on every drop-down: the built-in item, then one item per plug-in.
    pMenu->RemoveAllItems();
    if (pMenu->GetParentButtonId() == ID_GROUP_LOG) pMenu->InsertItem(ID_ADD_CURVE, 8, "常规测井曲线");
    for (const auto& name : m_plugins) {
      // Ids count up from ID_PLUGIN_FIRST by the number of items already in the menu. Under
      // ID_GROUP_LOG the built-in item is counted too, so 1 is taken off: the first plug-in gets
      // 42302 + 1 - 1 = 42302 and the second 42303, the same ids as under another button. Leftover
      // items would shift them, hence the emptying above.
      pMenu->InsertItem(ID_PLUGIN_FIRST + static_cast<UINT>(pMenu->GetMenuItemCount()) - (pMenu->GetParentButtonId() == ID_GROUP_LOG ? 1 : 0), 3, name.c_str());
    }
    return TRUE;
  }

 protected:
  void OnCommandAny(UINT nID) {
    g_commands.push_back(nID);
    m_received.push_back(nID);
  }
  void OnUpdateAddTrack(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_bEditable);
    pCmdUI->SetCheck(m_bEditable ? 1 : 0);
  }
  DECLARE_MESSAGE_MAP()
};

// A range with equal bounds handles one command. The range form matters because its handler
// receives the id, which a plain ON_COMMAND handler does not, and OnCommandAny records it. The
// first range runs from 42301 to 42502 and takes the plug-in ids.
BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
  ON_COMMAND_RANGE(ID_PLUGIN_FIRST - 1, ID_PLUGIN_FIRST + 200, OnCommandAny)
  ON_COMMAND_RANGE(ID_ADD_CURVE, ID_ADD_CURVE, OnCommandAny)
  ON_COMMAND_RANGE(ID_ADD_WELL, ID_ADD_WELL, OnCommandAny)
  ON_COMMAND_RANGE(ID_ADD_TRACK, ID_ADD_TRACK, OnCommandAny)
  ON_COMMAND_RANGE(ID_CROSS, ID_CROSS, OnCommandAny)
  ON_COMMAND_RANGE(41500, 41699, OnCommandAny)
  ON_UPDATE_COMMAND_UI(ID_ADD_TRACK, OnUpdateAddTrack)
END_MESSAGE_MAP()

class MenuToolbarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_commands.clear();
    AfxScriptedPopupMenu().Clear();
    auto& registry = ResourceRegistry::Instance();
    MenuResource context;
    // The separator counts as an item, so the popup has four entries, with ID_SCRIPT at position 2
    // and ID_NOBODY at 3.
    context.items = {MenuResourceItem{"Object", 0, 0, {
                         MenuResourceItem{"交会图", ID_CROSS, 0, {}},
                         MenuResourceItem{"", 0, MF_SEPARATOR, {}},
                         MenuResourceItem{"脚本", ID_SCRIPT, 0, {}},
                         MenuResourceItem{"无人处理", ID_NOBODY, 0, {}},
                     }}};
    registry.Add(0, ResourceType::Menu, IDR_CONTEXT, context);
    MenuResource groups;
    groups.items = {MenuResourceItem{"Groups", 0, 0, {MenuResourceItem{"placeholder", 1, 0, {}}}}};
    registry.Add(0, ResourceType::Menu, IDR_GROUPS, groups);
    // An id of 0 makes a separator and takes no image. Images are numbered over the real buttons,
    // so ID_GROUP_LOG, the third of them, has image 2 and ID_GROUP_OTHER image 3.
    registry.Add(0, ResourceType::Toolbar, IDR_TOOLBAR,
                 ToolbarResource{16, 15, {ID_ADD_WELL, 0, ID_ADD_TRACK, 0, ID_GROUP_LOG, ID_GROUP_OTHER, 0, ID_VIEW_PARA}});
    // The part after the newline is the button's tip, the part before it the prompt; here both are
    // the same.
    registry.AddString(0, ID_ADD_TRACK, "添加道\n添加道");
    registry.Add(0, ResourceType::Accelerator, IDR_ACCEL,
                 AcceleratorResource{{ACCEL{FVIRTKEY | FCONTROL, 'C', static_cast<WORD>(ID_ADD_WELL)}}});
    ASSERT_TRUE(frame.Create(nullptr, "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
    app.m_pMainWnd = &frame;
  }
  // Members are destroyed in reverse order, so frame goes before app; clearing the pointer keeps
  // app from holding a destroyed window. The key state is reset because the accelerator test
  // leaves Control pressed.
  void TearDown() override {
    AfxScriptedPopupMenu().Clear();
    AfxResetKeyState();
    app.m_pMainWnd = nullptr;
  }
  UiTestEnvironment env;
  CWinApp app;
  CTestFrame frame;
};

TEST_F(MenuToolbarTest, ContextMenuRebuiltAndShownWithAScriptedChoice) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(IDR_CONTEXT));
  CMenu* sub = menu.GetSubMenu(0);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->GetMenuItemCount(), 4u);

  // The cross-plot item becomes a popup of the templates found on disk.
  CMenu cross;
  ASSERT_TRUE(cross.CreatePopupMenu());
  for (UINT i = 0; i < 3; ++i) cross.AppendMenu(MF_STRING, 41500 + i, ("T" + std::to_string(i)).c_str());
  // With MF_POPUP the third argument is a menu handle, not an id. Detach gives up cross's hold on
  // it; otherwise cross's destructor would destroy a menu that now belongs to sub.
  ASSERT_TRUE(sub->ModifyMenu(ID_CROSS, MF_BYCOMMAND | MF_POPUP, reinterpret_cast<UINT_PTR>(cross.Detach()), "交会图模板"));
  EXPECT_EQ(sub->GetMenuItemID(0), kMenuError);  // now a popup
  EXPECT_TRUE(sub->DeleteMenu(ID_SCRIPT, MF_BYCOMMAND));
  EXPECT_FALSE(sub->DeleteMenu(ID_SCRIPT, MF_BYCOMMAND));
  CString text;
  sub->GetMenuString(0, text, MF_BYPOSITION);
  EXPECT_EQ(text, "交会图模板");

  AfxScriptedPopupMenu().QueueChoice(41501);
  ASSERT_TRUE(sub->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 120, 80, &frame));
  EXPECT_TRUE(g_commands.empty());  // the choice arrives as a posted command
  AfxPumpPostedMessages();
  EXPECT_EQ(g_commands, std::vector<UINT>{41501});

  const auto& shown = AfxScriptedPopupMenu().Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].point, CPoint(120, 80));
  EXPECT_EQ(shown[0].owner, &frame);
  // Four items less the deleted ID_SCRIPT leave the template popup, the separator and, at index 2,
  // ID_NOBODY.
  ASSERT_EQ(shown[0].items.size(), 3u);
  EXPECT_TRUE(shown[0].items[2].flags & MF_GRAYED);  // no handler: shown disabled
  ASSERT_EQ(shown[0].popups.size(), 1u);
  EXPECT_EQ(shown[0].popups[0][1].text, "T1");

  // A disabled item cannot be chosen.
  AfxScriptedPopupMenu().QueueChoice(ID_NOBODY);
  // TPM_RETURNCMD hands the chosen id back as the result, so 0 means that nothing was chosen
  // although a choice was queued.
  EXPECT_EQ(sub->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &frame), 0);
  EXPECT_TRUE(menu.DestroyMenu());
  EXPECT_FALSE(IsMenu(menu.m_hMenu));
}

TEST_F(MenuToolbarTest, ToolbarButtonsUpdateAtIdleAndDropDownMenusFillOnDemand) {
  CToolBar bar;
  ASSERT_TRUE(bar.CreateEx(&frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, CRect(),
                           42621));
  ASSERT_TRUE(bar.LoadToolBar(IDR_TOOLBAR));
  EXPECT_FALSE(bar.LoadToolBar(9999));
  EXPECT_EQ(bar.GetImageSize(), CSize(16, 15));
  EXPECT_EQ(bar.GetButtonImage(bar.CommandToIndex(ID_GROUP_LOG)), 2);
  EXPECT_EQ(bar.GetButtonTip(ID_ADD_TRACK), "添加道");
  frame.DockControlBar(&bar);

  // Idle processing runs the update handlers. A button without one is enabled if its command has a
  // handler, as ID_ADD_WELL does, and disabled if not.
  app.RunIdle();
  EXPECT_TRUE(bar.IsButtonEnabled(ID_ADD_WELL));
  EXPECT_FALSE(bar.IsButtonEnabled(ID_VIEW_PARA));  // nobody handles it
  EXPECT_TRUE(bar.IsButtonEnabled(ID_ADD_TRACK));
  EXPECT_EQ(bar.GetButtonCheck(ID_ADD_TRACK), 1);
  frame.m_bEditable = false;
  EXPECT_TRUE(bar.IsButtonEnabled(ID_ADD_TRACK));  // not until idle time
  app.RunIdle();
  EXPECT_FALSE(bar.IsButtonEnabled(ID_ADD_TRACK));
  // A disabled button refuses the click and sends nothing, so the record below holds ID_ADD_WELL
  // alone.
  EXPECT_FALSE(bar.ClickButton(ID_ADD_TRACK));
  EXPECT_TRUE(bar.ClickButton(ID_ADD_WELL));
  EXPECT_EQ(g_commands, std::vector<UINT>{ID_ADD_WELL});

  CMenu groups;
  ASSERT_TRUE(groups.LoadMenu(IDR_GROUPS));
  // Both buttons get the same popup; OnShowPopupMenu tells them apart by GetParentButtonId and
  // refills the menu for the one that drops down.
  ASSERT_TRUE(bar.SetDropDownMenu(ID_GROUP_LOG, groups.GetSubMenu(0)->m_hMenu));
  ASSERT_TRUE(bar.SetDropDownMenu(ID_GROUP_OTHER, groups.GetSubMenu(0)->m_hMenu));
  AfxScriptedPopupMenu().QueueChoice(ID_PLUGIN_FIRST + 1);
  EXPECT_EQ(bar.DropDown(ID_GROUP_LOG), ID_PLUGIN_FIRST + 1);
  frame.m_plugins = {"井径"};
  // The list now has one name and no built-in item precedes it under this button, so its id is
  // 42302 + 0.
  AfxScriptedPopupMenu().QueueChoice(ID_PLUGIN_FIRST);
  EXPECT_EQ(bar.DropDown(ID_GROUP_OTHER), ID_PLUGIN_FIRST);
  EXPECT_EQ(g_commands, (std::vector<UINT>{ID_ADD_WELL, ID_PLUGIN_FIRST + 1, ID_PLUGIN_FIRST}));

  const auto& shown = AfxScriptedPopupMenu().Shown();
  ASSERT_EQ(shown.size(), 2u);
  ASSERT_EQ(shown[0].items.size(), 3u);
  EXPECT_EQ(shown[0].items[0].id, ID_ADD_CURVE);
  EXPECT_EQ(shown[0].items[0].image, 8);
  EXPECT_EQ(shown[0].items[2].text, "中子");
  ASSERT_EQ(shown[1].items.size(), 1u);  // refilled: only the new list
  EXPECT_EQ(shown[1].items[0].text, "井径");

  frame.ShowControlBar(&bar, FALSE, FALSE);
  EXPECT_FALSE(bar.IsWindowVisible());
  EXPECT_EQ(bar.CalcFixedLayout(FALSE, TRUE).cy, 15 + 7 + 6);
}

TEST_F(MenuToolbarTest, AcceleratorsTranslateKeysWithModifiers) {
  HACCEL table = LoadAccelerators(0, IDR_ACCEL);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(LoadAccelerators(0, 9999), nullptr);
  // The message carries the key alone. Whether Control is down comes from the key state, so the
  // same msg gives 0 first and 1 after AfxSetKeyState.
  MSG msg{frame.m_hWnd, WM_KEYDOWN, 'C', 0};
  EXPECT_EQ(TranslateAccelerator(frame.m_hWnd, table, &msg), 0);  // without Control
  AfxSetKeyState(VK_CONTROL, true);
  EXPECT_EQ(TranslateAccelerator(frame.m_hWnd, table, &msg), 1);
  EXPECT_EQ(g_commands, std::vector<UINT>{ID_ADD_WELL});
}

TEST_F(MenuToolbarTest, ToolTipShowsOverItsRectangleWhileActive) {
  CWnd view;
  ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &frame, 1));
  CToolTipCtrl tip;
  ASSERT_TRUE(tip.Create(&view));
  const CRect area(100, 100, 150, 150);
  ASSERT_TRUE(tip.AddTool(&view, "0.1234", &area, 42693));
  tip.Activate(FALSE);
  // The point (120, 120) lies inside the tool's area, so it is the inactive state that keeps the
  // tip hidden.
  MSG move{view.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(120, 120)};
  tip.RelayEvent(&move);
  EXPECT_EQ(tip.ShownTool(), nullptr);
  tip.Activate(TRUE);
  tip.UpdateTipText("12.5", &view, 42693);
  tip.SetTitle(TTI_NONE, "GR");
  tip.RelayEvent(&move);
  ASSERT_NE(tip.ShownTool(), nullptr);
  EXPECT_EQ(tip.ShownTool()->text, "12.5");
  // The unchanged mouse position is now outside the rectangle, whose x runs from 300 to 320, so
  // the next relayed move takes the tip away.
  const CRect moved(300, 10, 320, 30);
  tip.SetToolRect(&view, 42693, &moved);
  tip.RelayEvent(&move);
  EXPECT_EQ(tip.ShownTool(), nullptr);
}

// The frame's toolbar: when the bar loads, its owner hears BCGM_RESETTOOLBAR
// and replaces the group buttons by drop-down menu buttons whose images come
// from the image collection.
class CResettingFrame : public CTestFrame {
 public:
  std::vector<WPARAM> m_resets;
  // Must be set before LoadToolBar, which sends the reset message while it runs; with a null bar
  // the handler records the message and replaces nothing.
  CToolBar* m_pBar = nullptr;
  // A member, so that the menu is still loaded after the handler returns and the new buttons drop
  // it down.
  CMenu m_groups;
  LRESULT OnResetToolbar(WPARAM wParam, LPARAM) {
    m_resets.push_back(wParam);
    if (wParam != IDR_TOOLBAR || !m_pBar) return 0;
    m_groups.LoadMenu(IDR_GROUPS);
    // GetCmdImage looks in the image collection, not in the bar. ID_GROUP_OTHER is image 3 of
    // IDR_TOOLBAR but 1 in the collection, which lets the test tell the two sources apart.
    for (UINT id : {ID_GROUP_LOG, ID_GROUP_OTHER}) {
      m_pBar->ReplaceButton(id, CBCGPToolbarMenuButton(id, m_groups.GetSubMenu(0)->m_hMenu, CToolBar::GetCmdImage(id)));
    }
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CResettingFrame, CTestFrame)
  ON_REGISTERED_MESSAGE(BCGM_RESETTOOLBAR, OnResetToolbar)
END_MESSAGE_MAP()

TEST_F(MenuToolbarTest, ResetToolbarMessageLetsTheFrameReplaceButtonsWithMenus) {
  auto& registry = ResourceRegistry::Instance();
  // The collection numbers images on from bar to bar: 3614 gives ID_ADD_CURVE 0 and ID_GROUP_OTHER
  // 1, then 5614 goes on with ID_GROUP_LOG at 2. ID_ADD_CURVE occurs again there, but its first
  // image, 0, is the one found.
  registry.Add(0, ResourceType::Toolbar, 3614, ToolbarResource{16, 15, {ID_ADD_CURVE, 0, ID_GROUP_OTHER}});
  registry.Add(0, ResourceType::Toolbar, 5614, ToolbarResource{16, 15, {ID_GROUP_LOG, ID_ADD_CURVE}});
  // The collection is static state shared by the bars, so it is emptied before use and again at
  // the end of the test.
  CToolBar::ResetAllImages();
  ASSERT_TRUE(CToolBar::AddToolBarForImageCollection(3614));
  ASSERT_TRUE(CToolBar::AddToolBarForImageCollection(5614));
  EXPECT_FALSE(CToolBar::AddToolBarForImageCollection(9999));
  struct Case {
    UINT command;
    int image;
  };
  for (const Case& c : {Case{ID_ADD_CURVE, 0}, Case{ID_GROUP_OTHER, 1}, Case{ID_GROUP_LOG, 2}, Case{ID_ADD_WELL, -1}}) {
    EXPECT_EQ(CToolBar::GetCmdImage(c.command), c.image) << c.command;
  }
  for (UINT id : {42622u, 42020u, 42622u}) CToolBar::AddBasicCommand(id);
  EXPECT_TRUE(CToolBar::IsBasicCommand(42020));
  EXPECT_FALSE(CToolBar::IsBasicCommand(42608));

  CResettingFrame main;
  ASSERT_TRUE(main.Create(nullptr, "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
  CToolBar bar;
  main.m_pBar = &bar;
  ASSERT_TRUE(bar.CreateEx(&main, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(), 42621));
  ASSERT_TRUE(bar.LoadToolBar(IDR_TOOLBAR));
  // A single entry shows that creating the bar sends no reset message and loading it sends one,
  // with the resource id as wParam.
  EXPECT_EQ(main.m_resets, std::vector<WPARAM>{IDR_TOOLBAR});
  const int log = bar.CommandToIndex(ID_GROUP_LOG);
  EXPECT_NE(bar.GetButtonStyle(log) & TBBS_DROPDOWN, 0u);
  EXPECT_EQ(bar.GetButtonImage(log), 2);
  EXPECT_EQ(bar.GetButtonImage(bar.CommandToIndex(ID_GROUP_OTHER)), 1);
  EXPECT_EQ(bar.GetButtonStyle(bar.CommandToIndex(ID_ADD_WELL)) & TBBS_DROPDOWN, 0u);
  AfxScriptedPopupMenu().QueueChoice(ID_ADD_CURVE);
  EXPECT_EQ(bar.DropDown(ID_GROUP_LOG), ID_ADD_CURVE);  // filled by the frame for its button
  EXPECT_EQ(bar.ReplaceButton(ID_VIEW_PARA, CBCGPToolbarMenuButton(ID_VIEW_PARA, nullptr, 0)), 0);
  CToolBar::ResetAllImages();
  CToolBar::ResetBasicCommands();
  EXPECT_EQ(CToolBar::GetCmdImage(ID_ADD_CURVE), -1);
}

// A window inside the main frame that handles ID_SCRIPT itself.
class CScriptOwner : public CWnd {
 public:
  std::vector<UINT> m_received;

 protected:
  void OnScript() { m_received.push_back(ID_SCRIPT); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CScriptOwner, CWnd)
  ON_COMMAND(ID_SCRIPT, OnScript)
END_MESSAGE_MAP()

// A popup whose owner takes the commands is enabled by that owner, also
// when the owner lies inside the main frame, which does not handle them.
TEST_F(MenuToolbarTest, AnOwnerThatTakesTheCommandsEnablesTheItems) {
  CScriptOwner owner;
  ASSERT_TRUE(owner.Create(nullptr, "owner", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &frame, 7));
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(IDR_CONTEXT));
  CContextMenuManager manager;
  // With TRUE the owner's handlers count: ID_SCRIPT (index 2) is enabled and ID_CROSS (index 0)
  // greyed. With FALSE the main frame's count and it is the other way round, so the queued
  // ID_SCRIPT is not taken, although ShowPopupMenu still succeeds.
  for (BOOL own : {TRUE, FALSE}) {
    AfxScriptedPopupMenu().QueueChoice(ID_SCRIPT);
    ASSERT_TRUE(manager.ShowPopupMenu(menu.GetSubMenu(0)->m_hMenu, 5, 5, &owner, own));
    AfxPumpPostedMessages();
    const std::vector<MenuItemInfo>& items = AfxScriptedPopupMenu().Shown().back().items;
    EXPECT_EQ((items[2].flags & MF_GRAYED) == 0, own == TRUE) << "script, own " << own;
    EXPECT_EQ((items[0].flags & MF_GRAYED) == 0, own == FALSE) << "cross, own " << own;
  }
  EXPECT_EQ(owner.m_received, std::vector<UINT>{ID_SCRIPT}) << "a disabled item is not chosen";
}

// With a toolkit main frame, popups go through the workspace's context-menu
// manager: the choice reaches the owner or the main window.
TEST_F(MenuToolbarTest, ContextMenuManagerSendsTheChoiceToOwnerOrMainWindow) {
  // Not created as a window: it serves the run-time class checks, and the main window stays the
  // fixture's frame.
  CBCGPMDIFrameWnd toolkitMain;
  EXPECT_TRUE(toolkitMain.IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)));
  EXPECT_FALSE(frame.IsKindOf(RUNTIME_CLASS(CBCGPMDIFrameWnd)));
  EXPECT_TRUE(toolkitMain.IsKindOf(RUNTIME_CLASS(CBCGPMDIFrameWnd)));

  CBCGPWorkspace workspace;
  EXPECT_EQ(workspace.GetContextMenuManager(), nullptr);
  ASSERT_TRUE(workspace.InitContextMenuManager());
  CContextMenuManager* manager = workspace.GetContextMenuManager();
  ASSERT_NE(manager, nullptr);
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(IDR_CONTEXT));
  const HMENU sub = menu.GetSubMenu(0)->m_hMenu;

  CTestFrame owner;
  ASSERT_TRUE(owner.Create(nullptr, "owner", WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
  struct Case {
    BOOL ownMessage;
    CTestFrame* receiver;
  };
  for (const Case& c : {Case{TRUE, &owner}, Case{FALSE, &frame}}) {
    // Emptying both records lets the total of 1 below prove that the other frame got nothing.
    owner.m_received.clear();
    frame.m_received.clear();
    AfxScriptedPopupMenu().QueueChoice(ID_CROSS);
    ASSERT_TRUE(manager->ShowPopupMenu(sub, 30, 40, &owner, c.ownMessage));
    AfxPumpPostedMessages();
    EXPECT_EQ(c.receiver->m_received, std::vector<UINT>{ID_CROSS}) << c.ownMessage;
    EXPECT_EQ(owner.m_received.size() + frame.m_received.size(), 1u) << c.ownMessage;
    EXPECT_EQ(AfxScriptedPopupMenu().Shown().back().point, CPoint(30, 40));
    EXPECT_EQ(AfxScriptedPopupMenu().Shown().back().owner, &owner);
  }
  AfxScriptedPopupMenu().QueueChoice(ID_CROSS);
  EXPECT_EQ(manager->TrackPopupMenu(sub, 0, 0, &owner), ID_CROSS);
  EXPECT_FALSE(manager->ShowPopupMenu(nullptr, 0, 0, &owner));
}

// Item pictures stay with their items (the menu keeps their pixels), follow
// the check state and survive a change of the item's text.
TEST(MenuItemBitmaps, ThePictureFollowsTheCheckStateAndOutlivesTheBitmaps) {
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  ASSERT_TRUE(menu.AppendMenu(MF_STRING, 1, "one"));
  ASSERT_TRUE(menu.AppendMenu(MF_STRING, 2, "two"));
  {
    // The widths 4 and 6 tell later which picture is shown. Both bitmaps are destroyed at the end
    // of this block, before the menu's pictures are read.
    CBitmap plain, checked;
    ASSERT_TRUE(plain.CreateBitmap(4, 4, 1, 32, nullptr));
    ASSERT_TRUE(checked.CreateBitmap(6, 6, 1, 32, nullptr));
    EXPECT_TRUE(menu.SetMenuItemBitmaps(2, MF_BYCOMMAND, &plain, &checked));
    EXPECT_TRUE(menu.SetMenuItemBitmaps(0, MF_BYPOSITION, &plain, nullptr));
    EXPECT_FALSE(menu.SetMenuItemBitmaps(9, MF_BYCOMMAND, &plain, &checked));
  }
  // This is a local copy, so it has to be fetched again after a change to the menu.
  auto items = menu.Items();
  ASSERT_NE(items[1].Picture(), nullptr);
  EXPECT_EQ(items[1].Picture()->width, 4);
  menu.CheckMenuItem(2, MF_CHECKED);
  menu.CheckMenuItem(1, MF_CHECKED);
  items = menu.Items();
  EXPECT_EQ(items[1].Picture()->width, 6);
  EXPECT_EQ(items[0].Picture()->width, 4) << "without a checked picture the plain one shows";
  // The flags passed replace the item's state, and without MF_CHECKED it ends up unchecked. Its
  // pictures are kept, so the plain one shows again.
  ASSERT_TRUE(menu.ModifyMenu(2, MF_BYCOMMAND | MF_STRING, 2, "deux"));
  items = menu.Items();
  EXPECT_EQ(items[1].text, "deux");
  ASSERT_NE(items[1].Picture(), nullptr);
  EXPECT_EQ(items[1].Picture()->width, 4);  // no longer checked
  EXPECT_TRUE(menu.SetMenuItemBitmaps(2, MF_BYCOMMAND, nullptr, nullptr));
  EXPECT_EQ(menu.Items()[1].Picture(), nullptr);
}

}  // namespace
