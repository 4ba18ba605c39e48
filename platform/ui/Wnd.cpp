/*
 * Models windows as C++ objects with handles of their own making: a registry maps handles to
 * objects and holds the top-level list, the capture and the focus. Create fills the fields,
 * registers the handle, links the parent and then sends WM_CREATE and WM_SIZE; DestroyWindow takes
 * this apart again. SendMessage runs through WindowProc to OnWndMsg, which routes commands and
 * notifications by OnCmdMsg and the rest by message map. Repainting, timers and the like go to the
 * window host. The shared state has no locks, so these calls belong on one thread.
 */
#include "platform/ui/Wnd.h"

#include <algorithm>
#include <map>

#include "platform/core/MessageBox.h"
#include "platform/gdi/Rgn.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowHost.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

const CWnd CWnd::wndTop;
// The four markers have no window behind them; SetWindowPos compares their addresses.
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

namespace {

// State shared by the windows of the process. A window with a handle is in the map, and one
// without a parent is in topLevel too. The pointers are not owned.
struct WindowRegistry {
  std::map<HWND, CWnd*> windows;
  std::vector<CWnd*> topLevel;
  std::uintptr_t next = 0x10;
  CWnd* capture = nullptr;
  CWnd* focus = nullptr;
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
WindowRegistry& Windows() {
  static WindowRegistry registry;
  return registry;
}

// The messages being handled, innermost last, for Default().
struct CurrentMessage {
  CWnd* wnd;
  MSG msg;
};

// Works as a stack because a handler may send further messages before it returns.
std::vector<CurrentMessage>& CurrentMessages() {
  static std::vector<CurrentMessage> messages;
  return messages;
}

std::map<int, bool>& KeysDown() {
  static std::map<int, bool> keys;
  return keys;
}

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
  // Contexts hand their drawing to the host as they go, so they must go while the window still has
  // its handle.
  m_dcs.clear();
  // At this point the derived part is gone and virtual calls end in CWnd. A class that wants its
  // own WM_DESTROY handling here has to destroy the window in its own destructor, as CView does.
  if (m_hWnd) DestroyWindow();
}

// The window owns the context. The pointer holds until ReleaseDC or until the window is destroyed.
CDC* CWnd::GetDC() {
  if (!m_hWnd) return nullptr;
  auto dc = std::make_unique<CClientDC>(this);
  if (m_style & WS_CHILD) dc->SetKind(DcKind::Control);
  m_dcs.push_back(std::move(dc));
  return m_dcs.back().get();
}

int CWnd::ReleaseDC(CDC* pDC) {
  const auto it = std::find_if(m_dcs.begin(), m_dcs.end(), [pDC](const auto& dc) { return dc.get() == pDC; });
  // A context that did not come from this window's GetDC is left alone and 0 is returned.
  if (it == m_dcs.end()) return 0;
  // Erasing runs the context's destructor, which is the moment the drawing reaches the host.
  m_dcs.erase(it);
  return 1;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
  const auto& windows = Windows().windows;
  const auto it = windows.find(hWnd);
  // Null and outdated handles give nullptr, since Detach removes the entry.
  return it == windows.end() ? nullptr : it->second;
}

void CWnd::Attach() {
  auto& reg = Windows();
  m_hWnd = reinterpret_cast<HWND>(reg.next);
  // Handles run 0x10, 0x20, 0x30 and so on. They are not handed out again after a window dies, so
  // an old handle does not find a new window.
  reg.next += 0x10;
  reg.windows[m_hWnd] = this;
}

void CWnd::Detach() {
  auto& reg = Windows();
  reg.windows.erase(m_hWnd);
  std::erase(reg.topLevel, this);
  // Capture and focus are dropped without a message, so the registry does not keep a pointer to a
  // window that is gone.
  if (reg.capture == this) reg.capture = nullptr;
  if (reg.focus == this) reg.focus = nullptr;
  m_hWnd = nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const CRect& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
  CREATESTRUCT cs;
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = dwStyle;
  cs.x = rect.left;
  cs.y = rect.top;
  cs.cx = rect.Width();
  cs.cy = rect.Height();
  cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
  cs.lpCreateParams = pContext;
  // PreCreateWindow may change the structure or refuse, so the fields below are taken from cs and
  // not from the arguments.
  if (m_hWnd || !PreCreateWindow(cs)) return FALSE;
  // Tested after PreCreateWindow, which may have added or removed WS_CHILD.
  if ((cs.style & WS_CHILD) && !pParentWnd) return FALSE;
  m_className = cs.lpszClass ? cs.lpszClass : "";
  m_text = cs.lpszName ? cs.lpszName : "";
  m_style = cs.style;
  m_rect = CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
  m_id = nID;
  m_parent = pParentWnd;
  // The handle and the parent link come before WM_CREATE, because its handler may already create
  // children or send messages, and SendMessage does nothing without a handle.
  Attach();
  if (m_parent) {
    m_parent->m_children.push_back(this);
  } else {
    Windows().topLevel.push_back(this);
  }
  // A handler returns -1 to call the creation off. DestroyWindow may then delete the object
  // through PostNcDestroy, so no member is used after it.
  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow();
    return FALSE;
  }
  // Gives the window its first size to lay out by, once WM_CREATE has made the children.
  SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(m_rect.Width(), m_rect.Height()));
  AfxWindowHost().WindowChanged(this);
  return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                    const CRect& rect, CWnd* pParentWnd, UINT nID) {
  // Set before Create so that a WM_CREATE handler already sees the extended style.
  m_exStyle = dwExStyle;
  return Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  m_dcs.clear();  // contexts not released hand their drawing over while the window exists
  // Sent while the handle, the parent and the children are still there, so the handler can reach
  // them.
  SendMessage(WM_DESTROY);
  // Children go first, last created first, as the system destroys them.
  while (!m_children.empty()) {
    CWnd* child = m_children.back();
    child->DestroyWindow();
    // A child normally takes itself out of the list. One that has no handle returns early from
    // DestroyWindow and stays, and without this line the loop would not end.
    if (!m_children.empty() && m_children.back() == child) m_children.pop_back();
  }
  if (m_parent) std::erase(m_parent->m_children, this);
  AfxWindowHost().Destroyed(this);
  // Needs the handle, so it comes before Detach clears it.
  AfxForgetPostedMessages(m_hWnd);
  Detach();
  m_parent = nullptr;
  // Comes last because an override may delete this object; nothing after it touches a member.
  PostNcDestroy();
  return TRUE;
}

