/*
 * Turns the macro lines written for a class into a static table, in which each entry pairs a
 * message, a code and an id range with a small function that calls the member. BEGIN_MESSAGE_MAP
 * opens the table, the ON_ macros add entries, and END_MESSAGE_MAP closes it and links it to the
 * base class's map, so they must come in that order. An AFX_MSGCALL carries the parameters to the
 * chosen entry and the result back.
 */
#pragma once
// Static message maps: each class lists the messages, commands, command
// ranges, update handlers and notifications it answers; a look-up walks the
// class's map, then its base class's.
#include "platform/core/Point.h"
#include "platform/ui/WinMessages.h"

// Marks message handlers, as the framework's headers do.
#define afx_msg

// Declarations are enough here because the macros expand elsewhere; a source file using one that
// calls CWnd::FromHandle needs the full CWnd.
class CCmdTarget;
class CCmdUI;
class CWnd;
class CDC;
class CScrollBar;

// One call travelling through a map: the message and its parameters, and
// for commands the id, code and extra record.
struct AFX_MSGCALL {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  UINT nID = 0;
  int nCode = 0;
  void* pExtra = nullptr;
  // Stays 0 unless the entry stores the handler's answer.
  LRESULT result = 0;
};

// Answers TRUE when the handler took the call.
using AFX_PMSG = BOOL (*)(CCmdTarget*, AFX_MSGCALL&);

// The macros fill these fields by position, so a change of their order must be made in every macro
// too. An entry for a single command has nID and nLastID equal.
struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // WM_COMMAND, WM_NOTIFY or a window message; 0 ends the map
  UINT nCode;     // control or notification code for WM_COMMAND and WM_NOTIFY
  UINT nID;
  UINT nLastID;
  const UINT* pRegistered;  // a registered message, read at dispatch time
  AFX_PMSG pfn;
};

// The base map is reached through a function, not a pointer to data, so it is built when first
// asked for and the order of initialisation between source files does not matter.
struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Filled when a command is only probed for a handler.
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget = nullptr;
};

// The extra record of a WM_NOTIFY routed as a command.
struct AFX_NOTIFY {
  // Where the handler puts its answer; it does not go through AFX_MSGCALL::result.
  LRESULT* pResult = nullptr;
  NMHDR* pNMHDR = nullptr;
};

// Pseudo message for update handlers inside WM_COMMAND-like entries.
constexpr UINT AFX_UPDATE_UI = 0xFFFFFFFFu;

// Leaves the class in a private section, so members declared after it need their own access label.
// The static function lets a derived class's map link to this one without an object, while the
// virtual one finds the map of the object's actual class.
#define DECLARE_MESSAGE_MAP()                          \
 protected:                                            \
  static const AFX_MSGMAP* GetThisMessageMap();        \
  const AFX_MSGMAP* GetMessageMap() const override;    \
                                                       \
 private:

// The alias ThisClass is what the entries cast to, so the ON_ macros compile only between this and
// END_MESSAGE_MAP. The static_assert makes the compiler demand complete types for both classes.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                  \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                             \
    using ThisClass = theClass;                                                 \
    using TheBaseClass = baseClass;                                             \
    static_assert(sizeof(ThisClass) > 0 && sizeof(TheBaseClass) > 0);          \
    static const AFX_MSGMAP_ENTRY entries[] = {

// The all-zero entry ends the table, so message number 0 itself cannot be handled through a map.
#define END_MESSAGE_MAP()                                                  \
  {0, 0, 0, 0, nullptr, nullptr}};                                         \
  static const AFX_MSGMAP map{&TheBaseClass::GetThisMessageMap, entries};  \
  return &map;                                                             \
  }

// The cast is not checked at run time: an entry may be called only on an object of the class whose
// map holds it, or of a class derived from it.
#define CORVANE_THIS static_cast<ThisClass*>(t)

// Commands and update handlers.
#define ON_COMMAND(id, fn) \
  {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(id), nullptr, \
   [](CCmdTarget* t, AFX_MSGCALL&) -> BOOL { CORVANE_THIS->fn(); return TRUE; }},
// The handler's own answer is returned, so it can decline the command with FALSE; ON_COMMAND
// reports it as taken in any case.
#define ON_COMMAND_EX(id, fn) \
  {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(id), nullptr, \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { return CORVANE_THIS->fn(c.nID); }},
// The handler gets the actual id: for a range of 100 to 109, command 104 calls fn(104).
#define ON_COMMAND_RANGE(id, idLast, fn) \
  {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(idLast), nullptr, \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { CORVANE_THIS->fn(c.nID); return TRUE; }},
