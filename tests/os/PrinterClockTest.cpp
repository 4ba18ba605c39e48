/*
 * Checks the page length worked out from a printer, the rounding of MulDiv, and a fixed clock that
 * moves on only by what is slept.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/os/Clock.h"
#include "platform/os/Printer.h"

namespace {

TEST(Printer, PageLengthFromPrinterOrFallback) {
  EXPECT_EQ(DefaultPrinterPageLength(), kDefaultPageLength);
  {
    CFixedPrinter a4(PrinterPage{4960, 7016, 600, false});
    EXPECT_EQ(DefaultPrinterPageLength(), 1169);  // 7016 * 100 / 600 = 1169.33
    // Landscape takes the length from the 4960 side instead of the 7016 side.
    CFixedPrinter landscape(PrinterPage{4960, 7016, 600, true});
    EXPECT_EQ(DefaultPrinterPageLength(), 827);   // 826.67 rounds up
  }
  CFixedPrinter none(std::nullopt);
  EXPECT_EQ(DefaultPrinterPageLength(), 1169);
}

TEST(Printer, MulDivRoundsHalfAwayFromZero) {
  EXPECT_EQ(MulDiv(5, 1, 2), 3);
  EXPECT_EQ(MulDiv(-5, 1, 2), -3);
  EXPECT_EQ(MulDiv(2000000000, 100, 1000), 200000000);  // no overflow
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

TEST(Clock, FixedClockFormatsAndSleepsWithoutWaiting) {
  // The expected text is in UTC, so the zone is set before the time is formatted.
  setenv("TZ", "UTC", 1);
  tzset();
  CFixedClock clock(1700000000);  // 2023-11-14 22:13:20 UTC
  EXPECT_EQ(FormatCurrentTime(), "22:13, Tuesday, November 14, 2023");
  Sleep(100);
  Sleep(2000);
  EXPECT_EQ(clock.Sleeps(), (std::vector<DWORD>{100, 2000}));
  // The sleeps add up to 2100 ms, which shows as two whole seconds.
  EXPECT_EQ(ClockService::Clock().Now(), 1700000002);
}

}  // namespace
