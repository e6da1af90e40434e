/*
 * Holds a timer's settings and count, while the scheduler keeps the time and does the firing;
 * construction, start, stop and destruction each report to it.
 */
#include "runtime/Timer.h"

#include <cmath>
#include <stdexcept>

#include "runtime/TimerScheduler.h"

namespace rt {

namespace {
double checkedDelay(double ms) {
    if (!std::isfinite(ms) || ms < 0) throw std::invalid_argument("Timer delay must be a finite number >= 0");
    // At least 1 ms, so that each firing moves due_ forward and the scheduler's delivery loop can
    // end.
    return ms < 1 ? 1 : ms;
}
int checkedRepeat(int count) {
    if (count < 0) throw std::invalid_argument("Timer repeatCount must be >= 0");
    return count;
}
}  // namespace

Timer::Timer(double delayMs, int repeatCount)
    : delay_(checkedDelay(delayMs)), repeatCount_(checkedRepeat(repeatCount)), id_(0) {
    TimerScheduler::instance().born(this);
}

Timer::~Timer() { TimerScheduler::instance().died(this); }

void Timer::setDelay(double delayMs) {
    delay_ = checkedDelay(delayMs);
    if (running_) due_ = TimerScheduler::instance().now() + delay_;
}

void Timer::setRepeatCount(int count) { repeatCount_ = checkedRepeat(count); }

void Timer::start() {
    // A second start must not enter the timer in the running list twice or push its due time back.
    if (running_) return;
    running_ = true;
    TimerScheduler::instance().started(this);
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    TimerScheduler::instance().stopped(this);
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

}  // namespace rt
