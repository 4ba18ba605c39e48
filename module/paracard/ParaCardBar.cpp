// The parameter pane: its children, their layout, the two modes, the
// questions about unsaved text or card, command routing and the editor's keys.
#include "module/paracard/ParaCardBar.h"

#include "module/objects/well/WellObj.h"
#include "module/paracard/CardText.h"
#include "module/paracard/ParaCard.h"
#include "module/paracard/ParaCardIds.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Icon.h"
#include "platform/ui/WindowDC.h"
#include "suite/plotbase/DraxelDoc.h"

// Builds the pane from a mode combo, a toolbar, a property list and a text editor, the last two
// sharing one rectangle with one of them visible at a time. A mode change, from the combo or from
// ShowCard, first passes SaveModified and then swaps the two bodies, so a cancelled question
// leaves the old mode in place. Commands, keys and the save question follow which body is visible,
// not m_nMode, which serves to put the combo back after a cancel. Layout does nothing until
// OnCreate has made all the children.
IMPLEMENT_DYNAMIC(CParaCardBar, CBCGPDockingControlBar)

BEGIN_MESSAGE_MAP(CParaCardBar, CBCGPDockingControlBar)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_PAINT()
  ON_CBN_CLOSEUP(IDC_PARA_MODE, OnCloseupMode)
  ON_REGISTERED_MESSAGE(BCGM_PROPERTY_CHANGED, OnPropertyChanged)
  ON_COMMAND(ID_PARA_SORT_CATEGORY, OnSortCategory)
  ON_UPDATE_COMMAND_UI(ID_PARA_SORT_CATEGORY, OnUpdateSortCategory)
  ON_COMMAND(ID_PARA_SORT_ALPHABETIC, OnSortAlphabetic)
  ON_UPDATE_COMMAND_UI(ID_PARA_SORT_ALPHABETIC, OnUpdateSortAlphabetic)
  ON_COMMAND(ID_PARA_SHOW_ALIAS, OnShowAlias)
  ON_UPDATE_COMMAND_UI(ID_PARA_SHOW_ALIAS, OnUpdateShowAlias)
  ON_COMMAND(ID_PARA_SAVE, OnSave)
  ON_UPDATE_COMMAND_UI(ID_PARA_SAVE, OnUpdateSave)
  ON_COMMAND(ID_PARA_SAVE_DEFAULT, OnSaveDefault)
  ON_UPDATE_COMMAND_UI(ID_PARA_SAVE_DEFAULT, OnUpdateSaveDefault)
  ON_COMMAND(ID_PARA_PROCESS_LAYER, OnProcessLayer)
  ON_UPDATE_COMMAND_UI(ID_PARA_PROCESS_LAYER, OnUpdateProcessLayer)
  ON_COMMAND(ID_PARA_PROCESS_ALL, OnProcessAll)
  ON_UPDATE_COMMAND_UI(ID_PARA_PROCESS_ALL, OnUpdateProcessAll)
END_MESSAGE_MAP()

namespace {

// The list the combo drops is this high; closed, it is as high as its selection field needs.
constexpr int kDropHeight = 200;
// These are positions in the combo, so they depend on the order of the AddString calls in OnCreate
// and on the combo not sorting its entries.
constexpr int kComboTextEntry = 0;
constexpr int kComboVisualEntry = 1;

CFont* GuiFont() { return dynamic_cast<CFont*>(GetStockObject(DEFAULT_GUI_FONT)); }

// Reads the window's own style bit, not its visibility on screen. A list in a pane that is itself
// hidden still counts as shown, so the mode can be told at any time.
bool HasVisibleStyle(const CWnd& wnd) { return wnd.m_hWnd && (wnd.GetStyle() & WS_VISIBLE) != 0; }

}  // namespace

CParaCardBar::CParaCardBar(CParaCard* card, int layer) : m_nLayer(layer), m_pCard(card) {}

CParaCardBar::~CParaCardBar() {
  // The children go before the members that hold them.
  if (m_hWnd) DestroyWindow();
}

// ---- the card's well -------------------------------------------------------------------