// Takes over the data and the place in the sibling list of an existing child, then destroys that
// child. The old window must have a parent. The new one gets a fresh handle and no WM_CREATE.
void CWnd::TakePlaceOf(CWnd* old) {
  m_className = old->m_className;
  m_text = old->m_text;
  m_style = old->m_style;
  m_exStyle = old->m_exStyle;
  m_rect = old->m_rect;
  m_id = old->m_id;
  m_font = old->m_font;
  m_parent = old->m_parent;
  Attach();
  auto& siblings = m_parent->m_children;
  const auto it = std::find(siblings.begin(), siblings.end(), old);
  // Noted before the old window goes, since its destruction takes it out of the list.
  const auto index = it - siblings.begin();
  old->DestroyWindow();
  // The index is clamped in case the list has become shorter than expected during the destruction.
  siblings.insert(siblings.begin() + std::min<std::ptrdiff_t>(index, static_cast<std::ptrdiff_t>(siblings.size())), this);
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  // An object that already has a window cannot take over another.
  if (!pParent || m_hWnd) return FALSE;
  CWnd* old = pParent->GetDlgItem(static_cast<int>(nID));
  if (!old || old == this) return FALSE;
  TakePlaceOf(old);
  OnCreatedFromTemplate();
  return TRUE;
}

// There is no frame or caption in this model: the client area is the window's whole size, starting
// at 0,0.
void CWnd::GetClientRect(LPRECT rect) const { *rect = CRect(0, 0, m_rect.Width(), m_rect.Height()); }

CPoint CWnd::ClientOriginOnScreen() const {
  CPoint origin;
  // Positions are relative to the parent, so the offsets add up along the chain. A child at 10,20
  // in a window at 100,50 starts at 110,70 on the screen.
  for (const CWnd* w = this; w; w = w->m_parent) origin.Offset(w->m_rect.left, w->m_rect.top);
  return origin;
}

