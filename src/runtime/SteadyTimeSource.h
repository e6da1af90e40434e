#pragma once
// Monotonic time from the steady clock, counted from construction.
#include <chrono>

#include "runtime/TimeSource.h"

namespace rt {

class SteadyTimeSource : public TimeSource {
public:
    SteadyTimeSource();
    double nowMs() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace rt
