#pragma once
// The wall clock: UTC milliseconds since 1970 and the local time-zone offset
// at a given moment, plus the monotonic milliseconds that Timers count on.
//
// The offset follows the display-list convention of Date.getTimezoneOffset:
// minutes of UTC minus local time, so UTC+7 gives -420 and UTC-5 gives 300.
// The local clock reading of a moment is therefore
//   utcMs - timezoneOffsetMin(utcMs) * 60000.
#include <cstdint>

namespace platform {

class Clock {
public:
    // The wall clock never reads beyond this many ms either side of 1970
    // (about the year 287,000; the system's own clock in nanoseconds ends a
    // little further out), so a moment the game stores and any step of a day
    // or a time-zone offset from it stay far inside 64 bits.
    static constexpr std::int64_t kLimitMs = 9'000'000'000'000'000;

    virtual ~Clock() = default;

    virtual std::int64_t nowUtcMs() const = 0;
    virtual int timezoneOffsetMin(std::int64_t utcMs) const = 0;
    int timezoneOffsetMin() const { return timezoneOffsetMin(nowUtcMs()); }

    // Local wall-clock milliseconds of a UTC moment (the offset of that moment).
    std::int64_t localMs(std::int64_t utcMs) const { return utcMs - std::int64_t(timezoneOffsetMin(utcMs)) * 60000; }

    // Monotonic time for frame timing: the runtime's Timer time source.
    double monotonicMs() const;
};

}  // namespace platform
