#pragma once
// Monotonic time that moves only when told: the headless driver advances it by
// one frame (1000 / fps ms) per tick, so Timers fire at the same ticks on every
// run. Frames are counted, not summed, so 30 fps does not drift.
#include <cstdint>

#include "runtime/TimeSource.h"

namespace rt {

class SteppedTimeSource : public TimeSource {
public:
    double nowMs() const override { return baseMs_ + double(frames_) * 1000.0 / fps_; }

    // One frame at this rate (a change of rate keeps the time reached).
    void advanceFrame(int fps);
    void advanceMs(double ms);

private:
    double baseMs_ = 0;
    std::int64_t frames_ = 0;
    int fps_ = 20;
};

}  // namespace rt
