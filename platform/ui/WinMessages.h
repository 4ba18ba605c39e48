/*
 * Gives the framework the numbers of the Windows messages, so that message maps and handlers
 * written for Windows keep their meaning. The packing helpers put two 16-bit halves into one
 * message parameter and take them out again. Senders and handlers must agree on this layout, since
 * nothing in the types checks it. The values are those of the Windows API and are not free to
 * renumber.
 */
#pragma once
// Window messages, notification codes, key and mouse flags, and the packing
// helpers the framework's handlers expect.
#include "platform/core/WinTypes.h"

// Takes std::uintptr_t so that wide message parameters fit; bits above the low word are dropped.
constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
// Both halves are masked, so a negative or oversized low part cannot spill into the high one.
// MAKELONG(300, 200) is 0x00C8012C.
constexpr DWORD MAKELONG(std::uintptr_t lo, std::uintptr_t hi) {
  return static_cast<DWORD>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16));
}
constexpr WPARAM MAKEWPARAM(std::uintptr_t lo, std::uintptr_t hi) { return MAKELONG(lo, hi); }
// The value passes through an unsigned DWORD, so it is not sign-extended where LPARAM is 64 bits
// wide.
constexpr LPARAM MAKELPARAM(std::uintptr_t lo, std::uintptr_t hi) { return static_cast<LPARAM>(MAKELONG(lo, hi)); }
// The cast to short brings back the sign: a low word of 0xFFFB is -5. Such coordinates occur left
// of or above a window that has captured the mouse.
constexpr int GET_X_LPARAM(LPARAM lp) { return static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lp))); }
constexpr int GET_Y_LPARAM(LPARAM lp) { return static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lp))); }

// Messages.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
// wParam holds a SIZE_ kind and lParam the new width and height, packed with MAKELPARAM.
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
// wParam names the other window in the change: here the one that lost the focus, in WM_KILLFOCUS
// the one that gets it.
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_DRAWITEM = 0x002B;
// lParam points to an NMHDR, and CWnd::OnNotify takes both the control id and the code from there.
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_CONTEXTMENU = 0x007B;
constexpr UINT WM_KEYFIRST = 0x0100;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_KEYLAST = 0x0109;
constexpr UINT WM_INITDIALOG = 0x0110;
// The low word of wParam is the command or control id and the high word the notification code.
// lParam is the control's handle, or 0 for a menu or accelerator.
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
// Upper end of the range CToolTipCtrl::RelayEvent accepts; it starts at WM_MOUSEMOVE.
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_MDIACTIVATE = 0x0222;
constexpr UINT WM_CUT = 0x0300;
constexpr UINT WM_COPY = 0x0301;
constexpr UINT WM_PASTE = 0x0302;
constexpr UINT WM_CLEAR = 0x0303;
constexpr UINT WM_UNDO = 0x0304;
constexpr UINT WM_USER = 0x0400;
// The framework's private messages for idle-time updates during modal loops.
constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;
constexpr UINT WM_KICKIDLE = 0x036A;

// Edit messages sent by the module.
constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_SCROLLCARET = 0x00B7;
constexpr UINT EM_CHARFROMPOS = 0x00D7;
// Tool tip relay.
constexpr UINT TTM_RELAYEVENT = WM_USER + 7;

// Command-routing codes.
constexpr int CN_COMMAND = 0;
// Negative, so it cannot collide with a notification code, which arrives as an unsigned 16-bit
// word.
constexpr int CN_UPDATE_COMMAND_UI = -1;

