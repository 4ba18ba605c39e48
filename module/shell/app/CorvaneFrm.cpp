/*
 * Builds and docks the frame's bars, moves three settings between the options list and members,
 * and turns the object toolbar's group buttons into drop-downs. OnCreate has to succeed first,
 * since it makes the toolbar that the later handlers work on. A reset of that toolbar replaces its
 * group buttons with menu buttons; when a button opens its menu, OnShowPopupMenu hands the popup
 * to CCorvaneToolbar::OnDropDownButton, which fills it. Handlers that CSembrinFrm also has call
 * its version first and then add their own part.
 */
#include "module/shell/app/CorvaneFrm.h"

#include <algorithm>

#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "module/shell/app/AppIds.h"
#include "module/shell/document/DocumentIds.h"
#include "module/shell/view/ViewIds.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/BCGPToolbarMenuButton.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/PopupMenu.h"

IMPLEMENT_DYNCREATE(CCorvaneFrm, CSembrinFrm)

namespace {
// RegisterWindowMessage gives the same id for the same text throughout the session, so the first
// two equal the ids that CorvaneModuleAttach registers. A text changed in one place alone would
// stop the messages from matching.
const UINT g_fileUpdate = RegisterWindowMessage("VokFileUpdate");
const UINT g_objectUpdate = RegisterWindowMessage("VokObjectUpdate");
const UINT g_resetToolbar = RegisterWindowMessage("BCGM_RESETTOOLBAR");

// These are the same ids as in the kGroups table of CorvaneToolbar.cpp. A new group belongs in
// both: here it gets a menu button, there the contents of its menu.
constexpr UINT kGroupButtons[] = {ID_GROUP_LOG_DATA, ID_GROUP_RESULTS, ID_GROUP_GEOLOGY, ID_GROUP_ENGINEERING,
                                  ID_GROUP_OTHER};
// Commands the toolkit always shows on menus.
constexpr UINT kBasicCommands[] = {ID_WELL_ARRANGE_NONE,      ID_WELL_ALIGN_ELEVATION,   ID_WELL_ALIGN_DEPTH,
                                   ID_DEPTH_UNIT_M,           ID_ZONE_CROSS_FIRST,       ID_ZONE_CROSS_FIRST + 1,
                                   ID_ZONE_CROSS_FIRST + 2,   ID_ZONE_SCRIPT_FIRST,      ID_ZONE_SCRIPT_FIRST + 1,
                                   ID_ZONE_SCRIPT_FIRST + 2};

CString LoadLabel(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}
}  // namespace

BEGIN_MESSAGE_MAP(CCorvaneFrm, CSembrinFrm)
  ON_WM_CREATE()
  ON_COMMAND(ID_VIEW_OBJECT_TOOLBAR, OnViewObjectToolbar)
  ON_UPDATE_COMMAND_UI(ID_VIEW_OBJECT_TOOLBAR, OnUpdateViewObjectToolbar)
  ON_REGISTERED_MESSAGE(g_fileUpdate, OnVokFileUpdate)
  ON_REGISTERED_MESSAGE(g_objectUpdate, OnVokObjectUpdate)
  ON_REGISTERED_MESSAGE(g_resetToolbar, OnToolbarReset)
END_MESSAGE_MAP()

CCorvaneFrm::CCorvaneFrm() = default;

BOOL CCorvaneFrm::PreCreateWindow(CREATESTRUCT& cs) { return CSembrinFrm::PreCreateWindow(cs); }

CString CCorvaneFrm::SymmetricHeadLabel() { return LoadLabel(IDS_OPTION_SYMMETRIC_HEAD); }
CString CCorvaneFrm::AutoLengthLabel() { return LoadLabel(IDS_OPTION_AUTO_LENGTH); }
CString CCorvaneFrm::ShowDragCurveLabel() { return LoadLabel(IDS_OPTION_SHOW_DRAG_CURVE); }

