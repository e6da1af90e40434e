#pragma once
// The running Timers and the one monotonic time source they count on. Its
// phase-0 source (installOn) delivers every firing that is due, earliest
// first; firings due at the same moment go in the order the timers started. A
// timer that fell far behind (a stalled frame) catches up at most
// kMaxCatchUp firings in one delivery and then counts on from now. The one
// scheduler lives to the end of the process, so a Timer may die at any time,
// also among the exit handlers.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/TimeSource.h"

namespace rt {

class Stage;
class Timer;

class TimerScheduler {
public:
    static constexpr int kMaxCatchUp = 64;

    static TimerScheduler& instance();

    // nullptr: the steady clock.
    void setTimeSource(std::shared_ptr<TimeSource> source);
    TimeSource& timeSource() const { return *source_; }
    double now() const { return source_->nowMs(); }

    // Adds the delivery of due firings to the stage's phase 0.
    void installOn(Stage& stage);
    void deliverDue();

    std::size_t runningCount() const { return running_.size(); }

private:
    TimerScheduler();
    friend class Timer;
    void born(Timer* t);
    void died(Timer* t);
    void started(Timer* t);
    void stopped(Timer* t);
    Timer* nextDue(double now) const;
    void fire(Timer* t, double now);
    bool alive(Timer* t, std::uint64_t id) const;

    std::shared_ptr<TimeSource> source_;
    std::vector<Timer*> running_;
    std::unordered_map<Timer*, std::uint64_t> live_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextOrder_ = 1;
    std::uint64_t delivery_ = 0;
};

}  // namespace rt
