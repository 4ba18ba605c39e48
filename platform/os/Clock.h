#pragma once
// Time and waiting as a service, so tests can fix the time and skip waits.
#include <ctime>
#include <locale>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class IClock {
 public:
  virtual ~IClock() = default;
  virtual std::time_t Now() = 0;
  virtual void Sleep(DWORD milliseconds) = 0;
  // Calendar fields of a time in this clock's zone (the system's by default).
  virtual std::tm LocalTime(std::time_t time);
};

class ClockService {
 public:
  static IClock& Clock();
  static void SetClock(IClock* clock);  // nullptr restores the system clock
  // The locale whose day and month names the time texts use; the classic
  // (English) one unless a host or test sets another.
  static const std::locale& TimeLocale();
  static void SetTimeLocale(const std::locale& locale);
};

// The local time as the module prints it ("%H:%M, %A, %B %d, %Y" by default),
// in the clock's zone with the names of ClockService::TimeLocale().
std::string FormatLocalTime(std::time_t time, const char* format = "%H:%M, %A, %B %d, %Y");
std::string FormatCurrentTime(const char* format = "%H:%M, %A, %B %d, %Y");
void Sleep(DWORD milliseconds);

// A clock a test sets; sleeping advances it and is recorded, never waits.
class CFixedClock : public IClock {
 public:
  explicit CFixedClock(std::time_t now);  // installs itself
  ~CFixedClock() override;
  CFixedClock(const CFixedClock&) = delete;
  CFixedClock& operator=(const CFixedClock&) = delete;

  std::time_t Now() override { return m_now + static_cast<std::time_t>(m_sleptMs / 1000); }
  void Sleep(DWORD milliseconds) override;
  void Set(std::time_t now) { m_now = now; m_sleptMs = 0; }
  // A fixed zone east of UTC, so results do not depend on the machine's.
  void SetUtcOffset(long seconds) { m_utcOffset = seconds; m_fixedZone = true; }
  std::tm LocalTime(std::time_t time) override;
  const std::vector<DWORD>& Sleeps() const { return m_sleeps; }

 private:
  IClock* m_previous;
  std::time_t m_now;
  unsigned long long m_sleptMs = 0;
  std::vector<DWORD> m_sleeps;
  long m_utcOffset = 0;
  bool m_fixedZone = false;
};
