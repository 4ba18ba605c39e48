/*
 * Builds toolbars from resources, keeps the state of their buttons and sends their commands to the
 * owner. LoadToolBar fills the button list and then lets the owner replace buttons; at update time
 * CToolCmdUI writes enabled, checked and text state back into that list. Clicks and drop-down
 * choices reach the owner as WM_COMMAND. Basic commands and the image collection are static data
 * shared by all toolbars.
 */
#include "platform/ui/ToolBar.h"

#include <algorithm>
#include <map>

#include "platform/core/ResourceRegistry.h"
#include "platform/ui/BCGPToolbarMenuButton.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/ToolbarResource.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

const UINT BCGM_RESETTOOLBAR = RegisterWindowMessage("BCGM_RESETTOOLBAR");

// A toolbar button's update request.
class CToolCmdUI : public CCmdUI {
 public:
  // Keeps an index rather than a reference to the button, so the entry is looked up afresh on each
  // change.
  CToolCmdUI(CToolBar& bar, size_t index) : m_bar(bar), m_index(index) {
    m_nID = bar.m_buttons[index].id;
    m_pOther = &bar;
  }
  void Enable(BOOL bOn) override {
    CCmdUI::Enable(bOn);
    UINT& style = m_bar.m_buttons[m_index].style;
    style = bOn ? (style & ~TBBS_DISABLED) : (style | TBBS_DISABLED);
  }
  void SetCheck(int nCheck) override {
    UINT& style = m_bar.m_buttons[m_index].style;
    // Both bits are cleared first, so checked and indeterminate exclude each other and 0 leaves
    // neither.
    style &= ~(TBBS_CHECKED | TBBS_INDETERMINATE);
    if (nCheck == 1) style |= TBBS_CHECKED;
    if (nCheck == 2) style |= TBBS_INDETERMINATE;
  }
  void SetText(const char* text) override { m_bar.m_buttons[m_index].text = text ? text : ""; }

 private:
  CToolBar& m_bar;
  size_t m_index;
};

CToolBar::CToolBar() = default;

CToolBar::~CToolBar() {
  // The drop-down menus are the toolbar's own copies, so they are destroyed with it.
  for (Button& b : m_buttons) {
    if (b.dropDown) CMenu::FromHandle(b.dropDown)->DestroyMenu();
  }
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  return CreateEx(pParentWnd, TBSTYLE_FLAT, dwStyle, CRect(), nID);
}

// The control style and the borders are accepted but not used.
BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, CRect, UINT nID) {
  SetBarStyle(dwStyle & CBRS_ALL);
  if (!CWnd::Create("ToolbarWindow32", nullptr, (dwStyle & ~CBRS_ALL) | WS_CHILD, CRect(0, 0, 100, 26), pParentWnd,
                    nID)) {
    return FALSE;
  }
  SetOwner(pParentWnd);
  return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource, BOOL bLocked) {
  const auto* resource = ResourceRegistry::Instance().Find<ToolbarResource>(ResourceType::Toolbar, nIDResource);
  if (!resource) return FALSE;
  m_bLocked = bLocked;
  m_nIDResource = nIDResource;
  m_sizeImage = CSize(resource->imageWidth, resource->imageHeight);
  // A 16 by 15 image gives a 23 by 22 button, the same as the member defaults.
  m_sizeButton = CSize(resource->imageWidth + 7, resource->imageHeight + 7);
  if (!SetButtons(resource->buttons.data(), static_cast<int>(resource->buttons.size()))) return FALSE;
  // Sent once the new buttons are in place, so the owner can call ReplaceButton from its handler.
  if (CWnd* owner = GetOwner()) owner->SendMessage(BCGM_RESETTOOLBAR, nIDResource);
  return TRUE;
}

int CToolBar::ReplaceButton(UINT uiCmd, const CBCGPToolbarMenuButton& button, BOOL bAll) {
  if (!IsMenu(button.m_hMenu)) return 0;
  int replaced = 0;
  for (Button& b : m_buttons) {
    if (b.id != uiCmd || (b.style & TBBS_SEPARATOR)) continue;
    if (b.dropDown) CMenu::FromHandle(b.dropDown)->DestroyMenu();
    // The button may take a new command id here, so later lookups must use that one.
    b.id = button.m_nID;
    // A negative image or an empty text leaves the button's own in place.
    if (button.m_iImage >= 0) b.image = button.m_iImage;
    if (!button.m_strText.IsEmpty()) b.text = button.m_strText;
    // Copied, so the caller keeps ownership of its menu.
    b.dropDown = AfxCopyMenu(button.m_hMenu);
    b.style |= TBBS_DROPDOWN;
    ++replaced;
    if (!bAll) break;
  }
  return replaced;
}