void CWnd::GetWindowRect(LPRECT rect) const {
  *rect = CRect(ClientOriginOnScreen(), m_rect.Size());
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
  // Compared before m_rect changes; a plain move must not send WM_SIZE.
  const bool resized = m_rect.Width() != nWidth || m_rect.Height() != nHeight;
  // Stored before the message, so a WM_SIZE handler that asks for the client rectangle gets the
  // new one.
  m_rect = CRect(x, y, x + nWidth, y + nHeight);
  if (m_hWnd && resized) SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(nWidth, nHeight));
  if (m_hWnd) {
    AfxWindowHost().WindowChanged(this);
    if (bRepaint) Invalidate();
  }
}

void CWnd::MoveWindow(LPCRECT rect, BOOL bRepaint) {
  MoveWindow(rect->left, rect->top, rect->Width(), rect->Height(), bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
  if (!m_hWnd) return FALSE;
  // A value whose flag says "keep" is replaced by the present one, so a single MoveWindow call
  // serves moves, resizes and both.
  const int newX = (nFlags & SWP_NOMOVE) ? m_rect.left : x;
  const int newY = (nFlags & SWP_NOMOVE) ? m_rect.top : y;
  const int newW = (nFlags & SWP_NOSIZE) ? m_rect.Width() : cx;
  const int newH = (nFlags & SWP_NOSIZE) ? m_rect.Height() : cy;
  if (!(nFlags & SWP_NOZORDER) && m_parent) {
    // The top of the z-order is the front of the sibling list.
    auto& siblings = m_parent->m_children;
    // Erasing and inserting again keeps the window in the list once. A null pointer or an ordinary
    // window as pWndInsertAfter leaves the order as it is.
    if (pWndInsertAfter == &wndTop || pWndInsertAfter == &wndTopMost) {
      std::erase(siblings, this);
      siblings.insert(siblings.begin(), this);
    } else if (pWndInsertAfter == &wndBottom) {
      std::erase(siblings, this);
      siblings.push_back(this);
    }
  }
  if (pWndInsertAfter == &wndTopMost) m_exStyle |= WS_EX_TOPMOST;
  if (pWndInsertAfter == &wndNoTopMost) m_exStyle &= ~WS_EX_TOPMOST;
  MoveWindow(newX, newY, newW, newH, !(nFlags & SWP_NOREDRAW));
  // Showing follows the move, so the window appears at its new place.
  if (nFlags & SWP_SHOWWINDOW) ShowWindow(SW_SHOWNA);
  if (nFlags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
  return TRUE;
}

void CWnd::ClientToScreen(LPPOINT point) const { point->Offset(ClientOriginOnScreen()); }
void CWnd::ClientToScreen(LPRECT rect) const { rect->OffsetRect(ClientOriginOnScreen()); }
void CWnd::ScreenToClient(LPPOINT point) const { *point -= ClientOriginOnScreen(); }
void CWnd::ScreenToClient(LPRECT rect) const { rect->OffsetRect(-ClientOriginOnScreen()); }

void CWnd::SetWindowText(const char* text) {
  m_text = text ? text : "";
  // Before creation the text is just stored; host and hook hear of changes to a live window.
  if (!m_hWnd) return;
  AfxWindowHost().WindowChanged(this);
  OnWindowTextChanged();
}

void CWnd::GetWindowText(CString& text) const { text = m_text; }

int CWnd::GetWindowText(char* buffer, int maxCount) const {
  if (!buffer || maxCount <= 0) return 0;
  corvane::CopyToField(buffer, static_cast<size_t>(maxCount), m_text.str());
  // Measured in the buffer rather than in m_text, so a text cut to fit reports the length that was
  // stored.
  return static_cast<int>(std::string_view(buffer).size());
}

int CWnd::GetWindowTextLength() const { return m_text.GetLength(); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  const DWORD old = m_style;
  // Removal comes first, so a bit named in both masks ends up set.
  m_style = (m_style & ~remove) | add;
  return old != m_style;
}

// Returns whether the window was visible before, not whether the call worked.
BOOL CWnd::ShowWindow(int nCmdShow) {
  const BOOL wasVisible = (m_style & WS_VISIBLE) != 0;
  switch (nCmdShow) {
    case SW_HIDE:
      // The minimised and maximised marks are kept while hidden, and a plain show brings the
      // window back in that state.
      m_style &= ~WS_VISIBLE;
      break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
      m_iconic = true;
      m_zoomed = false;
      m_style |= WS_VISIBLE;
      break;
    case SW_SHOWMAXIMIZED:
      m_zoomed = true;
      m_iconic = false;
      m_style |= WS_VISIBLE;
      break;
    case SW_RESTORE:
      m_iconic = false;
      m_zoomed = false;
      m_style |= WS_VISIBLE;
      break;
    default:
      m_style |= WS_VISIBLE;
      break;
  }
  const BOOL nowVisible = (m_style & WS_VISIBLE) != 0;
  // WM_SHOWWINDOW marks a change; showing a visible window again sends none.
  if (m_hWnd && wasVisible != nowVisible) {
    SendMessage(WM_SHOWWINDOW, static_cast<WPARAM>(nowVisible), 0);
    // A hidden window or one inside it cannot keep the focus. It is cleared in the registry
    // without WM_KILLFOCUS.
    if (!nowVisible && (Windows().focus == this || IsChild(Windows().focus))) Windows().focus = nullptr;
  }
  if (m_hWnd) AfxWindowHost().WindowChanged(this);
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
  if (!m_hWnd) return FALSE;
  for (const CWnd* w = this; w; w = w->m_parent) {
    // One hidden ancestor is enough, even when the window's own style says visible.
    if (!(w->m_style & WS_VISIBLE)) return FALSE;
  }
  return TRUE;
}

// Returns TRUE when the window was disabled before, the reverse of what a success value would
// suggest.
BOOL CWnd::EnableWindow(BOOL bEnable) {
  const BOOL wasDisabled = (m_style & WS_DISABLED) != 0;
  if (bEnable) {
    m_style &= ~WS_DISABLED;
  } else {
    m_style |= WS_DISABLED;
    if (Windows().focus == this) Windows().focus = nullptr;
  }
  if (m_hWnd) {
    SendMessage(WM_ENABLE, static_cast<WPARAM>(bEnable));
    AfxWindowHost().WindowChanged(this);
  }
  return wasDisabled;
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
  m_font = pFont;
  if (bRedraw && m_hWnd) Invalidate();
}

int CWnd::SetDlgCtrlID(int nID) {
  const int old = static_cast<int>(m_id);
  m_id = static_cast<UINT>(nID);
  return old;
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent) {
  CWnd* old = m_parent;
  if (m_hWnd) {
    // A window is in exactly one list, its parent's or the top-level one, so it leaves the old
    // before it joins the new. It goes to the end, which among siblings is the bottom of the
    // z-order.
    if (old) std::erase(old->m_children, this);
    else std::erase(Windows().topLevel, this);
    if (pWndNewParent) pWndNewParent->m_children.push_back(this);
    else Windows().topLevel.push_back(this);
  }
  // m_rect is not converted; its numbers now count from the new parent's origin.
  m_parent = pWndNewParent;
  return old;
}

// Stops at the first window without WS_CHILD, so a popup that has a parent counts as top level.
CWnd* CWnd::GetTopLevelParent() const {
  const CWnd* w = this;
  while (w->m_parent && (w->m_style & WS_CHILD)) w = w->m_parent;
  return const_cast<CWnd*>(w);
}

CFrameWnd* CWnd::GetParentFrame() const {
  // Starts at the parent: a frame asking for its frame gets an outer one or nullptr, not itself.
  for (CWnd* w = m_parent; w; w = w->m_parent) {
    if (w->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(w);
  }
  return nullptr;
}

CWnd* CWnd::GetParentOwner() const {
  const CWnd* w = this;
  while ((w->m_style & WS_CHILD) && w->m_parent) w = w->m_parent;
  return const_cast<CWnd*>(w);
}

CWnd* CWnd::GetDlgItem(int nID) const {
  for (CWnd* child : m_children) {
    // With a duplicate id the sibling nearest the top of the z-order is found.
    if (static_cast<int>(child->m_id) == nID) return child;
  }
  return nullptr;
}

CWnd* CWnd::GetDescendantWindow(int nID) const {
  // Direct children come before deeper ones, so a control of this window wins over one with the
  // same id inside a nested window.
  if (CWnd* direct = GetDlgItem(nID)) return direct;
  for (CWnd* child : m_children) {
    if (CWnd* found = child->GetDescendantWindow(nID)) return found;
  }
  return nullptr;
}

CWnd* CWnd::GetWindow(UINT nCmd) const {
  if (nCmd == GW_CHILD) return m_children.empty() ? nullptr : m_children.front();
  if (nCmd == GW_OWNER) return m_owner;
  // Windows without a parent are siblings of one another through the top-level list.
  const std::vector<CWnd*>& siblings = m_parent ? m_parent->m_children : Windows().topLevel;
  const auto it = std::find(siblings.begin(), siblings.end(), this);
  if (it == siblings.end()) return nullptr;
  switch (nCmd) {
    case GW_HWNDFIRST:
      return siblings.front();
    case GW_HWNDLAST:
      return siblings.back();
    case GW_HWNDNEXT:
      return it + 1 == siblings.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV:
      return it == siblings.begin() ? nullptr : *(it - 1);
    default:
      return nullptr;
  }
}

// TRUE at any depth, but a window is not its own child; null gives FALSE.
BOOL CWnd::IsChild(const CWnd* pWnd) const {
  for (const CWnd* w = pWnd ? pWnd->m_parent : nullptr; w; w = w->m_parent) {
    if (w == this) return TRUE;
  }
  return FALSE;
}

// The point is in the coordinates of the parent, as m_rect is.
bool CWnd::ShownAt(CPoint point) const {
  if (!(m_style & WS_VISIBLE) || !m_rect.PtInRect(point)) return false;
  // The region counts from the window's own corner. For a window at 10,20 the point 15,30 is
  // tested as 5,10.
  return !m_windowRgn || m_windowRgn->Contains(CPoint(point.x - m_rect.left, point.y - m_rect.top));
}

int CWnd::SetWindowRgn(const CRgn* region, BOOL bRedraw) {
  // A region object that was never created is refused and the present shape stays; a null pointer
  // removes the shape.
  if (region && !region->IsCreated()) return 0;
  if (region) m_windowRgn = region->Shape();
  else m_windowRgn.reset();
  AfxWindowHost().WindowChanged(this);
  if (bRedraw) Invalidate();
  return 1;
}

int CWnd::GetWindowRgn(CRgn* region) const {
  if (!region || !m_windowRgn) return 0;
  region->CreateFromShape(*m_windowRgn);
  CRect box;
  return region->GetRgnBox(&box);
}

// Looks at direct children alone, front to back, with the point in this window's client
// coordinates. A miss gives the window itself if the point is inside it.
CWnd* CWnd::ChildWindowFromPoint(CPoint point) const {
  for (CWnd* child : m_children) {
    if (child->ShownAt(point)) return child;
  }
  return m_rect.Size() == CSize() || CRect(0, 0, m_rect.Width(), m_rect.Height()).PtInRect(point)
             ? const_cast<CWnd*>(this)
             : nullptr;
}

CWnd* CWnd::WindowFromPoint(CPoint screenPoint) {
  // The deepest visible window under the point, later top-level windows in front.
  const auto& tops = Windows().topLevel;
  // Walked backwards because later top-level windows lie in front, while among children the front
  // of the list is on top.
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    CWnd* w = *it;
    if (!w->ShownAt(screenPoint)) continue;
    for (;;) {
      CPoint local = screenPoint;
      // Converted afresh from the screen point at each level, since children are placed relative
      // to the window just entered.
      w->ScreenToClient(&local);
      CWnd* inner = nullptr;
      for (CWnd* child : w->m_children) {
        if (child->ShownAt(local)) {
          inner = child;
          break;
        }
      }
      if (!inner) return w;
      w = inner;
    }
  }
  return nullptr;
}

const std::vector<CWnd*>& CWnd::TopLevelWindows() { return Windows().topLevel; }

void CWnd::Invalidate(BOOL bErase) {
  if (m_hWnd) AfxWindowHost().Invalidate(this, nullptr, bErase != FALSE);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL bErase) {
  if (m_hWnd) AfxWindowHost().Invalidate(this, rect, bErase != FALSE);
}

void CWnd::UpdateWindow() {
  if (m_hWnd) AfxWindowHost().UpdateWindow(this);
}

BOOL CWnd::LockWindowUpdate() {
  if (!m_hWnd) return FALSE;
  // Locks nest: the host hears of the first lock and of the last unlock, not of those between.
  if (m_lockCount++ == 0) AfxWindowHost().LockWindowUpdate(this, true);
  return TRUE;
}

void CWnd::UnlockWindowUpdate() {
  // An unlock without a matching lock is ignored, which keeps the count from going below zero.
  if (!m_hWnd || m_lockCount == 0) return;
  if (--m_lockCount == 0) AfxWindowHost().LockWindowUpdate(this, false);
}

BOOL CWnd::RedrawWindow(LPCRECT rect, void*, UINT) {
  InvalidateRect(rect, TRUE);
  UpdateWindow();
  return TRUE;
}

CWnd* CWnd::SetCapture() {
  CWnd* previous = Windows().capture;
  Windows().capture = this;
  AfxWindowHost().CaptureChanged(this);
  return previous;
}

CWnd* CWnd::GetCapture() { return Windows().capture; }

CWnd* CWnd::SetFocus() {
  auto& reg = Windows();
  CWnd* previous = reg.focus;
  // Setting the focus where it already is sends no messages, and a window without a handle cannot
  // take it.
  if (previous == this || !m_hWnd) return previous;
  // Recorded before the messages go out, so handlers that ask for the focus see the new owner.
  reg.focus = this;
  if (previous) previous->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(m_hWnd));
  // The focus may have moved again while the old window heard of its loss.
  if (reg.focus == this) SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(previous ? previous->m_hWnd : nullptr));
  // Reports the registry's value and not this window, as a handler may have moved the focus on.
  AfxWindowHost().FocusChanged(reg.focus);
  return previous;
}

