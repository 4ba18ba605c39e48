#include "platform/os/Clock.h"

#include <chrono>
#include <clocale>
#include <locale>
#include <sstream>
#include <thread>
#include <iomanip>

namespace {

IClock* g_clock = nullptr;

class CSystemClock : public IClock {
 public:
  std::time_t Now() override { return std::time(nullptr); }
  void Sleep(DWORD milliseconds) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
};

}  // namespace

IClock& ClockService::Clock() {
  static CSystemClock system;
  return g_clock ? *g_clock : system;
}

void ClockService::SetClock(IClock* clock) { g_clock = clock; }

std::string FormatLocalTime(std::time_t time, const char* format) {
  std::tm local{};
  localtime_r(&time, &local);
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::put_time(&local, format);
  return out.str();
}

std::string FormatCurrentTime(const char* format) { return FormatLocalTime(ClockService::Clock().Now(), format); }

void Sleep(DWORD milliseconds) { ClockService::Clock().Sleep(milliseconds); }

CFixedClock::CFixedClock(std::time_t now) : m_previous(g_clock), m_now(now) { g_clock = this; }
CFixedClock::~CFixedClock() { g_clock = m_previous; }

void CFixedClock::Sleep(DWORD milliseconds) {
  m_sleeps.push_back(milliseconds);
  m_sleptMs += milliseconds;
}
