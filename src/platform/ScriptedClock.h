#pragma once
// A wall clock that moves only when told (the automation protocol's "clock"
// command). It never fires Timers: those count on monotonic time. Starts at
// 2026-01-01 00:00:00 UTC with offset 0. The offset may change at a moment,
// to stand for a daylight-saving change between two dates.
#include <map>

#include "platform/Clock.h"

namespace platform {

class ScriptedClock : public Clock {
public:
    static constexpr std::int64_t kStartUtcMs = 1767225600000;  // 2026-01-01T00:00:00Z

    std::int64_t nowUtcMs() const override { return nowMs_; }
    using Clock::timezoneOffsetMin;
    int timezoneOffsetMin(std::int64_t utcMs) const override;

    void setUtcMs(std::int64_t ms) { nowMs_ = ms; }
    void advanceMs(std::int64_t ms) { nowMs_ += ms; }
    // The offset of every moment (forgets earlier changes).
    void setTimezoneOffsetMin(int minutes);
    // The offset of the moments from fromUtcMs on.
    void setTimezoneOffsetMinFrom(int minutes, std::int64_t fromUtcMs);

private:
    std::int64_t nowMs_ = kStartUtcMs;
    int baseOffset_ = 0;
    std::map<std::int64_t, int> changes_;  // from moment -> offset
};

}  // namespace platform