CWnd* CWnd::GetFocus() { return Windows().focus; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages before creation or after destruction are dropped with the result 0.
  if (!m_hWnd) return 0;
  return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) {
  // A copy, because a handler may add or remove children, and that would invalidate iterators into
  // m_children.
  const std::vector<CWnd*> children = m_children;
  for (CWnd* child : children) {
    if (!IsWindow(child->m_hWnd)) continue;
    child->SendMessage(message, wParam, lParam);
    if (bDeep) child->SendMessageToDescendants(message, wParam, lParam, TRUE);
  }
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
  // Goes from the target window outwards, so the innermost window gets the first chance to swallow
  // the message.
  for (CWnd* w = FromHandle(pMsg->hwnd); w; w = w->m_parent) {
    if (w->PreTranslateMessage(pMsg)) return TRUE;
    // Tested after the call, so the stop window itself still takes part.
    if (w->m_hWnd == hWndStop) break;
  }
  return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // The default handling runs only for messages that found no handler; otherwise the handler's
  // result stands.
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_COMMAND) {
    const BOOL handled = OnCommand(wParam, lParam);
    // The sender of WM_COMMAND learns from the result whether a handler was found;
    // CWinApp::RunCommand returns it.
    if (pResult) *pResult = handled;
    return handled;
  }
  if (message == WM_NOTIFY) {
    LRESULT notifyResult = 0;
    const BOOL handled = OnNotify(wParam, lParam, &notifyResult);
    if (pResult) *pResult = notifyResult;
    return handled;
  }
  AFX_MSGCALL call;
  call.message = message;
  call.wParam = wParam;
  call.lParam = lParam;
  // A handler may destroy and delete this window: nothing of it is touched afterwards.
  CurrentMessages().push_back(CurrentMessage{this, MSG{m_hWnd, message, wParam, lParam}});
  // The handler's result comes back in the local call structure, which outlives the window if the
  // handler deletes it.
  const BOOL handled = AfxDispatchMessage(this, call);
  CurrentMessages().pop_back();
  if (handled && pResult) *pResult = call.result;
  // What the owner leaves undrawn the control draws itself.
  if (!handled && message == WM_DRAWITEM) return AfxReflectDrawItem(lParam);
  return handled;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM, LPARAM) {
  // A system command nobody answered: the window does what it says.
  (void)message;
  return 0;
}

