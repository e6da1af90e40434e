#pragma once
// The system's wall clock and time zone (with its daylight-saving rules).
#include "platform/Clock.h"

namespace platform {

class DesktopClock : public Clock {
public:
    std::int64_t nowUtcMs() const override;
    using Clock::timezoneOffsetMin;
    int timezoneOffsetMin(std::int64_t utcMs) const override;
};

}  // namespace platform