namespace {

// A static inside a function is built on first use, so commands can be registered even during
// static initialisation.
std::vector<UINT>& BasicCommands() {
  static std::vector<UINT> commands;
  return commands;
}

std::map<UINT, int>& CollectionImages() {
  static std::map<UINT, int> images;
  return images;
}

int& CollectionSize() {
  static int size = 0;
  return size;
}

}  // namespace

void CToolBar::AddBasicCommand(UINT uiCmd) {
  if (!IsBasicCommand(uiCmd)) BasicCommands().push_back(uiCmd);
}

BOOL CToolBar::IsBasicCommand(UINT uiCmd) {
  const auto& commands = BasicCommands();
  return std::find(commands.begin(), commands.end(), uiCmd) != commands.end();
}

void CToolBar::ResetBasicCommands() { BasicCommands().clear(); }

BOOL CToolBar::AddToolBarForImageCollection(UINT uiResID) {
  const auto* resource = ResourceRegistry::Instance().Find<ToolbarResource>(ResourceType::Toolbar, uiResID);
  if (!resource) return FALSE;
  // The counter advances even when the command is already known, keeping the numbers in step with
  // the images. Adding ids 10, 0, 11 gives images 0 and 1; adding 11, 12 next leaves 11 at 1 and
  // gives 12 the image 3.
  for (UINT id : resource->buttons) {
    if (id == 0) continue;
    // A command keeps the first image it was given.
    CollectionImages().emplace(id, CollectionSize()++);
  }
  return TRUE;
}

int CToolBar::GetCmdImage(UINT uiCmd) {
  const auto found = CollectionImages().find(uiCmd);
  return found == CollectionImages().end() ? -1 : found->second;
}

void CToolBar::ResetAllImages() {
  CollectionImages().clear();
  // Reset together with the map, so that numbering restarts at 0.
  CollectionSize() = 0;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
  m_buttons.clear();
  int image = 0;
  for (int i = 0; i < nIDCount; ++i) {
    Button b;
    b.id = lpIDArray ? lpIDArray[i] : 0;
    b.style = b.id == 0 ? TBBS_SEPARATOR : TBBS_BUTTON;
    // Separators take no image: ids 10, 0, 11 get images 0, -1 and 1.
    if (b.id) b.image = image++;
    m_buttons.push_back(b);
  }
  return TRUE;
}

void CToolBar::SetSizes(CSize sizeButton, CSize sizeImage) {
  m_sizeButton = sizeButton;
  m_sizeImage = sizeImage;
}

UINT CToolBar::GetItemID(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<size_t>(nIndex)].id : 0;
}

int CToolBar::CommandToIndex(UINT nIDFind) const {
  for (size_t i = 0; i < m_buttons.size(); ++i) {
    // Id 0 marks separators, so a search for it finds nothing.
    if (m_buttons[i].id == nIDFind && nIDFind != 0) return static_cast<int>(i);
  }
  return -1;
}

UINT CToolBar::GetButtonStyle(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<size_t>(nIndex)].style : 0;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle) {
  if (nIndex >= 0 && nIndex < GetCount()) m_buttons[static_cast<size_t>(nIndex)].style = nStyle;
}

int CToolBar::GetButtonImage(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<size_t>(nIndex)].image : -1;
}

BOOL CToolBar::IsButtonEnabled(UINT nID) const {
  const int index = CommandToIndex(nID);
  return index >= 0 && !(GetButtonStyle(index) & TBBS_DISABLED);
}

int CToolBar::GetButtonCheck(UINT nID) const {
  // An unknown id gives index -1, for which GetButtonStyle returns 0, so the result is unchecked.
  const UINT style = GetButtonStyle(CommandToIndex(nID));
  return (style & TBBS_CHECKED) ? 1 : (style & TBBS_INDETERMINATE) ? 2 : 0;
}

CString CToolBar::GetButtonText(UINT nID) const {
  const int index = CommandToIndex(nID);
  return index >= 0 ? m_buttons[static_cast<size_t>(index)].text : CString();
}