LRESULT CWnd::Default() {
  const auto& current = CurrentMessages();
  // Searched from the innermost message outwards, because a handler of this window may have sent
  // messages to others that are still open. Outside a handler the result is 0.
  for (auto it = current.rbegin(); it != current.rend(); ++it) {
    if (it->wnd == this) return DefWindowProc(it->msg.message, it->msg.wParam, it->msg.lParam);
  }
  return 0;
}

void CWnd::OnClose() { DestroyWindow(); }

void CWnd::OnSysCommand(UINT nID, LPARAM) {
  // The low four bits are not part of the command: 0xF032 still counts as SC_MAXIMIZE, 0xF030.
  switch (nID & 0xFFF0) {
    case SC_MINIMIZE:
      ShowWindow(SW_MINIMIZE);
      break;
    case SC_MAXIMIZE:
      ShowWindow(SW_SHOWMAXIMIZED);
      break;
    case SC_RESTORE:
      ShowWindow(SW_RESTORE);
      break;
    case SC_CLOSE:
      // Sent as a message rather than destroying directly, so a window with its own WM_CLOSE
      // handler can ask or refuse.
      SendMessage(WM_CLOSE);
      break;
    default:
      break;
  }
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // An edit control with id 1001 that reports EN_CHANGE sends 0x030003E9, which splits into id
  // 0x03E9 and code 0x0300.
  const UINT nID = LOWORD(wParam);
  // Menus (0) and accelerators (1) send plain commands; controls send their codes.
  const int nCode = lParam == 0 ? CN_COMMAND : HIWORD(wParam);
  return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (!header) return FALSE;
  AFX_NOTIFY notify;
  notify.pResult = pResult;
  notify.pNMHDR = header;
  // The code and WM_NOTIFY are packed into one number, so NM_CLICK becomes 0x004EFFFE. That is
  // above 0xFFFF and cannot be mistaken for a WM_COMMAND code.
  return OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(MAKELONG(header->code, WM_NOTIFY)), &notify,
                  nullptr);
}