// Control notifications (WM_COMMAND high word).
constexpr UINT BN_CLICKED = 0;
constexpr UINT BN_DOUBLECLICKED = 5;
constexpr UINT EN_SETFOCUS = 0x0100;
constexpr UINT EN_KILLFOCUS = 0x0200;
constexpr UINT EN_CHANGE = 0x0300;
constexpr UINT EN_UPDATE = 0x0400;
// Codes are unique within one kind of control at best: LBN_SELCHANGE is 1 as well. The control id
// tells them apart.
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_DBLCLK = 2;
constexpr UINT CBN_SETFOCUS = 3;
constexpr UINT CBN_KILLFOCUS = 4;
constexpr UINT CBN_EDITCHANGE = 5;
constexpr UINT CBN_EDITUPDATE = 6;
constexpr UINT CBN_DROPDOWN = 7;
constexpr UINT CBN_CLOSEUP = 8;
constexpr UINT CBN_SELENDOK = 9;
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;
// Equal to CN_COMMAND, like BN_CLICKED, so a click is routed exactly as a menu command with the
// same id.
constexpr UINT STN_CLICKED = 0;
// WM_NOTIFY codes.
constexpr UINT NM_CLICK = static_cast<UINT>(-2);
// These codes are negative numbers held in a UINT. Command routing keeps their low word alone, so
// -3 becomes 0xFFFD.
constexpr UINT NM_DBLCLK = static_cast<UINT>(-3);
constexpr UINT NM_RCLICK = static_cast<UINT>(-5);
constexpr UINT NM_RELEASEDCAPTURE = static_cast<UINT>(-16);
constexpr UINT TCN_SELCHANGE = static_cast<UINT>(-551);
constexpr UINT UDN_DELTAPOS = static_cast<UINT>(-722);
constexpr UINT TBN_DROPDOWN = static_cast<UINT>(-710);

// Common head of the notification structures. A larger one has to begin with these fields, because
// lParam is read as a pointer to this type.
struct NMHDR {
  void* hwndFrom = nullptr;
  UINT_PTR idFrom = 0;
  UINT code = 0;
};

// Scroll codes (low word of WM_HSCROLL's wParam).
constexpr UINT SB_LINELEFT = 0;
// Horizontal and vertical names share their values; the message, WM_HSCROLL or WM_VSCROLL, tells
// the direction.
constexpr UINT SB_LINEUP = 0;
constexpr UINT SB_LINERIGHT = 1;
constexpr UINT SB_LINEDOWN = 1;
constexpr UINT SB_PAGELEFT = 2;
constexpr UINT SB_PAGEUP = 2;
constexpr UINT SB_PAGERIGHT = 3;
constexpr UINT SB_PAGEDOWN = 3;
constexpr UINT SB_THUMBPOSITION = 4;
constexpr UINT SB_THUMBTRACK = 5;
constexpr UINT SB_TOP = 6;
constexpr UINT SB_BOTTOM = 7;
constexpr UINT SB_ENDSCROLL = 8;
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;

// Mouse-message flags.
constexpr UINT MK_LBUTTON = 0x0001;
// Flags are single bits and combine: the left button with Shift is 0x0005.
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;
constexpr UINT MK_MBUTTON = 0x0010;
// One notch of a standard wheel; movement is given in multiples or fractions of it.
constexpr int WHEEL_DELTA = 120;

// Virtual keys.
constexpr UINT VK_LBUTTON = 0x01;
constexpr UINT VK_RBUTTON = 0x02;
constexpr UINT VK_BACK = 0x08;
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
// The Alt key.
constexpr UINT VK_MENU = 0x12;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
// Page Up; VK_NEXT is Page Down.
constexpr UINT VK_PRIOR = 0x21;
constexpr UINT VK_NEXT = 0x22;
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_INSERT = 0x2D;
constexpr UINT VK_DELETE = 0x2E;
constexpr UINT VK_F1 = 0x70;

// System commands.
constexpr UINT SC_SIZE = 0xF000;
// The low four bits of these codes are zero, because CWnd::OnSysCommand masks them off before
// comparing.
constexpr UINT SC_MOVE = 0xF010;
constexpr UINT SC_MINIMIZE = 0xF020;
constexpr UINT SC_MAXIMIZE = 0xF030;
constexpr UINT SC_CLOSE = 0xF060;
constexpr UINT SC_RESTORE = 0xF120;

// WM_SIZE kinds.
constexpr UINT SIZE_RESTORED = 0;
constexpr UINT SIZE_MINIMIZED = 1;
constexpr UINT SIZE_MAXIMIZED = 2;

// Hit-test code for WM_SETCURSOR.
constexpr UINT HTCLIENT = 1;

// The message a host drains from its queue.
struct HWND__;
using HWND = HWND__*;
// HWND__ is only declared, so a handle serves as a value to look up and is not dereferenced.
struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};