int CCorvaneFrm::OnCreate(LPCREATESTRUCT lpcs) {
  // The chart, edit and view bars docked below are not created here, so the base class has to run
  // first. Returning -1 from WM_CREATE makes the window creation fail.
  if (CSembrinFrm::OnCreate(lpcs) == -1) return -1;
  {
    // The toolbar and its drop-down menu are the module's resources.
    CResourceHandleScope resources(AfxGetModuleResourceHandle());
    constexpr DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                            CBRS_SIZE_DYNAMIC | CBRS_HIDE_INPLACE | CBRS_BORDER_TOP | CBRS_BORDER_RIGHT |
                            CBRS_BORDER_BOTTOM;
    if (!m_wndObjToolbar.CreateEx(this, TBSTYLE_FLAT, style, CRect(0, 0, 0, 0), ID_VIEW_OBJECT_TOOLBAR) ||
        !m_wndObjToolbar.LoadToolBar(IDR_OBJECT_TOOLBAR))
      return -1;
  }
  m_wndObjToolbar.SetWindowText(LoadLabel(IDS_OBJECT_TOOLBAR_TITLE));
  // Docking needs consent from both sides: the bar names the edges it accepts, and the frame does
  // the same in the next call.
  m_wndObjToolbar.EnableDocking(CBRS_ALIGN_ANY);
  EnableDocking(CBRS_ALIGN_ANY);
  // The order matters: the edit bar and the view bar are each placed relative to a bar that the
  // call before has already docked.
  DockControlBar(&m_wndChartBar);
  DockControlBarLeftOf(&m_wndEditBar, &m_wndChartBar);
  DockControlBar(&m_wndObjToolbar);
  DockControlBarLeftOf(&m_wndViewBar, &m_wndObjToolbar);

  for (UINT command : kBasicCommands) CToolBar::AddBasicCommand(command);
  CToolBar::AddToolBarForImageCollection(IDR_BASIC_IMAGES);
  CToolBar::AddToolBarForImageCollection(IDR_BASIC_IMAGES_2);
  m_wndObjToolbar.EnableCustomizeButton(TRUE, ID_TOOLBAR_CUSTOMIZE, LoadLabel(IDS_TOOLBAR_CUSTOMIZE));
  return 0;
}

// The label text itself is the key of each option, so GetOptions and SetOptions have to use the
// same label functions. An option that is not stored reads as 0 for the symmetric head and as 1
// for the other two.
void CCorvaneFrm::GetOptions() {
  CSembrinFrm::GetOptions();
  m_bSymmetricHead = GetOptionsInt(SymmetricHeadLabel(), 0);
  m_bAutoPageLength = GetOptionsInt(AutoLengthLabel(), 1);
  m_bShowDragCurve = GetOptionsInt(ShowDragCurveLabel(), 1);
}

void CCorvaneFrm::ShowOption(const CString& label, int value) {
  auto it = std::find_if(m_options.begin(), m_options.end(),
                         [&label](const COptionItem& item) { return item.m_Label == label; });
  // The old entry goes before the new one is added, so repeated SetOptions calls leave one entry
  // per label instead of a growing list.
  if (it != m_options.end()) m_options.erase(it);
  AddOptionItem(COptionItem(label, value, 0, "FALSE|TRUE|"));
}

void CCorvaneFrm::SetOptions() {
  CSembrinFrm::SetOptions();
  ShowOption(SymmetricHeadLabel(), m_bSymmetricHead);
  ShowOption(AutoLengthLabel(), m_bAutoPageLength);
  ShowOption(ShowDragCurveLabel(), m_bShowDragCurve);
}

BOOL CCorvaneFrm::OnShowPopupMenu(CPopupMenu* pMenuPopup) {
  CSembrinFrm::OnShowPopupMenu(pMenuPopup);
  // A parent button id of 0 means that no toolbar button opened the menu, and the tool list then
  // stays as it was. A nonzero id that is no group button still reaches the toolbar and empties
  // its list.
  if (pMenuPopup && pMenuPopup->GetParentButtonId())
    m_wndObjToolbar.OnDropDownButton(static_cast<int>(pMenuPopup->GetParentButtonId()), pMenuPopup);
  return TRUE;
}

namespace {
// The bar's own state, whether or not the frame is on screen.
bool BarShown(const CControlBar& bar) { return bar.GetSafeHwnd() && (bar.GetStyle() & WS_VISIBLE); }
}  // namespace

void CCorvaneFrm::OnViewObjectToolbar() { ShowControlBar(&m_wndObjToolbar, !BarShown(m_wndObjToolbar), FALSE); }

void CCorvaneFrm::OnUpdateViewObjectToolbar(CCmdUI* pCmdUI) { pCmdUI->SetCheck(BarShown(m_wndObjToolbar) ? 1 : 0); }

LRESULT CCorvaneFrm::OnVokFileUpdate(WPARAM wParam, LPARAM lParam) {
  CSembrinFrm::OnVokFileUpdate(wParam, lParam);
  return 0;
}

LRESULT CCorvaneFrm::OnVokObjectUpdate(WPARAM wParam, LPARAM lParam) {
  CSembrinFrm::OnVokObjectUpdate(wParam, lParam);
  return 0;
}

LRESULT CCorvaneFrm::OnToolbarReset(WPARAM wParam, LPARAM lParam) {
  CSembrinFrm::OnToolbarReset(wParam, lParam);
  // The message arrives for other toolbars too, and only the object toolbar has group buttons to
  // replace.
  if (wParam != IDR_OBJECT_TOOLBAR) return 0;
  CMenu menu;
  // Without the menu resource the buttons stay as LoadToolBar made them, and the reset still
  // counts as handled.
  if (!menu.LoadMenu(IDR_TOOL_GROUP_MENU)) return 0;
  if (CMenu* popup = menu.GetSubMenu(0)) {
    for (UINT button : kGroupButtons)
      m_wndObjToolbar.ReplaceButton(button,
                                    CBCGPToolbarMenuButton(button, popup->GetSafeHmenu(), CToolBar::GetCmdImage(button)));
  }
  return 0;
}
