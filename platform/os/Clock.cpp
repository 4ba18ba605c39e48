/*
 * Supplies the current time, sleeping and time formatting through one replaceable clock. The free
 * functions go through ClockService, which uses the installed clock or, when there is none, the
 * system's. A CFixedClock installs itself for its lifetime, so code that calls these functions
 * sees its time without being changed.
 */
#include "platform/os/Clock.h"

#include <chrono>
#include <clocale>
#include <locale>
#include <sstream>
#include <thread>
#include <iomanip>

namespace {

IClock* g_clock = nullptr;

std::locale& TimeLocaleSlot() {
  static std::locale locale = std::locale::classic();
  return locale;
}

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

// Only the pointer is kept: the clock must outlive its installation, and null brings the system
// clock back.
void ClockService::SetClock(IClock* clock) { g_clock = clock; }

const std::locale& ClockService::TimeLocale() { return TimeLocaleSlot(); }

void ClockService::SetTimeLocale(const std::locale& locale) { TimeLocaleSlot() = locale; }

std::tm IClock::LocalTime(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

std::string FormatLocalTime(std::time_t time, const char* format) {
  const std::tm local = ClockService::Clock().LocalTime(time);
  std::ostringstream out;
  out.imbue(ClockService::TimeLocale());
  out << std::put_time(&local, format);
  return out.str();
}

std::string FormatCurrentTime(const char* format) { return FormatLocalTime(ClockService::Clock().Now(), format); }

void Sleep(DWORD milliseconds) { ClockService::Clock().Sleep(milliseconds); }

// The clock in force is remembered before this one takes over. Fixed clocks therefore nest,
// provided they are destroyed in reverse order of creation.
CFixedClock::CFixedClock(std::time_t now) : m_previous(g_clock), m_now(now) { g_clock = this; }
CFixedClock::~CFixedClock() { g_clock = m_previous; }

std::tm CFixedClock::LocalTime(std::time_t time) {
  if (!m_fixedZone) return IClock::LocalTime(time);
  // Adding the offset and then splitting as UTC keeps the machine's time zone out: with an offset
  // of 3600, 12:00 UTC reads as 13:00.
  const std::time_t shifted = time + static_cast<std::time_t>(m_utcOffset);
  std::tm fields{};
  gmtime_r(&shifted, &fields);
  return fields;
}

// Returns at once, noting each request and the running total; m_now is not moved on here.
void CFixedClock::Sleep(DWORD milliseconds) {
  m_sleeps.push_back(milliseconds);
  m_sleptMs += milliseconds;
}
