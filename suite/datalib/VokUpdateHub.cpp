/*
 * Keeps one process-wide set of listeners behind a mutex and passes each announcement to them in
 * order of id, on the announcing thread.
 */
#include "suite/datalib/VokUpdateHub.h"

#include <map>
#include <mutex>
#include <vector>

namespace {

std::mutex g_mutex;
std::map<int, CVokUpdateHub::Listener> g_listeners;
int g_nextId = 1;

}  // namespace

int CVokUpdateHub::Subscribe(Listener listener) {
  std::lock_guard<std::mutex> lock(g_mutex);
  const int id = g_nextId++;
  g_listeners[id] = std::move(listener);
  return id;
}

void CVokUpdateHub::Unsubscribe(int id) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_listeners.erase(id);
}

void CVokUpdateHub::Announce(const VokObjectUpdate& update) {
  std::vector<Listener> listeners;
  {
    // Called outside the lock, so that a listener may subscribe or unsubscribe.
    std::lock_guard<std::mutex> lock(g_mutex);
    // Works from a copy, so a listener unsubscribed during the announcement can still receive this
    // update.
    for (const auto& entry : g_listeners) listeners.push_back(entry.second);
  }
  for (const auto& listener : listeners) listener(update);
}

void SetUpdateVokObject(const char* file, const char* object, int kind) {
  // A null pointer becomes an empty string, since std::string cannot be built from null.
  CVokUpdateHub::Announce(VokObjectUpdate{file ? file : "", object ? object : "", kind});
}