CString CToolBar::GetButtonTip(UINT nID) const {
  CString prompt;
  if (!prompt.LoadString(nID)) return prompt;
  // "Open a file\nOpen" gives "Open"; a prompt without a line break gives an empty tip.
  const int nl = prompt.Find('\n');
  return nl >= 0 ? prompt.Mid(nl + 1) : CString();
}

BOOL CToolBar::SetDropDownMenu(UINT nID, HMENU hMenu) {
  const int index = CommandToIndex(nID);
  if (index < 0 || !IsMenu(hMenu)) return FALSE;
  Button& b = m_buttons[static_cast<size_t>(index)];
  // The earlier copy is destroyed before its handle is overwritten, as nothing else here would
  // free it.
  if (b.dropDown) CMenu::FromHandle(b.dropDown)->DestroyMenu();
  b.dropDown = AfxCopyMenu(hMenu);
  b.style |= TBBS_DROPDOWN;
  return TRUE;
}

UINT CToolBar::DropDown(UINT nID, CPoint screenPoint) {
  const int index = CommandToIndex(nID);
  if (index < 0 || !(m_buttons[static_cast<size_t>(index)].style & TBBS_DROPDOWN)) return 0;
  CPopupMenu popup(nID, m_buttons[static_cast<size_t>(index)].dropDown);
  CWnd* owner = GetOwner();
  // The hook runs before tracking and gets the same popup whose menu is shown next. An owner
  // without this interface gets the menu as it stands.
  if (auto* hook = dynamic_cast<IPopupMenuOwner*>(owner); hook && !hook->OnShowPopupMenu(&popup)) return 0;
  // TPM_RETURNCMD makes the choice come back as the return value, so the command is sent to the
  // owner below.
  const UINT chosen = AfxPopupMenuHost().Track(popup.GetMenu(), TPM_RETURNCMD, screenPoint, owner);
  if (chosen && owner) owner->SendMessage(WM_COMMAND, chosen, reinterpret_cast<LPARAM>(m_hWnd));
  return chosen;
}

BOOL CToolBar::ClickButton(UINT nID) {
  const int index = CommandToIndex(nID);
  if (index < 0 || !IsButtonEnabled(nID) || !IsWindowVisible()) return FALSE;
  Button& b = m_buttons[static_cast<size_t>(index)];
  // Toggled before the command is sent, so the owner's handler sees the new check state.
  if (b.style & TBBS_CHECKBOX) b.style ^= TBBS_CHECKED;
  CWnd* owner = GetOwner();
  // The result is the owner's answer to WM_COMMAND, so FALSE can also mean that the command was
  // sent but not handled.
  return owner && owner->SendMessage(WM_COMMAND, nID, reinterpret_cast<LPARAM>(m_hWnd));
}

void CToolBar::EnableCustomizeButton(BOOL bEnable, UINT nCustomizeCmd, const char* label) {
  m_bCustomize = bEnable;
  m_nCustomizeCmd = nCustomizeCmd;
  m_strCustomize = label ? label : "";
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
  // The target is resolved once and then serves every button in this pass.
  CCmdTarget* target = AfxUpdateTargetOf(pTarget);
  for (size_t i = 0; i < m_buttons.size(); ++i) {
    if (m_buttons[i].style & TBBS_SEPARATOR) continue;
    CToolCmdUI ui(*this, i);
    ui.m_nIndex = static_cast<UINT>(i);
    ui.m_nIndexMax = static_cast<UINT>(m_buttons.size());
    ui.DoUpdate(target, bDisableIfNoHndler);
  }
}

CSize CToolBar::CalcFixedLayout(BOOL, BOOL bHorz) {
  int buttons = 0, separators = 0;
  for (const Button& b : m_buttons) (b.style & TBBS_SEPARATOR ? separators : buttons)++;
  // Ten buttons 23 wide and two separators give 10 * 23 + 2 * 8 + 6 = 252.
  const int length = buttons * m_sizeButton.cx + separators * 8 + 6;
  return bHorz ? CSize(length, m_sizeButton.cy + 6) : CSize(m_sizeButton.cx + 6, length);
}

// A target set with SetUpdateTarget takes precedence over the base class's choice. It is a plain
// pointer, so it must outlive its use here or be reset to null.
CCmdTarget* CToolBar::GetUpdateTarget() { return m_pUpdateTarget ? m_pUpdateTarget : CControlBar::GetUpdateTarget(); }
