/*
 * Reads the system's wall clock, clamped to kLimitMs, and derives a moment's zone offset through
 * localtime_r.
 */
#include "platform/DesktopClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace platform {

std::int64_t DesktopClock::nowUtcMs() const {
    using namespace std::chrono;
    const std::int64_t ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return std::clamp(ms, -kLimitMs, kLimitMs);
}

int DesktopClock::timezoneOffsetMin(std::int64_t utcMs) const {
    std::time_t secs = std::time_t(utcMs / 1000);
    std::tm local{};
    if (!localtime_r(&secs, &local)) return 0;
    // tm_gmtoff counts seconds east of UTC: 25200 for UTC+7 gives -420.
    return int(-local.tm_gmtoff / 60);
}

}  // namespace platform
