#pragma once
// Time and waiting as a service, so tests can fix the time and skip waits.
#include <ctime>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class IClock {
 public:
  virtual ~IClock() = default;
  virtual std::time_t Now() = 0;
  virtual void Sleep(DWORD milliseconds) = 0;
};

class ClockService {
 public:
  static IClock& Clock();
  static void SetClock(IClock* clock);  // nullptr restores the system clock
};

// The local time as the module prints it ("%H:%M, %A, %B %d, %Y" by default),
// with English day and month names whatever the locale.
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
  const std::vector<DWORD>& Sleeps() const { return m_sleeps; }

 private:
  IClock* m_previous;
  std::time_t m_now;
  unsigned long long m_sleptMs = 0;
  std::vector<DWORD> m_sleeps;
};