void CWnd::NotifyParent(UINT code) {
  if (CWnd* parent = GetParent()) {
    // The handle in lParam is not 0, which makes OnCommand read the code from the high word.
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(m_id, code), reinterpret_cast<LPARAM>(m_hWnd));
  }
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*) {
  if (!m_hWnd) return 0;
  AfxWindowHost().SetTimer(this, nIDEvent, nElapse);
  return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
  if (!m_hWnd) return FALSE;
  AfxWindowHost().KillTimer(this, nIDEvent);
  return TRUE;
}

int CWnd::MessageBox(const char* text, const char*, UINT type) { return AfxMessageBox(text, type); }

// Moves one step within a group, whose first control carries WS_GROUP. At either end of the group
// the result is nullptr; it does not wrap round.
CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const {
  if (!pWndCtl) return nullptr;
  const auto& siblings = m_children;
  const auto it = std::find(siblings.begin(), siblings.end(), pWndCtl);
  if (it == siblings.end()) return nullptr;
  if (!bPrevious) {
    const auto next = it + 1;
    // A following control with WS_GROUP opens the next group.
    if (next == siblings.end() || ((*next)->m_style & WS_GROUP)) return nullptr;
    return *next;
  }
  if ((pWndCtl->m_style & WS_GROUP) || it == siblings.begin()) return nullptr;
  return *(it - 1);
}