CWellObj* CParaCardBar::Well() const { return m_pCard ? m_pCard->m_pWell : nullptr; }
CString CParaCardBar::WellPath() const { return Well() ? Well()->m_WellName : CString(); }

// The name in the document's method information wins; the card's own name serves when there is no
// well or no document.
CString CParaCardBar::CardName() const {
  const CWellObj* well = Well();
  CDraxelDoc* doc = well ? well->GetDocument() : nullptr;
  if (doc) return doc->GetMethodInfor().m_CardName;
  return m_pCard ? m_pCard->m_strCardName : CString();
}

BOOL CParaCardBar::HasZoneBar() const { return Well() && Well()->m_bShowZoneBar; }

BOOL CParaCardBar::IsListShown() const { return HasVisibleStyle(m_PropList); }
BOOL CParaCardBar::IsEditorShown() const { return HasVisibleStyle(m_Editor); }
// ShowLayer accepts an index past the last layer and the constructor's default is -1, so m_nLayer
// alone does not prove that a layer exists.
BOOL CParaCardBar::HasCurrentLayer() const { return m_pCard && m_pCard->GetLayer(m_nLayer) != nullptr; }

// ---- creation and layout ---------------------------------------------------------------

int CParaCardBar::OnCreate(LPCREATESTRUCT) {
  {
    // The toolbar, its icon and the combo's texts are the module's.
    CResourceHandleScope resources(AfxFindResourceHandle(IDR_PARA_TOOLBAR, ResourceType::Toolbar));
    // Without CBS_SORT the entries keep the order in which they are added.
    const DWORD comboStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER | CBS_DROPDOWNLIST;
    // A result of -1 from OnCreate makes the creation of the pane's window fail, here and for the
    // other children.
    if (!m_ModeCombo.Create("ComboBox", "", comboStyle, CRect(), this, IDC_PARA_MODE)) return -1;
    CString text;
    text.LoadString(IDS_PANE_TEXT_MODE);
    m_ModeCombo.AddString(text);
    if (HasZoneBar()) {
      text.LoadString(IDS_PANE_VISUAL_MODE);
      m_ModeCombo.AddString(text);
    }
    // The font has to be set before AdjustLayout, which takes the combo's height from its
    // selection field.
    m_ModeCombo.SetFont(GuiFont());

    if (!m_PropList.Create(WS_CHILD | WS_VISIBLE, CRect(), this, IDC_PARA_LIST)) return -1;
    m_PropList.m_pCard = m_pCard;
    // ES_AUTOHSCROLL keeps long card lines unwrapped, and ES_WANTRETURN lets Enter insert a line
    // break.
    const DWORD editStyle = WS_CHILD | WS_VISIBLE | ES_MULTILINE | WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL |
                            ES_AUTOVSCROLL | ES_WANTRETURN;
    if (!m_Editor.Create("Edit", "", editStyle, CRect(), this, IDC_PARA_EDITOR)) return -1;
    m_Editor.SetFont(GuiFont());

    // Without the zone bar there is no visual entry: nothing is chosen.
    m_ModeCombo.SetCurSel(kComboVisualEntry);
    // The mode is visual even when the combo lacks that entry; the list then stays visible but
    // starts empty.
    m_nMode = kVisualMode;
    m_Editor.ShowWindow(SW_HIDE);
    if (HasZoneBar()) FillPropList();

    if (!m_ToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(), IDR_PARA_TOOLBAR) ||
        !m_ToolBar.LoadToolBar(IDR_PARA_TOOLBAR, 0, 0, TRUE))
      return -1;
    SetIcon(AfxLoadIcon(IDI_PARA_PANE), FALSE);
    CToolBar::AddToolBarForImageCollection(IDR_PARA_TOOLBAR);
    m_ToolBar.SetBarStyle((m_ToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY) &
                          ~(CBRS_GRIPPER | CBRS_BORDER_ANY | CBRS_SIZE_DYNAMIC));
    m_ToolBar.SetOwner(this);
    // Button commands go to the owner set above, so they reach this pane's message map and not
    // just the frame.
    m_ToolBar.SetRouteCommandsViaFrame(FALSE);
  }
  // A null handle makes PreTranslateMessage hand every key to the base class, the editor's keys
  // included.
  m_hAccel = LoadAccelerators(AfxGetResourceHandle(), IDR_PARA_ACCELERATORS);
  AdjustLayout();
  return 0;
}

