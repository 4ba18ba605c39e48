/*
 * Keeps a list of tools, each a window handle with an id, a text and a rectangle, and works out
 * whose tip shows. RelayEvent turns a mouse move into an index in m_shown, and ShownTool turns
 * that index back into a tool. Nothing is drawn here.
 */
#include "platform/ui/ToolTipCtrl.h"

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
  // The tip gets an owner but no parent, so it joins the top-level list and does not go down with
  // pParentWnd's children.
  if (!CWnd::Create("tooltips_class32", nullptr, dwStyle | WS_POPUP, CRect(), nullptr, 0)) return FALSE;
  SetOwner(pParentWnd);
  return TRUE;
}

CToolTipCtrl::Tool* CToolTipCtrl::Find(CWnd* pWnd, UINT nIDTool) {
  for (Tool& t : m_tools) {
    if (t.window == (pWnd ? pWnd->m_hWnd : nullptr) && t.id == nIDTool) return &t;
  }
  return nullptr;
}

const CToolTipCtrl::Tool* CToolTipCtrl::FindTool(CWnd* pWnd, UINT nIDTool) const {
  return const_cast<CToolTipCtrl*>(this)->Find(pWnd, nIDTool);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, const char* text, LPCRECT lpRectTool, UINT nIDTool) {
  // Window and id together are the key; a second tool with the same pair is refused.
  if (!pWnd || Find(pWnd, nIDTool)) return FALSE;
  Tool tool;
  tool.window = pWnd->m_hWnd;
  tool.id = nIDTool;
  tool.text = text ? text : "";
  // Without a rectangle the client area is copied once, so after a resize the owner has to call
  // SetToolRect.
  if (lpRectTool) tool.rect = *lpRectTool;
  else pWnd->GetClientRect(&tool.rect);
  m_tools.push_back(tool);
  return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT nIDTool) {
  CString text;
  text.LoadString(nIDText);
  return AddTool(pWnd, text.c_str(), lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT nIDTool) {
  const HWND window = pWnd ? pWnd->m_hWnd : nullptr;
  std::erase_if(m_tools, [&](const Tool& t) { return t.window == window && t.id == nIDTool; });
  // Erasing shifts the later tools down, so a kept index could name the wrong one.
  m_shown = -1;
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT nIDTool, LPCRECT lpRect) {
  if (Tool* t = Find(pWnd, nIDTool); t && lpRect) t->rect = *lpRect;
}

void CToolTipCtrl::UpdateTipText(const char* text, CWnd* pWnd, UINT nIDTool) {
  if (Tool* t = Find(pWnd, nIDTool)) t->text = text ? text : "";
}

BOOL CToolTipCtrl::SetTitle(UINT uIcon, const char* title) {
  m_nTitleIcon = uIcon;
  m_strTitle = title ? title : "";
  return TRUE;
}

void CToolTipCtrl::RelayEvent(MSG* pMsg) {
  if (!pMsg || pMsg->message < WM_MOUSEMOVE || pMsg->message > WM_MOUSEWHEEL) return;
  const CPoint point(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
  m_shown = -1;
  if (!m_bActive || pMsg->message != WM_MOUSEMOVE) return;  // a press hides the tip
  for (size_t i = 0; i < m_tools.size(); ++i) {
    // Where rectangles overlap, the tool added first wins.
    if (m_tools[i].window == pMsg->hwnd && m_tools[i].rect.PtInRect(point)) {
      m_shown = static_cast<int>(i);
      return;
    }
  }
}

const CToolTipCtrl::Tool* CToolTipCtrl::ShownTool() const {
  return m_bActive && m_shown >= 0 && static_cast<size_t>(m_shown) < m_tools.size() ? &m_tools[static_cast<size_t>(m_shown)]
                                                                                     : nullptr;
}
