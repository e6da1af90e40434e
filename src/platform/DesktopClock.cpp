/*
 * Reads the system clock, and asks the C library for the offset in force at the given moment.
 */
#include "platform/DesktopClock.h"

#include <chrono>
#include <ctime>

namespace platform {

std::int64_t DesktopClock::nowUtcMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int DesktopClock::timezoneOffsetMin(std::int64_t utcMs) const {
    std::time_t secs = std::time_t(utcMs / 1000);
    std::tm local{};
    if (!localtime_r(&secs, &local)) return 0;
    // tm_gmtoff counts seconds east of UTC, hence the minus: UTC+7 is 25200 and gives -420.
    return int(-local.tm_gmtoff / 60);
}

}  // namespace platform
