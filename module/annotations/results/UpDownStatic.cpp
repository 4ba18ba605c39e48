/*
 * Puts an up and a down button, with icons and tool tips, at the right end of a static control.
 * The buttons are children of the static, so their clicks arrive in its own message map, and
 * PressOnPage hands them on to the parent page as a direction. The children are built once the
 * static has its window.
 */
#include "module/annotations/results/UpDownStatic.h"

#include "module/annotations/results/DataListPage.h"
#include "module/annotations/results/ResultResourceIds.h"
#include "platform/ui/WindowStyles.h"

IMPLEMENT_DYNAMIC(CUpDownStatic, CStatic)

BEGIN_MESSAGE_MAP(CUpDownStatic, CStatic)
  ON_WM_CREATE()
  ON_BN_CLICKED(IDC_UP_DOWN_UP, OnUpButton)
  ON_BN_CLICKED(IDC_UP_DOWN_DOWN, OnDownButton)
END_MESSAGE_MAP()

namespace {
constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_ICON | BS_CENTER;
}  // namespace

CUpDownStatic::~CUpDownStatic() {
  // The extracted icons belong to this object, not to the image list or the buttons.
  if (m_UpIcon) DestroyIcon(m_UpIcon);
  if (m_DownIcon) DestroyIcon(m_DownIcon);
}

int CUpDownStatic::OnCreate(LPCREATESTRUCT cs) { return CStatic::OnCreate(cs) == -1 ? -1 : 0; }

void CUpDownStatic::OnCreatedFromTemplate() {
  CStatic::OnCreatedFromTemplate();
  CRect client;
  GetClientRect(&client);
  const CRect down(client.right - kButtonWidth, client.top + 1, client.right, client.bottom - 1);
  CRect up = down;
  // With a right edge of 100, the down button spans 76 to 100 and the up button 51 to 75, one unit
  // apart.
  up.OffsetRect(-kButtonStep, 0);
  m_Images.Create(IDB_UP_DOWN, kImageWidth, 1, kImageMask);
  m_DownButton.Create("Button", "", kButtonStyle, down, this, IDC_UP_DOWN_DOWN);
  m_UpButton.Create("Button", "", kButtonStyle, up, this, IDC_UP_DOWN_UP);
  m_DownIcon = m_Images.ExtractIcon(1);
  m_UpIcon = m_Images.ExtractIcon(0);
  m_DownButton.SetIcon(m_DownIcon);
  m_UpButton.SetIcon(m_UpIcon);
  m_ToolTip.Create(this);
  m_ToolTip.Activate(TRUE);
  m_ToolTip.AddTool(&m_UpButton, IDS_UP_DOWN_UP_TIP);
  m_ToolTip.AddTool(&m_DownButton, IDS_UP_DOWN_DOWN_TIP);
}

BOOL CUpDownStatic::PreTranslateMessage(MSG* pMsg) {
  // The tip control sees mouse messages only if they are relayed, and it has no window before
  // OnCreatedFromTemplate.
  if (m_ToolTip.GetSafeHwnd()) m_ToolTip.RelayEvent(pMsg);
  return CStatic::PreTranslateMessage(pMsg);
}

void CUpDownStatic::PressOnPage(int direction) {
  // On any other kind of parent the click does nothing.
  if (auto* page = dynamic_cast<CDataListPage*>(GetParent())) page->OnButton(direction);
}

void CUpDownStatic::OnUpButton() { PressOnPage(CDataListPage::kMoveUp); }

void CUpDownStatic::OnDownButton() { PressOnPage(CDataListPage::kMoveDown); }
