/*
 * Fixes the numbers that commands, windows and button results share across the framework, together
 * with its built-in message texts. All of it is compile-time constant, so there is no state and no
 * order of use.
 */
#pragma once
// The framework's standard command and window ids.
#include "platform/core/WinTypes.h"

constexpr UINT ID_FILE_NEW = 0xE100;
constexpr UINT ID_FILE_OPEN = 0xE101;
constexpr UINT ID_FILE_CLOSE = 0xE102;
constexpr UINT ID_FILE_SAVE = 0xE103;
constexpr UINT ID_FILE_SAVE_AS = 0xE104;
constexpr UINT ID_FILE_PRINT = 0xE107;
constexpr UINT ID_FILE_PRINT_PREVIEW = 0xE109;
// First of a run of recent-file ids; no other id here lies between 0xE110 and 0xE11F.
constexpr UINT ID_FILE_MRU_FILE1 = 0xE110;
constexpr UINT ID_EDIT_CLEAR = 0xE120;   // 57632 delete
constexpr UINT ID_EDIT_COPY = 0xE122;    // 57634
constexpr UINT ID_EDIT_CUT = 0xE123;     // 57635
constexpr UINT ID_EDIT_PASTE = 0xE125;   // 57637
constexpr UINT ID_EDIT_SELECT_ALL = 0xE12A;
constexpr UINT ID_EDIT_UNDO = 0xE12B;
constexpr UINT ID_OLE_INSERT_NEW = 0xE200;  // 57856
constexpr UINT ID_APP_ABOUT = 0xE140;
constexpr UINT ID_APP_EXIT = 0xE141;
constexpr UINT ID_HELP_INDEX = 0xE142;
constexpr UINT ID_HELP_FINDER = 0xE143;
constexpr UINT ID_HELP_USING = 0xE144;
constexpr UINT ID_CONTEXT_HELP = 0xE145;
constexpr UINT ID_HELP = 0xE146;
constexpr UINT ID_DEFAULT_HELP = 0xE147;
// The two view commands have the same values as AFX_IDW_TOOLBAR and AFX_IDW_STATUS_BAR, so a
// command id can be given straight to CFrameWnd::GetControlBar.
constexpr UINT ID_VIEW_TOOLBAR = 0xE800;
constexpr UINT ID_VIEW_STATUS_BAR = 0xE801;
constexpr UINT ID_SEPARATOR = 0;
constexpr UINT ID_INDICATOR_CAPS = 0xE701;

constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
// CFrameWnd::GetMessageBar finds the status bar by this id; a bar created with another one gets no
// message text.
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;
constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;
constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;
// CFrameWnd::CreateView repeats this value as a literal default argument, so change both together.
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

constexpr UINT AFX_IDS_APP_TITLE = 0xE000;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;

// The framework's own messages (its texts, not the module's string table).
namespace framework_text {
// %1 and %2 are places for values to be filled in; a changed text must keep them.
inline constexpr const char* kAskToSave = "Save changes to %1?";
inline constexpr const char* kFailedToOpen = "Failed to open document.";
inline constexpr const char* kFailedToSave = "Failed to save document.";
inline constexpr const char* kParseInt = "Please enter an integer.";
inline constexpr const char* kParseReal = "Please enter a number.";
inline constexpr const char* kParseUInt = "Please enter a positive integer.";
inline constexpr const char* kRangeInt = "Please enter an integer between %1 and %2.";
inline constexpr const char* kRangeReal = "Please enter a number between %1 and %2.";
inline constexpr const char* kMaxChars = "Please enter no more than %1 characters.";
inline constexpr const char* kUntitled = "Untitled";
}  // namespace framework_text