BOOL IsWindow(HWND hWnd) { return hWnd && CWnd::FromHandle(hWnd) != nullptr; }

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = CWnd::FromHandle(hWnd);
  return wnd ? wnd->SendMessage(message, wParam, lParam) : 0;
}

BOOL ReleaseCapture() {
  auto& reg = Windows();
  // The host is told only if some window held the capture.
  if (!reg.capture) return TRUE;
  reg.capture = nullptr;
  AfxWindowHost().CaptureChanged(nullptr);
  return TRUE;
}

HWND GetFocus() {
  CWnd* focus = CWnd::GetFocus();
  return focus ? focus->m_hWnd : nullptr;
}

HWND SetFocus(HWND hWnd) {
  CWnd* wnd = CWnd::FromHandle(hWnd);
  // An unknown or null handle changes nothing; the result is then the window that has the focus
  // now.
  CWnd* previous = wnd ? wnd->SetFocus() : CWnd::GetFocus();
  return previous ? previous->m_hWnd : nullptr;
}

HWND GetCapture() {
  CWnd* capture = CWnd::GetCapture();
  return capture ? capture->m_hWnd : nullptr;
}

SHORT GetKeyState(int nVirtKey) {
  const auto& keys = KeysDown();
  const auto it = keys.find(nVirtKey);
  // The high bit makes the SHORT negative, so callers may test for less than zero or mask with
  // 0x8000. The toggle bit is not reported.
  return it != keys.end() && it->second ? static_cast<SHORT>(0x8000) : SHORT{0};
}

// The key table is filled from here alone, so the host has to report both press and release for
// GetKeyState to be right.
void AfxSetKeyState(int nVirtKey, bool down) { KeysDown()[nVirtKey] = down; }
void AfxResetKeyState() { KeysDown().clear(); }