void CParaCardBar::OnSize(UINT, int, int) { AdjustLayout(); }

void CParaCardBar::AdjustLayout() {
  // WM_SIZE can arrive while OnCreate is still making children, so the layout waits for the last
  // of them.
  if (!m_hWnd || !m_ModeCombo.m_hWnd || !m_ToolBar.m_hWnd || !m_PropList.m_hWnd || !m_Editor.m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  // Item -1 is the selection field, the part seen while the combo is closed.
  const int comboHeight = m_ModeCombo.GetItemHeight(-1) + kComboBorders;
  m_ModeCombo.SetWindowPos(nullptr, client.left, client.top, client.Width(), comboHeight,
                           SWP_NOACTIVATE | SWP_NOZORDER);
  m_ModeCombo.SetDroppedHeight(kDropHeight);
  const int toolBarHeight = m_ToolBar.CalcFixedLayout(FALSE, TRUE).cy;
  m_ToolBar.SetWindowPos(nullptr, client.left, client.top + comboHeight, client.Width(), toolBarHeight,
                         SWP_NOACTIVATE | SWP_NOZORDER);
  // One pixel is left free on each side for the frame OnPaint draws. With a client of 200 by 300,
  // a combo of 22 and a toolbar of 26, the body runs from (1, 49) to (199, 299).
  const CRect rest(client.left + 1, client.top + comboHeight + toolBarHeight + 1, client.right - 1,
                   client.bottom - 1);
  // The hidden body is placed too, so a mode switch needs no new layout. A pane lower than its
  // bars would give a negative height, which is cut to 0.
  for (CWnd* body : {static_cast<CWnd*>(&m_PropList), static_cast<CWnd*>(&m_Editor)})
    body->SetWindowPos(nullptr, rest.left, rest.top, std::max(0, rest.Width()), std::max(0, rest.Height()),
                       SWP_NOACTIVATE | SWP_NOZORDER);
}

void CParaCardBar::OnPaint() {
  // Constructed before the early return, because it validates the update region; without it
  // WM_PAINT would keep coming.
  CPaintDC dc(this);
  if (!m_PropList.m_hWnd) return;
  // The list's rectangle is also the editor's, so the frame fits in both modes.
  CRect frame = m_PropList.GetPlacement();
  frame.InflateRect(1, 1);
  CBrush shadow;
  shadow.CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
  dc.FrameRect(&frame, &shadow);
}

void CParaCardBar::UpdateToolBar() {
  if (m_ToolBar.m_hWnd) m_ToolBar.OnUpdateCmdUI(AfxAsUpdateFrame(this), TRUE);
}

// ---- modes -------------------------------------------------------------------------------

void CParaCardBar::EnterVisualMode() {
  // Asks nothing about unsaved text; callers must have passed SaveModified first, as for
  // EnterTextMode.
  m_nMode = kVisualMode;
  m_PropList.ShowWindow(SW_SHOW);
  m_Editor.ShowWindow(SW_HIDE);
}

void CParaCardBar::EnterTextMode(const char* path, const char* stream, CWellObj* well) {
  m_nMode = kTextMode;
  m_PropList.EndEditItem(TRUE);
  m_PropList.ShowWindow(SW_HIDE);
  m_Editor.ShowWindow(SW_SHOW);
  m_Editor.LoadFromStream(path, stream, well);
}

void CParaCardBar::OnCloseupMode() {
  // The combo already shows the new entry when the save question comes up, while m_nMode still
  // holds the old mode. Picking text mode again reloads the editor from the stream.
  const int chosen = m_ModeCombo.GetCurSel();
  if (!SaveModified()) {
    // Without a visual entry, selecting position 1 clears the selection, which is the state
    // OnCreate left.
    m_ModeCombo.SetCurSel(m_nMode == kVisualMode ? kComboVisualEntry : kComboTextEntry);
    return;
  }
  if (chosen == kComboVisualEntry) EnterVisualMode();
  else if (chosen == kComboTextEntry) EnterTextMode(WellPath(), CardName(), Well());
  UpdateToolBar();
}

BOOL CParaCardBar::SaveModified() {
  if (m_Editor.IsModified() || IsEditorShown()) {
    // Read before saving, because a successful save clears the flag. Modified before and
    // unmodified after marks a real write; in other cases the list is not refreshed.
    const BOOL modified = m_Editor.IsModified();
    const BOOL saved = m_Editor.SaveModified();
    // A text written was read into the card again.
    if (saved && modified && !m_Editor.IsModified()) ShowLayer(m_nLayer);
    return saved;
  }
  // An edit still open in the list is closed first, so that its change counts when the card is
  // asked.
  m_PropList.EndEditItem(TRUE);
  return m_pCard ? m_pCard->SaveModified() : TRUE;
}

void CParaCardBar::ShowCard(BOOL text, const char* path, const char* stream, CWellObj* well) {
  if (auto* frame = dynamic_cast<CFrameWnd*>(GetParent())) frame->ShowControlBar(this, TRUE, FALSE, TRUE);
  // Visual mode is already chosen, so no question is asked. A request for text goes on even in
  // text mode, since it may name another stream.
  if (m_ModeCombo.GetCurSel() == kComboVisualEntry && !text) return;
  // The combo is not touched yet, so a cancel needs no restoring here, unlike in OnCloseupMode.
  if (!SaveModified()) return;
  if (text) {
    m_ModeCombo.SetCurSel(kComboTextEntry);
    EnterTextMode(path, stream, well);
  } else {
    m_ModeCombo.SetCurSel(kComboVisualEntry);
    EnterVisualMode();
  }
  UpdateToolBar();
}

// ---- routing and keys --------------------------------------------------------------------

BOOL CParaCardBar::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // The visible body gets the first chance at a command; a hidden one is skipped, and the pane's
  // own handlers come last.
  if (IsListShown() && m_PropList.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  if (IsEditorShown() && m_Editor.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CBCGPDockingControlBar::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CParaCardBar::PreTranslateMessage(MSG* pMsg) {
  if (!pMsg || pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || !m_hAccel)
    return CBCGPDockingControlBar::PreTranslateMessage(pMsg);
  // Comes before the editor's own translation, so a key handled here is not acted on a second
  // time.
  if (IsEditorShown() && pMsg->message == WM_KEYDOWN && PerformEditorKey(static_cast<UINT>(pMsg->wParam)))
    return TRUE;
  if (IsEditorShown() && m_Editor.PreTranslateMessage(pMsg)) return TRUE;
  if (IsListShown() && m_PropList.PreTranslateMessage(pMsg)) return TRUE;
  return CBCGPDockingControlBar::PreTranslateMessage(pMsg);
}

BOOL CParaCardBar::PerformEditorKey(UINT key) {
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  // Letter keys arrive as upper-case codes whatever the Shift state. The order of the tests
  // matters: Shift+Delete must be seen as a cut before the plain Delete branch is reached.
  if (control && (key == 'C' || key == VK_INSERT)) {
    m_Editor.Copy();
  } else if ((control && key == 'V') || (shift && key == VK_INSERT)) {
    m_Editor.Paste();
  } else if ((control && key == 'X') || (shift && key == VK_DELETE)) {
    m_Editor.Cut();
  } else if (control && key == 'Z') {
    m_Editor.Undo();
  } else if (key == VK_DELETE) {
    int start = 0, end = 0;
    m_Editor.GetSel(start, end);
    // With nothing selected, the character after the caret is selected and then cleared. At the
    // end of the text the selection stays empty and nothing is removed.
    if (start == end) {
      CString text;
      m_Editor.GetWindowText(text);
      if (start < text.GetLength())
        end = start + static_cast<int>(corvane::card::CharacterLength(text.str(), static_cast<size_t>(start)));
      m_Editor.SetSel(start, end);
      m_Editor.ScrollCaret();
    }
    m_Editor.Clear();
  } else {
    return FALSE;
  }
  return TRUE;
}
