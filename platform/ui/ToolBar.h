#pragma once
// A toolbar: buttons from a toolbar resource, updated at idle against its
// owner (a frame, or a dialog for dialog-hosted bars), drop-down buttons
// whose menu the owner fills just before it shows, a customise button.
#include <memory>
#include <vector>

#include "platform/ui/ControlBar.h"
#include "platform/ui/Menu.h"

class CPopupMenu;
class CBCGPToolbarMenuButton;

// Sent to a toolbar's owner when the bar has (re)loaded its buttons, so that
// the owner can replace buttons: wParam the toolbar resource id.
extern const UINT BCGM_RESETTOOLBAR;

constexpr UINT TBBS_BUTTON = 0x0000;
constexpr UINT TBBS_SEPARATOR = 0x0001;
constexpr UINT TBBS_CHECKBOX = 0x0002;
constexpr UINT TBBS_DROPDOWN = 0x0008;
constexpr UINT TBBS_CHECKED = 0x0100;
constexpr UINT TBBS_PRESSED = 0x0200;
constexpr UINT TBBS_DISABLED = 0x0400;
constexpr UINT TBBS_INDETERMINATE = 0x0800;
constexpr UINT TBBS_HIDDEN = 0x1000;
constexpr DWORD TBSTYLE_FLAT = 0x0800;
constexpr DWORD TBSTYLE_TRANSPARENT = 0x8000;

// The owner's hook before a drop-down menu shows: fill it; FALSE cancels.
class IPopupMenuOwner {
 public:
  virtual ~IPopupMenuOwner() = default;
  virtual BOOL OnShowPopupMenu(CPopupMenu* pMenuPopup) = 0;
};

class CToolBar : public CControlBar {
  DECLARE_DYNAMIC(CToolBar)

 public:
  CToolBar();
  ~CToolBar() override;

  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = 0xE800);
  BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                UINT nID = 0xE800);
  // From the resource chain (the current resource handle first); FALSE when missing.
  virtual BOOL LoadToolBar(UINT nIDResource, BOOL bLocked = FALSE);
  BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
  void SetSizes(CSize sizeButton, CSize sizeImage);
  CSize GetImageSize() const { return m_sizeImage; }
  // The toolbar resource the buttons came from (its bitmap strip holds their images); 0 none.
  UINT GetResourceId() const { return m_nIDResource; }
  BOOL IsLocked() const { return m_bLocked; }

  int GetCount() const override { return static_cast<int>(m_buttons.size()); }
  UINT GetItemID(int nIndex) const;
  int CommandToIndex(UINT nIDFind) const;
  UINT GetButtonStyle(int nIndex) const;
  void SetButtonStyle(int nIndex, UINT nStyle);
  int GetButtonImage(int nIndex) const;
  BOOL IsButtonEnabled(UINT nID) const;
  int GetButtonCheck(UINT nID) const;
  CString GetButtonText(UINT nID) const;
  // The tip of a button: the part of its prompt string after the line break.
  CString GetButtonTip(UINT nID) const;

  // A drop-down button shows a copy of hMenu (the toolbar keeps its own copy).
  BOOL SetDropDownMenu(UINT nID, HMENU hMenu);
  // Opens the button's menu: the owner fills it, the popup host shows it,
  // and the chosen command goes to the owner. The chosen command, 0 none.
  UINT DropDown(UINT nID, CPoint screenPoint = CPoint());
  // A click: a check button toggles; the command goes to the owner.
  BOOL ClickButton(UINT nID);
  // Makes the button(s) of uiCmd drop-down menu buttons as described; the count replaced.
  int ReplaceButton(UINT uiCmd, const CBCGPToolbarMenuButton& button, BOOL bAll = FALSE);
  void EnableCustomizeButton(BOOL bEnable, UINT nCustomizeCmd, const char* label);

  // Commands always shown on menus (the toolkit's basic commands).
  static void AddBasicCommand(UINT uiCmd);
  static BOOL IsBasicCommand(UINT uiCmd);
  static void ResetBasicCommands();
  // The image collection: the buttons' images of every toolbar resource added,
  // in order, so that menus and replaced buttons find a command's image.
  static BOOL AddToolBarForImageCollection(UINT uiResID);
  // The command's image in the collection, -1 when it has none.
  static int GetCmdImage(UINT uiCmd);
  static void ResetAllImages();
  UINT GetCustomizeCommand() const { return m_bCustomize ? m_nCustomizeCmd : 0; }
  const CString& GetCustomizeLabel() const { return m_strCustomize; }

  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  // Routes updates to another target (the pane toolbar's owner).
  void SetUpdateTarget(CCmdTarget* pTarget) { m_pUpdateTarget = pTarget; }
  CCmdTarget* GetUpdateTarget() override;

 private:
  friend class CToolCmdUI;
  struct Button {
    UINT id = 0;
    UINT style = TBBS_BUTTON;
    int image = -1;
    CString text;
    HMENU dropDown = nullptr;
  };
  std::vector<Button> m_buttons;
  CSize m_sizeImage{16, 15};
  UINT m_nIDResource = 0;
  CSize m_sizeButton{23, 22};
  BOOL m_bLocked = FALSE;
  BOOL m_bCustomize = FALSE;
  UINT m_nCustomizeCmd = 0;
  CString m_strCustomize;
  CCmdTarget* m_pUpdateTarget = nullptr;
};
