/*
 * Counts down the calls of each kind until an armed one fails; a mutex guards the counters.
 */
#include "suite/datalib/VokFaults.h"

#include <array>
#include <mutex>

namespace {

std::mutex g_mutex;
// Negative means disarmed; a fault added to the enum without its own entry here would start at 0,
// armed.
std::array<int, static_cast<int>(VokFault::Count)> g_countdown = {-1, -1, -1, -1};

}  // namespace

void CVokFaults::Arm(VokFault fault, int after) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_countdown[static_cast<int>(fault)] = after < 0 ? 0 : after;
}

void CVokFaults::Reset() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_countdown.fill(-1);
}

bool CVokFaults::ShouldFail(VokFault fault) {
  std::lock_guard<std::mutex> lock(g_mutex);
  int& countdown = g_countdown[static_cast<int>(fault)];
  if (countdown < 0) return false;
  if (countdown-- == 0) return true;
  return false;
}
