// The wall clocks: the scripted one moves only when told; offsets per moment.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/DesktopClock.h"
#include "platform/ScriptedClock.h"

namespace {

TEST(ClockTest, ScriptedClockMovesOnlyWhenTold) {
    platform::ScriptedClock c;
    EXPECT_EQ(c.nowUtcMs(), platform::ScriptedClock::kStartUtcMs);
    c.setUtcMs(36000000);  // 10:00 UTC on 1970-01-01
    c.advanceMs(1000);
    EXPECT_EQ(c.nowUtcMs(), 36001000);
    EXPECT_EQ(c.timezoneOffsetMin(), 0);
}

TEST(ClockTest, OffsetChangesAtAMomentStandForDaylightSaving) {
    platform::ScriptedClock c;
    // The offset is what must be added to local time to get UTC, so zones east of it are negative:
    // local time at 0 is 0 + 60 * 60000 = 3600000.
    c.setTimezoneOffsetMin(-60);            // UTC+1
    c.setTimezoneOffsetMinFrom(-120, 5000);  // UTC+2 from then on
    // The new offset counts from its moment on, 5000 included.
    EXPECT_EQ(c.timezoneOffsetMin(4999), -60);
    EXPECT_EQ(c.timezoneOffsetMin(5000), -120);
    EXPECT_EQ(c.localMs(0), 3600000);
    EXPECT_EQ(c.localMs(5000), 5000 + 7200000);
    // A plain offset also drops the change set before: long after 5000 it is 420, not -120.
    c.setTimezoneOffsetMin(420);
    EXPECT_EQ(c.timezoneOffsetMin(9999999), 420);
}

TEST(ClockTest, DesktopClockIsNearTheSystemTime) {
    platform::DesktopClock c;
    // The system's own count of milliseconds since 1970, read around the clock's.
    auto system = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const auto before = system();
    const auto now = c.nowUtcMs();
    const auto after = system();
    EXPECT_GE(now, before - 1000);
    EXPECT_LE(now, after + 1000);
    EXPECT_LE(std::abs(c.timezoneOffsetMin()), 14 * 60);
}

}  // namespace
