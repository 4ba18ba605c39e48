/*
 * Implements the open, change and close sequence of the system clipboard calls on top of a
 * replaceable IClipboard. While the clipboard is open, new formats collect in g_pending, and
 * CloseClipboard hands the result over in a single SetContent call; until then the store is
 * unchanged. Memory blocks passed in or out are tracked in one list and freed on closing.
 * Registered format ids live in separate tables that do not depend on the open state.
 */
#include "platform/ui/Clipboard.h"

#include <cstring>
#include <memory>

#include "platform/core/String.h"

namespace {

// Borrowed, never deleted here: a host's clipboard must outlive its registration. While this is
// null, AfxClipboard uses the in-process one.
IClipboard* g_clipboard = nullptr;

std::map<std::string, UINT>& FormatIds() {
  static std::map<std::string, UINT> ids;
  return ids;
}

std::map<UINT, std::string>& FormatNames() {
  static std::map<UINT, std::string> names;
  return names;
}

// Blocks handed to the clipboard while it is open, freed when it closes.
std::vector<HGLOBAL>& ClipboardBlocks() {
  static std::vector<HGLOBAL> blocks;
  return blocks;
}

}  // namespace

UINT RegisterClipboardFormat(const char* name) {
  if (!name || !*name) return 0;
  std::string key(name);
  // Names are matched in ASCII upper case, so "Foo" and "FOO" share one id, while FormatNames
  // keeps the spelling registered first.
  for (char& c : key) c = corvane::AsciiToUpper(c);
  auto& ids = FormatIds();
  const auto it = ids.find(key);
  if (it != ids.end()) return it->second;
  // The first name gets 0xC000, the second 0xC001. Entries are never removed, so the table's size
  // always gives an unused id.
  const UINT id = 0xC000 + static_cast<UINT>(ids.size());
  ids.emplace(key, id);
  FormatNames().emplace(id, name);
  return id;
}

std::string GetClipboardFormatName(UINT format) {
  const auto it = FormatNames().find(format);
  return it == FormatNames().end() ? std::string() : it->second;
}

std::optional<std::vector<BYTE>> CInProcessClipboard::GetData(UINT format) {
  const auto it = m_content.find(format);
  if (it == m_content.end()) return std::nullopt;
  return it->second;
}

std::vector<UINT> CInProcessClipboard::AvailableFormats() {
  std::vector<UINT> formats;
  for (const auto& entry : m_content) formats.push_back(entry.first);
  return formats;
}

IClipboard& AfxClipboard() {
  static CInProcessClipboard inProcess;
  return g_clipboard ? *g_clipboard : inProcess;
}

void AfxSetClipboard(IClipboard* clipboard) { g_clipboard = clipboard; }

namespace {
bool g_open = false;
std::map<UINT, std::vector<BYTE>> g_pending;
// Set by EmptyClipboard: GetClipboardData then ignores the store, and CloseClipboard drops the
// store's old formats.
bool g_emptied = false;

void FreeClipboardBlocks() {
  for (HGLOBAL h : ClipboardBlocks()) GlobalFree(h);
  ClipboardBlocks().clear();
}
}  // namespace

BOOL OpenClipboard(void*) {
  if (g_open) return FALSE;
  g_open = true;
  g_pending.clear();
  g_emptied = false;
  return TRUE;
}

BOOL EmptyClipboard() {
  if (!g_open) return FALSE;
  g_pending.clear();
  g_emptied = true;
  return TRUE;
}

HGLOBAL SetClipboardData(UINT format, HGLOBAL data) {
  if (!g_open || !data) return nullptr;
  const auto* bytes = static_cast<const BYTE*>(GlobalLock(data));
  // The bytes are copied at once, so later changes to the block have no effect; setting a format
  // again replaces its pending bytes.
  g_pending[format].assign(bytes, bytes + GlobalSize(data));
  GlobalUnlock(data);
  ClipboardBlocks().push_back(data);  // the clipboard owns it now
  return data;
}

HGLOBAL GetClipboardData(UINT format) {
  if (!g_open) return nullptr;
  const auto pending = g_pending.find(format);
  std::optional<std::vector<BYTE>> bytes;
  // Pending data comes first, so the opener reads back its own changes before they reach the
  // store.
  if (pending != g_pending.end()) bytes = pending->second;
  else if (!g_emptied) bytes = AfxClipboard().GetData(format);
  if (!bytes) return nullptr;
  // Each call allocates a new copy, whose handle is valid only until CloseClipboard frees it.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes->size());
  if (!bytes->empty()) std::memcpy(GlobalLock(block), bytes->data(), bytes->size());
  GlobalUnlock(block);
  ClipboardBlocks().push_back(block);
  return block;
}

BOOL CloseClipboard() {
  if (!g_open) return FALSE;
  // Opening, reading and closing without a change skips SetContent and leaves the store untouched.
  if (g_emptied || !g_pending.empty()) {
    // Formats set after emptying replace the content; without emptying they are added.
    std::map<UINT, std::vector<BYTE>> content;
    if (!g_emptied) {
      // If the store holds formats 1 and 13 and only 1 is pending, the result is the new 1 and the
      // old 13; after EmptyClipboard it is the new 1 alone.
      for (UINT f : AfxClipboard().AvailableFormats()) {
        if (auto bytes = AfxClipboard().GetData(f)) content[f] = std::move(*bytes);
      }
    }
    for (auto& [f, b] : g_pending) content[f] = b;
    AfxClipboard().SetContent(std::move(content));
  }
  g_pending.clear();
  g_open = false;
  FreeClipboardBlocks();
  return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  if (g_open && g_pending.count(format)) return TRUE;
  return AfxClipboard().IsFormatAvailable(format);
}