// The code AFX_UPDATE_UI keeps this entry apart from an ON_COMMAND entry for the same id, which
// has code 0. The extra pointer must be a CCmdUI, as it is cast without a check.
#define ON_UPDATE_COMMAND_UI(id, fn) \
  {WM_COMMAND, AFX_UPDATE_UI, static_cast<UINT>(id), static_cast<UINT>(id), nullptr, \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { CORVANE_THIS->fn(static_cast<CCmdUI*>(c.pExtra)); return TRUE; }},
// The id is not passed separately; the handler reads it from the CCmdUI.
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, fn) \
  {WM_COMMAND, AFX_UPDATE_UI, static_cast<UINT>(id), static_cast<UINT>(idLast), nullptr, \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { CORVANE_THIS->fn(static_cast<CCmdUI*>(c.pExtra)); return TRUE; }},

// Control notifications through WM_COMMAND.
#define ON_CONTROL(code, id, fn) \
  {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), nullptr, \
   [](CCmdTarget* t, AFX_MSGCALL&) -> BOOL { CORVANE_THIS->fn(); return TRUE; }},
// Passes the control's id but not the code, which is fixed by the entry.
#define ON_CONTROL_RANGE(code, id, idLast, fn) \
  {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast), nullptr, \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { CORVANE_THIS->fn(c.nID); return TRUE; }},
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_STN_CLICKED(id, fn) ON_CONTROL(STN_CLICKED, id, fn)

// WM_NOTIFY.
#define ON_NOTIFY(code, id, fn) \
  {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), nullptr, \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { auto* n = static_cast<AFX_NOTIFY*>(c.pExtra); \
     CORVANE_THIS->fn(n->pNMHDR, n->pResult); return TRUE; }},
// The extra pointer must be an AFX_NOTIFY, as it is read without a test for null. The id comes
// first among the arguments, so that one handler can tell several controls apart.
#define ON_NOTIFY_RANGE(code, id, idLast, fn) \
  {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast), nullptr, \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { auto* n = static_cast<AFX_NOTIFY*>(c.pExtra); \
     CORVANE_THIS->fn(c.nID, n->pNMHDR, n->pResult); return TRUE; }},

// User and registered messages: LRESULT fn(WPARAM, LPARAM).
#define ON_MESSAGE(message, fn) \
  {static_cast<UINT>(message), 0, 0, 0, nullptr, \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { c.result = CORVANE_THIS->fn(c.wParam, c.lParam); return TRUE; }},
// The address of the variable is stored, not its value, so the message may be registered after the
// table is built. The variable must live as long as the table.
#define ON_REGISTERED_MESSAGE(variable, fn) \
  {0xFFFFFFFEu, 0, 0, 0, &(variable), \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { c.result = CORVANE_THIS->fn(c.wParam, c.lParam); return TRUE; }},

