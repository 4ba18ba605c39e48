/*
 * Fills a group button's menu from a fixed table and from the registry, and remembers which
 * command stands for which plug-in tool. Each drop-down rebuilds the list in m_tools, and
 * FindObjInfor later turns a chosen command back into its descriptor. Descriptors belong to the
 * list, so a pointer from GetObjInfor or FindObjInfor is valid only until the next drop-down or
 * reset.
 */
#include "module/shell/app/CorvaneToolbar.h"

#include <array>

#include "module/shell/app/AppIds.h"
#include "module/shell/view/ViewIds.h"
#include "platform/os/Registry.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/PopupMenu.h"
#include "suite/wellbase/WellBase.h"

IMPLEMENT_DYNAMIC(CCorvaneToolbar, CToolBar)

const char kPlugInToolsSubPath[] = "PlugIn\\WellObj";

namespace {
struct ToolGroup {
  UINT button;
  UINT builtInCommand;  // 0: the group has no built-in object
  UINT builtInText;
  int builtInImage;
  int group;
};

// The "other" row has command 0, which makes OnDropDownButton skip the built-in item and its text
// and image.
constexpr std::array<ToolGroup, 5> kGroups{{
    {ID_GROUP_LOG_DATA, ID_ADD_CURVE, IDS_GROUP_LOG_DATA_ITEM, 8, TOOL_GROUP_LOG_DATA},
    {ID_GROUP_RESULTS, ID_ADD_RESULT, IDS_GROUP_RESULTS_ITEM, 9, TOOL_GROUP_RESULTS},
    {ID_GROUP_GEOLOGY, ID_ADD_SWALL_CORE, IDS_GROUP_GEOLOGY_ITEM, 10, TOOL_GROUP_GEOLOGY},
    {ID_GROUP_ENGINEERING, ID_ADD_DEPTH_BAR, IDS_GROUP_ENGINEERING_ITEM, 11, TOOL_GROUP_ENGINEERING},
    {ID_GROUP_OTHER, 0, 0, -1, TOOL_GROUP_OTHER},
}};

const ToolGroup* FindGroup(UINT button) {
  for (const ToolGroup& g : kGroups)
    if (g.button == button) return &g;
  return nullptr;
}

// Registry subkey names are at most 255 characters.
constexpr DWORD kMaxSubKeyName = 256;
}  // namespace

CCorvaneToolbar::CCorvaneToolbar() = default;

CCorvaneToolbar::~CCorvaneToolbar() { ResetObjInfor(); }

void CCorvaneToolbar::ResetObjInfor() { m_tools.clear(); }

QuendarObjInfor* CCorvaneToolbar::GetObjInfor(int index) {
  if (index < 0 || index >= GetObjInforCount()) return nullptr;
  return m_tools[static_cast<size_t>(index)].infor.get();
}

const QuendarObjInfor* CCorvaneToolbar::FindObjInfor(UINT command) const {
  for (const Tool& tool : m_tools)
    if (tool.command == command) return tool.infor.get();
  return nullptr;
}

int CCorvaneToolbar::ToolGroupOf(UINT buttonId) {
  const ToolGroup* g = FindGroup(buttonId);
  return g ? g->group : -1;
}

void CCorvaneToolbar::OnDropDownButton(int id, CPopupMenu* menu) {
  CWaitCursor wait;
  // The list is emptied before any check because command numbers are reused between groups; an old
  // entry could otherwise answer for a tool of another group.
  ResetObjInfor();
  const ToolGroup* g = FindGroup(static_cast<UINT>(id));
  if (!g || !menu) return;
  menu->RemoveAllItems();
  if (g->builtInCommand) {
    CString text;
    text.LoadString(g->builtInText);
    menu->InsertItem(g->builtInCommand, g->builtInImage, text);
  }

  HKEY key = nullptr;
  const CString keyPath = CString(kOstranProductKey) + "\\" + kPlugInToolsSubPath;
  // With no plug-in key the menu keeps just its built-in item, if the group has one, and the tool
  // list stays empty.
  if (RegOpenKeyEx(nullptr, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  char name[kMaxSubKeyName];
  for (DWORD index = 0; RegEnumKey(key, index, name, kMaxSubKeyName) == ERROR_SUCCESS; ++index) {
    const CString subPath = CString(kPlugInToolsSubPath) + "\\" + name;
    // Entries of other groups use up no command number. An entry without a ToolID reads as -1,
    // which ToolGroupOf uses for no group.
    if (GetOstranRegInt(subPath, "ToolID", -1) != g->group) continue;
    // The "other" group has no built-in item, so its first tool still gets 42302.
    const UINT command =
        ID_PLUGIN_TOOL_FIRST + static_cast<UINT>(menu->GetMenuItemCount()) + (g->group == TOOL_GROUP_OTHER ? 1 : 0);
    // Commands past the range would reach no handler.
    if (command > ID_PLUGIN_TOOL_LAST) break;
    auto infor = std::make_unique<QuendarObjInfor>();
    infor->ObjName = GetOstranRegString(subPath, "ObjName");
    infor->ToolID = g->group;
    infor->SubKeyName = name;
    infor->FilePath = GetOstranRegString(subPath, "FilePath");
    menu->InsertItem(command, GetOstranRegInt(subPath, "ToolBmpID", -1), infor->ObjName);
    // The command is stored with the descriptor because it differs from the list index: the first
    // tool has index 0 but command ID_PLUGIN_TOOL_FIRST + 1.
    m_tools.push_back(Tool{command, std::move(infor)});
  }
  RegCloseKey(key);
}
