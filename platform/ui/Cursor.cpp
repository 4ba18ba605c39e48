/*
 * Gives out cursor handles and forwards pointer requests to the current host. Loading a cursor
 * turns its description into a handle through one shared table, and AfxDescribeCursor lets a host
 * turn the handle back into the description.
 */
#include "platform/ui/Cursor.h"

#include <map>
#include <vector>

#include "platform/core/ResourceRegistry.h"
#include "platform/ui/headless/HeadlessCursorHost.h"

namespace {

ICursorHost* g_cursorHost = nullptr;

// Cursor handles index this table from 1.
std::vector<CursorInfo>& CursorTable() {
  static std::vector<CursorInfo> table;
  return table;
}

// Equal descriptions get the same handle. Handles are the table position plus one, so the first is
// 1 and null is left to mean no cursor. Entries are not removed, which keeps old handles valid.
HCURSOR HandleFor(const CursorInfo& info) {
  auto& table = CursorTable();
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].system == info.system && table[i].id == info.id && table[i].module == info.module) {
      return reinterpret_cast<HCURSOR>(i + 1);
    }
  }
  table.push_back(info);
  return reinterpret_cast<HCURSOR>(table.size());
}

}  // namespace

HCURSOR AfxLoadSystemCursor(const char* idc) {
  return HandleFor(CursorInfo{true, static_cast<UINT>(reinterpret_cast<std::uintptr_t>(idc)), -1});
}

HCURSOR AfxLoadModuleCursor(UINT id) {
  // The module is part of the description, so the same id found in two modules gives two handles.
  const HINSTANCE module = AfxFindResourceHandle(id, ResourceType::Cursor);
  if (module < 0) return nullptr;
  return HandleFor(CursorInfo{false, id, module});
}

bool AfxDescribeCursor(HCURSOR cursor, CursorInfo& info) {
  const auto index = reinterpret_cast<std::uintptr_t>(cursor);
  auto& table = CursorTable();
  // Null or a handle past the table leaves info untouched.
  if (index == 0 || index > table.size()) return false;
  info = table[index - 1];
  return true;
}

ICursorHost& AfxCursorHost() {
  static CHeadlessCursorHost headless;
  return g_cursorHost ? *g_cursorHost : headless;
}

void AfxSetCursorHost(ICursorHost* host) { g_cursorHost = host; }

HCURSOR SetCursor(HCURSOR cursor) {
  // The last cursor is kept here rather than in the host, so the returned value survives a change
  // of host. The first call returns null.
  static HCURSOR last = nullptr;
  HCURSOR previous = last;
  last = cursor;
  AfxCursorHost().SetCursor(cursor);
  return previous;
}

HCURSOR LoadCursor(int, const char* name) {
  // The pointer holds a number, not text: IDC_WAIT is 32514 and loads a system cursor, while
  // MAKEINTRESOURCE(200) looks for a module cursor.
  const auto id = reinterpret_cast<std::uintptr_t>(name);
  // System ids are at and above 32512; smaller ids are module resources.
  return id >= 32512 ? AfxLoadSystemCursor(name) : AfxLoadModuleCursor(static_cast<UINT>(id));
}

BOOL ClipCursor(const CRect* rect) {
  AfxCursorHost().ClipCursor(rect);
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  AfxCursorHost().SetCursorPos(x, y);
  return TRUE;
}

BOOL GetCursorPos(CPoint* point) {
  if (!point) return FALSE;
  *point = AfxCursorHost().GetCursorPos();
  return TRUE;
}