// Window messages with their parameters unpacked.
#define CORVANE_ON_WM(message, call) \
  {message, 0, 0, 0, nullptr, [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { (void)c; call; return TRUE; }},
// The coordinates are signed, so points left of or above the origin come out negative.
#define CORVANE_POINT CPoint(GET_X_LPARAM(c.lParam), GET_Y_LPARAM(c.lParam))
// The result goes back to the creator of the window; -1 from OnCreate means that creation failed.
#define ON_WM_CREATE() CORVANE_ON_WM(WM_CREATE, c.result = CORVANE_THIS->OnCreate(reinterpret_cast<LPCREATESTRUCT>(c.lParam)))
#define ON_WM_DESTROY() CORVANE_ON_WM(WM_DESTROY, CORVANE_THIS->OnDestroy())
#define ON_WM_CLOSE() CORVANE_ON_WM(WM_CLOSE, CORVANE_THIS->OnClose())
#define ON_WM_SIZE() CORVANE_ON_WM(WM_SIZE, CORVANE_THIS->OnSize(static_cast<UINT>(c.wParam), GET_X_LPARAM(c.lParam), GET_Y_LPARAM(c.lParam)))
#define ON_WM_PAINT() CORVANE_ON_WM(WM_PAINT, CORVANE_THIS->OnPaint())
// Here wParam is the CDC pointer itself and not a handle, so the sender must pass an object.
#define ON_WM_ERASEBKGND() CORVANE_ON_WM(WM_ERASEBKGND, c.result = CORVANE_THIS->OnEraseBkgnd(reinterpret_cast<CDC*>(c.wParam)))
#define ON_WM_SETCURSOR() CORVANE_ON_WM(WM_SETCURSOR, c.result = CORVANE_THIS->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), LOWORD(static_cast<std::uintptr_t>(c.lParam)), HIWORD(static_cast<std::uintptr_t>(c.lParam))))
#define ON_WM_MOUSEMOVE() CORVANE_ON_WM(WM_MOUSEMOVE, CORVANE_THIS->OnMouseMove(static_cast<UINT>(c.wParam), CORVANE_POINT))
#define ON_WM_LBUTTONDOWN() CORVANE_ON_WM(WM_LBUTTONDOWN, CORVANE_THIS->OnLButtonDown(static_cast<UINT>(c.wParam), CORVANE_POINT))
#define ON_WM_LBUTTONUP() CORVANE_ON_WM(WM_LBUTTONUP, CORVANE_THIS->OnLButtonUp(static_cast<UINT>(c.wParam), CORVANE_POINT))
#define ON_WM_LBUTTONDBLCLK() CORVANE_ON_WM(WM_LBUTTONDBLCLK, CORVANE_THIS->OnLButtonDblClk(static_cast<UINT>(c.wParam), CORVANE_POINT))
#define ON_WM_RBUTTONDOWN() CORVANE_ON_WM(WM_RBUTTONDOWN, CORVANE_THIS->OnRButtonDown(static_cast<UINT>(c.wParam), CORVANE_POINT))
#define ON_WM_RBUTTONUP() CORVANE_ON_WM(WM_RBUTTONUP, CORVANE_THIS->OnRButtonUp(static_cast<UINT>(c.wParam), CORVANE_POINT))
// HIWORD is unsigned, so the cast to short brings back the sign of the wheel step: 0xFF88 becomes
// -120.
#define ON_WM_MOUSEWHEEL() CORVANE_ON_WM(WM_MOUSEWHEEL, c.result = CORVANE_THIS->OnMouseWheel(LOWORD(c.wParam), static_cast<short>(HIWORD(c.wParam)), CORVANE_POINT))
// CScrollBar is only declared here, so reinterpret_cast is used; it does not adjust the pointer.
// For a window's own scroll bar lParam is 0.
#define ON_WM_HSCROLL() CORVANE_ON_WM(WM_HSCROLL, CORVANE_THIS->OnHScroll(LOWORD(c.wParam), HIWORD(c.wParam), reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)))))
#define ON_WM_VSCROLL() CORVANE_ON_WM(WM_VSCROLL, CORVANE_THIS->OnVScroll(LOWORD(c.wParam), HIWORD(c.wParam), reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)))))
#define ON_WM_KEYDOWN() CORVANE_ON_WM(WM_KEYDOWN, CORVANE_THIS->OnKeyDown(static_cast<UINT>(c.wParam), LOWORD(static_cast<std::uintptr_t>(c.lParam)), HIWORD(static_cast<std::uintptr_t>(c.lParam))))
#define ON_WM_KEYUP() CORVANE_ON_WM(WM_KEYUP, CORVANE_THIS->OnKeyUp(static_cast<UINT>(c.wParam), LOWORD(static_cast<std::uintptr_t>(c.lParam)), HIWORD(static_cast<std::uintptr_t>(c.lParam))))
#define ON_WM_CHAR() CORVANE_ON_WM(WM_CHAR, CORVANE_THIS->OnChar(static_cast<UINT>(c.wParam), LOWORD(static_cast<std::uintptr_t>(c.lParam)), HIWORD(static_cast<std::uintptr_t>(c.lParam))))
// When the menu is asked for from the keyboard, lParam is -1 and the point becomes (-1, -1).
#define ON_WM_CONTEXTMENU() CORVANE_ON_WM(WM_CONTEXTMENU, CORVANE_THIS->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), CORVANE_POINT))
#define ON_WM_SYSCOMMAND() CORVANE_ON_WM(WM_SYSCOMMAND, CORVANE_THIS->OnSysCommand(static_cast<UINT>(c.wParam), c.lParam))
// The child losing activation is in wParam and the one gaining it in lParam. Both get the same
// message and find their role by comparing: on a switch from A to B, A sees B's handle and gets
// FALSE, B sees its own and gets TRUE.
#define ON_WM_MDIACTIVATE() CORVANE_ON_WM(WM_MDIACTIVATE, CORVANE_THIS->OnMDIActivate(reinterpret_cast<HWND>(c.lParam) == CORVANE_THIS->GetSafeHwnd(), CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)), CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam))))
#define ON_WM_TIMER() CORVANE_ON_WM(WM_TIMER, CORVANE_THIS->OnTimer(static_cast<UINT_PTR>(c.wParam)))
// The window passed is the one losing the focus; for ON_WM_KILLFOCUS it is the one receiving it.
#define ON_WM_SETFOCUS() CORVANE_ON_WM(WM_SETFOCUS, CORVANE_THIS->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam))))
#define ON_WM_KILLFOCUS() CORVANE_ON_WM(WM_KILLFOCUS, CORVANE_THIS->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam))))
#define ON_WM_SHOWWINDOW() CORVANE_ON_WM(WM_SHOWWINDOW, CORVANE_THIS->OnShowWindow(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam)))
