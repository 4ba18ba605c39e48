/*
 * Holds posted messages in one process-wide deque and hands them to their windows when the host
 * pumps it. Posting checks the window once and pumping looks it up again, so a message whose
 * window has gone by then is dropped and not counted. Registered message ids come from a separate
 * table.
 */
#include "platform/ui/MessageQueue.h"

#include <map>

#include "platform/core/String.h"
#include "platform/ui/Wnd.h"

namespace {

std::deque<MSG>& Queue() {
  static std::deque<MSG> queue;
  return queue;
}

}  // namespace

UINT RegisterWindowMessage(const char* name) {
  static std::map<std::string, UINT> ids;
  if (!name || !*name) return 0;
  // Registered names compare ignoring case, as the system's do.
  std::string key(name);
  for (char& c : key) c = corvane::AsciiToUpper(c);
  const auto it = ids.find(key);
  if (it != ids.end()) return it->second;
  // Entries are never removed, so the table's size gives the next unused id: 0xC000 for the first
  // name, 0xC001 for the second.
  const UINT id = 0xC000 + static_cast<UINT>(ids.size());
  ids.emplace(key, id);
  return id;
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!IsWindow(hWnd)) return FALSE;
  Queue().push_back(MSG{hWnd, message, wParam, lParam});
  return TRUE;
}

int AfxPumpPostedMessages() {
  int delivered = 0;
  auto& queue = Queue();
  while (!queue.empty()) {
    // Copied and removed before delivery, because a handler may post or forget messages and so
    // change the deque.
    MSG msg = queue.front();
    queue.pop_front();
    if (CWnd* wnd = CWnd::FromHandle(msg.hwnd)) {
      if (!CWnd::WalkPreTranslateTree(nullptr, &msg)) wnd->SendMessage(msg.message, msg.wParam, msg.lParam);
      ++delivered;
    }
  }
  return delivered;
}

bool AfxHasPostedMessages() { return !Queue().empty(); }

const std::deque<MSG>& AfxPostedMessages() { return Queue(); }

void AfxForgetPostedMessages(HWND hWnd) {
  std::erase_if(Queue(), [hWnd](const MSG& m) { return m.hwnd == hWnd; });
}
