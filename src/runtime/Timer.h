#pragma once
// A timer on the monotonic clock: every `delay` ms it counts one and sends
// "timer"; after `repeatCount` counts (0 = forever) it stops and sends
// "timerComplete". Firings are delivered in phase 0 of the tick, by the
// TimerScheduler, in the order they fell due.
//
//   rt::Timer ticker(1000);
//   ticker.addEventListener(rt::Timer::TIMER, [](rt::Event&) { ... });
//   ticker.start();
#include <cstdint>

#include "runtime/EventDispatcher.h"

namespace rt {

class Timer : public EventDispatcher {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    // delay below 1 ms counts as 1 ms; a negative or non-finite delay or a
    // negative repeatCount throws std::invalid_argument.
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    double delay() const { return delay_; }
    // While running, the next firing comes a full new delay from now.
    void setDelay(double delayMs);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count);
    int currentCount() const { return currentCount_; }
    bool running() const { return running_; }

    // Starts counting a full delay from now; the count goes on from where it was.
    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();

private:
    friend class TimerScheduler;
    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
    double due_ = 0;
    std::uint64_t order_ = 0;  // start order, for firings due at the same moment
    std::uint64_t id_;
    std::uint64_t delivery_ = 0;
    int firedInDelivery_ = 0;
};

}  // namespace rt
