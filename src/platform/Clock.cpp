/*
 * Takes monotonic time from the shared TimerScheduler, the source that Timers use.
 */
#include "platform/Clock.h"

#include "runtime/TimerScheduler.h"

namespace platform {

double Clock::monotonicMs() const { return rt::TimerScheduler::instance().now(); }

}  // namespace platform
