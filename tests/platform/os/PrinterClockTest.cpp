/*
 * Checks the default page length, the rounding division and the formatted time, using a printer
 * and a clock that stand in for the real ones while in scope. Fixed clocks also record sleeps and
 * move forward by them, so no test waits. The time locale is set separately through ClockService,
 * and the test that changes it puts the classic one back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <locale>
#include <string>

#include "platform/os/Clock.h"
#include "platform/os/Printer.h"

namespace {

TEST(Printer, PageLengthFromPrinterOrFallback) {
  EXPECT_EQ(DefaultPrinterPageLength(), kDefaultPageLength);
  {
    CFixedPrinter a4(PrinterPage{4960, 7016, 600, false});
    EXPECT_EQ(DefaultPrinterPageLength(), 1169);  // 7016 * 100 / 600 = 1169.33
    // Landscape measures along the width: 4960 * 100 / 600 = 826.67. This printer takes over from
    // the one still in scope above it.
    CFixedPrinter landscape(PrinterPage{4960, 7016, 600, true});
    EXPECT_EQ(DefaultPrinterPageLength(), 827);   // 826.67 rounds up
  }
  CFixedPrinter none(std::nullopt);
  EXPECT_EQ(DefaultPrinterPageLength(), 1169);
}

TEST(Printer, MulDivRoundsHalfAwayFromZero) {
  EXPECT_EQ(MulDiv(5, 1, 2), 3);
  EXPECT_EQ(MulDiv(-5, 1, 2), -3);
  // The product, 200,000,000,000, does not fit in 32 bits, so it has to be formed in a wider type.
  EXPECT_EQ(MulDiv(2000000000, 100, 1000), 200000000);  // no overflow
  // A zero divisor yields -1 instead of a division fault.
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

TEST(Clock, FixedClockFormatsAndSleepsWithoutWaiting) {
  setenv("TZ", "UTC", 1);
  tzset();
  CFixedClock clock(1700000000);  // 2023-11-14 22:13:20 UTC
  EXPECT_EQ(FormatCurrentTime(), "22:13, Tuesday, November 14, 2023");
  Sleep(100);
  Sleep(2000);
  EXPECT_EQ(clock.Sleeps(), (std::vector<DWORD>{100, 2000}));
  // The sleeps add up to 2100 ms, which moves the clock on by 2 whole seconds.
  EXPECT_EQ(ClockService::Clock().Now(), 1700000002);
}

// Day and month names from a locale other than the classic one.
class GermanNames : public std::time_put<char> {
 protected:
  iter_type do_put(iter_type out, std::ios_base& io, char fill, const std::tm* t, char format,
                   char modifier) const override {
    static const char* const kDays[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch",
                                        "Donnerstag", "Freitag", "Samstag"};
    static const char* const kMonths[] = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli",
                                          "August", "September", "Oktober", "November", "Dezember"};
    const char* name = format == 'A' ? kDays[t->tm_wday] : format == 'B' ? kMonths[t->tm_mon] : nullptr;
    // Only the full day and month names are replaced; hours, digits and the rest keep the standard
    // formatting.
    if (!name) return std::time_put<char>::do_put(out, io, fill, t, format, modifier);
    for (const char* c = name; *c; ++c) *out++ = *c;
    return out;
  }
};

TEST(Clock, ZoneAndNamesAreInjectable) {
  CFixedClock clock(1700000000);  // 2023-11-14 22:13:20 UTC
  struct Case {
    long offset;
    const char* english;
  };
  // Adding 8 hours to 22:13 passes midnight into the 15th, and taking off 23 hours gives 23:13 on
  // the 13th, so weekday and date must move with the hour.
  const Case cases[] = {
      {0, "22:13, Tuesday, November 14, 2023"},
      {8 * 3600, "06:13, Wednesday, November 15, 2023"},
      {-23 * 3600, "23:13, Monday, November 13, 2023"},
  };
  for (const Case& c : cases) {
    clock.SetUtcOffset(c.offset);
    EXPECT_EQ(FormatCurrentTime(), c.english) << c.offset;
  }
  clock.Set(1702000000);  // 2023-12-08 01:46:40 UTC
  clock.SetUtcOffset(0);
  // The locale owns the facet and deletes it with its last copy, so there is no delete here.
  ClockService::SetTimeLocale(std::locale(std::locale::classic(), new GermanNames));
  EXPECT_EQ(FormatCurrentTime(), "01:46, Freitag, Dezember 08, 2023");
  ClockService::SetTimeLocale(std::locale::classic());
  EXPECT_EQ(FormatCurrentTime(), "01:46, Friday, December 08, 2023");
}

}  // namespace
